// Giving a new file what the file it replaces carries: its owner and group, its access ACL and
// extended attributes, and its mode, without ever opening it to anyone the old file was closed
// to.
#pragma once

#include "platform/Result.h"

#include <sys/stat.h>

namespace platform {

// Gives the file open as `made` what the file open as `old` (whose status is `status`)
// carries. `made` must be this process's own new file, open to its maker alone (mode 0600), so
// that it is private until it is widened, step by step, to no more than the old file allowed:
// 1. an access ACL it took from its folder's default ACL is dropped;
// 2. the old file's extended attributes are copied, its access ACL among them; one the system
//    does not let this player set (EPERM, EACCES, ENOTSUP: another user's namespace, a security
//    label, a file system without them) is passed over;
// 3. it gets the old file's owner and group, or the group alone where only that is allowed, or
//    stays the player's where neither is;
// 4. it gets the old file's mode, after the owner since a change of owner clears the set-id
//    bits. With the ACL copied the mode's group bits are its mask, as on the old file. Where the
//    ACL was passed over the group gets no bits: the old mode's group bits were the mask, which
//    may allow the group more than its own entry did.
Result<> GiveAttributes(int old, const struct stat& status, int made);

} // namespace platform
