// What the drawing routines take from the main window whatever surface they draw on: the
// block strip, the background picture and the flash timer. The main window fills it in.
#pragma once

#include "platform/Platform.h"

struct MainWindowParts {
    const platform::Picture* picButtons = nullptr;
    const platform::Picture* picBG2 = nullptr;
    platform::Timer* tmrAnimation = nullptr;
};

MainWindowParts& MainWindow();
