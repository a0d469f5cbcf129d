// The settings store of the game: the core's settings file under the user's configuration
// folder. Nothing of the toolkit's own settings is used, so what the player wrote into the
// file stays as it was.
#include "platform/qt/QtSettingsStore.h"

#include "settings/SettingsFile.h"

std::string QtSettingsStore::FileName(const std::string& app) {
    return SettingsFilePath(app);
}

std::string QtSettingsStore::GetSetting(const std::string& app, const std::string& section,
                                        const std::string& key, const std::string& defaultText) {
    return ReadIniValue(ReadSettingsText(SettingsFilePath(app)), section, key)
        .value_or(defaultText);
}

platform::Result<> QtSettingsStore::SaveValues(const std::string& app, const std::string& section,
                                               const Values& values) {
    return SaveSettingsFile(SettingsFilePath(app), section, values, lockWaitMs_);
}
