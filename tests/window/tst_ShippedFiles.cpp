// The skins and sounds the build puts beside the program: every file there, of the sizes the
// main window's layout needs, readable by the game, and loading without a message.
#include "support/Doubles.h"
#include "vocabulary/basCommon.h"
#include "window/frmMain.h"

#include <QDataStream>
#include <QFile>
#include <QImageReader>
#include <QtTest>
#include <cmath>

namespace {

QString ProgramFolder() {
    return qEnvironmentVariable("ROVUZU_PROGRAM_DIR");
}

QImage ReadGif(int skin, const QString& file) {
    QImageReader reader(ProgramFolder() + QStringLiteral("/Skin%1/").arg(skin) + file);
    if (reader.format() != "gif") {
        return {};
    }
    return reader.read().convertToFormat(QImage::Format_RGB32);
}

// Relative luminance as the readability of text on a colour is measured.
double Luminance(QRgb colour) {
    const auto linear = [](int channel) {
        const double c = channel / 255.0;
        return c <= 0.03928 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * linear(qRed(colour)) + 0.7152 * linear(qGreen(colour)) +
           0.0722 * linear(qBlue(colour));
}

// The mean colour of the middle of a block image, where its word is printed.
QRgb Middle(const QImage& strip, int image, QSize cell) {
    const QRect area((image - 1) * 2 * cell.width() + cell.width() / 4, cell.height() / 3,
                     cell.width() / 2, cell.height() / 3);
    double r = 0;
    double g = 0;
    double b = 0;
    for (int y = area.top(); y <= area.bottom(); ++y) {
        for (int x = area.left(); x <= area.right(); ++x) {
            r += qRed(strip.pixel(x, y));
            g += qGreen(strip.pixel(x, y));
            b += qBlue(strip.pixel(x, y));
        }
    }
    const double n = static_cast<double>(area.width()) * area.height();
    return qRgb(static_cast<int>(r / n), static_cast<int>(g / n), static_cast<int>(b / n));
}

double ColourDistance(QRgb a, QRgb b) {
    return std::hypot(qRed(a) - qRed(b), qGreen(a) - qGreen(b), qBlue(a) - qBlue(b));
}

struct WavFormat {
    int format = 0;
    int channels = 0;
    int bits = 0;
    int rate = 0;
    qint64 dataBytes = 0;
    int loudest = 0;
};

WavFormat ReadWav(const QString& path) {
    WavFormat wav;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        return wav;
    }
    const QByteArray bytes = file.readAll();
    QDataStream in(bytes);
    in.setByteOrder(QDataStream::LittleEndian);
    if (!bytes.startsWith("RIFF") || bytes.mid(8, 4) != "WAVE") {
        return wav;
    }
    in.skipRawData(12);
    while (!in.atEnd()) {
        char id[4];
        quint32 size = 0;
        in.readRawData(id, 4);
        in >> size;
        if (QByteArray(id, 4) == "fmt ") {
            quint16 format = 0;
            quint16 channels = 0;
            quint32 rate = 0;
            quint32 byteRate = 0;
            quint16 align = 0;
            quint16 bits = 0;
            in >> format >> channels >> rate >> byteRate >> align >> bits;
            in.skipRawData(static_cast<int>(size) - 16);
            wav = {format, channels, bits, static_cast<int>(rate), 0, 0};
        } else if (QByteArray(id, 4) == "data") {
            wav.dataBytes = size;
            for (quint32 i = 0; i < size / 2; ++i) {
                qint16 sample = 0;
                in >> sample;
                wav.loudest = std::max(wav.loudest, std::abs(static_cast<int>(sample)));
            }
        } else {
            in.skipRawData(static_cast<int>(size));
        }
    }
    return wav;
}

} // namespace

