// The pictures of a skin, read from its folder before any of them is shown, so that a skin is
// either used whole or not at all.
#pragma once

#include <QImage>
#include <array>
#include <cstdint>
#include <string>
#include <vector>

// The ten pictures of one skin; a picture that could not be read is null.
struct SkinPictures {
    QImage start, settings, about, exit;
    // The block strips of the word, article and colour games, indexed by game type.
    std::array<QImage, 4> strips; // slot 0 unused
    QImage background, numbers, line;
};

// A skin as read: its pictures, and for each that could not be read the file and the reason.
struct SkinRead {
    int16_t skin = 0;
    SkinPictures pictures;
    std::vector<std::string> failures;
    bool Whole() const { return failures.empty(); }
};

// The skin's name as the settings list shows it.
std::string SkinName(int16_t skin);

// Reads the ten pictures of skin `skin` from its folder beside the program. A block strip
// narrower than its twelve cells is no strip.
SkinRead ReadSkin(int16_t skin);

// The block strip of `gameType` in skin `skin`; null when it cannot be read or used.
QImage ReadStrip(int16_t skin, int16_t gameType);

// For a message: the skin's name and, in the words of the system, what could not be read.
std::string WhatIsMissing(const SkinRead& read);
