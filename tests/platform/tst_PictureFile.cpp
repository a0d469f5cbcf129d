// Loading a picture file: the toolkit's pixels by either decoder, or the reason it cannot be
// had; a header claiming an empty picture, one beyond 4096 pixels a side, or one whose first
// frame's saved copy takes it past 4096 by 4096 pixels is refused before any pixel is decoded.
#include "GifWriter.h"
#include "platform/qt/PictureFile.h"

#include <QBuffer>
#include <QTemporaryDir>
#include <QtTest>

namespace {

// A GIF of two colours, black and white, whose logical screen and first frame claim the given
// sizes, with `extensions` before the frame: a handful of bytes, whatever it claims.
QByteArray ClaimingGif(QSize screen, QRect frame, const QByteArray& extensions = {}) {
    QByteArray bytes("GIF89a");
    const auto word = [&](int value) {
        bytes += static_cast<char>(value & 0xFF);
        bytes += static_cast<char>(value >> 8 & 0xFF);
    };
    word(screen.width());
    word(screen.height());
    bytes += QByteArray("\x80\x00\x00\x00\x00\x00\xFF\xFF\xFF", 9);
    bytes += extensions + ',';
    word(frame.x());
    word(frame.y());
    word(frame.width());
    word(frame.height());
    // No local table, code size 2; codes clear, white, end.
    bytes += QByteArray("\x00\x02\x02\x4C\x01\x00;", 7);
    return bytes;
}

// A graphic control asking for what lies under the frame to be restored after it.
const QByteArray kRestoreUnder("\x21\xF9\x04\x0C\x00\x00\x00\x00", 8);

QByteArray Png(const QImage& picture) {
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    picture.save(&buffer, "PNG");
    return bytes;
}

// A picture of many colours that a GIF keeps exactly.
QImage Stripes(int width, int height) {
    QImage picture(width, height, QImage::Format_RGB32);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            picture.setPixel(x, y, qRgb((x % 8) * 32, (y % 4) * 64, 120));
        }
    }
    return picture;
}

} // namespace

