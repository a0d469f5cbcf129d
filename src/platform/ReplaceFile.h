// Saving a file whole: a new file is written beside the old one and only then takes its name,
// so nobody ever sees half a file, a failure leaves the old one byte for byte, and two copies
// of the game never save into one folder at the same moment.
#pragma once

#include "platform/FileDescriptor.h"
#include "platform/Result.h"

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

namespace platform {

// The longest a save waits for another copy of the game to finish saving.
inline constexpr int kSaveWaitMs = 3000;

// The right to save into one folder, held by one save at a time among all the copies of the
// game. The system gives it back when its holder ends, however it ends, so a save that was
// killed never leaves it taken.
class FolderLock {
public:
    // Takes the lock of `folder`, waiting up to `waitMs` milliseconds for another holder.
    static Result<FolderLock> Take(const std::string& folder, int waitMs = kSaveWaitMs);

    // The open folder, for work relative to it.
    int Descriptor() const { return fd_.Get(); }

private:
    explicit FolderLock(FileDescriptor fd) : fd_(std::move(fd)) {}
    FileDescriptor fd_; // closing it gives the lock back
};

// What a save does with something other than a regular file where the file it replaces
// stands (a pipe, a device, a folder): one that holds nothing worth keeping is replaced, one
// that may be the player's own arrangement refuses the save.
enum class OtherKinds { Replaced, Refused };

// The file `name` of the locked folder, read whole before a save replaces it: through the
// folder's own descriptor, by the very name ReplaceFile then replaces, so that no folder
// swapped on the way can make a save read one file and write another. Links in its place are
// followed. Empty where there is no file, not even behind a link, and, where `others` says they
// are replaced, where a pipe, a device or a folder stands (never opened, so never waited on).
// One that cannot be looked at, opened or read, or holds more than `limit` bytes, is a failure:
// it is never taken for no file.
Result<std::optional<std::string>> ReadFileToReplace(const FolderLock& folder,
                                                     const std::string& name, std::size_t limit,
                                                     OtherKinds others);

// Replaces the file `name` of the locked folder with `bytes`. The new file is made beside it
// under a hidden name of a form no player gives a file. Where a regular file is replaced, the
// new one is made open to its maker alone and then given the old one's access ACL, extended
// attributes, owner and group, and mode (see GiveAttributes), so it is never open to anyone
// the old one was closed to; a file with nothing to replace gets the mode the umask gives and
// the folder's default ACL. It is written whole, flushed to the disk and renamed over the old
// one; a link, a pipe or a device in its place is replaced, never followed. The new files that
// killed saves of `name` left behind are removed first, and nothing else. An old file the
// player may not write is refused. Any failure (no space, the file-size limit, no permission)
// removes the new file and leaves the old one as it was.
Result<> ReplaceFile(const FolderLock& folder, const std::string& name, std::string_view bytes);

} // namespace platform
