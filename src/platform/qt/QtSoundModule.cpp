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
#include <optional>

namespace {

// A sound file held open for its effect. Qt names files by Unicode text, which cannot spell
// every byte of a file name (a program folder named outside UTF-8), so the effect reads the
// file through the descriptor's name in /proc; it stays open as long as the effect, so that
// name never stands for another file meanwhile.
struct Effect {
    // Declared before the effect, so that it is closed only after the effect is gone.
    std::optional<platform::RegularFile> file;
    std::unique_ptr<QSoundEffect> sound;
};

// One effect per file, kept for the next time it plays; silent where there is no device.
class SoundEffects : public platform::SoundPlayer {
public:
    void Play(const std::string& path) override {
        Effect& effect = effects_[path];
        if (!effect.sound) {
            platform::Result<platform::RegularFile> file = OpenSoundFile(path);
            if (!file) {
                return;
            }
            effect.file = std::move(*file);
            effect.sound = std::make_unique<QSoundEffect>();
            effect.sound->setSource(QUrl::fromLocalFile(
                QStringLiteral("/proc/self/fd/%1").arg(effect.file->Descriptor())));
        }
        effect.sound->play();
    }

private:
    // By the file's bytes: two names that differ only outside UTF-8 are two files.
    std::map<std::string, Effect> effects_;
};

ROVUZU_SOUND_MODULE_NOTE(std::to_array(kSoundModuleBuild));

} // namespace

extern "C" Q_DECL_EXPORT platform::SoundPlayer* CreateRovuzuSoundPlayer() {
    return new SoundEffects();
}
