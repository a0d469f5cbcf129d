// Owning and closing file descriptors.
#include "platform/FileDescriptor.h"

#include <cerrno>
#include <unistd.h>
#include <utility>

namespace platform {

FileDescriptor::FileDescriptor(FileDescriptor&& other) noexcept
    : fd_(std::exchange(other.fd_, -1)) {}

FileDescriptor& FileDescriptor::operator=(FileDescriptor&& other) noexcept {
    if (this != &other) {
        (void)Close();
        fd_ = std::exchange(other.fd_, -1);
    }
    return *this;
}

FileDescriptor::~FileDescriptor() {
    (void)Close();
}

int FileDescriptor::Release() {
    return std::exchange(fd_, -1);
}

Result<> FileDescriptor::Close() {
    // Linux frees the descriptor even when close fails, so it is never closed twice.
    if (fd_ >= 0 && ::close(std::exchange(fd_, -1)) != 0) {
        return SystemFailure(errno);
    }
    return Done{};
}

} // namespace platform
