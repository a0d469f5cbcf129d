// Windows-1252, the 8-bit code of the dictionary's words and the high-score files, to and
// from UTF-8, the code of everything shown or typed.
#pragma once

#include <optional>
#include <string>
#include <string_view>

// Every byte has a form: the five bytes Windows-1252 leaves unassigned become the control
// characters of the same number.
std::string Cp1252ToUtf8(std::string_view bytes);

// Characters that Windows-1252 lacks, and broken UTF-8, are left out: a "?" in their place
// would be stored as if the player had typed it.
std::string Utf8ToCp1252(std::string_view utf8);

// Empty when a character has no Windows-1252 form or the UTF-8 is broken.
std::optional<std::string> Utf8ToCp1252Exact(std::string_view utf8);
