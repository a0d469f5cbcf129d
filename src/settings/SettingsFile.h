// The player's settings file on disk: where it lies, reading it without ever waiting on it, and
// saving by editing it. Its name is bytes from the environment to the system calls, never
// assumed to be UTF-8, and links on the way to it are followed by the system, never by text.
#pragma once

#include "platform/Platform.h"
#include "platform/ReplaceFile.h"
#include "platform/Result.h"
#include "settings/IniText.h"

#include <cstddef>
#include <string>

// Settings files are a few hundred bytes; a larger one is neither read nor replaced, so that
// nothing in it is lost.
inline constexpr std::size_t kMaxSettingsFile = 1024 * 1024;

// The settings file of `app`: "<app>.ini" in $XDG_CONFIG_HOME when that is an absolute path,
// else in $HOME/.config (in "/.config" without a HOME).
std::string SettingsFilePath(const std::string& app);

// The text of the settings file at `path`; empty when it is missing, is no regular file, is
// larger than kMaxSettingsFile or cannot be read.
std::string ReadSettingsText(const std::string& path);

// Writes `values` into `section` of the settings file at `path` by editing it (IniText.h), in
// one replacement of the file under the lock of its folder, waiting up to `lockWaitMs` for
// another save; the text edited is read through that locked folder, so it is the very file
// replaced. Missing folders up to the file's own are made first. Where the file is a link,
// the file it leads to is replaced and the link kept. A failure names the error of the call that
// failed and leaves the old file as it was.
platform::Result<> SaveSettingsFile(const std::string& path, const std::string& section,
                                    const IniValues& values, int lockWaitMs);

// The game's settings store: "<app>.ini" in the user's configuration folder, read and edited
// as above.
class SettingsFileStore : public platform::SettingsStore {
public:
    // `lockWaitMs`: how long a save waits for another copy of the game that is saving.
    explicit SettingsFileStore(int lockWaitMs = platform::kSaveWaitMs) : lockWaitMs_(lockWaitMs) {}
    // A missing file, or one that is not a regular file or is too large, reads as holding
    // nothing.
    std::string GetSetting(const std::string& app, const std::string& section,
                           const std::string& key, const std::string& defaultText) override;
    platform::Result<> SaveValues(const std::string& app, const std::string& section,
                                  const Values& values) override;
    // The file's name as the system gives it: bytes, not necessarily UTF-8.
    std::string FileName(const std::string& app) override;

private:
    int lockWaitMs_;
};
