// Writes a picture as a GIF file of at most 256 colours.
#pragma once

#include <QImage>
#include <QString>

// Writes `picture` to `path`; `dither` smooths gradients. Returns an error description, or an
// empty text when the file was written.
QString WriteGif(const QImage& picture, const QString& path, bool dither);
