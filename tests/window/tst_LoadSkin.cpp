// Loading a skin: which files go into which controls, the board geometry from the block
// strip, the backdrop on the board surface, and pictures that are missing or unreadable.
#include "GifWriter.h"
#include "board/basBoard.h"
#include "support/Doubles.h"
#include "vocabulary/basCommon.h"
#include "window/frmMain.h"

#include <QDir>
#include <QFile>
#include <QtTest>
#include <filesystem>
#include <map>
#include <sys/stat.h>
#include <unistd.h>

namespace {

const QStringList kSkinFiles = {
    "buttonstart.gif", "buttonsettings.gif", "Buttonabout.gif", "buttonexit.gif", "buttonsbig.gif",
    "buttonsart.gif",  "buttons.gif",        "BG2.gif",         "numbers.gif",    "line.gif"};

// Sizes that tell the pictures apart; the strips have the sizes of a real skin.
const std::map<QString, QSize> kSizes = {
    {"buttonstart.gif", {30, 10}}, {"buttonsettings.gif", {31, 10}}, {"Buttonabout.gif", {32, 10}},
    {"buttonexit.gif", {33, 10}},  {"buttonsbig.gif", {1200, 32}},   {"buttonsart.gif", {1200, 30}},
    {"buttons.gif", {384, 32}},    {"BG2.gif", {1280, 1024}},        {"numbers.gif", {110, 20}},
    {"line.gif", {8, 100}}};

// The colour of a picture of a skin: each file of each skin has one of its own.
QRgb Shade(int skin, const QString& file) {
    return qRgb(40 * skin, 10 + 20 * static_cast<int>(kSkinFiles.indexOf(file)), 90);
}

// A background whose pixels tell their position within a 16 by 8 tile (few enough colours
// for the GIF to keep them exactly) and its skin in the corner.
QImage Background(int skin) {
    QImage picture(1280, 1024, QImage::Format_RGB32);
    for (int y = 0; y < picture.height(); ++y) {
        for (int x = 0; x < picture.width(); ++x) {
            picture.setPixel(x, y, qRgb((x % 16) * 16, (y % 8) * 32, 200));
        }
    }
    picture.setPixel(0, 0, Shade(skin, "BG2.gif"));
    return picture;
}

void WriteGifFile(const QImage& picture, const QString& path) {
    QVERIFY2(WriteGif(picture, path, false).isEmpty(), qPrintable(path));
}

// Writes folder "Skin<skin>" into the program folder with all ten pictures; `sizes` replaces
// the sizes of some.
void WriteSkin(const std::string& programFolder, int skin,
               const std::map<QString, QSize>& sizes = {}) {
    const QDir folder(QString::fromStdString(programFolder) + QStringLiteral("/Skin%1").arg(skin));
    QVERIFY(QDir().mkpath(folder.path()));
    for (const QString& file : kSkinFiles) {
        if (file == "BG2.gif") {
            // Encoded once for each skin number: the test writes many folders.
            static std::map<int, QByteArray> encoded;
            QFile target(folder.filePath(file));
            if (encoded.count(skin) == 0) {
                WriteGifFile(Background(skin), target.fileName());
                QVERIFY(target.open(QIODevice::ReadOnly));
                encoded[skin] = target.readAll();
            } else {
                QVERIFY(target.open(QIODevice::WriteOnly));
                target.write(encoded[skin]);
            }
            continue;
        }
        const auto custom = sizes.find(file);
        QImage picture(custom != sizes.end() ? custom->second : kSizes.at(file),
                       QImage::Format_RGB32);
        picture.fill(Shade(skin, file));
        WriteGifFile(picture, folder.filePath(file));
    }
}

std::string SkinPath(const std::string& programFolder, int skin, const QString& file) {
    return programFolder + "/Skin" + std::to_string(skin) + "/" + file.toStdString();
}

// The control that shows a file of the skin.
PictureBox* ControlOf(frmMain& window, const QString& file) {
    const std::map<QString, PictureBox*> controls = {
        {"buttonstart.gif", window.imgStart},  {"buttonsettings.gif", window.imgSettings},
        {"Buttonabout.gif", window.imgAbout},  {"buttonexit.gif", window.imgExit},
        {"buttonsbig.gif", window.picButtons}, {"buttonsart.gif", window.picButtons},
        {"buttons.gif", window.picButtons},    {"BG2.gif", window.picBG2},
        {"numbers.gif", window.picNumbers},    {"line.gif", window.imgLine1}};
    return controls.at(file);
}

// True when the control shows that picture of that skin.
bool Shows(PictureBox* control, int skin, const QString& file) {
    return !control->Image().isNull() && control->Image().pixel(0, 0) == Shade(skin, file);
}

QString StripFile(int gameType) {
    return gameType == 1 ? "buttonsbig.gif" : gameType == 2 ? "buttonsart.gif" : "buttons.gif";
}

void LoadSkinOfType(frmMain& window, int16_t skin, int16_t gameType) {
    GameBoard.GameType = gameType;
    window.LoadSkin(skin);
}

} // namespace

