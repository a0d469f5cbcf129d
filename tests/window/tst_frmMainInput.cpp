// The main window as the player meets it: keys typed and buttons clicked through the window
// system, and what then shows on the board, in the score box, in the windows opened and in the
// sounds played.
#include "about/frmAbout.h"
#include "board/basBoard.h"
#include "drawing/basDrawBoard.h"
#include "highscores/window/frmHighScores.h"
#include "settings/window/frmSettings.h"
#include "vocabulary/basCommon.h"
#include "window/GameFixture.h"

#include <QPainter>
#include <QtTest>
#include <algorithm>
#include <array>
#include <map>
#include <set>

namespace {
using Colours = std::array<int32_t, 3>;

int exits = 0;
void CountExit() {
    ++exits;
}

// Shows the window on the screen, so that clicks find their controls and keys their target;
// false when it never became the active window.
[[nodiscard]] bool Show(GameFixture& game) {
    game.form->show();
    return QTest::qWaitForWindowActive(game.form.get());
}

// The middle of a control, in the window's own pixels.
QPoint Place(const GameFixture& game, const QWidget* control) {
    return control->mapTo(game.form.get(), control->rect().center());
}

// A left click where the control lies in the window, as the mouse gives it.
void Click(GameFixture& game, QWidget* control) {
    QTest::mouseClick(game.form->windowHandle(), Qt::LeftButton, Qt::NoModifier,
                      Place(game, control));
}

// Shows the window and starts a game with its Start button; false when it could not be shown.
[[nodiscard]] bool ShowAndStart(GameFixture& game) {
    if (!Show(game)) {
        return false;
    }
    Click(game, game.form->imgStart);
    return true;
}

// A control of the main window by its name.
PictureBox* Control(const GameFixture& game, const QString& name) {
    const std::map<QString, PictureBox* frmMain::*> controls = {
        {QStringLiteral("imgStart"), &frmMain::imgStart},
        {QStringLiteral("imgSettings"), &frmMain::imgSettings},
        {QStringLiteral("imgAbout"), &frmMain::imgAbout},
        {QStringLiteral("imgExit"), &frmMain::imgExit},
        {QStringLiteral("picScore"), &frmMain::picScore}};
    return game.form.get()->*controls.at(name);
}

// A key typed while the main window has the focus, given to the control that holds it.
void Type(GameFixture& game, Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
    QWidget* focused = QApplication::focusWidget();
    QTest::keyClick(focused != nullptr ? focused : game.form.get(), key, modifiers);
}

// A picture of the skin in use, as its file holds it; each file is read once.
QImage SkinPicture(const GameFixture& game, const char* file) {
    static std::map<QString, QImage> read;
    const QString path = QString::fromStdString(game.services.folder) +
                         QStringLiteral("/Skin%1/").arg(Skin) + QLatin1String(file);
    const QString key = QStringLiteral("%1/%2").arg(Skin).arg(QLatin1String(file));
    if (read.count(key) == 0) {
        const QImage picture(path);
        if (picture.isNull()) {
            QTest::qFail(qPrintable(QStringLiteral("cannot read ") + path), __FILE__, __LINE__);
        }
        read[key] = picture.convertToFormat(QImage::Format_RGB32);
    }
    return read[key];
}

const char* StripFile() {
    return GameBoard.GameType == 1   ? "buttonsbig.gif"
           : GameBoard.GameType == 2 ? "buttonsart.gif"
                                     : "buttons.gif";
}

QRect CellRect(int column, int row) {
    return {(column - 1) * GameBoard.CellWidth + GameBoard.BoardLeft,
            (row - 1) * GameBoard.CellHeight, GameBoard.CellWidth, GameBoard.CellHeight};
}

// The board surface as the board record says it should look, texts left out: the backdrop
// where no block lies, the block's picture from the skin's strip where one does, the falling
// piece's blocks that have entered the board on top.
QImage ExpectedBoard(const GameFixture& game) {
    QImage board = SkinPicture(game, "BG2.gif").copy(290, 219, 700, 513);
    const QImage strip = SkinPicture(game, StripFile());
    QPainter painter(&board);
    const auto block = [&](int column, int row, int32_t colour) {
        const QRect cell = CellRect(column, row);
        painter.drawImage(cell.topLeft(), strip,
                          QRect((colour - 1) * 2 * cell.width(), 0, cell.width(), cell.height()));
    };
    for (int c = 1; c <= 7; ++c) {
        for (int r = 1; r <= 16; ++r) {
            if (!GameBoard.Cells(c, r).IsEmpty) {
                block(c, r, GameBoard.Cells(c, r).Colour);
            }
        }
    }
    for (int j = 1; j <= PieceSize; ++j) {
        if (GameBoard.Piece.Y + j - 1 >= 1) {
            block(GameBoard.Piece.X, GameBoard.Piece.Y + j - 1, GameBoard.Piece.Blocks(j).Colour);
        }
    }
    return board;
}

QImage ShownBoard(const GameFixture& game) {
    return game.form->Picture1->grab().toImage().convertToFormat(QImage::Format_RGB32);
}

// The cells ("column,row", column by column) whose pixels differ from the board the record
// describes; "margin" for pixels beside the seven columns.
QString CellsThatDiffer(const GameFixture& game) {
    const QImage shown = ShownBoard(game);
    const QImage expected = ExpectedBoard(game);
    if (shown.size() != expected.size()) {
        return QStringLiteral("the board surface is %1 by %2")
            .arg(shown.width())
            .arg(shown.height());
    }
    std::set<std::pair<int, int>> cells;
    bool margin = false;
    for (int y = 0; y < shown.height(); ++y) {
        const auto* shownRow = reinterpret_cast<const QRgb*>(shown.constScanLine(y));
        const auto* expectedRow = reinterpret_cast<const QRgb*>(expected.constScanLine(y));
        for (int x = 0; x < shown.width(); ++x) {
            if (shownRow[x] == expectedRow[x]) {
                continue;
            }
            const int column = (x - GameBoard.BoardLeft) / GameBoard.CellWidth + 1;
            const int row = y / GameBoard.CellHeight + 1;
            if (x < GameBoard.BoardLeft || column > 7 || row > 16) {
                margin = true;
            } else {
                cells.emplace(column, row);
            }
        }
    }
    QStringList found;
    for (const auto& [column, row] : cells) {
        found << QStringLiteral("%1,%2").arg(column).arg(row);
    }
    if (margin) {
        found << QStringLiteral("margin");
    }
    return found.join(QLatin1Char(' '));
}

// Where the pixels of a cell differ from its plain block: the ink of its text.
QRect InkInCell(const GameFixture& game, int column, int row) {
    const QImage shown = ShownBoard(game);
    const QImage expected = ExpectedBoard(game);
    const QRect cell = CellRect(column, row);
    QRect ink;
    for (int y = cell.top(); y <= cell.bottom(); ++y) {
        for (int x = cell.left(); x <= cell.right(); ++x) {
            if (shown.pixel(x, y) != expected.pixel(x, y)) {
                ink |= QRect(x, y, 1, 1);
            }
        }
    }
    return ink;
}

// The digits the score box shows, read from its pixels: every place where one of the digit
// strip's ten images appears whole, left to right. Digits found on more than one line make
// the reading fail.
QString ScoreShown(const GameFixture& game) {
    const QImage strip = SkinPicture(game, "numbers.gif");
    const QImage box = game.form->picScore->grab().toImage().convertToFormat(QImage::Format_RGB32);
    const int w = strip.width() / 11;
    const int h = strip.height();
    const auto showsDigit = [&](int left, int top, int digit) {
        for (int y = 0; y < h; ++y) {
            const auto* shown = reinterpret_cast<const QRgb*>(box.constScanLine(top + y)) + left;
            const auto* image = reinterpret_cast<const QRgb*>(strip.constScanLine(y)) + digit * w;
            if (!std::equal(shown, shown + w, image)) {
                return false;
            }
        }
        return true;
    };
    QStringList lines;
    for (int top = 0; top + h <= box.height(); ++top) {
        QString digits;
        for (int left = 0; left + w <= box.width();) {
            int found = -1;
            for (int digit = 0; digit <= 9 && found < 0; ++digit) {
                found = showsDigit(left, top, digit) ? digit : -1;
            }
            if (found >= 0) {
                digits += QString::number(found);
                left += w;
            } else {
                ++left;
            }
        }
        if (!digits.isEmpty()) {
            lines << digits;
        }
    }
    return lines.join(QLatin1Char('/'));
}

// Clicks a control and tells what came of it: the settings or About window opened (and closed
// again here), the program ended, a high-score list shown, a game started.
QString WhatTheClickOpens(GameFixture& game, QWidget* control) {
    QStringList opened;
    QTimer::singleShot(0, [&] {
        if (frmSettings::Current() != nullptr) {
            opened << QStringLiteral("settings");
            frmSettings::CloseIfOpen();
        }
        if (frmAbout::Current() != nullptr) {
            opened << QStringLiteral("about");
            frmAbout::CloseIfOpen();
        }
    });
    exits = 0;
    Click(game, control);
    if (exits > 0) {
        opened << QStringLiteral("exit");
    }
    if (frmHighScores* list = frmHighScores::Loaded(); list != nullptr && list->isVisible()) {
        opened << QStringLiteral("list ") + list->txtFilename->text();
    }
    if (!GameBoard.GameOver) {
        opened << QStringLiteral("game");
    }
    return opened.join(QLatin1Char(' '));
}

// Fills the piece's blocks and puts it on the floor of column 4, so that the next tick lands
// it there.
void LandPiece(GameFixture& game, const Colours& colours) {
    GameBoard.Piece.X = 4;
    GameBoard.Piece.Y = static_cast<int16_t>(17 - PieceSize);
    for (int j = 1; j <= PieceSize; ++j) {
        GameBoard.Piece.Blocks(j).Colour = colours[static_cast<std::size_t>(j - 1)];
    }
    game.Tick();
}

// Fills column 4, where every piece starts, so that the next piece freezes above the board.
void FillStartColumn() {
    for (int16_t r = 1; r <= 16; ++r) {
        Cell& cell = GameBoard.Cells(4, r);
        cell.IsEmpty = false;
        cell.Colour = 1 + r % 2;
    }
}

long Played(const GameFixture& game, const std::string& name) {
    return std::count(game.services.sound.played.begin(), game.services.sound.played.end(),
                      platform::ProgramPath(name));
}

long Shown(const GameFixture& game, const std::string& part) {
    return std::count_if(
        game.services.messages.shown.begin(), game.services.messages.shown.end(),
        [&](const std::string& text) { return text.find(part) != std::string::npos; });
}
} // namespace

