// Test helpers for files, on the system calls so that no path is taken for text.
#include "support/Files.h"

#include <acl/libacl.h>
#include <algorithm>
#include <array>
#include <fcntl.h>
#include <filesystem>
#include <sys/acl.h>
#include <sys/stat.h>
#include <sys/xattr.h>
#include <unistd.h>

// O_NONBLOCK keeps the open from waiting when the path is a FIFO with no writer. A read error ends
// the loop and returns whatever was read up to that point.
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

// Loops over short writes until every byte is written or a write returns 0 or fails. A failure
// closing the file also makes the result false.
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

// When stat fails, the zero-initialised struct gives 0.
mode_t ModeOf(const std::string& path) {
    struct stat found {};
    ::stat(path.c_str(), &found);
    // The 07777 mask keeps the permission, set-id and sticky bits and drops the file-type bits.
    return found.st_mode & 07777;
}

// lstat looks at the link itself rather than at its target.
bool IsLink(const std::string& path) {
    struct stat found {};
    return ::lstat(path.c_str(), &found) == 0 && S_ISLNK(found.st_mode);
}

// The iterator does not descend through symlinked folders by default, and it throws when `folder`
// cannot be opened. Sorting makes the order the same from run to run.
std::vector<std::string> NamesUnder(const std::string& folder) {
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(folder)) {
        names.push_back(entry.path().lexically_relative(folder).native());
    }
    std::sort(names.begin(), names.end());
    return names;
}

std::string AclOf(const std::string& path, bool ofDefault) {
    const acl_t acl = ::acl_get_file(path.c_str(), ofDefault ? ACL_TYPE_DEFAULT : ACL_TYPE_ACCESS);
    if (acl == nullptr) {
        return {};
    }
    // Entries are separated by ',' with abbreviated tags and numeric ids. Both the text and the
    // ACL are released with acl_free.
    char* text = ::acl_to_any_text(acl, nullptr, ',', TEXT_ABBREVIATE | TEXT_NUMERIC_IDS);
    std::string result = text != nullptr ? text : "";
    ::acl_free(text);
    ::acl_free(acl);
    return result;
}

bool SetAcl(const std::string& path, const std::string& text, bool ofDefault) {
    const acl_t acl = ::acl_from_text(text.c_str());
    if (acl == nullptr) {
        return false;
    }
    const bool set =
        ::acl_set_file(path.c_str(), ofDefault ? ACL_TYPE_DEFAULT : ACL_TYPE_ACCESS, acl) == 0;
    ::acl_free(acl);
    return set;
}

std::string AttributeOf(const std::string& path, const std::string& name) {
    std::array<char, 65536> value{};
    // getxattr returns -1 when the attribute is missing; that case and a zero-length value both
    // give an empty string.
    const ssize_t size = ::getxattr(path.c_str(), name.c_str(), value.data(), value.size());
    return size > 0 ? std::string(value.data(), static_cast<std::size_t>(size)) : std::string();
}

bool SetAttribute(const std::string& path, const std::string& name, std::string_view value) {
    // Flags 0 create the attribute or replace an existing value.
    return ::setxattr(path.c_str(), name.c_str(), value.data(), value.size(), 0) == 0;
}
