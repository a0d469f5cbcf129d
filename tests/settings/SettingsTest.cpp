// Loading and storing the six settings.
#include "settings/Settings.h"

#include "support/Doubles.h"
#include "vocabulary/basCommon.h"

#include <gtest/gtest.h>

namespace {

// Snapshot of the six globals, compared field by field through the defaulted operator==;
// Difficulty alone is 32-bit, so texts such as "2147483647" still parse for it but must be refused
// for being unusable.
struct Values {
    int16_t from, to, skin, gameType;
    int32_t difficulty;
    int16_t sound;
    bool operator==(const Values&) const = default;
};

// Reads the globals in the field order of Values, so a list like {2, 3, 3, 1, 2, 1} means from,
// to, skin, game type, difficulty, sound.
Values Current() {
    return {FromLanguage, ToLanguage, Skin, GameBoard.GameType, GameBoard.Difficulty, Sound};
}

// Writes straight into the test double under "VokSkf/Settings/<name>", the same key form that
// SaveSettings is checked to produce below.
void Store(TestServices& services, const std::string& name, const std::string& value) {
    services.settings.values["VokSkf/Settings/" + name] = value;
}

const Values kDefaults{2, 3, 2, 1, 2, 1};

TEST(LoadSettings, EmptyStoreGivesTheFirstRunsValues) {
    TestServices services;
    LoadSettings();
    EXPECT_EQ(Current(), kDefaults);
}

TEST(LoadSettings, EachValueIsReadByItself) {
    TestServices services;
    // Only Skin is stored; the other five come out as their defaults, so reading one value touches
    // no other.
    Store(services, "Skin", "3");
    LoadSettings();
    EXPECT_EQ(Current(), (Values{2, 3, 3, 1, 2, 1}));
}

TEST(LoadSettings, ValuesOutsideWhatTheProgramCanUseTakeTheirDefaults) {
    struct Case {
        std::string name, text;
    };
    // Each case is one rejected form: not a number, a fraction, empty text, outside the field's
    // integer range, or in range but unusable (Difficulty 0 or 6, where 1 and 5 pass below).
    const std::vector<Case> cases = {
        {"FromLanguage", "abc"},
        {"FromLanguage", "0"},
        {"ToLanguage", "6"},
        {"ToLanguage", "-7"},
        {"Skin", "99999999"},
        {"Skin", "4"},
        {"GameType", "0"},
        {"GameType", "2.5"},
        {"Sound", "40000"},
        {"Sound", ""},
        {"Difficulty", "3000000000"},
        {"Difficulty", "two"},
        {"Difficulty", "-2147483648"},
        {"Difficulty", "2147483647"},
        {"Difficulty", "0"},
        {"Difficulty", "6"},
        {"Difficulty", "-1"},
    };
    for (const Case& c : cases) {
        // A fresh TestServices for each case, so no stored value carries over into the next one.
        TestServices services;
        Store(services, c.name, c.text);
        LoadSettings();
        EXPECT_EQ(Current(), kDefaults) << c.name << " = \"" << c.text << "\"";
    }
}

TEST(LoadSettings, GarbageEverywhereStartsWithTheDefaults) {
    TestServices services;
    for (const char* name : {"FromLanguage", "ToLanguage", "Skin", "GameType", "Difficulty"}) {
        Store(services, name, "abc");
    }
    // 99999999 is outside the 16-bit range of Sound.
    Store(services, "Sound", "99999999");
    LoadSettings();
    EXPECT_EQ(Current(), kDefaults);
}

TEST(LoadSettings, UnusualButUsableValuesAreKeptAsStored) {
    TestServices services;
    Store(services, "Difficulty", "3");
    Store(services, "Sound", "2");
    // Surrounding spaces are accepted here, while "-0" below parses to 0, which is no language, so
    // FromLanguage falls back to 2.
    Store(services, "GameType", " 2 ");
    Store(services, "FromLanguage", "-0");
    LoadSettings();
    EXPECT_EQ(GameBoard.Difficulty, 3);
    // Both ends, 1 and 5, are kept; with 0 and 6 refused above, this fixes the usable range.
    for (const int32_t level : {1, 5}) {
        Store(services, "Difficulty", std::to_string(level));
        LoadSettings();
        EXPECT_EQ(GameBoard.Difficulty, level);
    }
    EXPECT_EQ(Sound, 2);
    EXPECT_EQ(GameBoard.GameType, 2);
    EXPECT_EQ(FromLanguage, 2) << "language 0 is no language";
}

TEST(LoadSettings, EqualLanguagesFallBackToTheFirstRunsPair) {
    TestServices services;
    Store(services, "FromLanguage", "4");
    Store(services, "ToLanguage", "4");
    // Both languages are reset together to the first-run pair, not just one of them.
    LoadSettings();
    EXPECT_EQ(FromLanguage, 2);
    EXPECT_EQ(ToLanguage, 3);
}

TEST(SaveSettings, WritesAllSixAsPlainDecimalsAndReadsThemBack) {
    TestServices services;
    FromLanguage = 5;
    ToLanguage = 1;
    Skin = 3;
    GameBoard.GameType = 3;
    GameBoard.Difficulty = 4;
    Sound = 0;
    SaveSettings();
    EXPECT_EQ(services.settings.saves, 1) << "one write for all six";
    EXPECT_EQ(services.settings.values.size(), 6U);
    EXPECT_EQ(services.settings.values["VokSkf/Settings/Difficulty"], "4");
    EXPECT_EQ(services.settings.values["VokSkf/Settings/Sound"], "0");
    EXPECT_TRUE(services.messages.shown.empty());

    const Values saved = Current();
    // Zeroing every global first means a match after loading can only come from the stored text.
    FromLanguage = ToLanguage = Skin = GameBoard.GameType = Sound = 0;
    GameBoard.Difficulty = 0;
    LoadSettings();
    EXPECT_EQ(Current(), saved);
}

TEST(SaveSettings, AStoreThatCannotBeWrittenIsReportedOnceWithItsFileAndReason) {
    TestServices services;
    // A store that cannot be written must give exactly one message, which names the file and the
    // system's reason.
    services.settings.writable = false;
    SaveSettings();
    EXPECT_EQ(services.messages.shown,
              std::vector<std::string>{"Your settings could not be saved to memory.ini (Read-only "
                                       "file system). They stay in force until the program ends."});
}

} // namespace
