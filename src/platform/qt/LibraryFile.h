// Whether the bytes of a file hold a whole shared library: the system's loader maps a library
// without checking that the file holds every segment it maps, and touching bytes that a
// cut-short file lacks ends the program (SIGBUS).
#pragma once

#include <string_view>

// True when `file` starts with an ELF header of this machine's word size and byte order and
// holds the file bytes of every segment its program headers name. It says nothing else about
// the library: the loader still refuses one of another machine or with missing symbols.
bool IsWholeLibrary(std::string_view file);
