// A fast decoder for the plain GIF pictures of the skins, from bytes in memory, and what a
// GIF's header claims before any pixel is decoded.
#pragma once

#include <QByteArrayView>
#include <QImage>
#include <QRect>
#include <QSize>
#include <optional>

// The widest and highest picture loaded. A skin's largest picture is a background for a
// window, a strip of twelve blocks or a row of digits, far below it; a larger one is refused
// from its header, before any pixel is allocated, so that no file can make the game hold more
// than 4096 by 4096 pixels for it (64 MiB at 32 bits). The plain decoder decodes no larger
// picture, and the picture loader refuses one before any decoder sees it.
constexpr int kMaxPictureSide = 4096;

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
