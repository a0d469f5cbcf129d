// The numbers of the dictionary file's layout, shared by its reader and its writer.
#pragma once

#include <cstdint>

namespace dictionary {

// Every number of an entry is stored as its value plus this bias, in 16 bits.
inline constexpr int32_t Bias = 64634;
// The longest text a language block is written with, in bytes.
inline constexpr int16_t MaxTextLength = 867;
// The longest text a length field can announce (its largest value less the bias); the reader
// takes every length up to it.
inline constexpr int16_t MaxReadLength = 65535 - Bias;
// An entry holds one block for each language, in the order of the language numbers.
inline constexpr int16_t LanguageCount = 5;

} // namespace dictionary
