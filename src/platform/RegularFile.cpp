// Opening regular files without blocking, and reading them.
#include "platform/RegularFile.h"

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace platform {

namespace {

// Why a file of this kind is not read.
Failure NotRegular(mode_t mode) {
    return S_ISDIR(mode) ? SystemFailure(EISDIR) : Failure{"Not a regular file"};
}

} // namespace

Result<RegularFile> RegularFile::Open(const std::string& path) {
    return OpenIn(AT_FDCWD, path);
}

Result<RegularFile> RegularFile::OpenIn(int folder, const std::string& name) {
    // The kind is checked before opening, so that no device is opened at all, and again on
    // the opened file, so that a path swapped in between is refused too. Opening without
    // blocking keeps a pipe from holding the open until a writer comes.
    struct stat before {};
    if (::fstatat(folder, name.c_str(), &before, 0) != 0) {
        return SystemFailure(errno);
    }
    if (!S_ISREG(before.st_mode)) {
        return NotRegular(before.st_mode);
    }
    FileDescriptor fd(::openat(folder, name.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC));
    if (!fd.IsOpen()) {
        return SystemFailure(errno);
    }
    struct stat opened {};
    if (::fstat(fd.Get(), &opened) != 0) {
        return SystemFailure(errno);
    }
    if (!S_ISREG(opened.st_mode)) {
        return NotRegular(opened.st_mode);
    }
    return RegularFile(std::move(fd), static_cast<std::size_t>(opened.st_size));
}

long RegularFile::Read(char* target, std::size_t count) {
    for (;;) {
        const ssize_t got = ::read(fd_.Get(), target, count);
        if (got >= 0 || errno != EINTR) {
            return static_cast<long>(got);
        }
    }
}

Result<std::string> RegularFile::ReadAll(std::size_t limit) {
    if (size_ > limit) {
        return SystemFailure(EFBIG);
    }
    std::string bytes;
    std::array<char, 65536> chunk{};
    for (;;) {
        const long got = Read(chunk.data(), chunk.size());
        if (got < 0) {
            return SystemFailure(errno);
        }
        if (got == 0) {
            return bytes;
        }
        // A file that grows while it is read is held to the same limit.
        if (bytes.size() + static_cast<std::size_t>(got) > limit) {
            return SystemFailure(EFBIG);
        }
        bytes.append(chunk.data(), static_cast<std::size_t>(got));
    }
}

Result<std::string> ReadRegularFile(const std::string& path, std::size_t limit) {
    Result<RegularFile> file = RegularFile::Open(path);
    if (!file) {
        return file.Error();
    }
    return file->ReadAll(limit);
}

std::string NameForTheRun(RegularFile file) {
    static std::vector<RegularFile> kept;
    kept.push_back(std::move(file));
    return "/proc/self/fd/" + std::to_string(kept.back().Descriptor());
}

RegularFileBuffer::int_type RegularFileBuffer::underflow() {
    if (gptr() < egptr()) {
        return traits_type::to_int_type(*gptr());
    }
    if (!status_) {
        return traits_type::eof();
    }
    const long got = file_.Read(buffer_.data(), buffer_.size());
    if (got < 0) {
        status_ = SystemFailure(errno);
    }
    if (got <= 0) {
        return traits_type::eof();
    }
    setg(buffer_.data(), buffer_.data(), buffer_.data() + got);
    return traits_type::to_int_type(*gptr());
}

} // namespace platform
