// Start-up in its fixed order: the settings first, since the window's skin and strip follow
// them.
#include "window/basMain.h"

#include "board/basBoard.h"
#include "platform/Platform.h"
#include "settings/Settings.h"
#include "window/frmMain.h"

std::string HelpFile;

void Main() {
    LoadSettings();
    Languages[1] = "Swedish";
    Languages[2] = "English";
    Languages[3] = "German";
    Languages[4] = "French";
    Languages[5] = "Spanish";
    frmMain& form = frmMain::Instance();
    form.Form_Load();
    form.show();
    HelpFile = platform::ProgramPath("rovuzus.hlp");
}
