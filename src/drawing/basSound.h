// Playing the game's sounds from the program folder, unless sounds are switched off.
#pragma once

#include <string>

void PlaySound(const std::string& fileName);
