// Replacing files whole under the lock of their folder.
#include "platform/ReplaceFile.h"

#include "platform/FileAttributes.h"
#include "platform/RegularFile.h"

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
    // A listing of its own, since reading one moves the descriptor through the folder.
    FileDescriptor listed(::openat(folder.Descriptor(), ".", O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (!listed.IsOpen()) {
        return;
    }
    DIR* entries = ::fdopendir(listed.Get());
    if (entries == nullptr) {
        return;
    }
    listed.Release(); // closed with the listing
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
    FileDescriptor fd;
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
        FileDescriptor fd(::openat(folder.Descriptor(), made.c_str(),
                                   O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, mode));
        if (fd.IsOpen()) {
            return NewFile{std::move(fd), std::move(made)};
        }
        error = errno;
    }
    return SystemFailure(error);
}

// The file a save replaces, open for reading what it carries, with its status in `status`;
// none where no regular file stands: nothing, a link, a pipe, a device or a folder, which are
// replaced and never followed or opened.
Result<FileDescriptor> OpenOldFile(const FolderLock& folder, const std::string& name,
                                   struct stat& status) {
    if (::fstatat(folder.Descriptor(), name.c_str(), &status, AT_SYMLINK_NOFOLLOW) != 0) {
        // What cannot be looked at may still be there: it is not given up for lost.
        return errno == ENOENT ? Result<FileDescriptor>(FileDescriptor()) : SystemFailure(errno);
    }
    if (!S_ISREG(status.st_mode)) {
        return FileDescriptor();
    }
    // The rename needs only the folder's permission: a file the player may not write is not
    // theirs to replace.
    if (::faccessat(folder.Descriptor(), name.c_str(), W_OK, AT_EACCESS) != 0) {
        return SystemFailure(errno);
    }
    FileDescriptor old(::openat(folder.Descriptor(), name.c_str(),
                                O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC));
    if (!old.IsOpen()) {
        return SystemFailure(errno);
    }
    // What it carries is taken from the file opened, whatever stood there a moment before.
    if (::fstat(old.Get(), &status) != 0) {
        return SystemFailure(errno);
    }
    if (!S_ISREG(status.st_mode)) {
        return FileDescriptor();
    }
    return old;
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

// Gives the new file what the old one carries, then its bytes, flushes it to the disk and
// closes it.
Result<> Fill(NewFile& made, const FileDescriptor& old, const struct stat& status,
              std::string_view bytes) {
    if (old.IsOpen()) {
        if (Result<> given = GiveAttributes(old.Get(), status, made.fd.Get()); !given) {
            return given;
        }
    }
    if (Result<> written = WriteWhole(made.fd.Get(), bytes); !written) {
        return written;
    }
    if (::fsync(made.fd.Get()) != 0) {
        return SystemFailure(errno);
    }
    return made.fd.Close();
}

} // namespace

Result<FolderLock> FolderLock::Take(const std::string& folder, int waitMs) {
    FileDescriptor fd(::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (!fd.IsOpen()) {
        return SystemFailure(errno);
    }
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(waitMs);
    // The lock is asked for without waiting and asked again after a short sleep, so that the
    // wait can never run past its bound.
    while (::flock(fd.Get(), LOCK_EX | LOCK_NB) != 0) {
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
    return FolderLock(std::move(fd));
}

Result<std::optional<std::string>> ReadFileToReplace(const FolderLock& folder,
                                                     const std::string& name, std::size_t limit,
                                                     OtherKinds others) {
    Result<RegularFile> file = RegularFile::OpenIn(folder.Descriptor(), name);
    if (!file) {
        // Only a file that would not open is looked at again, to tell nothing there, or
        // something to replace, from a failure.
        struct stat found {};
        if (::fstatat(folder.Descriptor(), name.c_str(), &found, 0) != 0) {
            return errno == ENOENT ? Result<std::optional<std::string>>(std::nullopt)
                                   : SystemFailure(errno);
        }
        if (!S_ISREG(found.st_mode) && others == OtherKinds::Replaced) {
            return std::optional<std::string>();
        }
        return file.Error();
    }
    Result<std::string> bytes = file->ReadAll(limit);
    if (!bytes) {
        return bytes.Error();
    }
    return std::optional<std::string>(std::move(*bytes));
}

Result<> ReplaceFile(const FolderLock& folder, const std::string& name, std::string_view bytes) {
    RemoveLeftovers(folder, name);
    struct stat status {};
    const Result<FileDescriptor> old = OpenOldFile(folder, name, status);
    if (!old) {
        return old.Error();
    }
    // The umask is left to the kernel, which applies it as it makes the file: reading the
    // process's mask means setting it, for every thread at once, so a file another thread made
    // meanwhile would get the wrong mode. A new file therefore keeps exactly the mode the
    // kernel gave it, and the folder's default ACL. A replacement is made open to its maker
    // alone and widened to what the old file allows once it is the old file's in all else.
    Result<NewFile> made = MakeNewFile(folder, name, old->IsOpen() ? 0600 : 0666);
    if (!made) {
        return made.Error();
    }
    Result<> filled = Fill(*made, *old, status, bytes);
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
