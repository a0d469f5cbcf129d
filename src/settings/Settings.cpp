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
} // namespace

void LoadSettings() {
    constexpr int16_t kShortLow = INT16_MIN;
    constexpr int16_t kShortHigh = INT16_MAX;
    FromLanguage = Load<int16_t>("FromLanguage", kDefaultFromLanguage, 1, 5);
    ToLanguage = Load<int16_t>("ToLanguage", kDefaultToLanguage, 1, 5);
    Skin = Load<int16_t>("Skin", kDefaultSkin, 1, 3);
    GameBoard.GameType = Load<int16_t>("GameType", kDefaultGameType, 1, 3);
    // Beyond 1 to 5 the level window and the score per block lose their meaning (and the
    // sums built on them overflow).
    GameBoard.Difficulty = Load<int32_t>("Difficulty", kDefaultDifficulty, 1, 5);
    Sound = Load<int16_t>("Sound", kDefaultSound, kShortLow, kShortHigh);
    // Learning the language one speaks is no game: fall back to the first run's pair.
    if (FromLanguage == ToLanguage) {
        FromLanguage = kDefaultFromLanguage;
        ToLanguage = kDefaultToLanguage;
    }
}

void SaveSettings() {
    platform::SettingsStore* store = platform::services().settings;
    if (store == nullptr) {
        return;
    }
    const platform::SettingsStore::Values values = {
        {"FromLanguage", std::to_string(FromLanguage)},
        {"ToLanguage", std::to_string(ToLanguage)},
        {"Skin", std::to_string(Skin)},
        {"GameType", std::to_string(GameBoard.GameType)},
        {"Difficulty", std::to_string(GameBoard.Difficulty)},
        {"Sound", std::to_string(Sound)},
    };
    if (const platform::Result<> saved = store->SaveValues(kApp, kSection, values); !saved) {
        platform::ShowMessage("Your settings could not be saved to " + store->FileName(kApp) +
                              " (" + saved.Reason() +
                              "). They stay in force until the program ends.");
    }
}
