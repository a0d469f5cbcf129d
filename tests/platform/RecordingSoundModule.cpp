// A sound module of this build for the tests: it plays nothing and records the files it was
// asked to play, which a test reads through RecordedSounds.
#include "platform/qt/QtSoundModule.h"
#include "platform/qt/SoundModuleBuild.h"

#include <array>
#include <string>
#include <vector>

namespace {

std::vector<std::string> played;

class Recorder : public platform::SoundPlayer {
public:
    void Play(const std::string& path) override { played.push_back(path); }
};

ROVUZU_SOUND_MODULE_NOTE(std::to_array(kSoundModuleBuild));

} // namespace

extern "C" platform::SoundPlayer* CreateRovuzuSoundPlayer() {
    return new Recorder();
}

// The files every player of this module was asked to play, oldest first.
extern "C" const std::vector<std::string>* RecordedSounds() {
    return &played;
}
