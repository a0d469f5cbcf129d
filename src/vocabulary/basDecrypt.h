// Deciphering the dictionary's enciphered texts.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

// The key of every enciphered text, one character for each position, repeating.
inline constexpr std::string_view DecryptKey = "Kovatmil[]&&845!qd7$h";
// Codes below this are stored plain; this code and the ones above form one cycle.
inline constexpr int FirstCipheredCode = 45;
inline constexpr int CipherCycle = 256 - FirstCipheredCode;

// The key's code for a stored position counted from 1.
inline int KeyCode(std::size_t position) {
    return static_cast<unsigned char>(DecryptKey[(position - 1) % DecryptKey.size()]);
}

// The plain text of a stored text, or "" when its check character does not agree.
std::string Decrypt(const std::string& stored);
