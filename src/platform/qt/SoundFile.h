// Opening a sound file to play: the sound player checks it before loading the audio stack, and
// the sound module hands Qt Multimedia the very file it measured.
#pragma once

#include <cstdint>
#include <string>

// Qt Multimedia holds a sound whole in memory, so a bigger file is not played. 16 MB is about
// a minute and a half of CD-quality stereo, far beyond any sound of a game (the shipped ones
// are a few kilobytes), and still small beside the game's own memory.
inline constexpr int64_t kMaxSoundFile = 16 * 1024 * 1024;

// Opens `path` (bytes, as the file system names it) for reading, without waiting on it: a
// descriptor the caller closes, or -1 when it is missing, unreadable, not a regular file, or
// larger than kMaxSoundFile. Nothing is read from it.
int OpenSoundFile(const std::string& path);
