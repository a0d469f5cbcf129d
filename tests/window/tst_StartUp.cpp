// Start-up through Main: the stored settings choose the first look, unusable ones give way to
// the defaults, and no game starts.
#include "board/Board.h"
#include "board/basBoard.h"
#include "platform/qt/QtServices.h"
#include "support/Files.h"
#include "vocabulary/VocabularyTable.h"
#include "vocabulary/basCommon.h"
#include "window/GameFixture.h"
#include "window/basMain.h"

#include <QtTest>
#include <filesystem>
#include <memory>
#include <sstream>

namespace {
// Reads one image from a skin folder and converts it to 32-bit RGB so it can be compared pixel for
// pixel with the window's images.
QImage SkinFile(const std::string& folder, int skin, const char* file) {
    const QString path =
        QString::fromStdString(folder) + QStringLiteral("/Skin%1/").arg(skin) + file;
    const QImage picture(path);
    if (picture.isNull()) {
        // qFail only records the failure and does not leave the test, so the caller still receives
        // a null image and its comparison fails as well.
        QTest::qFail(qPrintable(QStringLiteral("cannot read ") + path), __FILE__, __LINE__);
    }
    return picture.convertToFormat(QImage::Format_RGB32);
}

// For example, Store(s, "Skin", "3") sets the key "VokSkf/Settings/Skin" to "3" in the test
// settings store.
void Store(TestServices& services, const std::string& name, const std::string& value) {
    services.settings.values["VokSkf/Settings/" + name] = value;
}
} // namespace

