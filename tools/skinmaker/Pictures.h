// The ten pictures of one skin, drawn by its artist and sized for the main window's layout.
#pragma once

#include "SkinArtist.h"

#include <QImage>
#include <QString>
#include <vector>

struct SkinPicture {
    QString file;
    QImage picture;
    bool dither;                 // gradients that 256 colours would band
    std::vector<QRgb> keep = {}; // colours that must come out exactly
};

std::vector<SkinPicture> DrawSkin(const SkinArtist& artist);
