// The one set of main-window parts the drawing routines use.
#include "drawing/MainWindowParts.h"

MainWindowParts& MainWindow() {
    static MainWindowParts parts;
    return parts;
}