class tst_frmMainInput : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void init() {
        // A modal window that nothing closes would hold the test for ever: it is closed
        // after a while, and the test fails.
        leftOpen = false;
        guard.setInterval(2000);
        connect(&guard, &QTimer::timeout, this, [this] {
            if (QWidget* modal = QApplication::activeModalWidget()) {
                leftOpen = true;
                modal->close();
            }
        });
        guard.start();
    }
    void cleanup() {
        guard.stop();
        guard.disconnect();
        if (frmHighScores* list = frmHighScores::Loaded()) {
            list->imgClose_Click();
        }
        QVERIFY2(!leftOpen, "a window stayed open");
    }

    void keysActOnThePiece_data() {
        QTest::addColumn<int>("key");
        QTest::addColumn<Qt::KeyboardModifiers>("modifiers");
        QTest::addColumn<QString>("action");
        const Qt::KeyboardModifiers none = Qt::NoModifier;
        const Qt::KeyboardModifiers pad = Qt::KeypadModifier;
        QTest::newRow("Left") << int(Qt::Key_Left) << none << "left";
        QTest::newRow("keypad 4") << int(Qt::Key_4) << pad << "left";
        QTest::newRow("keypad 4 without Num Lock") << int(Qt::Key_Left) << pad << "left";
        QTest::newRow("Right") << int(Qt::Key_Right) << none << "right";
        QTest::newRow("keypad 6") << int(Qt::Key_6) << pad << "right";
        QTest::newRow("Up") << int(Qt::Key_Up) << none << "rotate";
        QTest::newRow("keypad 5") << int(Qt::Key_5) << pad << "rotate";
        QTest::newRow("keypad 5 without Num Lock") << int(Qt::Key_Clear) << pad << "rotate";
        QTest::newRow("keypad 8") << int(Qt::Key_8) << pad << "rotate";
        QTest::newRow("Down") << int(Qt::Key_Down) << none << "drop";
        QTest::newRow("Space") << int(Qt::Key_Space) << none << "drop";
        QTest::newRow("keypad 2") << int(Qt::Key_2) << pad << "drop";
        QTest::newRow("Shift+Left")
            << int(Qt::Key_Left) << Qt::KeyboardModifiers(Qt::ShiftModifier) << "left";
        QTest::newRow("Ctrl+Right")
            << int(Qt::Key_Right) << Qt::KeyboardModifiers(Qt::ControlModifier) << "right";
        QTest::newRow("Alt+Up") << int(Qt::Key_Up) << Qt::KeyboardModifiers(Qt::AltModifier)
                                << "rotate";
        QTest::newRow("Shift+keypad 2") << int(Qt::Key_2) << (pad | Qt::ShiftModifier) << "drop";
        QTest::newRow("Ctrl+Space")
            << int(Qt::Key_Space) << Qt::KeyboardModifiers(Qt::ControlModifier) << "drop";
        QTest::newRow("digit 4 of the main keys") << int(Qt::Key_4) << none << "nothing";
        QTest::newRow("digit 2 of the main keys") << int(Qt::Key_2) << none << "nothing";
        QTest::newRow("digit 8 of the main keys") << int(Qt::Key_8) << none << "nothing";
        QTest::newRow("A") << int(Qt::Key_A) << none << "nothing";
        QTest::newRow("Return") << int(Qt::Key_Return) << none << "nothing";
    }
    void keysActOnThePiece() {
        QFETCH(int, key);
        QFETCH(Qt::KeyboardModifiers, modifiers);
        QFETCH(QString, action);
        GameFixture game(3);
        QVERIFY(ShowAndStart(game));
        QCOMPARE(QApplication::focusWidget(), game.form->Picture1);
        for (int tick = 1; tick <= 5; ++tick) {
            game.Tick();
        }
        const Colours before = {1, 2, 3};
        for (int j = 1; j <= 3; ++j) {
            GameBoard.Piece.Blocks(j).Colour = before[static_cast<std::size_t>(j - 1)];
        }
        DrawBoard(GameBoard, *game.form->Picture1, false);
        const int16_t x = GameBoard.Piece.X;

        Type(game, static_cast<Qt::Key>(key), modifiers);

        const int dx = action == QLatin1String("left")    ? -1
                       : action == QLatin1String("right") ? 1
                                                          : 0;
        const Colours after = action == QLatin1String("rotate") ? Colours{3, 1, 2} : before;
        QCOMPARE(GameBoard.Piece.X, int16_t(x + dx));
        for (int j = 1; j <= 3; ++j) {
            QCOMPARE(GameBoard.Piece.Blocks(j).Colour, after[static_cast<std::size_t>(j - 1)]);
        }
        QCOMPARE(CellsThatDiffer(game), QString());
        // A hard drop lets the piece fall at 5 ms steps and pays its bonus.
        const bool drop = action == QLatin1String("drop");
        QVERIFY(game.form->Timer1->Enabled());
        QCOMPARE(game.form->Timer1->Interval(), drop ? 5 : 500);
        QCOMPARE(GameBoard.Score > 0, drop);
    }

    void pHoldsThePieceUntilPressedAgain() {
        GameFixture game(3);
        QVERIFY(ShowAndStart(game));
        game.Tick();
        const int16_t x = GameBoard.Piece.X;
        Type(game, Qt::Key_P);
        QVERIFY(!game.form->Timer1->Enabled());
        Type(game, Qt::Key_Left);
        Type(game, Qt::Key_Down);
        QCOMPARE(GameBoard.Piece.X, x);
        QCOMPARE(GameBoard.Score, 0);
        Type(game, Qt::Key_P, Qt::ShiftModifier);
        QVERIFY(game.form->Timer1->Enabled());
        Type(game, Qt::Key_Left);
        QCOMPARE(GameBoard.Piece.X, int16_t(x - 1));
    }

    void keysTypedInTheListWindowStayThere() {
        GameFixture game(3);
        QVERIFY(ShowAndStart(game));
        game.Tick();
        const int16_t x = GameBoard.Piece.X;
        Click(game, game.form->picScore);
        frmHighScores* list = frmHighScores::Loaded();
        QVERIFY(list != nullptr);
        for (const Qt::Key key : {Qt::Key_Left, Qt::Key_Down, Qt::Key_P}) {
            QTest::keyClick(list, key);
        }
        QCOMPARE(GameBoard.Piece.X, x);
        QVERIFY(game.form->Timer1->Enabled());
        QCOMPARE(game.form->Timer1->Interval(), 500);
    }

    void buttonsOpenTheirWindows_data() {
        QTest::addColumn<QString>("control");
        QTest::addColumn<QString>("opened");
        QTest::newRow("Start") << "imgStart"
                               << "game";
        QTest::newRow("Settings") << "imgSettings"
                                  << "settings";
        QTest::newRow("About") << "imgAbout"
                               << "about";
        QTest::newRow("Exit") << "imgExit"
                              << "exit";
        // The word game's list of the language learnt (German), not of the one spoken.
        QTest::newRow("score box") << "picScore"
                                   << "list VOKSKF03.HGH";
    }
    void buttonsOpenTheirWindows() {
        QFETCH(QString, control);
        QFETCH(QString, opened);
        GameFixture game(1);
        platform::services().endProgram = &CountExit;
        QVERIFY(Show(game));
        QCOMPARE(WhatTheClickOpens(game, Control(game, control)), opened);
        QCOMPARE(game.Messages(), std::string());
    }

    void aDoubleClickOnStartStartsOneGame() {
        // Without a dictionary every reading of it says so: one message, one reading.
        GameFixture game(3, "");
        QVERIFY(Show(game));
        QTest::mouseDClick(game.form->windowHandle(), Qt::LeftButton, Qt::NoModifier,
                           Place(game, game.form->imgStart));
        QCOMPARE(Shown(game, " was not found."), 1L);
        QVERIFY(!GameBoard.GameOver);
    }

    void landingSounds_data() {
        QTest::addColumn<Colours>("piece");
        QTest::addColumn<long>("plain");
        QTest::newRow("no match") << Colours{1, 2, 3} << 1L;
        QTest::newRow("three in a line") << Colours{5, 5, 5} << 0L;
    }
    void landingSounds() {
        QFETCH(Colours, piece);
        QFETCH(long, plain);
        GameFixture game(3);
        QVERIFY(ShowAndStart(game));
        LandPiece(game, piece);
        QCOMPARE(Played(game, "sound.wav"), plain);
        // The flash of a match sounds, nothing flashes without one.
        QCOMPARE(Played(game, "sound2.wav") > 0, plain == 0);
    }

    void aRisingRowDings() {
        GameFixture game(2);
        QVERIFY(ShowAndStart(game));
        const long first = Played(game, "ding.wav");
        for (int landing = 1; landing <= 8; ++landing) {
            game.PlayOneLanding();
            QCOMPARE(Played(game, "ding.wav"), first + landing / 4);
        }
    }

    void aMatchedLineLeavesTheBoardAndTheScoreShows() {
        GameFixture game(3);
        QVERIFY(ShowAndStart(game));
        GameBoard.Score = 1204;
        LandPiece(game, {5, 5, 5});
        // The three blocks went on the flash picture and are gone from the board's face.
        for (int16_t r = 14; r <= 16; ++r) {
            QVERIFY(GameBoard.Cells(4, r).IsEmpty);
        }
        QCOMPARE(CellsThatDiffer(game), QString());
        QCOMPARE(GameBoard.Score, 1234);
        Type(game, Qt::Key_P);
        QTRY_COMPARE(ScoreShown(game), QStringLiteral("1234"));
    }

    void aNewGameStartsOnAnEmptyBoardWithAnEmptyScore() {
        GameFixture game(3);
        QVERIFY(ShowAndStart(game));
        GameBoard.Score = 1234;
        LandPiece(game, {1, 2, 3});
        QCOMPARE(CellsThatDiffer(game), QString());
        Type(game, Qt::Key_P);
        QTRY_COMPARE(ScoreShown(game), QStringLiteral("1234"));

        Click(game, game.form->imgStart);
        QCOMPARE(GameBoard.Score, 0);
        QCOMPARE(ShownBoard(game), SkinPicture(game, "BG2.gif").copy(290, 219, 700, 513));
        Type(game, Qt::Key_P);
        QTRY_COMPARE(ScoreShown(game), QStringLiteral("0"));
        // The first tick brings the first piece's bottom block onto the board.
        game.Tick();
        QCOMPARE(GameBoard.Piece.Y + PieceSize - 1, 1);
        QCOMPARE(CellsThatDiffer(game), QString());
        QVERIFY(ShownBoard(game).copy(CellRect(4, 1)) !=
                SkinPicture(game, "BG2.gif").copy(CellRect(4, 1).translated(290, 219)));
    }

    // With the game paused the score timer sleeps; whatever then wipes the box or changes the
    // score must bring the right digits back.
    void theScoreShowsAgainAfterAPause_data() {
        QTest::addColumn<QString>("then");
        QTest::newRow("resize") << "resize";
        QTest::newRow("new skin") << "skin";
        QTest::newRow("Start button") << "start";
        QTest::newRow("P and a drop") << "resume";
    }
    void theScoreShowsAgainAfterAPause() {
        QFETCH(QString, then);
        GameFixture game(3);
        QVERIFY(ShowAndStart(game));
        GameBoard.Score = 1234;
        Type(game, Qt::Key_P);
        QTRY_COMPARE(ScoreShown(game), QStringLiteral("1234"));
        QTRY_VERIFY(game.form->tmrScore->Sleeping());

        if (then == QLatin1String("resize")) {
            game.form->resize(1366, 768);
        } else if (then == QLatin1String("skin")) {
            Skin = 2;
            game.form->LoadSkin(Skin);
        } else if (then == QLatin1String("start")) {
            Click(game, game.form->imgStart);
        } else {
            Type(game, Qt::Key_P);
            Type(game, Qt::Key_Space);
            QVERIFY(GameBoard.Score > 1234);
        }
        QTRY_COMPARE(ScoreShown(game), QString::number(GameBoard.Score));
    }

    void aWordIsPrintedInsideItsBlock() {
        GameFixture game(1);
        QVERIFY(ShowAndStart(game));
        // Three different entries, so that nothing matches.
        for (int16_t j = 1; j <= 3; ++j) {
            Cell& block = GameBoard.Piece.Blocks(j);
            block.WordIndex = j;
            block.Lang = 1;
        }
        LandPiece(game, {1, 2, 3});
        QCOMPARE(CellsThatDiffer(game), QStringLiteral("4,14 4,15 4,16"));
        for (int row = 14; row <= 16; ++row) {
            const QRect cell = CellRect(4, row);
            const QRect ink = InkInCell(game, 4, row);
            const QString where = QStringLiteral("row %1: ink %2,%3 %4x%5 in cell %6,%7 %8x%9")
                                      .arg(row)
                                      .arg(ink.x())
                                      .arg(ink.y())
                                      .arg(ink.width())
                                      .arg(ink.height())
                                      .arg(cell.x())
                                      .arg(cell.y())
                                      .arg(cell.width())
                                      .arg(cell.height());
            QVERIFY2(std::abs(ink.center().x() - cell.center().x()) <= 3, qPrintable(where));
            QVERIFY2(std::abs(ink.center().y() - cell.center().y()) <= 4, qPrintable(where));
        }
    }

    void gameOverClosesTheOpenWindowFirst_data() {
        QTest::addColumn<QString>("button");
        QTest::newRow("settings") << "imgSettings";
        QTest::newRow("about") << "imgAbout";
    }
    void gameOverClosesTheOpenWindowFirst() {
        QFETCH(QString, button);
        GameFixture game(1);
        QVERIFY(ShowAndStart(game));
        const auto windowOpen = [] {
            return (frmSettings::Current() != nullptr && frmSettings::Current()->isVisible()) ||
                   (frmAbout::Current() != nullptr && frmAbout::Current()->isVisible());
        };
        QStringList seen;
        game.services.messages.onShow = [&](const std::string& text) {
            seen << QString::fromStdString(text) +
                        (windowOpen() ? QStringLiteral(" over a window") : QString());
        };
        bool lost = false;
        QTimer::singleShot(0, [&] {
            lost = windowOpen();
            FillStartColumn();
            game.Tick();
        });
        Click(game, Control(game, button));
        QVERIFY2(lost, "the game was not lost while the window was open");
        QVERIFY2(!leftOpen, "the window stayed open after the game was lost");
        QCOMPARE(seen, QStringList{QStringLiteral("GAME OVER!")});
        frmHighScores* list = frmHighScores::Loaded();
        QVERIFY(list != nullptr);
        QCOMPARE(list->txtFilename->text(), QStringLiteral("VOKSKF03.HGH"));
    }

private:
    QTimer guard;
    bool leftOpen = false;
};

QTEST_MAIN(tst_frmMainInput)
#include "tst_frmMainInput.moc"
