// Copying owner, group, access ACL, extended attributes and mode from one open file to another.
#include "platform/FileAttributes.h"

#include <cerrno>
#include <cstring>
#include <linux/limits.h>
#include <string_view>
#include <sys/xattr.h>
#include <unistd.h>
#include <vector>

namespace platform {

namespace {

// The access ACL is an extended attribute of the system's namespace: copied with the others,
// and the kernel sets the mode's bits from it as it is set.
constexpr const char* kAccessAcl = "system.posix_acl_access";

// Errors that mean the system does not let this player have an attribute here, rather than
// that something went wrong.
bool NotAllowed(int error) {
    return error == EPERM || error == EACCES || error == ENOTSUP;
}

// A new file takes its folder's default ACL, limited by the mode it was made with; without it,
// a widening of the mode would widen that ACL's entries too.
Result<> DropInheritedAcl(int made) {
    if (::fremovexattr(made, kAccessAcl) == 0 || errno == ENODATA || errno == ENOTSUP) {
        return Done{};
    }
    return SystemFailure(errno);
}

// Copies the extended attributes of `old` that the system lets this player set; true when the
// old file has an access ACL that was passed over.
Result<bool> CopyExtendedAttributes(int old, int made) {
    std::vector<char> names(XATTR_LIST_MAX);
    const ssize_t listed = ::flistxattr(old, names.data(), names.size());
    if (listed < 0) {
        return errno == ENOTSUP ? Result<bool>(false) : SystemFailure(errno);
    }
    std::vector<char> value(XATTR_SIZE_MAX);
    bool aclPassedOver = false;
    // The list is the names one after another, each ending in a zero byte.
    for (std::size_t at = 0; at < static_cast<std::size_t>(listed);) {
        const char* name = names.data() + at;
        at += std::strlen(name) + 1;
        const ssize_t size = ::fgetxattr(old, name, value.data(), value.size());
        if (size < 0) {
            // ENODATA: removed since the listing.
            if (errno == ENODATA || NotAllowed(errno)) {
                continue;
            }
            return SystemFailure(errno);
        }
        if (::fsetxattr(made, name, value.data(), static_cast<std::size_t>(size), 0) != 0) {
            if (!NotAllowed(errno)) {
                return SystemFailure(errno);
            }
            aclPassedOver = aclPassedOver || std::string_view(name) == kAccessAcl;
        }
    }
    return aclPassedOver;
}

// A player may give a file to a group they belong to, never to another player.
Result<> KeepOwner(int made, const struct stat& status) {
    if (::fchown(made, status.st_uid, status.st_gid) == 0 ||
        ::fchown(made, -1, status.st_gid) == 0) {
        return Done{};
    }
    // EPERM: not allowed; EINVAL: an owner or group this system cannot name here.
    if (errno == EPERM || errno == EINVAL) {
        return Done{};
    }
    return SystemFailure(errno);
}

} // namespace

Result<> GiveAttributes(int old, const struct stat& status, int made) {
    if (Result<> dropped = DropInheritedAcl(made); !dropped) {
        return dropped;
    }
    const Result<bool> aclPassedOver = CopyExtendedAttributes(old, made);
    if (!aclPassedOver) {
        return aclPassedOver.Error();
    }
    if (Result<> owned = KeepOwner(made, status); !owned) {
        return owned;
    }
    const mode_t mode = (status.st_mode & 07777) & (*aclPassedOver ? ~S_IRWXG : 07777);
    if (::fchmod(made, mode) != 0) {
        return SystemFailure(errno);
    }
    return Done{};
}

} // namespace platform
