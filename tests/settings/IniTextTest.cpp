// The settings file's text: what the reader takes from it, and the bytes a save leaves of a file
// that the player edited by hand.
#include "settings/IniText.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <optional>

namespace {

// The order of these six pairs matters: Added emits missing keys in it, so every expected text
// below lists appended lines as FromLanguage, ToLanguage, Skin, GameType, Difficulty, Sound.
const IniValues kSix = {
    {"FromLanguage", "5"}, {"ToLanguage", "1"}, {"Skin", "3"},
    {"GameType", "3"},     {"Difficulty", "4"}, {"Sound", "0"},
};

// The six values' lines as a save adds them, in the order of kSix, leaving out `present`.
std::string Added(const std::string& ending, const std::vector<std::string>& present = {}) {
    // For example, Added("\n", {"Skin"}) skips Skin and yields
    // "FromLanguage=5\nToLanguage=1\nGameType=3\nDifficulty=4\nSound=0\n".
    std::string lines;
    for (const auto& [key, value] : kSix) {
        // Keys are matched exactly and case-sensitively, as std::find compares whole strings.
        if (std::find(present.begin(), present.end(), key) == present.end()) {
            lines += key + "=" + value + ending;
        }
    }
    return lines;
}

// Bytes that are not printable show as escapes, so a failure shows where they differ.
std::string Shown(const std::string& bytes) {
    std::string shown;
    for (const char c : bytes) {
        // The cast to unsigned char keeps bytes from 0x80 up from reading as negative, so they
        // fall into the escape branch rather than printing raw.
        const auto byte = static_cast<unsigned char>(c);
        if (c == '\n') {
            // A newline shows both as an escape and as a real line break, so a failure lines up
            // line by line while a lone CR still shows as \x0D.
            shown += "\\n\n";
        } else if (byte < 0x20 || byte >= 0x7F) {
            static const char* const kDigits = "0123456789ABCDEF";
            // The high nibble picks the first digit and the low nibble the second; 0xFC gives 15
            // and 12, so "\xFC".
            shown += std::string("\\x") + kDigits[byte >> 4] + kDigits[byte & 15];
        } else {
            shown += c;
        }
    }
    return shown;
}

TEST(SettingsText, ASaveChangesOnlyTheLinesOfTheSixValues) {
    struct Case {
        const char* what;
        std::string old, expected;
    };
    // Each case holds the text before a save and the exact bytes the save must leave; missing keys
    // land at the end of the first section, before any comment or blank line that leads into the
    // next section.
    const std::vector<Case> cases = {
        {"no file yet", "", "[Settings]\n" + Added("\n")},
        {"a file as the toolkit wrote it",
         "[Settings]\nDifficulty=2\nFromLanguage=2\nGameType=1\nSkin=2\nSound=1\nToLanguage=3\n",
         "[Settings]\nDifficulty=4\nFromLanguage=5\nGameType=3\nSkin=3\nSound=0\nToLanguage=1\n"},
        {"comments, other sections, unknown keys and bytes that are not UTF-8",
         "; mine\n# by hand\n[My Section]\nraw=a;b\na=1\na=2\nname=Gr\xFC\xDF\n\n"
         "[Settings]\nSkin=1\nMine=yes\ngarbage\n",
         "; mine\n# by hand\n[My Section]\nraw=a;b\na=1\na=2\nname=Gr\xFC\xDF\n\n"
         "[Settings]\nSkin=3\nMine=yes\ngarbage\n" +
             Added("\n", {"Skin"})},
        {"a byte-order mark and CR LF endings",
         "\xEF\xBB\xBF[Settings]\r\nSkin=1\r\n[Other]\r\nx=1\r\n",
         "\xEF\xBB\xBF[Settings]\r\nSkin=3\r\n" + Added("\r\n", {"Skin"}) + "[Other]\r\nx=1\r\n"},
        {"a key twice and the section twice",
         "[Settings]\nSkin=1\nSound=1\nSkin=2\n[Other]\nSkin=9\n[Settings]\nSound=1\n",
         "[Settings]\nSkin=3\nSound=0\nSkin=3\n[Other]\nSkin=9\n[Settings]\nSound=0\n" +
             Added("\n", {"Skin", "Sound"})},
        {"blanks around headers, keys and values, empty and odd values",
         "  [ Settings ]\t\n  Skin = 1  \n\tSound\t=\nGameType==2\n",
         "  [ Settings ]\t\nSkin=3\nSound=0\nGameType=3\n" +
             Added("\n", {"Skin", "Sound", "GameType"})},
        {"a last line without its ending", "[Settings]\r\nSkin=1",
         "[Settings]\r\nSkin=3\r\n" + Added("\r\n", {"Skin"})},
        {"a header as the last line without its ending", "[Settings]",
         "[Settings]\n" + Added("\n")},
        {"comments and blank lines that end the section stay with what follows",
         "[Settings]\nSkin=1\n\n; the next one\n[Other]\nx=1\n",
         "[Settings]\nSkin=3\n" + Added("\n", {"Skin"}) + "\n; the next one\n[Other]\nx=1\n"},
        {"no such section", "[Other]\nx=1\n", "[Other]\nx=1\n\n[Settings]\n" + Added("\n")},
        {"no such section and no ending on the last line", "; a comment",
         "; a comment\n\n[Settings]\n" + Added("\n")},
        {"no such section after a blank last line", "x=1\r\n\r\n",
         "x=1\r\n\r\n[Settings]\r\n" + Added("\r\n")},
        {"a byte-order mark alone", "\xEF\xBB\xBF", "\xEF\xBB\xBF[Settings]\n" + Added("\n")},
        {"lines that only look like the six are kept",
         ";Skin=1\n# Sound=1\nSkin=1\n[settings]\nskin=1\n[Settings] ; mine\nSkin=1\n"
         "[Settings]\rSkin=1\n",
         ";Skin=1\n# Sound=1\nSkin=1\n[settings]\nskin=1\n[Settings] ; mine\nSkin=1\n"
         "[Settings]\rSkin=1\n\n[Settings]\n" +
             Added("\n")},
    };
    for (const Case& c : cases) {
        // Each case is checked three ways: the exact bytes, that the reader gets each of the six
        // values back from the edited text, and that editing that result again leaves it
        // unchanged, so a repeat save never appends a second copy.
        const std::string edited = EditIniValues(c.old, "Settings", kSix);
        EXPECT_EQ(Shown(edited), Shown(c.expected)) << c.what;
        for (const auto& [key, value] : kSix) {
            EXPECT_EQ(ReadIniValue(edited, "Settings", key), value) << c.what << ": " << key;
        }
        EXPECT_EQ(EditIniValues(edited, "Settings", kSix), edited)
            << c.what << ": a second save changes nothing";
    }
}

TEST(SettingsText, TheReaderTakesTheLastLineOfAKeyInTheSection) {
    struct Case {
        std::string text;
        std::optional<std::string> skin;
    };
    // A nullopt means no value is found: the key sits outside the section, is commented out,
    // differs in case, the header carries trailing text, or a lone CR leaves header and key on one
    // line.
    const std::vector<Case> cases = {
        {"[Settings]\nSkin=1\nSkin=2\n", "2"},
        {"[Settings]\nSkin=1\n[Other]\nSkin=2\n[Settings]\nSound=1\n", "1"},
        {"[Settings]\nSkin=1\n[Settings]\nSkin=2\n", "2"},
        {"\xEF\xBB\xBF [ Settings ] \r\n\t Skin \t= 1 \r\n", "1"},
        {"[Settings]\nSkin=1", "1"},
        {"[Settings]\r\nSkin=1\r", "1"},
        {"[Settings]\nSkin=1 ; dark blue\n", "1 ; dark blue"},
        {"[Settings]\nSkin=a=b\n", "a=b"},
        {"[Settings]\nSkin=\n", ""},
        {"Skin=1\n[Settings]\n", std::nullopt},
        {"[Settings]\n;Skin=1\n#Skin=2\n", std::nullopt},
        {"[settings]\nSkin=1\n", std::nullopt},
        {"[Settings]\nskin=1\n", std::nullopt},
        {"[Settings] ; mine\nSkin=1\n", std::nullopt},
        {"[Settings]\rSkin=1\n", std::nullopt},
        {"", std::nullopt},
    };
    for (const Case& c : cases) {
        // The text is passed through Shown so a byte-order mark, CR or other unprintable byte is
        // visible when a case fails.
        EXPECT_EQ(ReadIniValue(c.text, "Settings", "Skin"), c.skin) << Shown(c.text);
    }
}

} // namespace
