// The program's entry point: the Qt application with the platform services of the game.
#include "platform/qt/QtServices.h"
#include "window/frmMain.h"

#include <QApplication>
#include <QStringList>

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    QtEventPump pump;
    QtMessageBoxes messages;
    QtSoundPlayer sound;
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

    frmMain window;
    window.show();
    const int result = QApplication::exec();
    pump.SetClosing();
    return result;
}
