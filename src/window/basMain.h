// The program's start: settings, language names, the main window and the help file name.
#pragma once

#include <string>

// The help file the program names; nothing opens it.
extern std::string HelpFile;

// Loads the settings, names the languages and shows the main window.
void Main();
