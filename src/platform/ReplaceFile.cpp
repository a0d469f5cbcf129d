// Replacing files whole under the lock of their folder.
#include "platform/ReplaceFile.h"

#include <array>
#include <cerrno>
#include <chrono>
#include <dirent.h>
#include <fcntl.h>
#include <string_view>
#include <sys/file.h>
#include <sys/random.h>
#include <sys/stat.h>
#include <thread>
#include <unistd.h>
#include <utility>

namespace platform {

namespace {

// A new file of `name` is called "." + name + kMarker + a random part: hidden, and in a form
// no player would give a file of their own, so that the leftovers of a killed save can be told
// from everything else in the folder by their name alone.
constexpr std::string_view kMarker = ".~saving~";
// Sixty-four signs, so that a random byte picks one of them evenly.
constexpr std::string_view kRandomSigns =
    "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789-_";
static_assert(kRandomSigns.size() == 64);
constexpr std::size_t kRandomLength = 12;
// How many random names are tried before a save gives up; with 72 random bits a name is taken
// only when someone made it on purpose.
constexpr int kNameTries = 64;

std::string NewFilePrefix(const std::string& name) {
    return "." + name + std::string(kMarker);
}

// Whether `found` is a new file's name of `prefix`: the prefix and exactly the random part,
// nothing before or after.
bool IsNewFileName(std::string_view found, const std::string& prefix) {
    return found.size() == prefix.size() + kRandomLength && found.starts_with(prefix) &&
           found.find_first_not_of(kRandomSigns, prefix.size()) == std::string_view::npos;
}

// Removes the new files that killed saves of `name` left, and nothing else.
void RemoveLeftovers(const FolderLock& folder, const std::string& name) {
    const int fd = ::openat(folder.Descriptor(), ".", O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) {
        return;
    }
    DIR* entries = ::fdopendir(fd);
    if (entries == nullptr) {
        ::close(fd);
        return;
    }
    const std::string prefix = NewFilePrefix(name);
    while (const dirent* entry = ::readdir(entries)) {
        if (IsNewFileName(entry->d_name, prefix)) {
            ::unlinkat(folder.Descriptor(), entry->d_name, 0);
        }
    }
    ::closedir(entries);
}

Result<std::string> RandomPart() {
    std::array<unsigned char, kRandomLength> bytes{};
    std::size_t got = 0;
    while (got < bytes.size()) {
        const ssize_t drawn = ::getrandom(bytes.data() + got, bytes.size() - got, 0);
        if (drawn < 0 && errno != EINTR) {
            return SystemFailure(errno);
        }
        got += drawn > 0 ? static_cast<std::size_t>(drawn) : 0;
    }
    std::string part;
    for (const unsigned char byte : bytes) {
        part += kRandomSigns[byte % kRandomSigns.size()];
    }
    return part;
}

// A new file beside `name`, made where nothing stood, not even a link.
struct NewFile {
    int fd = -1;
    std::string name; // within the folder
};

// Makes a new file of `name` with `mode`, less what the process's umask takes away.
Result<NewFile> MakeNewFile(const FolderLock& folder, const std::string& name, mode_t mode) {
    int error = EEXIST;
    for (int attempt = 0; attempt < kNameTries && error == EEXIST; ++attempt) {
        const Result<std::string> random = RandomPart();
        if (!random) {
            return random.Error();
        }
        std::string made = NewFilePrefix(name) + *random;
        const int fd = ::openat(folder.Descriptor(), made.c_str(),
                                O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, mode);
        if (fd >= 0) {
            return NewFile{fd, std::move(made)};
        }
        error = errno;
    }
    return SystemFailure(error);
}

// Gives the new file the old one's owner and group, or its group alone where only that is
// allowed (a player may give a file to a group they belong to, never to another player).
// Where neither is allowed the file stays the player's.
Result<> KeepOwner(int fd, const struct stat& old) {
    if (::fchown(fd, old.st_uid, old.st_gid) == 0 || ::fchown(fd, -1, old.st_gid) == 0) {
        return Done{};
    }
    // EPERM: not allowed; EINVAL: an owner or group this system cannot name here.
    if (errno == EPERM || errno == EINVAL) {
        return Done{};
    }
    return SystemFailure(errno);
}

Result<> WriteWhole(int fd, std::string_view bytes) {
    while (!bytes.empty()) {
        const ssize_t wrote = ::write(fd, bytes.data(), bytes.size());
        if (wrote < 0 && errno == EINTR) {
            continue;
        }
        if (wrote <= 0) {
            return SystemFailure(wrote == 0 ? EIO : errno);
        }
        bytes.remove_prefix(static_cast<std::size_t>(wrote));
    }
    return Done{};
}

// Gives the new file the old one's owner, group and mode, then its bytes, and flushes it to
// the disk.
Result<> Fill(int fd, const struct stat* old, std::string_view bytes) {
    if (old != nullptr) {
        if (Result<> owned = KeepOwner(fd, *old); !owned) {
            return owned;
        }
        // After the owner: a change of owner clears the set-user and set-group bits.
        if (::fchmod(fd, old->st_mode & 07777) != 0) {
            return SystemFailure(errno);
        }
    }
    if (Result<> written = WriteWhole(fd, bytes); !written) {
        return written;
    }
    if (::fsync(fd) != 0) {
        return SystemFailure(errno);
    }
    return Done{};
}

} // namespace

Result<FolderLock> FolderLock::Take(const std::string& folder, int waitMs) {
    const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) {
        return SystemFailure(errno);
    }
    FolderLock lock(fd);
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(waitMs);
    // The lock is asked for without waiting and asked again after a short sleep, so that the
    // wait can never run past its bound.
    while (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
        if (errno == EINTR) {
            continue;
        }
        if (errno != EWOULDBLOCK) {
            return SystemFailure(errno);
        }
        if (std::chrono::steady_clock::now() >= deadline) {
            return Failure{"another copy of the game is saving there"};
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    return lock;
}

FolderLock::FolderLock(FolderLock&& other) noexcept : fd_(std::exchange(other.fd_, -1)) {}

FolderLock& FolderLock::operator=(FolderLock&& other) noexcept {
    if (this != &other) {
        if (fd_ >= 0) {
            ::close(fd_);
        }
        fd_ = std::exchange(other.fd_, -1);
    }
    return *this;
}

FolderLock::~FolderLock() {
    if (fd_ >= 0) {
        ::close(fd_); // gives the lock back
    }
}

Result<> ReplaceFile(const FolderLock& folder, const std::string& name, std::string_view bytes) {
    RemoveLeftovers(folder, name);
    struct stat old {};
    bool hasOld = false;
    if (::fstatat(folder.Descriptor(), name.c_str(), &old, AT_SYMLINK_NOFOLLOW) == 0) {
        hasOld = S_ISREG(old.st_mode);
    } else if (errno != ENOENT) {
        // What cannot be looked at may still be there: it is not given up for lost.
        return SystemFailure(errno);
    }
    // The rename needs only the folder's permission: a file the player may not write is not
    // theirs to replace.
    if (hasOld && ::faccessat(folder.Descriptor(), name.c_str(), W_OK, AT_EACCESS) != 0) {
        return SystemFailure(errno);
    }
    // The umask is left to the kernel, which applies it as it makes the file: reading the
    // process's mask means setting it, for every thread at once, so a file another thread made
    // meanwhile would get the wrong mode. A new file therefore keeps exactly the mode the
    // kernel gave it; a replacement is made with no more than the old file's permissions and
    // gets the old mode itself once it has the old owner.
    const Result<NewFile> made = MakeNewFile(folder, name, hasOld ? old.st_mode & 0777 : 0666);
    if (!made) {
        return made.Error();
    }
    Result<> filled = Fill(made->fd, hasOld ? &old : nullptr, bytes);
    if (::close(made->fd) != 0 && filled) {
        filled = SystemFailure(errno);
    }
    if (filled && ::renameat(folder.Descriptor(), made->name.c_str(), folder.Descriptor(),
                             name.c_str()) != 0) {
        filled = SystemFailure(errno);
    }
    if (!filled) {
        ::unlinkat(folder.Descriptor(), made->name.c_str(), 0);
        return filled;
    }
    // The new name lasts through a power cut only once the folder is on the disk too. The file
    // is in place either way, so a folder that cannot be flushed does not fail the save.
    (void)::fsync(folder.Descriptor());
    return Done{};
}

} // namespace platform
