// The program's entry point: the Qt application with the platform services of the game.
#include "platform/qt/QtServices.h"
#include "platform/qt/QtSoundModule.h"
#include "window/basMain.h"
#include "window/frmMain.h"

#include <QApplication>
#include <QStringList>
#include <cstdlib>

namespace {
// The Exit button ends the program on the spot: no window closes, nothing is saved.
[[noreturn]] void EndAtOnce() {
    std::_Exit(EXIT_SUCCESS);
}
} // namespace

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    InstallToolkitFonts();
    QtEventPump pump;
    QtMessageBoxes messages;
    QtSoundPlayer sound(QCoreApplication::applicationDirPath() + '/' + kSoundModuleFile);
    QtSettingsStore settings;
    QtWebBrowser web;
    platform::Services& services = platform::services();
    services.pump = &pump;
    services.messages = &messages;
    services.sound = &sound;
    services.settings = &settings;
    services.web = &web;
    services.programFolder = QCoreApplication::applicationDirPath().toStdString();
    services.commandLine = QCoreApplication::arguments().mid(1).join(' ').toStdString();
    services.endProgram = EndAtOnce;

    Main();
    const int result = QApplication::exec();
    pump.SetClosing();
    delete &frmMain::Instance();
    return result;
}
