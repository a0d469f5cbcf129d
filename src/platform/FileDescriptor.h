// An open file descriptor with one owner, closed with it: every file and folder the platform
// layer opens is held by one of these.
#pragma once

#include "platform/Result.h"

namespace platform {

class FileDescriptor {
public:
    FileDescriptor() = default;
    // Takes over `fd`, which may be below 0 for none, as a failed open gives it.
    explicit FileDescriptor(int fd) : fd_(fd) {}
    FileDescriptor(FileDescriptor&& other) noexcept;
    FileDescriptor& operator=(FileDescriptor&& other) noexcept;
    FileDescriptor(const FileDescriptor&) = delete;
    FileDescriptor& operator=(const FileDescriptor&) = delete;
    ~FileDescriptor();

    bool IsOpen() const { return fd_ >= 0; }
    int Get() const { return fd_; }
    // Hands the descriptor to a new owner (a folder listing that closes it itself).
    int Release();
    // Closes it now, for a writer that must know whether what it wrote reached the file: some
    // file systems report a failed write only here.
    Result<> Close();

private:
    int fd_ = -1;
};

} // namespace platform
