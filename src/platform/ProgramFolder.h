// Where the program lies and what it was given, as the file system and the shell hand them
// over: bytes, never assumed to be UTF-8.
#pragma once

#include "platform/Result.h"

#include <string>

namespace platform {

// The folder of the running executable, read from the system's link to it (`selfLink`); a
// failure when the system cannot tell it.
Result<std::string> ExecutableFolder(const std::string& selfLink = "/proc/self/exe");

// The program's arguments after the first, joined by single blanks.
std::string JoinArguments(int argc, const char* const argv[]);

} // namespace platform
