// Reading a file only when it is a regular file: a pipe, a device or a folder is refused at
// once, so that no read ever blocks the window thread or runs on for ever.
#pragma once

#include "platform/FileDescriptor.h"
#include "platform/Result.h"

#include <array>
#include <cstddef>
#include <streambuf>
#include <string>
#include <utility>

namespace platform {

// An open regular file, read only; closed with the object.
class RegularFile {
public:
    // Opens `path`, following links, without ever waiting on it; fails when the path is
    // missing, unreadable, or not a regular file.
    static Result<RegularFile> Open(const std::string& path);
    // The same for `name` in the open folder `folder` (AT_FDCWD: the working folder).
    static Result<RegularFile> OpenIn(int folder, const std::string& name);

    // The size when it was opened.
    std::size_t Size() const { return size_; }
    // The open file, for a reader that can take nothing else; it stays open with the object.
    int Descriptor() const { return fd_.Get(); }
    // Reads up to `count` bytes: the number read, 0 at the end, below 0 on failure (errno).
    long Read(char* target, std::size_t count);
    // The whole file, when it holds at most `limit` bytes; "File too large" beyond that.
    Result<std::string> ReadAll(std::size_t limit);

private:
    RegularFile(FileDescriptor fd, std::size_t size) : fd_(std::move(fd)), size_(size) {}
    FileDescriptor fd_;
    std::size_t size_ = 0;
};

// The whole regular file at `path`, when it holds at most `limit` bytes.
Result<std::string> ReadRegularFile(const std::string& path, std::size_t limit);

// Keeps `file` open until the program ends and gives its name in /proc. Where a reader takes
// only a name (the loader, the sound effects) it is given this one: it stands for the very file
// that was opened and checked, never for whatever its path names later, and since the
// descriptor is never closed its number never comes to name another file while a reader that
// remembers names (the loader, the sound cache) may still ask for it.
std::string NameForTheRun(RegularFile file);

// A stream over a regular file. A failed read ends the stream like its end; Status() then
// tells why.
class RegularFileBuffer : public std::streambuf {
public:
    explicit RegularFileBuffer(RegularFile file) : file_(std::move(file)) {}
    // Done while every read worked; else why the one that failed did not.
    const Result<>& Status() const { return status_; }

protected:
    int_type underflow() override;

private:
    RegularFile file_;
    std::array<char, 8192> buffer_{};
    Result<> status_ = Done{};
};

} // namespace platform
