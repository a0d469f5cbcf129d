// Loading and storing the six settings as decimal strings under "VokSkf", "Settings".
#include "settings/Settings.h"

#include "platform/Platform.h"
#include "vocabulary/basCommon.h"

#include <charconv>
#include <cstdint>
#include <optional>
#include <string>

namespace {
const std::string kApp = "VokSkf";
const std::string kSection = "Settings";

constexpr int16_t kDefaultFromLanguage = 2;
constexpr int16_t kDefaultToLanguage = 3;
constexpr int16_t kDefaultSkin = 2;
constexpr int16_t kDefaultGameType = 1;
constexpr int32_t kDefaultDifficulty = 2;
constexpr int16_t kDefaultSound = 1;

// A whole number of type T written in decimal, blanks around it allowed; empty for any other
// text or a number too large for T.
template <typename T> std::optional<T> ParseWhole(const std::string& text) {
    const std::size_t first = text.find_first_not_of(' ');
    if (first == std::string::npos) {
        return std::nullopt;
    }
    const std::size_t last = text.find_last_not_of(' ');
    const char* begin = text.data() + first;
    const char* end = text.data() + last + 1;
    if (*begin == '+') {
        ++begin;
    }
    T value{};
    const auto [stop, error] = std::from_chars(begin, end, value);
    if (error != std::errc() || stop != end) {
        return std::nullopt;
    }
    return value;
}

template <typename T> T Load(const std::string& name, T defaultValue, T low, T high) {
    platform::SettingsStore* store = platform::services().settings;
    if (store == nullptr) {
        return defaultValue;
    }
    const std::optional<T> value =
        ParseWhole<T>(store->GetSetting(kApp, kSection, name, std::to_string(defaultValue)));
    if (!value || *value < low || *value > high) {
        return defaultValue;
    }
    return *value;
}

bool Save(const std::string& name, int32_t value) {
    platform::SettingsStore* store = platform::services().settings;
    return store != nullptr && store->SaveSetting(kApp, kSection, name, std::to_string(value));
}
} // namespace

void LoadSettings() {
    constexpr int16_t kShortLow = INT16_MIN;
    constexpr int16_t kShortHigh = INT16_MAX;
    FromLanguage = Load<int16_t>("FromLanguage", kDefaultFromLanguage, 1, 5);
    ToLanguage = Load<int16_t>("ToLanguage", kDefaultToLanguage, 1, 5);
    Skin = Load<int16_t>("Skin", kDefaultSkin, 1, 3);
    GameBoard.GameType = Load<int16_t>("GameType", kDefaultGameType, 1, 3);
    GameBoard.Difficulty = Load<int32_t>("Difficulty", kDefaultDifficulty, INT32_MIN, INT32_MAX);
    Sound = Load<int16_t>("Sound", kDefaultSound, kShortLow, kShortHigh);
    // Learning the language one speaks is no game: fall back to the first run's pair.
    if (FromLanguage == ToLanguage) {
        FromLanguage = kDefaultFromLanguage;
        ToLanguage = kDefaultToLanguage;
    }
}

void SaveSettings() {
    bool saved = Save("FromLanguage", FromLanguage);
    saved = Save("ToLanguage", ToLanguage) && saved;
    saved = Save("Skin", Skin) && saved;
    saved = Save("GameType", GameBoard.GameType) && saved;
    saved = Save("Difficulty", GameBoard.Difficulty) && saved;
    saved = Save("Sound", Sound) && saved;
    if (!saved) {
        platform::ShowMessage("Your settings could not be saved: the settings file cannot be "
                              "written. They stay in force until the program ends.");
    }
}
