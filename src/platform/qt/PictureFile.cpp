// Loading a picture file: read whole as a regular file, its claimed size checked, then decoded
// by the plain GIF decoder or else by the toolkit's reader.
#include "platform/qt/PictureFile.h"

#include "platform/RegularFile.h"
#include "platform/qt/GifDecode.h"

#include <QBuffer>
#include <QImageReader>
#include <optional>

namespace {

// A size as the messages give it: "W by H".
std::string Sides(QSize size) {
    return std::to_string(size.width()) + " by " + std::to_string(size.height());
}

// Why a picture of `size` pixels is refused; none when it is not.
std::optional<std::string> SizeRefusal(QSize size) {
    const std::string claimed = "the picture is " + Sides(size) + " pixels";
    if (size.isEmpty()) {
        return claimed + ", so it shows nothing";
    }
    if (size.width() > kMaxPictureSide || size.height() > kMaxPictureSide) {
        return claimed + ", larger than the " + Sides({kMaxPictureSide, kMaxPictureSide}) +
               " a skin can use";
    }
    return std::nullopt;
}

// Why a GIF is refused for the sizes in its header. The toolkit's reader allocates the logical
// screen, so checking it bounds what any GIF can cost; a first frame beyond it claims a
// larger picture all the same.
std::optional<std::string> GifSizeRefusal(const GifHeader& header) {
    std::optional<std::string> refusal = SizeRefusal(header.screen);
    if (!refusal && header.firstFrame) {
        const QRect& frame = *header.firstFrame;
        refusal = SizeRefusal(frame.size());
        if (!refusal) {
            refusal = SizeRefusal(header.screen.expandedTo(
                QSize(frame.x() + frame.width(), frame.y() + frame.height())));
        }
    }
    return refusal;
}

// Why the toolkit's reader is not given a GIF whose first frame asks for what lies under it
// to be restored later: the copy it keeps of that area counts with the picture.
std::optional<std::string> CopyRefusal(const GifHeader& header) {
    if (!header.restoresUnderFirstFrame || !header.firstFrame) {
        return std::nullopt;
    }
    const QSize kept = header.firstFrame->intersected(QRect(QPoint(0, 0), header.screen)).size();
    const auto area = [](QSize size) { return qint64{size.width()} * size.height(); };
    if (area(header.screen) + area(kept) <= qint64{kMaxPictureSide} * kMaxPictureSide) {
        return std::nullopt;
    }
    return "the picture is " + Sides(header.screen) +
           " pixels and its first frame asks for a copy of the " + Sides(kept) +
           " under it: together more than the " + Sides({kMaxPictureSide, kMaxPictureSide}) +
           " pixels a skin can use";
}

// The picture read by the toolkit; its size is checked first unless `sizeChecked`. Only the
// returned picture holds its pixels once the reader is gone, so a conversion to 32 bits
// happens in place.
platform::Result<QImage> ReadWithToolkit(const QByteArray& bytes, bool sizeChecked) {
    QImage picture;
    {
        QBuffer buffer;
        buffer.setData(bytes);
        buffer.open(QIODevice::ReadOnly);
        QImageReader reader(&buffer);
        if (!sizeChecked) {
            if (!reader.canRead()) {
                return platform::Failure{reader.errorString().toStdString()};
            }
            const QSize size = reader.size();
            if (!size.isValid()) {
                return platform::Failure{"the picture does not tell its size"};
            }
            if (std::optional<std::string> refusal = SizeRefusal(size)) {
                return platform::Failure{*refusal};
            }
        }
        picture = reader.read();
        if (picture.isNull()) {
            return platform::Failure{reader.errorString().toStdString()};
        }
    }
    picture.convertTo(QImage::Format_RGB32);
    return picture;
}

} // namespace

platform::Result<QImage> LoadPictureFile(const std::string& path) {
    // Read through the regular-file routine and decoded from memory, so that a pipe or a
    // device in the skin folder is refused instead of blocking start-up.
    const platform::Result<std::string> bytes = platform::ReadRegularFile(path, kMaxPictureFile);
    if (!bytes) {
        return bytes.Error();
    }
    // Both decoders read the bytes where they lie: no copy of the file.
    const QByteArray view =
        QByteArray::fromRawData(bytes->data(), static_cast<qsizetype>(bytes->size()));
    const std::optional<GifHeader> gif = ReadGifHeader(view);
    if (gif) {
        if (std::optional<std::string> refusal = GifSizeRefusal(*gif)) {
            return platform::Failure{*refusal};
        }
        // The skins' plain GIFs decode fastest on their own; the rest take the general reader.
        QImage plain = DecodePlainGif(view);
        if (!plain.isNull()) {
            return plain;
        }
        if (std::optional<std::string> refusal = CopyRefusal(*gif)) {
            return platform::Failure{*refusal};
        }
    }
    return ReadWithToolkit(view, gif.has_value());
}