class tst_LoadSkin : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void init() {
        services = std::make_unique<TestServices>();
        window = std::make_unique<frmMain>();
    }
    void cleanup() {
        window.reset();
        services.reset();
        GameBoard = Board{};
    }

    void geometryComesFromTheStrip_data() {
        QTest::addColumn<int>("gameType");
        QTest::addColumn<QSize>("strip");
        QTest::addColumn<int>("cellWidth");
        QTest::addColumn<int>("cellHeight");
        QTest::addColumn<int>("boardLeft");
        QTest::newRow("word cells fill the surface") << 1 << QSize(1200, 32) << 100 << 32 << 0;
        QTest::newRow("article strip") << 2 << QSize(1200, 30) << 100 << 30 << 0;
        QTest::newRow("colour cells are centred") << 3 << QSize(384, 32) << 32 << 32 << 238;
        QTest::newRow("a remainder is dropped") << 1 << QSize(1205, 32) << 100 << 32 << 0;
        QTest::newRow("too wide halves toward zero") << 1 << QSize(1212, 32) << 101 << 32 << -3;
    }
    void geometryComesFromTheStrip() {
        QFETCH(int, gameType);
        QFETCH(QSize, strip);
        QFETCH(int, cellWidth);
        QFETCH(int, cellHeight);
        QFETCH(int, boardLeft);
        const QString file = gameType == 1   ? "buttonsbig.gif"
                             : gameType == 2 ? "buttonsart.gif"
                                             : "buttons.gif";
        WriteSkin(services->folder, 2, {{file, strip}});
        LoadSkinOfType(*window, 2, static_cast<int16_t>(gameType));
        QVERIFY(services->messages.shown.empty());
        QVERIFY(Shows(window->picButtons, 2, file));
        QCOMPARE(GameBoard.CellWidth, cellWidth);
        QCOMPARE(GameBoard.CellHeight, cellHeight);
        QCOMPARE(GameBoard.BoardLeft, boardLeft);
    }

    void everyPictureReachesItsControl() {
        WriteSkin(services->folder, 3);
        LoadSkinOfType(*window, 3, 3);
        QVERIFY(services->messages.shown.empty());
        for (const QString file :
             {"buttonstart.gif", "buttonsettings.gif", "Buttonabout.gif", "buttonexit.gif",
              "buttons.gif", "BG2.gif", "numbers.gif", "line.gif"}) {
            QVERIFY2(Shows(ControlOf(*window, file), 3, file), qPrintable(file));
            if (file != "BG2.gif") {
                QCOMPARE(ControlOf(*window, file)->size(), kSizes.at(file));
            }
        }
    }

    void colourGameShowsBothBarsWithOnePicture() {
        WriteSkin(services->folder, 1);
        window->imgLine1->hide();
        window->imgLine2->hide();
        LoadSkinOfType(*window, 1, 3);
        QVERIFY(!window->imgLine1->isHidden());
        QVERIFY(!window->imgLine2->isHidden());
        QVERIFY(Shows(window->imgLine1, 1, "line.gif"));
        // The file is read once: the second bar holds the very picture of the first.
        QCOMPARE(window->imgLine2->Image().cacheKey(), window->imgLine1->Image().cacheKey());
        QCOMPARE(window->imgLine2->size(), QSize(8, 100));
    }

    void otherGamesHideTheBars_data() {
        QTest::addColumn<int>("gameType");
        QTest::addColumn<QString>("strip");
        QTest::newRow("words") << 1 << "buttonsbig.gif";
        QTest::newRow("articles") << 2 << "buttonsart.gif";
    }
    void otherGamesHideTheBars() {
        QFETCH(int, gameType);
        QFETCH(QString, strip);
        WriteSkin(services->folder, 2);
        LoadSkinOfType(*window, 2, 3);
        LoadSkinOfType(*window, 2, static_cast<int16_t>(gameType));
        QVERIFY(window->imgLine1->isHidden());
        QVERIFY(window->imgLine2->isHidden());
        QVERIFY(Shows(window->picButtons, 2, strip));
        QCOMPARE(GameBoard.CellWidth, 100);
    }

    void unknownGameTypeKeepsStripAndBars() {
        WriteSkin(services->folder, 1);
        LoadSkinOfType(*window, 1, 3);
        LoadSkinOfType(*window, 1, 0);
        QVERIFY(Shows(window->picButtons, 1, "buttons.gif"));
        QVERIFY(!window->imgLine1->isHidden());
        QCOMPARE(GameBoard.BoardLeft, 238);
    }

    void backdropPaintsOverTheBoard() {
        WriteSkin(services->folder, 1);
        LoadSkinOfType(*window, 1, 1);
        window->Picture1->CopyRect(*window->picNumbers, 0, 0, 50, 20, 10, 10);
        LoadSkinOfType(*window, 1, 1);
        QCOMPARE(window->Picture1->Image().size(), QSize(700, 513));
        QCOMPARE(window->Picture1->Image(), window->picBG2->Image().copy(290, 219, 700, 513));
    }

    // A skin with one picture that cannot be used is not used at all: one message names the
    // skin and the file, and every control keeps the skin in use.
    void aSkinThatCannotBeReadWholeIsNotUsed_data() {
        QTest::addColumn<QString>("file");
        QTest::addColumn<int>("gameType");
        QTest::addColumn<QString>("damage");
        for (const QString& file : kSkinFiles) {
            QTest::newRow(qPrintable("missing " + file)) << file << 1 << "missing";
        }
        QTest::newRow("another game's strip missing") << QString("buttons.gif") << 2 << "missing";
        QTest::newRow("unreadable BG2.gif") << QString("BG2.gif") << 3 << "garbage";
        QTest::newRow("unreadable buttons.gif") << QString("buttons.gif") << 3 << "garbage";
        QTest::newRow("a pipe as line.gif") << QString("line.gif") << 3 << "pipe";
        QTest::newRow("a pipe as buttonstart.gif") << QString("buttonstart.gif") << 1 << "pipe";
        QTest::newRow("a link to a device as BG2.gif") << QString("BG2.gif") << 2 << "device";
        QTest::newRow("a strip of 1 pixel") << QString("buttonsbig.gif") << 1 << "1";
        QTest::newRow("a strip of 11 pixels") << QString("buttons.gif") << 3 << "11";
    }
    void aSkinThatCannotBeReadWholeIsNotUsed() {
        QFETCH(QString, file);
        QFETCH(int, gameType);
        QFETCH(QString, damage);
        WriteSkin(services->folder, 1, {{"buttonsbig.gif", {1212, 32}}});
        GameBoard.GameType = static_cast<int16_t>(gameType);
        QVERIFY(window->LoadSkin(1));
        const Board before = GameBoard;

        WriteSkin(services->folder, 2);
        const std::string broken = SkinPath(services->folder, 2, file);
        QFile::remove(QString::fromStdString(broken));
        if (damage == "garbage") {
            QFile text(QString::fromStdString(broken));
            QVERIFY(text.open(QIODevice::WriteOnly));
            text.write("GIF89a but not really a picture");
        } else if (damage == "pipe") {
            QCOMPARE(::mkfifo(broken.c_str(), 0600), 0);
        } else if (damage == "device") {
            std::filesystem::create_symlink("/dev/zero", broken);
        } else if (damage != "missing") {
            QImage strip(damage.toInt(), 1, QImage::Format_RGB32);
            strip.fill(Qt::red);
            WriteGifFile(strip, QString::fromStdString(broken));
        }
        // A pipe or a device that blocked the load would end the test here instead of
        // hanging the suite.
        ::alarm(10);
        const bool loaded = window->LoadSkin(2);
        ::alarm(0);

        QVERIFY(!loaded);
        QCOMPARE(services->messages.shown.size(), std::size_t{1});
        const std::string& message = services->messages.shown[0];
        QVERIFY2(message.find("\"Red And White\"") != std::string::npos &&
                     message.find(broken) != std::string::npos &&
                     message.find("keeps the skin \"Dark Blue\"") != std::string::npos,
                 message.c_str());
        for (const char* each : {"buttonstart.gif", "buttonsettings.gif", "Buttonabout.gif",
                                 "buttonexit.gif", "BG2.gif", "numbers.gif", "line.gif"}) {
            QVERIFY2(Shows(ControlOf(*window, each), 1, each), each);
        }
        QVERIFY(Shows(window->picButtons, 1, StripFile(gameType)));
        QCOMPARE(GameBoard.CellWidth, before.CellWidth);
        QCOMPARE(GameBoard.BoardLeft, before.BoardLeft);
    }

    // The skin in use is held whole: a later game type takes its strip even when the files
    // have gone since.
    void aNewGameTypeTakesItsStripFromTheSkinInUse() {
        WriteSkin(services->folder, 1);
        QVERIFY(window->LoadSkin(1));
        QVERIFY(std::filesystem::remove_all(services->folder + "/Skin1") > 0);
        GameBoard.GameType = 3;
        QVERIFY(!window->LoadSkin(1));
        QVERIFY(Shows(window->picButtons, 1, "buttons.gif"));
        QCOMPARE(GameBoard.BoardLeft, 238);
        QCOMPARE(services->messages.shown.size(), std::size_t{1});
    }

    // At start-up a stored skin that cannot be read whole gives way to the first shipped skin
    // that can, and one message says which.
    void startUpTakesTheFirstWholeSkin() {
        WriteSkin(services->folder, 1);
        WriteSkin(services->folder, 3);
        Skin = 2;
        GameBoard.GameType = 1;
        window->LoadStartSkin();
        QCOMPARE(Skin, int16_t{1});
        QVERIFY(Shows(window->picButtons, 1, "buttonsbig.gif"));
        QVERIFY(Shows(window->imgStart, 1, "buttonstart.gif"));
        QCOMPARE(services->messages.shown.size(), std::size_t{1});
        const std::string& message = services->messages.shown[0];
        QVERIFY2(message.find("\"Red And White\"") != std::string::npos &&
                     message.find("Skin2\" is missing") != std::string::npos &&
                     message.find("uses the skin \"Dark Blue\" instead") != std::string::npos,
                 message.c_str());
    }

    // With no skin whole, what loads is shown, with one message: a strip from any skin, and
    // drawn buttons where no picture is.
    void withNoSkinWholeWhatLoadsIsShown() {
        WriteSkin(services->folder, 2);
        QFile::remove(QString::fromStdString(SkinPath(services->folder, 2, "buttonexit.gif")));
        QFile::remove(QString::fromStdString(SkinPath(services->folder, 2, "buttonsbig.gif")));
        WriteSkin(services->folder, 3);
        QFile::remove(QString::fromStdString(SkinPath(services->folder, 3, "BG2.gif")));
        Skin = 2;
        GameBoard.GameType = 1;
        window->LoadStartSkin();
        QCOMPARE(Skin, int16_t{2});
        QCOMPARE(services->messages.shown.size(), std::size_t{1});
        QVERIFY(Shows(window->imgStart, 2, "buttonstart.gif"));
        QVERIFY(Shows(window->picButtons, 3, "buttonsbig.gif"));
        QVERIFY(!window->imgExit->Image().isNull());
        QVERIFY(window->BoardDrawable());
    }

    void buttonsWithoutAnyPictureAreDrawnPlainlyAndStillClick() {
        // No skin folder at all, at start-up: no button has a picture to keep, and no strip
        // can draw the board.
        GameBoard.GameType = 1;
        window->LoadStartSkin();
        QCOMPARE(services->messages.shown, std::vector<std::string>{frmMain::NoBoardMessage()});
        QVERIFY(!window->BoardDrawable());
        window->resize(1000, 800);
        window->show();
        QVERIFY(QTest::qWaitForWindowExposed(window.get()));
        for (PictureBox* button :
             {window->imgStart, window->imgSettings, window->imgAbout, window->imgExit}) {
            const QImage shown = button->grab().toImage();
            QVERIFY(button->isVisible());
            QVERIFY(shown.width() > 40 && shown.height() > 20);
            // A caption is drawn: the face holds more than its own colour and its edges.
            const QRgb face = shown.pixel(shown.width() / 4, 3);
            bool caption = false;
            for (int x = 0; x < shown.width() && !caption; ++x) {
                caption =
                    shown.pixel(x, shown.height() / 2) != face && x > 2 && x < shown.width() - 3;
            }
            QVERIFY2(caption, qPrintable(button->objectName()));
            // Only the click itself is counted: the window's handlers would open windows.
            QObject::disconnect(button, nullptr, window.get(), nullptr);
            QSignalSpy clicks(button, &PictureBox::Click);
            QTest::mouseClick(button, Qt::LeftButton, {}, button->rect().center());
            QCOMPARE(clicks.count(), 1);
        }
        // No game starts without a board; the message says why.
        InitBoard(GameBoard);
        window->StartGame();
        QVERIFY(GameBoard.GameOver);
        QCOMPARE(services->messages.shown.size(), std::size_t{2});
        // A skin that loads later puts its pictures in their place.
        WriteSkin(services->folder, 2);
        LoadSkinOfType(*window, 2, 1);
        QVERIFY(Shows(window->imgExit, 2, "buttonexit.gif"));
        QVERIFY(window->BoardDrawable());
    }

private:
    std::unique_ptr<TestServices> services;
    std::unique_ptr<frmMain> window;
};

QTEST_MAIN(tst_LoadSkin)
#include "tst_LoadSkin.moc"