class tst_PictureFile : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void initTestCase() { QVERIFY(folder.isValid()); }

    void hostileHeadersAreRefusedForTheirSize_data() {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QString>("reason");
        const QString larger = QStringLiteral(", larger than the 4096 by 4096 a skin can use");
        const QString nothing = QStringLiteral(", so it shows nothing");
        // The toolkit's reader would allocate the whole logical screen: 128 MiB.
        QTest::newRow("35 bytes claiming 4096 by 8192")
            << ClaimingGif({4096, 8192}, {0, 0, 1, 1})
            << "the picture is 4096 by 8192 pixels" + larger;
        QTest::newRow("a logical screen 65535 wide")
            << ClaimingGif({65535, 1}, {0, 0, 1, 1}) << "the picture is 65535 by 1 pixels" + larger;
        QTest::newRow("a huge frame") << ClaimingGif({16, 16}, {0, 0, 65535, 65535})
                                      << "the picture is 65535 by 65535 pixels" + larger;
        QTest::newRow("a frame beyond the screen's edge")
            << ClaimingGif({16, 16}, {4090, 0, 7, 1})
            << "the picture is 4097 by 16 pixels" + larger;
        // The toolkit's reader makes the frame's far corner the size of such a picture.
        QTest::newRow("no logical screen")
            << ClaimingGif({0, 0}, {0, 0, 3000, 2}) << "the picture is 0 by 0 pixels" + nothing;
        QTest::newRow("a logical screen of no height")
            << ClaimingGif({16, 0}, {0, 0, 16, 16}) << "the picture is 16 by 0 pixels" + nothing;
        QTest::newRow("an empty frame")
            << ClaimingGif({16, 16}, {0, 0, 16, 0}) << "the picture is 16 by 0 pixels" + nothing;
        // The toolkit passes over the empty header and the empty block after it, and decodes
        // the frame behind them.
        QTest::newRow("a huge frame behind an empty application header")
            << ClaimingGif({16, 16}, {0, 0, 9000, 1}, QByteArray("\x21\xFF\x00\x00", 4))
            << "the picture is 9000 by 1 pixels" + larger;
        // The toolkit would keep a copy of the frame to restore after it: twice the pixels.
        QTest::newRow("a frame that asks to be undone, as large as the picture")
            << ClaimingGif({4096, 4096}, {0, 0, 4096, 4096}, kRestoreUnder)
            << "the picture is 4096 by 4096 pixels and its first frame asks for a copy of the 4096 "
               "by 4096 under it: together more than the 4096 by 4096 pixels a skin can use";
        // Its frame covers 17 by 241 pixels: one more than the limit leaves for the copy.
        QTest::newRow("a frame that asks to be undone, its copy a pixel over the limit")
            << ClaimingGif({4096, 4095}, {0, 0, 17, 241}, kRestoreUnder)
            << "the picture is 4096 by 4095 pixels and its first frame asks for a copy of the 17 "
               "by 241 under it: together more than the 4096 by 4096 pixels a skin can use";
        QImage wide(5000, 1, QImage::Format_RGB32);
        wide.fill(Qt::white);
        QTest::newRow("a PNG 5000 pixels wide")
            << Png(wide) << "the picture is 5000 by 1 pixels" + larger;
    }
    void hostileHeadersAreRefusedForTheirSize() {
        QFETCH(QByteArray, bytes);
        QFETCH(QString, reason);
        const platform::Result<QImage> loaded = LoadPictureFile(Write(bytes));
        QVERIFY(!loaded);
        QCOMPARE(QString::fromStdString(loaded.Reason()), reason);
    }

    // Both decoders give the toolkit's pixels as 32-bit colours, up to 4096 pixels a side.
    void aPictureLoadsToTheToolkitsPixels_data() {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QSize>("size");
        QTest::newRow("a plain GIF") << Gif(Stripes(40, 12)) << QSize(40, 12);
        QTest::newRow("a plain GIF 4096 wide") << Gif(Stripes(4096, 1)) << QSize(4096, 1);
        QTest::newRow("a plain GIF 4096 high") << Gif(Stripes(1, 4096)) << QSize(1, 4096);
        // A frame smaller than its screen goes to the toolkit's reader.
        QTest::newRow("a partial frame") << ClaimingGif({3, 2}, {1, 1, 1, 1}) << QSize(3, 2);
        QTest::newRow("a partial frame 4096 high")
            << ClaimingGif({1, 4096}, {0, 0, 1, 1}) << QSize(1, 4096);
        // The picture and the copy of the 4096 pixels under its frame: 4096 by 4096 exactly.
        QTest::newRow("a frame that asks to be undone, its copy reaching the limit exactly")
            << ClaimingGif({4096, 4095}, {0, 0, 4096, 1}, kRestoreUnder) << QSize(4096, 4095);
        QImage translucent(5, 3, QImage::Format_ARGB32);
        translucent.fill(qRgba(10, 200, 30, 128));
        QTest::newRow("a PNG with an alpha channel") << Png(translucent) << QSize(5, 3);
        QTest::newRow("a PNG 4096 wide") << Png(Stripes(4096, 2)) << QSize(4096, 2);
    }
    void aPictureLoadsToTheToolkitsPixels() {
        QFETCH(QByteArray, bytes);
        QFETCH(QSize, size);
        const std::string path = Write(bytes);
        const platform::Result<QImage> loaded = LoadPictureFile(path);
        QVERIFY2(loaded, loaded ? "" : loaded.Reason().c_str());
        QCOMPARE(loaded->size(), size);
        QCOMPARE(loaded->format(), QImage::Format_RGB32);
        QCOMPARE(*loaded,
                 QImage(QString::fromStdString(path)).convertToFormat(QImage::Format_RGB32));
    }

    void aFileThatIsNoPictureGivesTheReason_data() {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("reason");
        QTest::newRow("missing") << "missing"
                                 << "No such file or directory";
        QTest::newRow("a folder") << "folder"
                                  << "Is a directory";
        QTest::newRow("one byte over the limit") << "large"
                                                 << "File too large";
        QTest::newRow("text") << "text"
                              << "Unsupported image format";
        // Its signature and screen are a GIF's; its size is never reached.
        QTest::newRow("a GIF signature alone") << "signature"
                                               << "the picture does not tell its size";
    }
    void aFileThatIsNoPictureGivesTheReason() {
        QFETCH(QString, kind);
        QFETCH(QString, reason);
        std::string path = folder.filePath(QStringLiteral("none.gif")).toStdString();
        if (kind == "folder") {
            path = folder.path().toStdString();
        } else if (kind == "large") {
            path = Write({});
            // A file with a hole reads as zeros: only its size is ever looked at.
            QVERIFY(QFile::resize(QString::fromStdString(path),
                                  static_cast<qint64>(kMaxPictureFile) + 1));
        } else if (kind == "text") {
            path = Write("a line of text, no picture\n");
        } else if (kind == "signature") {
            path = Write("GIF89a");
        }
        const platform::Result<QImage> loaded = LoadPictureFile(path);
        QVERIFY(!loaded);
        QCOMPARE(QString::fromStdString(loaded.Reason()), reason);
    }

private:
    // Writes `bytes` to a new file of the test's folder; returns its path.
    std::string Write(const QByteArray& bytes) {
        QFile file(folder.filePath(QStringLiteral("picture%1").arg(++written)));
        if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size()) {
            qFatal("cannot write %s", qPrintable(file.fileName()));
        }
        return file.fileName().toStdString();
    }
    QByteArray Gif(const QImage& picture) {
        const QString path = folder.filePath(QStringLiteral("written.gif"));
        if (!WriteGif(picture, path, false).isEmpty()) {
            qFatal("cannot write %s", qPrintable(path));
        }
        QFile file(path);
        file.open(QIODevice::ReadOnly);
        return file.readAll();
    }

    QTemporaryDir folder;
    int written = 0;
};

QTEST_MAIN(tst_PictureFile)
#include "tst_PictureFile.moc"
