// Replacing files whole under the lock of their folder.
#include "platform/ReplaceFile.h"

#include <cerrno>
#include <chrono>
#include <cstdlib>
#include <fcntl.h>
#include <filesystem>
#include <sys/file.h>
#include <sys/stat.h>
#include <thread>
#include <unistd.h>
#include <utility>

namespace platform {

namespace {

// What marks a new file of `name`; mkostemp puts six letters or digits after it.
std::string NewFilePrefix(const std::string& name) {
    return name + ".new-";
}

bool IsLetterOrDigit(char c) {
    return (c >= '0' && c <= '9') || (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z');
}

// Removes what killed saves of `name` left: its new files, and anything made beside them
// under their names.
void RemoveLeftovers(const FolderLock& folder, const std::string& name) {
    const std::string prefix = NewFilePrefix(name);
    std::error_code error;
    for (std::filesystem::directory_iterator entry(folder.Folder(), error), end;
         !error && entry != end; entry.increment(error)) {
        const std::string found = entry->path().filename().native();
        if (found.size() < prefix.size() + 6 || found.compare(0, prefix.size(), prefix) != 0) {
            continue;
        }
        bool tail = true;
        for (std::size_t i = prefix.size(); i < prefix.size() + 6; ++i) {
            tail = tail && IsLetterOrDigit(found[i]);
        }
        if (tail) {
            ::unlinkat(folder.Descriptor(), found.c_str(), 0);
        }
    }
}

// A new file beside `name`, made where nothing stood, not even a link.
struct NewFile {
    int fd = -1;
    std::string name; // within the folder
};

Result<NewFile> MakeNewFile(const FolderLock& folder, const std::string& name) {
    std::string path = folder.Folder() + "/" + NewFilePrefix(name) + "XXXXXX";
    const int fd = ::mkostemp(path.data(), O_CLOEXEC);
    if (fd < 0) {
        return SystemFailure(errno);
    }
    return NewFile{fd, path.substr(folder.Folder().size() + 1)};
}

// The mode a new file gets where there is no old one to copy it from. The process's mask
// cannot be read without setting it, so it is put back at once.
mode_t NewFileMode() {
    const mode_t mask = ::umask(0);
    ::umask(mask);
    return 0666 & ~mask;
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

// Gives the new file the old one's owner (where allowed) and mode, then its bytes, and
// flushes it to the disk.
Result<> Fill(int fd, const struct stat* old, std::string_view bytes) {
    if (old != nullptr && ::fchown(fd, old->st_uid, old->st_gid) != 0) {
        // Only a privileged player may give a file away; its mode is kept all the same.
    }
    if (::fchmod(fd, old != nullptr ? old->st_mode & 07777 : NewFileMode()) != 0) {
        return SystemFailure(errno);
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
    FolderLock lock(folder, fd);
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

FolderLock::FolderLock(FolderLock&& other) noexcept
    : folder_(std::move(other.folder_)), fd_(std::exchange(other.fd_, -1)) {}

FolderLock& FolderLock::operator=(FolderLock&& other) noexcept {
    if (this != &other) {
        if (fd_ >= 0) {
            ::close(fd_);
        }
        folder_ = std::move(other.folder_);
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
    const bool hasOld =
        ::fstatat(folder.Descriptor(), name.c_str(), &old, AT_SYMLINK_NOFOLLOW) == 0 &&
        S_ISREG(old.st_mode);
    // The rename needs only the folder's permission: a file the player may not write is not
    // theirs to replace.
    if (hasOld && ::faccessat(folder.Descriptor(), name.c_str(), W_OK, AT_EACCESS) != 0) {
        return SystemFailure(errno);
    }
    const Result<NewFile> made = MakeNewFile(folder, name);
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

Result<std::string> MakeScratchFile(const FolderLock& folder, const std::string& name) {
    const Result<NewFile> made = MakeNewFile(folder, name);
    if (!made) {
        return made.Error();
    }
    ::close(made->fd);
    return folder.Folder() + "/" + made->name;
}

} // namespace platform
