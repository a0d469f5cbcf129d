// The sound module: Qt Multimedia and the audio stack under it live in a library of their own
// beside the executable, loaded by the sound player when the first sound plays, so that the
// window opens without them.
#pragma once

#include "platform/Platform.h"

// The module's file name in the program folder.
inline constexpr const char* kSoundModuleFile = "librovuzu_sound.so";
// The name of the array of char the module exports holding its build's identity, the
// NUL-terminated kSoundModuleBuild of SoundModuleBuild.h. The player reads it before it calls
// anything in the module.
inline constexpr const char* kSoundModuleBuildSymbol = "RovuzuSoundModuleBuild";
// The name of the function the module exports; it returns a new sound player that the caller
// owns (a platform::SoundPlayer*).
inline constexpr const char* kSoundModuleEntry = "CreateRovuzuSoundPlayer";
using SoundModuleEntry = platform::SoundPlayer* (*)();
