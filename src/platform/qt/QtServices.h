// The Qt implementations of the event pump, message boxes and web browser, the toolkit's fonts
// and the pointer of the windows' clickable pictures.
#pragma once

#include "platform/Platform.h"

#include <QCursor>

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
