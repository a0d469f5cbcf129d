// Writing the planned GIFs with giflib into memory.
#include "GifPlan.h"

#include <QRandomGenerator>
#include <gif_lib.h>
#include <vector>

namespace {

// giflib's output callback appends each block to the QByteArray given to EGifOpen as UserData and
// reports every byte as written, so the whole GIF builds up in memory.
int Append(GifFileType* gif, const GifByteType* bytes, int count) {
    static_cast<QByteArray*>(gif->UserData)->append(reinterpret_cast<const char*>(bytes), count);
    return count;
}

// The rows in the order a GIF stores them.
std::vector<int> StoredRows(int height, bool interlaced) {
    std::vector<int> rows;
    if (!interlaced) {
        for (int y = 0; y < height; ++y) {
            rows.push_back(y);
        }
        return rows;
    }
    // An interlaced GIF stores four passes: every eighth row from 0, every eighth from 4, every
    // fourth from 2, then every second from 1; a height of 5 gives 0, 4, 2, 1, 3.
    for (const auto& [first, step] : {std::pair{0, 8}, {4, 8}, {2, 4}, {1, 2}}) {
        for (int y = first; y < height; y += step) {
            rows.push_back(y);
        }
    }
    return rows;
}

} // namespace

QByteArray WriteGif(const GifPlan& plan) {
    QByteArray bytes;
    int error = 0;
    GifFileType* gif = EGifOpen(&bytes, Append, &error);
    const QList<QRgb> table = plan.indices.colorTable();
    std::vector<GifColorType> colours;
    for (QRgb rgb : table) {
        colours.push_back({static_cast<GifByteType>(qRed(rgb)),
                           static_cast<GifByteType>(qGreen(rgb)),
                           static_cast<GifByteType>(qBlue(rgb))});
    }
    ColorMapObject* map = GifMakeMapObject(static_cast<int>(colours.size()), colours.data());
    const int width = plan.indices.width();
    const int height = plan.indices.height();
    // true asks for a GIF89a header, which extension blocks such as graphic control belong to.
    EGifSetGifVersion(gif, true);
    // The screen is plan.left wider than the frame so that a frame placed at that offset still
    // fits; it carries the global table only when the plan has no local one.
    EGifPutScreenDesc(gif, width + plan.left, height, map->BitsPerPixel, 0,
                      plan.localTable ? nullptr : map);
    if (plan.transparent) {
        // Disposal unspecified, no user input, no delay, and colour index 0 as the transparent
        // one, packed into the 4-byte body of the extension.
        GraphicsControlBlock control{DISPOSAL_UNSPECIFIED, false, 0, 0};
        GifByteType extension[4];
        EGifGCBToExtension(&control, extension);
        EGifPutExtension(gif, GRAPHICS_EXT_FUNC_CODE, 4, extension);
    }
    EGifPutImageDesc(gif, plan.left, 0, width, height, plan.interlaced,
                     plan.localTable ? map : nullptr);
    // Rows go in stored order so that an interlaced picture decodes to the same image.
    for (int y : StoredRows(height, plan.interlaced)) {
        EGifPutLine(gif, const_cast<GifPixelType*>(plan.indices.constScanLine(y)), width);
    }
    EGifCloseFile(gif, &error);
    GifFreeMapObject(map);
    // Only after closing is the stream complete, so the extension blocks are inserted then, right
    // before the image descriptor.
    bytes.insert(ExtensionsAt(plan), plan.extensions);
    return bytes;
}

qsizetype ExtensionsAt(const GifPlan& plan) {
    // 13 is the 6-byte header plus the 7-byte screen descriptor, a global table takes 3 bytes a
    // colour, and a graphic control block takes 8; 4 global colours with transparency give 13 + 12
    // + 8 = 33.
    const qsizetype table = plan.localTable ? 0 : 3 * plan.indices.colorCount();
    return 13 + table + (plan.transparent ? 8 : 0);
}

// An indexed picture of `colours` colours: random pixels (no string repeats, so the code
// table fills up and starts again) or long runs and stripes (long strings, and the code that
// is being defined used at once).
QImage Indexed(int width, int height, int colours, bool noise) {
    QImage picture(width, height, QImage::Format_Indexed8);
    QList<QRgb> table;
    for (int i = 0; i < colours; ++i) {
        // 255 - i keeps the entries distinct; i = 3 gives (111, 252, 17).
        table.append(qRgb(i * 37 % 256, 255 - i, i * 91 % 256));
    }
    picture.setColorTable(table);
    // A fixed seed gives the same pixels on every run.
    QRandomGenerator random(20261212);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            const int index =
                noise ? static_cast<int>(random.bounded(colours)) : (x / 50 + y / 7) % colours;
            picture.scanLine(y)[x] = static_cast<uchar>(index);
        }
    }
    return picture;
}
