// Reading a shared library's file before the system's loader maps it. The loader maps a library
// without checking that the file holds every segment it maps, and touching bytes that a
// cut-short file lacks ends the program (SIGBUS); and mapping it runs its code at once, so
// whatever decides whether to load it is read from the bytes.
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

// True when `file` starts with an ELF header of this machine's word size and byte order and
// holds the file bytes of every segment its program headers name. It says nothing else about
// the library: the loader still refuses one of another machine or with missing symbols.
bool IsWholeLibrary(std::string_view file);

// The description of the first note of `owner` (its name as a note holds it, with its NUL)
// and `type` in the note segments (PT_NOTE) of the library `file`, where the loader and every
// tool look for notes; none when it has none. The bytes are checked as they are read: a note
// running past its segment ends the search in that segment.
std::optional<std::string_view> FindNote(std::string_view file, std::string_view owner,
                                         std::uint32_t type);
