// The per-user settings store: an INI file in the user's configuration folder.
#pragma once

#include "platform/Platform.h"
#include "platform/ReplaceFile.h"

// INI settings in the user's configuration folder, one file per application name, read and
// edited as settings/IniText.h says.
class QtSettingsStore : public platform::SettingsStore {
public:
    // `lockWaitMs`: how long a save waits for another copy of the game that is saving.
    explicit QtSettingsStore(int lockWaitMs = platform::kSaveWaitMs) : lockWaitMs_(lockWaitMs) {}
    // A missing file, or one that is not a regular file or is too large, reads as holding
    // nothing.
    std::string GetSetting(const std::string& app, const std::string& section,
                           const std::string& key, const std::string& defaultText) override;
    // Edits the file: the values' lines are replaced or added and every other byte is kept. A
    // link in its place is written through to the file it leads to.
    platform::Result<> SaveValues(const std::string& app, const std::string& section,
                                  const Values& values) override;
    // The file's name as the system gives it: bytes, not necessarily UTF-8.
    std::string FileName(const std::string& app) override;

private:
    int lockWaitMs_;
};
