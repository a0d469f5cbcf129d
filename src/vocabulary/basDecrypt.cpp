// Deciphering a stored text: undo the key, reverse, and test the check character.
#include "vocabulary/basDecrypt.h"

namespace {

int DecodeCode(char stored, std::size_t position) {
    const int code = static_cast<unsigned char>(stored);
    if (code < FirstCipheredCode) {
        return code;
    }
    // The representative of code - key within FirstCipheredCode..255.
    const int shifted = (code - KeyCode(position) - FirstCipheredCode) % CipherCycle;
    return FirstCipheredCode + (shifted < 0 ? shifted + CipherCycle : shifted);
}

} // namespace

std::string Decrypt(const std::string& stored) {
    const std::size_t length = stored.size();
    if (length < 2) {
        return "";
    }
    std::string plain;
    plain.reserve(length - 1);
    for (std::size_t position = length - 1; position >= 1; --position) {
        plain += static_cast<char>(DecodeCode(stored[position - 1], position));
    }
    const int check = DecodeCode(stored[length - 1], length);
    const int first = static_cast<unsigned char>(plain.front());
    return check == first - 1 ? plain : "";
}
