// The fast GIF decoder against the toolkit's own reader: a plain picture decodes to exactly
// the toolkit's pixels, and anything it does not handle is left to the toolkit.
#include "GifPlan.h"
#include "platform/qt/GifDecode.h"

#include <QBuffer>
#include <QImageReader>
#include <QtTest>

namespace {

// A GIF written from `plan` cut in two, without its trailer: the signature, screen and colour
// table; the frame's blocks from its descriptor to its empty block.
struct GifParts {
    QByteArray screen;
    QByteArray frame;
};
GifParts Parts(const GifPlan& plan) {
    const QByteArray gif = WriteGif(plan);
    return {gif.left(ExtensionsAt(plan)), gif.mid(ExtensionsAt(plan)).chopped(1)};
}

// The blocks of a frame grown to `size` bytes by a data sub-block after its codes' end.
QByteArray Padded(QByteArray frame, qsizetype size) {
    frame.chop(1);
    const qsizetype filler = size - frame.size() - 2;
    Q_ASSERT(filler > 0 && filler < 256);
    frame.append(static_cast<char>(filler));
    frame.append(QByteArray(filler, '\x55'));
    frame.append('\0');
    return frame;
}

QImage ToolkitRead(const QByteArray& bytes) {
    QBuffer buffer;
    buffer.setData(bytes);
    QImageReader reader(&buffer, "gif");
    return reader.read().convertToFormat(QImage::Format_RGB32);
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
        QTest::newRow("as wide as a skin picture can be") << WriteGif({Indexed(4096, 2, 16, true)});

        // Extension blocks before the frame, as the toolkit reads them.
        const GifParts first = Parts({Indexed(4, 4, 2, false)});
        const GifParts second = Parts({Indexed(4, 4, 2, true)});
        const auto before = [](const char* blocks, qsizetype size) {
            return WriteGif({.indices = Indexed(4, 4, 2, false), .extensions = {blocks, size}});
        };
        QTest::newRow("a looping extension")
            << before("\x21\xFF\x0BNETSCAPE2.0\x03\x01\x00\x00\x00", 19);
        // (Octal escapes where a hexadecimal one would take in the digit or letter after it.)
        QTest::newRow("an application extension with a 3-byte header")
            << before("\x21\xFF\003ABC\002xy\x00", 10);
        QTest::newRow("an application extension with a 40-byte header")
            << before("\x21\xFF\0500123456789012345678901234567890123456789\x00", 44);
        QTest::newRow("a comment") << before("\x21\xFE\x05hello\x00", 9);
        QTest::newRow("a graphic control without transparency")
            << before("\x21\xF9\x04\x00\x00\x00\x00\x00", 8);
        // The toolkit takes an application extension's empty first sub-block as its header and
        // reads on to the next empty block.
        QTest::newRow("an empty application header, then its end") << before("\x21\xFF\x00\x00", 4);
        // So the frame's descriptor byte (44) reads as a sub-block's size: a first frame of 46
        // bytes is passed over to its empty block, and the second frame is the picture.
        QTest::newRow("an empty application header before two frames")
            << first.screen + QByteArray("\x21\xFF\x00", 3) + Padded(first.frame, 46) +
                   second.frame + ';';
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
        // Its flags are read by the toolkit from bytes of earlier blocks.
        QTest::newRow("an empty graphic control")
            << plain.left(13 + 48) + QByteArray("\x21\xF9\x00\x00", 4) + plain.mid(13 + 48);
        QTest::newRow("wider than a skin picture can be") << WriteGif({Indexed(4097, 1, 2, false)});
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

    // Codes after the last pixel still count: the toolkit refuses a picture whose next code
    // cannot be expanded (when more of the file is still to come), so the decoder does too.
    void aBadCodeAfterTheLastPixelLeavesThePictureToTheToolkit() {
        // One pixel, colours black and white, code size 2: clear, white, then the code being
        // defined twice over (3 bits each, from the lowest bit), which the toolkit cannot
        // expand the second time; a long comment after the frame.
        QByteArray bytes("GIF89a\x01\x00\x01\x00\x80\x00\x00"
                         "\x00\x00\x00\xFF\xFF\xFF"
                         "\x2C\x00\x00\x00\x00\x01\x00\x01\x00\x00"
                         "\x02\x02\xCC\x5F\x00",
                         32);
        for (int i = 0; i < 20; ++i) {
            bytes +=
                (i == 0 ? QByteArray("\x21\xFE", 2) : QByteArray()) + '\xFF' + QByteArray(255, 'c');
        }
        bytes += QByteArray("\x00;", 2);
        QVERIFY(ToolkitRead(bytes).isNull());
        QVERIFY(DecodePlainGif(bytes).isNull());
        // Cut after the pixel's codes, the same picture decodes alike by both.
        QByteArray fine = bytes.left(13 + 6 + 10 + 1);
        fine += QByteArray("\x01\x4C\x00;", 4);
        QCOMPARE(DecodePlainGif(fine), ToolkitRead(fine));
        QVERIFY(!DecodePlainGif(fine).isNull());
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
