// A library that offers the sound module's entry but is not the module of this build: it
// carries the identity ROVUZU_FOREIGN_BUILD, or none when that is not defined. Its entry ends
// the program, so a player that calls it without checking fails its test.
#include "platform/Platform.h"

#include <cstdlib>

#ifdef ROVUZU_FOREIGN_BUILD
extern "C" const char RovuzuSoundModuleBuild[] = ROVUZU_FOREIGN_BUILD;
#endif

extern "C" platform::SoundPlayer* CreateRovuzuSoundPlayer() {
    std::abort();
}
