// The player's settings file on disk: where it lies, reading it without ever waiting on it, and
// saving by editing it. Its name is bytes from the environment to the system calls, never
// assumed to be UTF-8, and links on the way to it are followed by the system, never by text.
#pragma once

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
// another save. Missing folders up to the file's own are made first. Where the file is a link,
// the file it leads to is replaced and the link kept. A failure names the error of the call that
// failed and leaves the old file as it was.
platform::Result<> SaveSettingsFile(const std::string& path, const std::string& section,
                                    const IniValues& values, int lockWaitMs);
