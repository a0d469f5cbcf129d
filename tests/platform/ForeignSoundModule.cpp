// A library that offers the sound module's entry but is not the module of this build. With
// ROVUZU_FOREIGN_NOTE it carries the note of a build whose identity differs from this one's in
// its last character, else none. Its entry ends the program, and with ROVUZU_ABORT_ON_LOAD so
// does loading it: a player that loads it, or calls it, without checking fails its test.
#include "platform/qt/QtSoundModule.h"
#include "platform/qt/SoundModuleBuild.h"

#include <cstdlib>

namespace {

#ifdef ROVUZU_FOREIGN_NOTE
// No identity ends in "x": it is made of hexadecimal digits.
constexpr std::array<char, sizeof kSoundModuleBuild> ForeignBuild() {
    std::array<char, sizeof kSoundModuleBuild> build = std::to_array(kSoundModuleBuild);
    build[build.size() - 2] = 'x';
    return build;
}

ROVUZU_SOUND_MODULE_NOTE(ForeignBuild());
#endif

#ifdef ROVUZU_ABORT_ON_LOAD
[[gnu::constructor]] void AbortOnLoad() {
    std::abort();
}
#endif

} // namespace

extern "C" platform::SoundPlayer* CreateRovuzuSoundPlayer() {
    std::abort();
}
