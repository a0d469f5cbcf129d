// What the drawing routines take from the main window whatever surface they draw on: the
// block strip, the background picture and the flash timer. The main window fills it in.
#pragma once

#include "platform/Platform.h"

// Where the board's backdrop lies in the background picture: the board surface shows the
// background from here, and every empty cell is painted from the same place.
constexpr int32_t kBackdropLeft = 290;
constexpr int32_t kBackdropTop = 219;

struct MainWindowParts {
    const platform::Picture* picButtons = nullptr;
    const platform::Picture* picBG2 = nullptr;
    platform::Timer* tmrAnimation = nullptr;
};

MainWindowParts& MainWindow();
