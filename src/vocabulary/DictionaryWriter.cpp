// Enciphering and the byte layout of dictionary files, the exact inverse of their reader.
#include "vocabulary/DictionaryWriter.h"

#include "vocabulary/basDecrypt.h"

namespace {

// The stored code that deciphers to `code` at a stored position counted from 1.
char EncodeCode(int code, std::size_t position) {
    if (code < FirstCipheredCode) {
        return static_cast<char>(code);
    }
    return static_cast<char>(FirstCipheredCode +
                             (code + KeyCode(position) - FirstCipheredCode) % CipherCycle);
}

} // namespace

std::optional<std::string> Encipher(const std::string& plain) {
    if (plain.empty()) {
        return std::string();
    }
    const int first = static_cast<unsigned char>(plain.front());
    if (first == 0) {
        return std::nullopt;
    }
    // Stored position p holds the plain character L - p, so the text reads backwards; the
    // check character after it is the first plain character's code less 1.
    const std::size_t length = plain.size() + 1;
    std::string stored(length, '\0');
    for (std::size_t position = 1; position < length; ++position) {
        stored[position - 1] =
            EncodeCode(static_cast<unsigned char>(plain[length - 1 - position]), position);
    }
    stored[length - 1] = EncodeCode(first - 1, length);
    if (Decrypt(stored) != plain) {
        return std::nullopt;
    }
    return stored;
}

std::optional<std::string> StoredWord(const std::string& word, bool enciphered) {
    std::optional<std::string> stored = enciphered ? Encipher(word) : word;
    if (stored && stored->size() > static_cast<std::size_t>(dictionary::MaxTextLength)) {
        return std::nullopt;
    }
    return stored;
}

void AppendField(std::string& file, uint16_t raw) {
    file += static_cast<char>(raw & 0xFF);
    file += static_cast<char>(raw >> 8);
}

void AppendNumber(std::string& file, int32_t value) {
    AppendField(file, static_cast<uint16_t>(value + dictionary::Bias));
}

void AppendBlock(std::string& file, const std::string& stored, int16_t level) {
    AppendNumber(file, static_cast<int32_t>(stored.size()));
    file += stored;
    AppendNumber(file, level);
    AppendField(file, 0);
}

void AppendEntryEnd(std::string& file, int16_t wordClass) {
    AppendNumber(file, wordClass);
    AppendField(file, 0);
}

std::string DictionaryHeader(bool enciphered) {
    std::string file;
    AppendField(file, enciphered ? 1 : 0);
    return file;
}

int AppendEntry(std::string& file, const DictionaryEntry& entry, bool enciphered) {
    std::string bytes;
    for (int k = 1; k <= dictionary::LanguageCount; ++k) {
        const auto index = static_cast<std::size_t>(k - 1);
        const std::optional<std::string> stored = StoredWord(entry.Words[index], enciphered);
        if (!stored) {
            return k;
        }
        AppendBlock(bytes, *stored, entry.Levels[index]);
    }
    AppendEntryEnd(bytes, entry.Class);
    file += bytes;
    return 0;
}
