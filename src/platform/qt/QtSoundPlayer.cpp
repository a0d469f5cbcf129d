// Playing WAV files through the sound module, loaded from the program folder on first use.
#include "platform/qt/QtSoundPlayer.h"

#include "platform/RegularFile.h"
#include "platform/qt/QtSoundModule.h"

#include <QFileInfo>
#include <QLibrary>

void QtSoundPlayer::Play(const std::string& path) {
    // Only a regular file is played: a pipe or a device in its place would block the game.
    if (!platform::RegularFile::Open(path)) {
        return;
    }
    if (!loadTried_) {
        loadTried_ = true;
        // The module is tried once; a missing or unusable one leaves the game silent.
        if (QFileInfo(modulePath_).isFile()) {
            QLibrary module(modulePath_);
            if (const auto create =
                    reinterpret_cast<SoundModuleEntry>(module.resolve(kSoundModuleEntry))) {
                effects_.reset(create());
            }
        }
    }
    if (effects_) {
        effects_->Play(path);
    }
}
