// Opening regular files without blocking, and reading them.
#include "platform/RegularFile.h"

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <utility>
#include <vector>

namespace platform {

namespace {

// Why a file of this kind is not read.
Failure NotRegular(mode_t mode) {
    return S_ISDIR(mode) ? SystemFailure(EISDIR) : Failure{"Not a regular file"};
}

} // namespace

Result<RegularFile> RegularFile::Open(const std::string& path) {
    // The kind is checked before opening, so that no device is opened at all, and again on
    // the opened file, so that a path swapped in between is refused too. Opening without
    // blocking keeps a pipe from holding the open until a writer comes.
    struct stat before {};
    if (::stat(path.c_str(), &before) != 0) {
        return SystemFailure(errno);
    }
    if (!S_ISREG(before.st_mode)) {
        return NotRegular(before.st_mode);
    }
    const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (fd < 0) {
        return SystemFailure(errno);
    }
    struct stat opened {};
    if (::fstat(fd, &opened) != 0 || !S_ISREG(opened.st_mode)) {
        Failure failure = opened.st_mode != 0 ? NotRegular(opened.st_mode) : SystemFailure(errno);
        ::close(fd);
        return failure;
    }
    return RegularFile(fd, static_cast<std::size_t>(opened.st_size));
}

RegularFile::RegularFile(RegularFile&& other) noexcept
    : fd_(std::exchange(other.fd_, -1)), size_(other.size_) {}

RegularFile& RegularFile::operator=(RegularFile&& other) noexcept {
    if (this != &other) {
        if (fd_ >= 0) {
            ::close(fd_);
        }
        fd_ = std::exchange(other.fd_, -1);
        size_ = other.size_;
    }
    return *this;
}

RegularFile::~RegularFile() {
    if (fd_ >= 0) {
        ::close(fd_);
    }
}

long RegularFile::Read(char* target, std::size_t count) {
    for (;;) {
        const ssize_t got = ::read(fd_, target, count);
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
