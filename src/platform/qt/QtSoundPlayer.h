// Sounds through the sound module, which holds Qt Multimedia and is loaded on the first sound.
#pragma once

#include "platform/Platform.h"

#include <memory>
#include <string>

// Sounds through the sound module (Qt Multimedia), loaded when the first sound plays:
// asynchronous, and silent where there is no file, no module of this build or no device.
class QtSoundPlayer : public platform::SoundPlayer {
public:
    // `modulePath`: the sound module's file, kSoundModuleFile in the program folder, as the
    // bytes the file system names it by (so it holds a "/").
    explicit QtSoundPlayer(std::string modulePath) : modulePath_(std::move(modulePath)) {}
    void Play(const std::string& path) override;

private:
    std::string modulePath_;
    bool loadTried_ = false;
    std::unique_ptr<platform::SoundPlayer> effects_;
};
