// GIF output through giflib: one image, one global colour table.
#include "GifWriter.h"

#include "Quantize.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <gif_lib.h>
#include <unistd.h>
#include <vector>

namespace {
// Falls back to the bare code when giflib has no text for it.
QString GifError(int code) {
    const char* text = GifErrorString(code);
    return text != nullptr ? QString::fromUtf8(text) : QStringLiteral("GIF error %1").arg(code);
}
} // namespace

QString WriteGif(const QImage& picture, const QString& path, bool dither,
                 const std::vector<QRgb>& keep) {
    const IndexedPicture indexed = Quantize(picture, dither, keep);
    // The colour table's size must be a power of two.
    int tableSize = 2;
    int bits = 1;
    while (tableSize < static_cast<int>(indexed.palette.size())) {
        tableSize *= 2;
        ++bits;
    }
    std::vector<GifColorType> colours(tableSize, GifColorType{0, 0, 0});
    for (std::size_t i = 0; i < indexed.palette.size(); ++i) {
        colours[i] = GifColorType{static_cast<GifByteType>(qRed(indexed.palette[i])),
                                  static_cast<GifByteType>(qGreen(indexed.palette[i])),
                                  static_cast<GifByteType>(qBlue(indexed.palette[i]))};
    }

    // Opened here rather than by giflib, which would make the file readable by its owner only.
    const int handle = open(path.toLocal8Bit().constData(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    if (handle < 0) {
        return QString::fromLocal8Bit(std::strerror(errno));
    }
    int code = 0;
    // Once this call succeeds, giflib owns the handle and EGifCloseFile closes it. It is closed
    // here only on failure.
    GifFileType* file = EGifOpenFileHandle(handle, &code);
    if (file == nullptr) {
        close(handle);
        return GifError(code);
    }
    ColorMapObject* map = GifMakeMapObject(tableSize, colours.data());
    // Each step runs only if the ones before it succeeded, so a null map stops the chain before
    // any use.
    bool written =
        map != nullptr &&
        EGifPutScreenDesc(file, indexed.width, indexed.height, bits, 0, map) == GIF_OK &&
        EGifPutImageDesc(file, 0, 0, indexed.width, indexed.height, false, nullptr) == GIF_OK;
    std::vector<GifPixelType> row(indexed.width);
    for (int y = 0; written && y < indexed.height; ++y) {
        std::copy_n(indexed.pixels.begin() + static_cast<std::ptrdiff_t>(y) * indexed.width,
                    indexed.width, row.begin());
        written = EGifPutLine(file, row.data(), indexed.width) == GIF_OK;
    }
    // The error is read before EGifCloseFile, which frees the file structure.
    const int failure = written ? 0 : file->Error;
    GifFreeMapObject(map);
    // A closing error is reported only when writing succeeded; otherwise the earlier failure is
    // the one returned.
    if (EGifCloseFile(file, &code) != GIF_OK && written) {
        return GifError(code);
    }
    return written ? QString() : GifError(failure);
}
