// Opening a sound file to play: the sound player checks it before loading the audio stack, and
// the sound module hands Qt Multimedia the very file it measured.
#pragma once

#include "platform/RegularFile.h"

#include <cstddef>
#include <string>

// Qt Multimedia holds a sound whole in memory, so a larger file is not played: 16 MB holds
// about a minute and a half of CD-quality stereo, far more than any sound of a game needs (the
// shipped ones are a few kilobytes), while a stray huge file costs no memory at all.
inline constexpr std::size_t kMaxSoundFile = 16 * 1024 * 1024;

// Opens `path` (bytes, as the file system names it) without waiting on it; a failure when it is
// missing, unreadable, not a regular file, or larger than kMaxSoundFile. Nothing is read.
platform::Result<platform::RegularFile> OpenSoundFile(const std::string& path);
