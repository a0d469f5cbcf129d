// The executable's folder from the system's own link to it, and the command line as bytes.
#include "platform/ProgramFolder.h"

#include <cerrno>
#include <climits>
#include <unistd.h>
#include <vector>

namespace platform {

Result<std::string> ReadLink(const std::string& path) {
    std::vector<char> target(PATH_MAX + 1);
    const ssize_t length = ::readlink(path.c_str(), target.data(), target.size());
    if (length < 0) {
        return SystemFailure(errno);
    }
    // readlink adds no ending zero and cuts a longer target without saying so; the buffer's one
    // spare byte lets a length that fills it be refused as possibly cut.
    if (static_cast<std::size_t>(length) >= target.size()) {
        return SystemFailure(ENAMETOOLONG);
    }
    return std::string(target.data(), static_cast<std::size_t>(length));
}

Result<std::string> ExecutableFolder(const std::string& selfLink) {
    const Result<std::string> target = ReadLink(selfLink);
    if (!target) {
        return target;
    }
    const std::string& path = *target;
    const std::size_t slash = path.rfind('/');
    // Only an absolute target holding a slash is taken; anything else is reported as missing.
    if (path.empty() || path.front() != '/' || slash == std::string::npos) {
        return SystemFailure(ENOENT);
    }
    // "/usr/bin/game" gives "/usr/bin", and "/game" gives "/" rather than an empty folder.
    return slash == 0 ? std::string("/") : path.substr(0, slash);
}

std::string JoinArguments(int argc, const char* const argv[]) {
    std::string joined;
    // Index 0 is skipped; arguments "a b" and "c" join to "a b c", so blanks inside one argument
    // can't be told from separators.
    for (int i = 1; i < argc; ++i) {
        if (i > 1) {
            joined += ' ';
        }
        joined += argv[i];
    }
    return joined;
}

} // namespace platform
