// Reduces a true-colour picture to at most 256 colours for GIF, keeping flat areas exact.
#pragma once

#include <QImage>
#include <QRgb>
#include <cstdint>
#include <vector>

struct IndexedPicture {
    int width = 0;
    int height = 0;
    std::vector<QRgb> palette;   // at most 256 entries
    std::vector<uint8_t> pixels; // row by row, one palette index a pixel
};

// Pictures with at most 256 colours keep them all. Others get a median-cut palette refined by
// k-means; the colours of `keep` and those that cover large flat areas get entries of their
// own and stay exact, so a plate painted in one colour on two pictures stays the same colour
// on both. `dither` spreads the remaining error (Floyd-Steinberg), which smooths gradients.
IndexedPicture Quantize(const QImage& picture, bool dither, const std::vector<QRgb>& keep = {});
