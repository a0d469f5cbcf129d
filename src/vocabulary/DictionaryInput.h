// Reading a dictionary file: 16-bit little-endian fields and byte strings, with an
// end-of-file flag that is set only once a read has tried to go beyond the last byte.
#pragma once

#include <cstdint>
#include <fstream>
#include <optional>
#include <string>

// A biased field less the bias. A result outside 16 bits is an Overflow failure; a field
// that could not be read whole gives 0.
int16_t DecodeNumber(std::optional<uint16_t> field);

class DictionaryInput {
public:
    // Opens the file; a RuntimeError with the reason when it cannot be read.
    explicit DictionaryInput(const std::string& path);

    // The raw 16 bits of a field; empty when it could not be read whole.
    std::optional<uint16_t> ReadField();
    // A biased number, read and decoded.
    int16_t ReadNumber() { return DecodeNumber(ReadField()); }
    // A text of `length` bytes; "" when the file ends first. A length outside the format's
    // range is a failure, so nothing is ever allocated from a wild field.
    std::string ReadText(int16_t length);
    // Reads past one field without decoding it.
    void SkipField();

    bool Eof() const { return eof_; }
    // True when at least one byte follows what has been read.
    bool MoreBytes();

private:
    // Reads up to `count` bytes; sets the flag when fewer were there.
    std::streamsize Read(char* target, std::streamsize count);

    std::ifstream file_;
    bool eof_ = false;
};
