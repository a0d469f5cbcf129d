// The program's entry point: the Qt application with the platform services of the game.
#include "platform/ProgramFolder.h"
#include "platform/qt/QtServices.h"
#include "platform/qt/QtSoundModule.h"
#include "platform/qt/QtSoundPlayer.h"
#include "settings/SettingsFile.h"
#include "window/basMain.h"
#include "window/frmMain.h"

#include <QApplication>
#include <csignal>
#include <cstdlib>

namespace {
// The Exit button ends the program on the spot: no window closes, nothing is saved.
[[noreturn]] void EndAtOnce() {
    std::_Exit(EXIT_SUCCESS);
}
} // namespace

int main(int argc, char* argv[]) {
    // A save past the file-size limit then fails with "File too large", like a full disk,
    // instead of ending the program.
    std::signal(SIGXFSZ, SIG_IGN);
    QApplication app(argc, argv);
    InstallToolkitFonts();
    QtEventPump pump;
    QtMessageBoxes messages;
    SettingsFileStore settings;
    QtWebBrowser web;
    platform::Services& services = platform::services();
    services.pump = &pump;
    services.messages = &messages;
    services.settings = &settings;
    services.web = &web;
    // Bytes as the system gives them: a folder or a dictionary named outside UTF-8 still works,
    // and without its folder the program would look for its files in the wrong place.
    const platform::Result<std::string> folder = platform::ExecutableFolder();
    if (!folder) {
        messages.Show("The program's folder cannot be found (" + folder.Reason() +
                          "), so its pictures, sounds, dictionary and high scores cannot be "
                          "found either. The program ends.",
                      platform::MsgButtons::Ok);
        return EXIT_FAILURE;
    }
    services.programFolder = *folder;
    QtSoundPlayer sound(platform::ProgramPath(kSoundModuleFile));
    services.sound = &sound;
    services.commandLine = platform::JoinArguments(argc, argv);
    services.endProgram = EndAtOnce;

    Main();
    const int result = QApplication::exec();
    pump.SetClosing();
    delete &frmMain::Instance();
    return result;
}
