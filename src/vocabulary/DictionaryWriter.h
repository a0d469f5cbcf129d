// Writing dictionary files: enciphering texts so that Decrypt gives them back, and laying
// out the flag, the language blocks and the entries byte by byte.
#pragma once

#include "vocabulary/DictionaryFormat.h"

#include <array>
#include <cstdint>
#include <optional>
#include <string>

// One concept: its word (Windows-1252 bytes) and level in each language 1 to 5, and its
// word class.
struct DictionaryEntry {
    std::array<std::string, dictionary::LanguageCount> Words;
    std::array<int16_t, dictionary::LanguageCount> Levels{};
    int16_t Class = 0;
};

// The stored form of a plain text that Decrypt turns back into it; empty when there is none
// (a first character of code 0 has no check character).
std::optional<std::string> Encipher(const std::string& plain);

// The bytes a word is stored as, plain or enciphered; empty when it cannot be stored so that
// it reads back (no enciphered form, or longer than a block holds).
std::optional<std::string> StoredWord(const std::string& word, bool enciphered);

// The pieces of a file, for files made field by field.
// One 16-bit little-endian field.
void AppendField(std::string& file, uint16_t raw);
// A number with its bias, kept to 16 bits.
void AppendNumber(std::string& file, int32_t value);
// A language block of already stored bytes: length, text, level and separator.
void AppendBlock(std::string& file, const std::string& stored, int16_t level);
// The end of an entry: class and separator.
void AppendEntryEnd(std::string& file, int16_t wordClass);

// The start of a file: the flag that says whether its texts are enciphered.
std::string DictionaryHeader(bool enciphered);
// Appends a whole entry. Returns 0, or the language number of the first word that cannot be
// stored; nothing is appended then.
int AppendEntry(std::string& file, const DictionaryEntry& entry, bool enciphered);
