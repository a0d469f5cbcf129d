// The dictionary file's reading primitives over a plain file stream.
#include "vocabulary/DictionaryInput.h"

#include "platform/RuntimeError.h"
#include "vocabulary/DictionaryFormat.h"

#include <array>
#include <limits>

namespace {

// A folder, a pipe or a device would read nothing, wait for a writer or never end.
platform::RegularFile OpenRegular(const std::string& path) {
    platform::Result<platform::RegularFile> file = platform::RegularFile::Open(path);
    if (!file) {
        throw RuntimeError(file.Reason());
    }
    return std::move(*file);
}

} // namespace

DictionaryInput::DictionaryInput(const std::string& path)
    : buffer_(OpenRegular(path)), file_(&buffer_) {}

std::streamsize DictionaryInput::Read(char* target, std::streamsize count) {
    if (eof_) {
        return 0;
    }
    file_.read(target, count);
    const std::streamsize got = file_.gcount();
    if (!buffer_.Status()) {
        throw RuntimeError(buffer_.Status().Reason());
    }
    if (got < count) {
        eof_ = true;
    }
    return got;
}

std::optional<uint16_t> DictionaryInput::ReadField() {
    std::array<char, 2> bytes{};
    if (Read(bytes.data(), 2) < 2) {
        return std::nullopt;
    }
    return static_cast<uint16_t>(static_cast<unsigned char>(bytes[0]) |
                                 static_cast<unsigned char>(bytes[1]) << 8);
}

int16_t DecodeNumber(std::optional<uint16_t> field) {
    if (!field) {
        return 0;
    }
    // Fields run from 0 to 65535, so one below the bias by more than 32768 leaves 16 bits.
    const int32_t value = *field - dictionary::Bias;
    if (value < std::numeric_limits<int16_t>::min()) {
        throw Overflow();
    }
    return static_cast<int16_t>(value);
}

std::string DictionaryInput::ReadText(int16_t length) {
    // A length field gives at most MaxReadLength bytes, so only a negative count is wrong.
    if (length < 0) {
        throw RuntimeError("Bad word length " + std::to_string(length));
    }
    std::string text(static_cast<std::size_t>(length), '\0');
    if (Read(text.data(), length) < length) {
        return ""; // half a word would pass for a whole one
    }
    return text;
}

void DictionaryInput::SkipField() {
    ReadField();
}

bool DictionaryInput::MoreBytes() {
    return !eof_ && file_.peek() != std::istream::traits_type::eof();
}
