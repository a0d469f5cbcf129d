// The Qt implementations of the platform services, and the pointers of the windows.
#pragma once

#include "platform/Platform.h"

#include <QCursor>
#include <QString>
#include <memory>

class QtEventPump : public platform::EventPump {
public:
    void DoEvents() override;
    void WaitForEvents() override;
    bool Closing() const override { return closing_; }
    void SetClosing() override { closing_ = true; }

private:
    bool closing_ = false;
};

class QtMessageBoxes : public platform::MessageBoxes {
public:
    platform::MsgResult Show(const std::string& text, platform::MsgButtons buttons) override;
};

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

// INI settings in the user's configuration folder, one file per application name.
class QtSettingsStore : public platform::SettingsStore {
public:
    // `lockWaitMs`: how long a save waits for another writer's lock on the file.
    explicit QtSettingsStore(int lockWaitMs = 3000) : lockWaitMs_(lockWaitMs) {}
    std::string GetSetting(const std::string& app, const std::string& section,
                           const std::string& key, const std::string& defaultText) override;
    std::optional<platform::StoreFailure>
    SaveValues(const std::string& app, const std::string& section, const Values& values) override;

private:
    int lockWaitMs_;
};

class QtWebBrowser : public platform::WebBrowser {
public:
    bool OpenUrl(const std::string& url) override;
};

// The toolkit's default font, which the board surface measures and prints its words in, and
// the stand-ins for the fonts the windows ask for by name.
void InstallToolkitFonts();

// The pointing hand of the clickable pictures, hot spot at the fingertip (12, 1).
QCursor HandCursor();

// The title of every message box and of the main window.
inline constexpr const char* kAppTitle = "Rovuzu Rivazaduz";