class tst_ShippedFiles : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void initTestCase() { QVERIFY2(!ProgramFolder().isEmpty(), "ROVUZU_PROGRAM_DIR is not set"); }

    void skins_data() {
        QTest::addColumn<int>("skin");
        QTest::newRow("Dark Blue") << 1;
        QTest::newRow("Red And White") << 2;
        QTest::newRow("Thousand And One Nights") << 3;
    }

    void skins() {
        QFETCH(int, skin);
        const QImage background = ReadGif(skin, "BG2.gif");
        QCOMPARE(background.size(), QSize(1280, 1024));
        QCOMPARE(ReadGif(skin, "buttonsbig.gif").size(), QSize(1200, 32));
        QCOMPARE(ReadGif(skin, "buttonsart.gif").size(), QSize(1200, 32));
        QCOMPARE(ReadGif(skin, "buttons.gif").size(), QSize(384, 32));

        // The button row under the board: Start and Settings from the board's left edge,
        // Exit ending on its right edge and About 150 left of Exit, the score box (105 wide,
        // centred) between them; nothing may overlap and all fit the 53-pixel band.
        const QSize start = ReadGif(skin, "buttonstart.gif").size();
        const QSize settings = ReadGif(skin, "buttonsettings.gif").size();
        const QSize about = ReadGif(skin, "Buttonabout.gif").size();
        const QSize exit = ReadGif(skin, "buttonexit.gif").size();
        for (const QSize& button : {start, settings, about, exit}) {
            QVERIFY(!button.isEmpty());
            QVERIFY(button.height() <= 53);
        }
        const double scoreLeft = 587.5;
        const double scoreRight = scoreLeft + 105;
        QVERIFY(290 + start.width() < 440);
        QVERIFY(440 + settings.width() < scoreLeft);
        const double exitLeft = 990 - exit.width();
        QVERIFY(exitLeft - 150 > scoreRight);
        QVERIFY(exitLeft - 150 + about.width() < exitLeft);

        // Eleven digit cells that fit the score box, on the colour the box shows under them
        // wherever the window's size puts it.
        const QImage digits = ReadGif(skin, "numbers.gif");
        QVERIFY(!digits.isNull());
        QCOMPARE(digits.width() % 11, 0);
        QVERIFY(digits.width() / 11 * 6 <= 105);
        QVERIFY(digits.height() <= 26);
        const QRgb plate = digits.pixel(0, 0);
        for (int y = 750; y <= 777; ++y) {
            for (int x = 587; x <= 693; ++x) {
                QCOMPARE(background.pixel(x, y), plate);
            }
        }

        // The bars stand beside the colour game's board (which starts 8 pixels right of the
        // left bar) and end with the board.
        const QImage bar = ReadGif(skin, "line.gif");
        QVERIFY(!bar.isNull());
        QVERIFY(bar.width() <= 230);
        QVERIFY(362 + bar.height() <= 733);
    }

    void blocksReadWell_data() {
        QTest::addColumn<int>("skin");
        QTest::addColumn<QString>("file");
        for (int skin = 1; skin <= 3; ++skin) {
            for (const char* file : {"buttonsbig.gif", "buttonsart.gif", "buttons.gif"}) {
                QTest::addRow("skin %d %s", skin, file) << skin << QString(file);
            }
        }
    }

    void blocksReadWell() {
        QFETCH(int, skin);
        QFETCH(QString, file);
        const QImage strip = ReadGif(skin, file);
        QVERIFY(!strip.isNull());
        const QSize cell(strip.width() / 12, strip.height());
        QRgb middles[7] = {};
        for (int image = 1; image <= 6; ++image) {
            middles[image] = Middle(strip, image, cell);
            // Black words need a contrast of at least 7 to 1.
            QVERIFY2((Luminance(middles[image]) + 0.05) / 0.05 >= 7,
                     qPrintable(QStringLiteral("block image %1").arg(image)));
        }
        // Five colours told apart at a glance, and the flash unlike any of them.
        for (int a = 1; a <= 6; ++a) {
            for (int b = a + 1; b <= 6; ++b) {
                QVERIFY2(ColourDistance(middles[a], middles[b]) > 60,
                         qPrintable(QStringLiteral("block images %1 and %2").arg(a).arg(b)));
            }
        }
    }

    void shippedSkinsLoadWithoutMessages() {
        TestServices services;
        platform::services().programFolder = ProgramFolder().toStdString();
        frmMain window;
        for (int16_t skin = 1; skin <= 3; ++skin) {
            for (int16_t gameType = 1; gameType <= 3; ++gameType) {
                GameBoard.GameType = gameType;
                window.LoadSkin(skin);
                QCOMPARE(GameBoard.CellWidth, gameType == 3 ? 32 : 100);
                QCOMPARE(GameBoard.CellHeight, 32);
            }
        }
        QVERIFY(services.messages.shown.empty());
        GameBoard = Board{};
    }

    void sounds_data() {
        QTest::addColumn<QString>("file");
        QTest::newRow("nothing matched") << "sound.wav";
        QTest::newRow("noun row rises") << "ding.wav";
        QTest::newRow("flash step") << "sound2.wav";
    }

    void sounds() {
        QFETCH(QString, file);
        const WavFormat wav = ReadWav(ProgramFolder() + "/" + file);
        QCOMPARE(wav.format, 1);
        QCOMPARE(wav.channels, 1);
        QCOMPARE(wav.bits, 16);
        QVERIFY(wav.rate > 0);
        QVERIFY(wav.dataBytes > 0);
        QVERIFY(static_cast<double>(wav.dataBytes) / 2 / wav.rate < 0.5);
        // Audible, with room left below full scale.
        QVERIFY(wav.loudest > 3000);
        QVERIFY(wav.loudest < 32000);
    }
};

QTEST_MAIN(tst_ShippedFiles)
#include "tst_ShippedFiles.moc"
