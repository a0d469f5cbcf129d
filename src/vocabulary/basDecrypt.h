// Deciphering the dictionary's enciphered texts.
#pragma once

#include <string>

// The plain text of a stored text, or "" when its check character does not agree.
std::string Decrypt(const std::string& stored);
