// A fast decoder for the plain GIF pictures of the skins, from bytes in memory.
#pragma once

#include <QByteArrayView>
#include <QImage>

// Decodes the first picture of a GIF when it is a plain one: a first frame that covers the
// whole picture, with a colour table and no transparent colour, every code and colour index
// valid. The result is
// the 32-bit picture the toolkit's own reader gives, pixel for pixel, in a fraction of its
// time. Anything else (another format, a partial or transparent frame, damage) gives a null
// image, and the caller reads the picture the general way.
QImage DecodePlainGif(QByteArrayView bytes);
