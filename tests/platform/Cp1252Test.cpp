// Windows-1252 to and from UTF-8.
#include "platform/Cp1252.h"

#include <gtest/gtest.h>

namespace {

// All 256 byte values in order, NUL and 0x80–0x9F included, must come back unchanged through UTF-8
// and the exact conversion, so no byte may be lost or merged with another.
TEST(Cp1252, EveryByteSurvivesTheRoundTrip) {
    std::string all;
    for (int b = 0; b < 256; ++b) {
        all += static_cast<char>(b);
    }
    EXPECT_EQ(Utf8ToCp1252Exact(Cp1252ToUtf8(all)), all);
}

TEST(Cp1252, LettersOfTheFiveLanguages) {
    EXPECT_EQ(Cp1252ToUtf8("\xE5\xE4\xF6\xDF\xE9\xF1\x9C\x80"), "åäößéñœ€");
    EXPECT_EQ(Utf8ToCp1252("Öl Straße"), "\xD6l Stra\xDF"
                                         "e");
}

TEST(Cp1252, CharactersWithoutAFormAreLeftOutOrRefused) {
    EXPECT_EQ(Utf8ToCp1252("a\xE2\x86\x92z"), "az");       // an arrow
    EXPECT_EQ(Utf8ToCp1252("\xD0\x96z\xE6\x9D\x8E"), "z"); // Cyrillic and Chinese letters
    // 0xFF never occurs in UTF-8, and 0xC3 is a lead byte with no continuation byte before the
    // end, so the lenient conversion drops both and keeps "a".
    EXPECT_EQ(Utf8ToCp1252("a\xFF\xC3"), "a");             // broken UTF-8
    EXPECT_FALSE(Utf8ToCp1252Exact("\xE2\x86\x92").has_value());
    EXPECT_FALSE(Utf8ToCp1252Exact("\xC3").has_value());
}

} // namespace
