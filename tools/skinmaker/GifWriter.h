// Writes a picture as a GIF file of at most 256 colours.
#pragma once

#include <QImage>
#include <QString>
#include <vector>

// Writes `picture` to `path`; `dither` smooths gradients and the colours of `keep` stay exact.
// Returns an error description, or an empty text when the file was written.
QString WriteGif(const QImage& picture, const QString& path, bool dither,
                 const std::vector<QRgb>& keep = {});
