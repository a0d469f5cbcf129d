// Where the program lies, what it was given and where a link leads, as the file system and the
// shell hand them over: bytes, never assumed to be UTF-8.
#pragma once

#include "platform/Result.h"

#include <string>

namespace platform {

// The folder of the running executable, read from the system's link to it (`selfLink`); a
// failure when the system cannot tell it.
Result<std::string> ExecutableFolder(const std::string& selfLink = "/proc/self/exe");

// What the symbolic link at `path` holds, as bytes.
Result<std::string> ReadLink(const std::string& path);

// The program's arguments after the first, joined by single blanks.
std::string JoinArguments(int argc, const char* const argv[]);

} // namespace platform
