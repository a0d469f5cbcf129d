// Test helpers for files, on the system calls so that no path is taken for text.
#include "support/Files.h"

#include <algorithm>
#include <array>
#include <fcntl.h>
#include <filesystem>
#include <sys/stat.h>
#include <unistd.h>

std::string FileBytes(const std::string& path) {
    std::string bytes;
    const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) {
        return bytes;
    }
    std::array<char, 65536> chunk{};
    for (ssize_t got = 0; (got = ::read(fd, chunk.data(), chunk.size())) > 0;) {
        bytes.append(chunk.data(), static_cast<std::size_t>(got));
    }
    ::close(fd);
    return bytes;
}

bool WriteBytes(const std::string& path, std::string_view bytes) {
    const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0) {
        return false;
    }
    bool wrote = true;
    while (wrote && !bytes.empty()) {
        const ssize_t done = ::write(fd, bytes.data(), bytes.size());
        wrote = done > 0;
        bytes.remove_prefix(wrote ? static_cast<std::size_t>(done) : 0);
    }
    return ::close(fd) == 0 && wrote;
}

mode_t ModeOf(const std::string& path) {
    struct stat found {};
    ::stat(path.c_str(), &found);
    return found.st_mode & 07777;
}

bool IsLink(const std::string& path) {
    struct stat found {};
    return ::lstat(path.c_str(), &found) == 0 && S_ISLNK(found.st_mode);
}

std::vector<std::string> NamesUnder(const std::string& folder) {
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(folder)) {
        names.push_back(entry.path().lexically_relative(folder).native());
    }
    std::sort(names.begin(), names.end());
    return names;
}
