// Sounds through Qt Multimedia, built as the module the sound player loads on the first sound.
#include "platform/qt/QtSoundModule.h"

#include <QFile>
#include <QFileInfo>
#include <QSoundEffect>
#include <QUrl>
#include <map>
#include <memory>

namespace {

// One effect per file, kept for the next time it plays; silent where there is no device.
class SoundEffects : public platform::SoundPlayer {
public:
    void Play(const std::string& path) override {
        const QString file = QFile::decodeName(QByteArray::fromStdString(path));
        std::unique_ptr<QSoundEffect>& effect = effects_[file];
        if (!effect) {
            effect = std::make_unique<QSoundEffect>();
            effect->setSource(QUrl::fromLocalFile(QFileInfo(file).absoluteFilePath()));
        }
        effect->play();
    }

private:
    std::map<QString, std::unique_ptr<QSoundEffect>> effects_;
};

} // namespace

extern "C" Q_DECL_EXPORT platform::SoundPlayer* CreateRovuzuSoundPlayer() {
    return new SoundEffects();
}
