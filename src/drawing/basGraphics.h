// Drawing a string of digits centred in a surface from a strip of eleven digit images.
#pragma once

#include "platform/Platform.h"

#include <string>

void DrawNumber(const platform::Picture& source, platform::Surface& destination,
                const std::string& text);
