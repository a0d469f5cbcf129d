// Reading a file only when it is a regular file: a pipe, a device or a folder is refused at
// once, so that no read ever blocks the window thread or runs on for ever.
#pragma once

#include <array>
#include <cstddef>
#include <optional>
#include <streambuf>
#include <string>

namespace platform {

// An open regular file, read only; closed with the object.
class RegularFile {
public:
    // Opens `path`, following links, without ever waiting on it. Gives nothing, and the reason
    // in `failure`, when the path is missing, unreadable, or not a regular file.
    static std::optional<RegularFile> Open(const std::string& path, std::string& failure);

    RegularFile(RegularFile&& other) noexcept;
    RegularFile& operator=(RegularFile&& other) noexcept;
    RegularFile(const RegularFile&) = delete;
    RegularFile& operator=(const RegularFile&) = delete;
    ~RegularFile();

    // The size when the file was opened.
    std::size_t Size() const { return size_; }
    // Reads up to `count` bytes: the number read, 0 at the end, below 0 on failure (errno).
    long Read(char* target, std::size_t count);
    // The whole file, when it holds at most `limit` bytes; otherwise nothing and the reason.
    std::optional<std::string> ReadAll(std::size_t limit, std::string& failure);

private:
    RegularFile(int fd, std::size_t size) : fd_(fd), size_(size) {}
    int fd_ = -1;
    std::size_t size_ = 0;
};

// A stream over a regular file. A failed read ends the stream like its end; Failure() then
// tells why.
class RegularFileBuffer : public std::streambuf {
public:
    explicit RegularFileBuffer(RegularFile file) : file_(std::move(file)) {}
    // The description of the read that failed; empty while none did.
    const std::string& Failure() const { return failure_; }

protected:
    int_type underflow() override;

private:
    RegularFile file_;
    std::array<char, 8192> buffer_{};
    std::string failure_;
};

// The system's description of an error number.
std::string Describe(int error);

} // namespace platform
