// A fast decoder for the plain GIF pictures of the skins, from bytes in memory, and what a
// GIF's header claims before any pixel is decoded.
#pragma once

#include <QByteArrayView>
#include <QImage>
#include <QRect>
#include <QSize>
#include <optional>

// The sizes a GIF claims: its logical screen, and where its first frame lies on it (none when
// the bytes end or break before that frame). The blocks before the frame are passed over the
// way the toolkit's reader passes them, so the frame is the one that reader would decode.
struct GifHeader {
    QSize screen;
    std::optional<QRect> firstFrame;
    // The last graphic control before the frame asks for what lies under it to be restored
    // after it, or is too short to say: the toolkit's reader then keeps a copy of that area.
    bool restoresUnderFirstFrame = false;
};

// The header of `bytes`; none when they do not open with a GIF signature and logical screen.
std::optional<GifHeader> ReadGifHeader(QByteArrayView bytes);

// Decodes the first picture of a GIF when it is a plain one: a first frame that covers the
// whole picture of at most kMaxPictureSide pixels a side, with a colour table and no
// transparent colour, every code and colour index valid. The result is the 32-bit picture the
// toolkit's own reader gives, pixel for pixel, in a fraction of its time. Anything else
// (another format, a partial or transparent frame, damage, a block layout the toolkit reads
// its own way) gives a null image, and the caller reads the picture the general way.
QImage DecodePlainGif(QByteArrayView bytes);