class tst_StartUp : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void initTestCase() { InstallToolkitFonts(); }

    // Resets the globals that Main reads or writes, so every test starts from the same state. The
    // score of 99 and GameOver false are deliberately wrong values, so the checks at 542 and 543
    // can show that Main resets them.
    void init() {
        services = std::make_unique<TestServices>();
        LinkBuiltSkins(services->folder);
        // A dictionary beside the program, so that reading it at start-up would show.
        std::istringstream table(kSmallTable);
        // The dictionary is written so that loading it early would show up as a nonzero WordCount,
        // which is checked at 556.
        QVERIFY(WriteBytes(services->folder + "/ROVUZU.DCT", DictionaryFromTable(table, true)));
        WordCount = 0;
        GameBoard.Score = 99;
        GameBoard.GameOver = false;
        for (std::string& name : Languages) {
            name.clear();
        }
        HelpFile.clear();
    }

    void cleanup() {
        // The main form is deleted between tests so that each call to Main builds a new one.
        if (frmMain::Exists()) {
            delete &frmMain::Instance();
        }
        services.reset();
    }

    void anEmptyStoreStartsSkinTwoWithTheWordGameIdle() {
        Main();
        frmMain& form = frmMain::Instance();
        QVERIFY(form.isVisible());
        QVERIFY(form.windowState().testFlag(Qt::WindowMaximized));
        QCOMPARE(Skin, int16_t{2});
        QCOMPARE(GameBoard.GameType, int16_t{1});
        QCOMPARE(PieceSize, int16_t{3});
        QCOMPARE(form.picButtons->Image(), SkinFile(services->folder, 2, "buttonsbig.gif"));
        QCOMPARE(form.imgStart->Image(), SkinFile(services->folder, 2, "buttonstart.gif"));

        // The backdrop on an empty board, and no game.
        const QImage backdrop = SkinFile(services->folder, 2, "BG2.gif").copy(290, 219, 700, 513);
        // The backdrop is the 700 by 513 area of BG2 starting at (290, 219), and the empty board
        // must show exactly that area.
        QCOMPARE(form.Picture1->Image(), backdrop);
        QVERIFY(GameBoard.GameOver);
        QCOMPARE(GameBoard.Score, 0);
        for (int16_t c = 1; c <= 7; ++c) {
            for (int16_t r = 1; r <= 16; ++r) {
                QVERIFY(GameBoard.Cells(c, r).IsEmpty);
            }
        }

        // Only the score timer ticks; the dictionary waits for the first game.
        QVERIFY(!form.Timer1->Enabled());
        QVERIFY(form.tmrAnimation->Enabled());
        // The animation timer is enabled but has interval 0, so only the score timer actually
        // ticks, every 100 ms.
        QCOMPARE(form.tmrAnimation->Interval(), 0);
        QVERIFY(form.tmrScore->Enabled());
        QCOMPARE(form.tmrScore->Interval(), 100);
        QCOMPARE(WordCount, int16_t{0});

        // Start-up stores nothing.
        QVERIFY(services->settings.values.empty());
    }

    void storedSkinThreeAndArticleGameGiveTheirFirstLook() {
        Store(*services, "Skin", "3");
        Store(*services, "GameType", "2");
        Main();
        frmMain& form = frmMain::Instance();
        QCOMPARE(Skin, int16_t{3});
        QCOMPARE(GameBoard.GameType, int16_t{2});
        // The article game uses piece size 1, while the word game in the first test uses 3.
        QCOMPARE(PieceSize, int16_t{1});
        QCOMPARE(form.picButtons->Image(), SkinFile(services->folder, 3, "buttonsart.gif"));
        QCOMPARE(form.picBG2->Image(), SkinFile(services->folder, 3, "BG2.gif"));
        // Block cells are one twelfth of the strip's width.
        QCOMPARE(GameBoard.CellWidth, form.picButtons->Width() / 12);
        QVERIFY(GameBoard.GameOver);
    }

    void unusableStoredValuesStartWithTheDefaults_data() {
        QTest::addColumn<QString>("text");
        QTest::newRow("not a number") << "abc";
        // 99999999 does not fit in the int16_t globals, and -7 is below any valid choice. Each
        // text is written to every setting at once.
        QTest::newRow("too large") << "99999999";
        QTest::newRow("negative") << "-7";
    }
    void unusableStoredValuesStartWithTheDefaults() {
        QFETCH(QString, text);
        for (const char* name :
             {"FromLanguage", "ToLanguage", "Skin", "GameType", "Difficulty", "Sound"}) {
            Store(*services, name, text.toStdString());
        }
        Main();
        frmMain& form = frmMain::Instance();
        // The defaults are language 2 to language 3, skin 2 and game type 1.
        QCOMPARE(FromLanguage, int16_t{2});
        QCOMPARE(ToLanguage, int16_t{3});
        QCOMPARE(Skin, int16_t{2});
        QCOMPARE(GameBoard.GameType, int16_t{1});
        QCOMPARE(form.picButtons->Image(), SkinFile(services->folder, 2, "buttonsbig.gif"));
        QVERIFY(GameBoard.GameOver);
        // Unusable values are replaced silently, unlike a missing skin folder, which shows one
        // message.
        QVERIFY(services->messages.shown.empty());
    }

    // The stored skin's folder is gone: one message, the first shipped skin that loads whole
    // in its place, and a game whose board shows its blocks.
    void aMissingSkinFolderGivesWayToAWholeSkin_data() {
        QTest::addColumn<int>("stored");
        QTest::addColumn<QList<int>>("removed");
        QTest::addColumn<int>("standIn");
        QTest::addColumn<QString>("name");
        // If stored skin 2 is removed, skin 1 stands in. If stored skin 3 and skin 1 are both
        // removed, skin 2 stands in.
        QTest::newRow("the first shipped skin") << 2 << QList<int>{2} << 1 << "Dark Blue";
        QTest::newRow("the first is gone too") << 3 << QList<int>{3, 1} << 2 << "Red And White";
    }
    void aMissingSkinFolderGivesWayToAWholeSkin() {
        QFETCH(int, stored);
        QFETCH(QList<int>, removed);
        QFETCH(int, standIn);
        QFETCH(QString, name);
        Store(*services, "Skin", std::to_string(stored));
        // Game type 3 selects buttons.gif as the block strip, which is checked at 626, and
        // 32-pixel cells.
        Store(*services, "GameType", "3");
        for (const int skin : removed) {
            std::filesystem::remove(services->folder + "/Skin" + std::to_string(skin));
        }
        Main();
        frmMain& form = frmMain::Instance();
        QCOMPARE(services->messages.shown.size(), std::size_t{1});
        const std::string instead = "\"" + name.toStdString() + "\" instead";
        QVERIFY2(services->messages.shown[0].find(instead) != std::string::npos,
                 services->messages.shown[0].c_str());
        QCOMPARE(Skin, int16_t(standIn));
        QCOMPARE(form.picButtons->Image(), SkinFile(services->folder, standIn, "buttons.gif"));

        // Whenever the game yields to events, this runs one animation step if the animation timer
        // is enabled with a nonzero interval, so animations advance without a real event loop.
        services->pump.onDoEvents = [&form] {
            if (form.tmrAnimation->Enabled() && form.tmrAnimation->Interval() > 0) {
                form.tmrAnimation_Timer();
            }
        };
        form.imgStart_Click();
        QVERIFY(!GameBoard.GameOver);
        // The loop stops after at most 100 ticks, so the test ends even if fewer than two pieces
        // have arrived.
        for (int ticks = 0; ticks < 100 && GameBoard.PieceCount < 2; ++ticks) {
            form.Timer1_Timer();
        }
        // Every landed block is drawn from the strip, in the cell the board gives it.
        const QImage board = form.Picture1->Image();
        const QImage strip = form.picButtons->Image();
        int landed = 0;
        for (int16_t c = 1; c <= 7; ++c) {
            for (int16_t r = 1; r <= 16; ++r) {
                const Cell& cell = GameBoard.Cells(c, r);
                if (cell.IsEmpty) {
                    continue;
                }
                ++landed;
                const int x = (c - 1) * GameBoard.CellWidth + GameBoard.BoardLeft;
                const int y = (r - 1) * GameBoard.CellHeight;
                // Each colour's image starts every second cell of the strip. With 32-pixel cells,
                // colour 1 starts at x 0 and colour 3 starts at (3-1)*2*32 = 64.
                const int sx = (cell.Colour - 1) * 2 * GameBoard.CellWidth;
                QCOMPARE(board.copy(x, y, GameBoard.CellWidth, GameBoard.CellHeight),
                         strip.copy(sx, 0, GameBoard.CellWidth, GameBoard.CellHeight));
            }
        }
        QVERIFY(landed >= 1);
        // Playing the game added no message beyond the one shown at start-up.
        QCOMPARE(services->messages.shown.size(), std::size_t{1});
    }

    void languageNamesAndHelpFileAreSet() {
        Main();
        // Index 0 is empty so that positions 1 to 5 line up with the Languages entries being
        // checked.
        const std::array<std::string, 6> names = {"",       "Swedish", "English",
                                                  "German", "French",  "Spanish"};
        for (std::size_t k = 1; k <= 5; ++k) {
            QCOMPARE(Languages[k], names[k]);
        }
        QCOMPARE(HelpFile, services->folder + "/rovuzus.hlp");
        // The help file path is set, but the file itself does not exist in the folder.
        QVERIFY(!std::filesystem::exists(HelpFile));
    }

private:
    std::unique_ptr<TestServices> services;
};

QTEST_MAIN(tst_StartUp)
#include "tst_StartUp.moc"
