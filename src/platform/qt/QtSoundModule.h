// The sound module: Qt Multimedia and the audio stack under it live in a library of their own
// beside the executable, loaded by the sound player when the first sound plays, so that the
// window opens without them.
#pragma once

#include "platform/Platform.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <link.h>

// The module's file name in the program folder.
inline constexpr const char* kSoundModuleFile = "librovuzu_sound.so";

// The name of the function the module exports; it returns a new sound player that the caller
// owns (a platform::SoundPlayer*). Changing it or the player class: raise the module's
// interface in src/platform/qt/CMakeLists.txt.
inline constexpr const char* kSoundModuleEntry = "CreateRovuzuSoundPlayer";
using SoundModuleEntry = platform::SoundPlayer* (*)();

// The owner and type of the ELF note that names the build a module belongs to. The player
// reads it from the file's bytes, so that no code of a library from another build ever runs.
inline constexpr char kSoundModuleNoteOwner[] = "Rovuzu";
inline constexpr ElfW(Word) kSoundModuleNoteType = 1;

// The note as the file holds it: its header, the owner's name with its NUL, and the build's
// identity without its NUL as the description, each padded to whole four-byte words.
template <std::size_t kBuild> struct SoundModuleNote {
    ElfW(Nhdr) header;
    std::array<char, (sizeof kSoundModuleNoteOwner + 3) / 4 * 4> owner;
    std::array<char, kBuild - 1> build;
};

// The note of the build `build` (NUL-terminated, as kSoundModuleBuild is).
template <std::size_t kBuild>
constexpr SoundModuleNote<kBuild> MakeSoundModuleNote(const std::array<char, kBuild>& build) {
    SoundModuleNote<kBuild> note{
        {sizeof kSoundModuleNoteOwner, kBuild - 1, kSoundModuleNoteType}, {}, {}};
    std::copy_n(kSoundModuleNoteOwner, sizeof kSoundModuleNoteOwner, note.owner.begin());
    std::copy_n(build.begin(), kBuild - 1, note.build.begin());
    return note;
}

// Clang's address sanitizer would put a red zone after the note and align it to 32 bytes,
// which no note segment may have; GCC's leaves a variable of a named section as it is.
#ifdef __clang__
#define ROVUZU_NOTE_UNPADDED [[clang::no_sanitize("address")]]
#else
#define ROVUZU_NOTE_UNPADDED
#endif

// Defines a library's note of the build `build`. A section whose name starts with ".note" is
// a note section, which the linker maps in a PT_NOTE segment; four-byte alignment is what a
// note segment has (the compiler would align so large an object to 32 bytes).
#define ROVUZU_SOUND_MODULE_NOTE(build)                                                            \
    ROVUZU_NOTE_UNPADDED [[gnu::used, gnu::section(".note.rovuzu.sound"),                          \
                           gnu::aligned(4)]] constexpr auto kSoundModuleNote =                     \
        MakeSoundModuleNote(build)
