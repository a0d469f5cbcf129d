// Reading a dictionary file: 16-bit little-endian fields and byte strings, with an
// end-of-file flag that is set only once a read has tried to go beyond the last byte.
#pragma once

#include "platform/RegularFile.h"

#include <cstdint>
#include <istream>
#include <optional>
#include <string>

// A biased field less the bias. A result outside 16 bits is an Overflow failure; a field
// that could not be read whole gives 0.
int16_t DecodeNumber(std::optional<uint16_t> field);

class DictionaryInput {
public:
    // Opens the file; a RuntimeError with the reason when it cannot be read or is not a
    // regular file. A read that fails later is a RuntimeError too.
    explicit DictionaryInput(const std::string& path);

    // The raw 16 bits of a field; empty when it could not be read whole.
    std::optional<uint16_t> ReadField();
    // A biased number, read and decoded.
    int16_t ReadNumber() { return DecodeNumber(ReadField()); }
    // A text of `length` bytes; "" when the file ends first. A negative length is a failure;
    // a field never gives more than MaxReadLength, so nothing is allocated from a wild field.
    std::string ReadText(int16_t length);
    // Reads past one field without decoding it.
    void SkipField();

    bool Eof() const { return eof_; }
    // True when at least one byte follows what has been read.
    bool MoreBytes();

private:
    // Reads up to `count` bytes; sets the flag when fewer were there.
    std::streamsize Read(char* target, std::streamsize count);

    // The stream reads from the buffer, so the buffer is declared first: it is made before the
    // stream and goes after it.
    platform::RegularFileBuffer buffer_;
    std::istream file_;
    bool eof_ = false;
};
