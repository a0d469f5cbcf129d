// The fast GIF decoder against the toolkit's own reader: a plain picture decodes to exactly
// the toolkit's pixels, and anything it does not handle is left to the toolkit.
#include "platform/qt/GifDecode.h"

#include <QBuffer>
#include <QImageReader>
#include <QRandomGenerator>
#include <QtTest>
#include <gif_lib.h>
#include <vector>

namespace {

struct GifPlan {
    QImage indices; // Format_Indexed8, its colour table of 2 to 256 entries
    bool interlaced = false;
    bool localTable = false;
    bool transparent = false;
    int left = 0; // a frame that starts right of the picture's edge
};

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
    for (const auto& [first, step] : {std::pair{0, 8}, {4, 8}, {2, 4}, {1, 2}}) {
        for (int y = first; y < height; y += step) {
            rows.push_back(y);
        }
    }
    return rows;
}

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
    EGifSetGifVersion(gif, true);
    EGifPutScreenDesc(gif, width + plan.left, height, map->BitsPerPixel, 0,
                      plan.localTable ? nullptr : map);
    if (plan.transparent) {
        GraphicsControlBlock control{DISPOSAL_UNSPECIFIED, false, 0, 0};
        GifByteType extension[4];
        EGifGCBToExtension(&control, extension);
        EGifPutExtension(gif, GRAPHICS_EXT_FUNC_CODE, 4, extension);
    }
    EGifPutImageDesc(gif, plan.left, 0, width, height, plan.interlaced,
                     plan.localTable ? map : nullptr);
    for (int y : StoredRows(height, plan.interlaced)) {
        EGifPutLine(gif, const_cast<GifPixelType*>(plan.indices.constScanLine(y)), width);
    }
    EGifCloseFile(gif, &error);
    GifFreeMapObject(map);
    return bytes;
}

QImage ToolkitRead(const QByteArray& bytes) {
    QBuffer buffer;
    buffer.setData(bytes);
    QImageReader reader(&buffer, "gif");
    return reader.read().convertToFormat(QImage::Format_RGB32);
}

// An indexed picture of `colours` colours: random pixels (no string repeats, so the code
// table fills up and starts again) or long runs and stripes (long strings, and the code that
// is being defined used at once).
QImage Indexed(int width, int height, int colours, bool noise) {
    QImage picture(width, height, QImage::Format_Indexed8);
    QList<QRgb> table;
    for (int i = 0; i < colours; ++i) {
        table.append(qRgb(i * 37 % 256, 255 - i, i * 91 % 256));
    }
    picture.setColorTable(table);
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

} // namespace

class tst_GifDecode : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void aPlainGifDecodesToTheToolkitsPixels_data() {
        QTest::addColumn<QByteArray>("bytes");
        QTest::newRow("noise, 256 colours") << WriteGif({Indexed(257, 131, 256, true)});
        QTest::newRow("runs and stripes") << WriteGif({Indexed(640, 200, 16, false)});
        QTest::newRow("two colours") << WriteGif({Indexed(33, 17, 2, true)});
        QTest::newRow("four colours, runs") << WriteGif({Indexed(300, 90, 4, false)});
        QTest::newRow("interlaced") << WriteGif({Indexed(101, 77, 256, true), true});
        QTest::newRow("interlaced, five rows") << WriteGif({Indexed(9, 5, 8, true), true});
        QTest::newRow("local colour table") << WriteGif({Indexed(64, 64, 32, true), false, true});
        QTest::newRow("one pixel") << WriteGif({Indexed(1, 1, 2, false)});
    }
    void aPlainGifDecodesToTheToolkitsPixels() {
        QFETCH(QByteArray, bytes);
        const QImage expected = ToolkitRead(bytes);
        QVERIFY(!expected.isNull());
        const QImage decoded = DecodePlainGif(bytes);
        QCOMPARE(decoded.format(), QImage::Format_RGB32);
        QCOMPARE(decoded, expected);
    }

    void whatItDoesNotHandleIsLeftToTheToolkit_data() {
        QTest::addColumn<QByteArray>("bytes");
        const QByteArray plain = WriteGif({Indexed(120, 40, 16, true)});
        QTest::newRow("a transparent colour")
            << WriteGif({Indexed(120, 40, 16, true), false, false, true});
        // The toolkit puts the rows of so short a picture in an order of its own.
        QTest::newRow("interlaced, four rows") << WriteGif({Indexed(9, 4, 8, true), true});
        QTest::newRow("a frame smaller than the picture")
            << WriteGif({Indexed(120, 40, 16, true), false, false, false, 5});
        QTest::newRow("cut short in the codes") << plain.left(plain.size() / 2);
        QTest::newRow("cut short in the header") << plain.left(10);
        QTest::newRow("empty") << QByteArray();
        // The first code byte follows the header (13), the 16 colours (48), the frame (10), the
        // code size and the block size: all ones there make a code that is not yet defined.
        QByteArray damaged = plain;
        damaged[13 + 48 + 10 + 2] = '\xFF';
        QTest::newRow("a code not yet defined") << damaged;
        QByteArray png;
        QBuffer buffer(&png);
        buffer.open(QIODevice::WriteOnly);
        Indexed(8, 8, 4, true).save(&buffer, "PNG");
        QTest::newRow("another format") << png;
    }
    void whatItDoesNotHandleIsLeftToTheToolkit() {
        QFETCH(QByteArray, bytes);
        QVERIFY(DecodePlainGif(bytes).isNull());
    }

    // A skin picture is any file a player drops in: every byte of a small GIF damaged in turn,
    // and every length it can be cut to, decodes to nothing or to a picture of the size its
    // header gives, never reading or writing outside (the sanitizer build watches).
    void damagedBytesNeverReachOutside() {
        const QByteArray plain = WriteGif({Indexed(23, 11, 16, false)});
        const auto check = [](const QByteArray& bytes) {
            const QImage decoded = DecodePlainGif(bytes);
            if (decoded.isNull()) {
                return true;
            }
            const auto word = [&](int at) {
                return static_cast<uchar>(bytes[at]) | static_cast<uchar>(bytes[at + 1]) << 8;
            };
            return decoded.width() == word(6) && decoded.height() == word(8);
        };
        for (qsizetype at = 0; at < plain.size(); ++at) {
            for (const char value : {'\x00', '\x01', '\x7F', '\x80', '\xFF'}) {
                QByteArray damaged = plain;
                damaged[at] = value;
                QVERIFY2(check(damaged), qPrintable(QStringLiteral("byte %1 set to %2")
                                                        .arg(at)
                                                        .arg(static_cast<uchar>(value))));
            }
            QVERIFY2(check(plain.left(at)), qPrintable(QStringLiteral("cut to %1 bytes").arg(at)));
        }
    }
};

QTEST_MAIN(tst_GifDecode)
#include "tst_GifDecode.moc"
