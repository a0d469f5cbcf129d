// The per-user settings store: an INI file in the user's configuration folder.
#pragma once

#include "platform/Platform.h"

// INI settings in the user's configuration folder, one file per application name.
class QtSettingsStore : public platform::SettingsStore {
public:
    // `lockWaitMs`: how long a save waits for another writer's lock on the file.
    explicit QtSettingsStore(int lockWaitMs = 3000) : lockWaitMs_(lockWaitMs) {}
    std::string GetSetting(const std::string& app, const std::string& section,
                           const std::string& key, const std::string& defaultText) override;
    std::optional<platform::StoreFailure>
    SaveValues(const std::string& app, const std::string& section, const Values& values) override;

private:
    int lockWaitMs_;
};
