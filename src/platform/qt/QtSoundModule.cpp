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
#include <vector>

namespace {

// The name in /proc of the sound file `file`, which stays open for the rest of the run. Qt
// names files by Unicode text, which cannot spell every byte of a file name (a program folder
// named outside UTF-8), so an effect reads its file through the descriptor's name. Qt reads the
// file in a thread of its own, maybe after the effect is gone, and its sample cache, shared by
// the whole process, may keep what it read under that name: so the descriptor is never closed,
// and its name never stands for another file.
QString NameForQt(platform::RegularFile file) {
    static std::vector<platform::RegularFile> files;
    files.push_back(std::move(file));
    return QStringLiteral("/proc/self/fd/%1").arg(files.back().Descriptor());
}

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
            effect->setSource(QUrl::fromLocalFile(NameForQt(std::move(*file))));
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
