// Fuzzing the plain GIF decoder against the toolkit's reader: whenever the decoder gives a
// picture, the toolkit must read the same bytes to a picture of the same size and pixels,
// alpha included; and the header the decoder reads must agree with the picture it gives.
#include "FuzzFolder.h"
#include "platform/qt/GifDecode.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QImageReader>
#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
    // The image format plugins are found through the application's library paths.
    static QCoreApplication application(*argc, *argv);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
    const QByteArray bytes =
        QByteArray::fromRawData(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    const std::optional<GifHeader> header = ReadGifHeader(bytes);
    const QImage decoded = DecodePlainGif(bytes);
    if (decoded.isNull()) {
        return 0;
    }
    Check(header && header->firstFrame == decoded.rect() && header->screen == decoded.size());
    QBuffer buffer;
    buffer.setData(bytes);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer);
    const QImage expected = reader.read().convertToFormat(QImage::Format_ARGB32);
    Check(expected.size() == decoded.size());
    Check(expected == decoded.convertToFormat(QImage::Format_ARGB32));
    return 0;
}
