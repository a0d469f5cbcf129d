// Sounds through the sound module, which holds Qt Multimedia and is loaded on the first sound.
#pragma once

#include "platform/Platform.h"

#include <QString>
#include <memory>

// Sounds through the sound module (Qt Multimedia), loaded when the first sound plays:
// asynchronous, and silent where there is no file, no module or no device.
class QtSoundPlayer : public platform::SoundPlayer {
public:
    // `modulePath`: the sound module's file, kSoundModuleFile in the program folder.
    explicit QtSoundPlayer(QString modulePath) : modulePath_(std::move(modulePath)) {}
    void Play(const std::string& path) override;

private:
    QString modulePath_;
    bool loadTried_ = false;
    std::unique_ptr<platform::SoundPlayer> effects_;
};
