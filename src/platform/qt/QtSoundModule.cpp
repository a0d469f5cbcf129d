// Sounds through Qt Multimedia, built as the module the sound player loads on the first sound.
#include "platform/qt/QtSoundModule.h"

#include "platform/qt/SoundFile.h"
#include "platform/qt/SoundModuleBuild.h"

#include <QSoundEffect>
#include <QString>
#include <QUrl>
#include <array>
#include <map>
#include <memory>

namespace {

// One effect per file, kept for the next time it plays; silent where there is no device.
class SoundEffects : public platform::SoundPlayer {
public:
    void Play(const std::string& path) override {
        std::unique_ptr<QSoundEffect>& effect = effects_[path];
        if (!effect) {
            platform::Result<platform::RegularFile> file = OpenSoundFile(path);
            if (!file) {
                return;
            }
            effect = std::make_unique<QSoundEffect>();
            // Qt names files by Unicode text, which cannot spell every byte of a file name (a
            // program folder named outside UTF-8), and reads a sound in a thread of its own,
            // maybe after the effect is gone, into a cache the whole process shares.
            effect->setSource(QUrl::fromLocalFile(
                QString::fromStdString(platform::NameForTheRun(std::move(*file)))));
        }
        effect->play();
    }

private:
    // By the file's bytes: two names that differ only outside UTF-8 are two files.
    std::map<std::string, std::unique_ptr<QSoundEffect>> effects_;
};

ROVUZU_SOUND_MODULE_NOTE(std::to_array(kSoundModuleBuild));

} // namespace

extern "C" Q_DECL_EXPORT platform::SoundPlayer* CreateRovuzuSoundPlayer() {
    return new SoundEffects();
}
