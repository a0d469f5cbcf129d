// Deciphering stored texts with the fixed key, checked against texts enciphered by hand.
#include "vocabulary/basDecrypt.h"

#include <gtest/gtest.h>
#include <string>

namespace {

TEST(Decrypt, TextsEncipheredByHand) {
    // "ab": 'b' + 'K', 'a' + 'o', and the check '`' + 'v'.
    EXPECT_EQ(Decrypt("\xAD\xD0\xD6"), "ab");
    // 0xFF + 'K' and 0xFE + 'o' wrap round the cycle of 211 codes.
    EXPECT_EQ(Decrypt("w\x9A"), "\xFF");
    // Position 22 takes the key's first character again.
    EXPECT_EQ(Decrypt(std::string(21, ' ') + "\xAC\xCF"), "a" + std::string(21, ' '));
}

TEST(Decrypt, CodesBelowFortyFiveAreOnlyReversed) {
    EXPECT_EQ(Decrypt(") ('"), "( )");
    EXPECT_EQ(Decrypt(std::string("\x00\x05\x04", 3)), std::string("\x05\x00", 2));
}

TEST(Decrypt, EmptyOrOneCharacterOrAWrongCheckGivesNothing) {
    EXPECT_EQ(Decrypt(""), "");
    for (const char c : {'\0', 'A', '\xAD', '\xFF'}) {
        EXPECT_EQ(Decrypt(std::string(1, c)), "") << static_cast<int>(c);
    }
    EXPECT_EQ(Decrypt("\xAD\xD0\xD7"), "");
    EXPECT_EQ(Decrypt("\xAD\xD1\xD6"), "");
    // A plain first character of code 0 has no check character.
    for (int check = 0; check < 256; ++check) {
        EXPECT_EQ(Decrypt(std::string(1, '\0') + static_cast<char>(check)), "") << check;
    }
}

} // namespace
