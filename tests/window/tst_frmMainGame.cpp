// The game loop driven through the main window: starting, ticking, landing, the keys, the
// speed of the tick and the end of a game.
#include "board/basBoard.h"
#include "highscores/window/frmHighScores.h"
#include "vocabulary/basCommon.h"
#include "window/GameFixture.h"

#include <QtTest>

namespace {
// The refusal is compared whole against the last message shown, so its wording here must match the
// game's text exactly.
const std::string kEnglishRefusal =
    "The English language has no articles. Please click the SETTINGS button and select "
    "another game or another language.";

// Empties the board under a running game, so that pieces keep falling to the floor.
void ClearCells() {
    // The board is seven columns by sixteen rows, both counted from 1; every cell is emptied,
    // whatever lay there.
    for (int16_t c = 1; c <= 7; ++c) {
        for (int16_t r = 1; r <= 16; ++r) {
            ClearCell(GameBoard, c, r);
        }
    }
}

// Lets the falling piece land at the next tick and handles that landing.
void LandNow(GameFixture& game) {
    // Clearing first means nothing under the piece can stop it early or make a match when it
    // lands.
    ClearCells();
    // With PieceSize 3 this puts Y at 14, so the blocks fill rows 14 to 16 and rest on the floor;
    // the tick cannot move the piece down and lands it.
    GameBoard.Piece.Y = static_cast<int16_t>(17 - PieceSize);
    game.Tick();
}
} // namespace

class tst_frmMainGame : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // Each game type, 1 to 3, with the file name its high-score list is expected to show.
    void everyGameTypePlaysToGameOver_data() {
        QTest::addColumn<int>("gameType");
        QTest::addColumn<QString>("listFile");
        QTest::newRow("words") << 1 << "VOKSKF03.HGH";
        QTest::newRow("articles") << 2 << "RUROZA03.HGH";
        QTest::newRow("colours") << 3 << "SKF01.HGH";
    }
    void everyGameTypePlaysToGameOver() {
        QFETCH(int, gameType);
        QFETCH(QString, listFile);
        GameFixture game(static_cast<int16_t>(gameType));
        game.form->imgStart_Click();
        QVERIFY(!GameBoard.GameOver);
        QVERIFY(game.form->Timer1->Enabled());
        // A game starts with a 500 ms tick.
        QCOMPARE(game.form->Timer1->Interval(), 500);
        QVERIFY(!Busy);
        game.PlayUntilOver();
        QVERIFY(game.Messages().find("GAME OVER!") != std::string::npos);
        QVERIFY(!game.form->Timer1->Enabled());
        // At game over the timer is both disabled and set to an interval of 0.
        QCOMPARE(game.form->Timer1->Interval(), 0);
        QVERIFY(GameBoard.PieceCount > 0);

        // The score enters the list of the game and the learnt language, with a name.
        frmHighScores* list = frmHighScores::Loaded();
        QVERIFY(list != nullptr);
        QCOMPARE(list->txtFilename->text(), listFile);
        QVERIFY(GameBoard.Score > 0);
        // The list's first place shows the score with a leading space.
        QCOMPARE(list->lblScore(1)->text(), QStringLiteral(" %1").arg(GameBoard.Score));
        QVERIFY(list->txtAddName->isVisible());
        list->txtAddName->setText(QStringLiteral("Ann"));
        list->imgClose_Click();
        // Closing the list writes it to the fixture's folder: the score with a leading space, then
        // the name, each line ended by CR LF, in Latin-1.
        QFile written(QString::fromStdString(game.services.folder) + "/" + listFile);
        QVERIFY(written.open(QIODevice::ReadOnly));
        QVERIFY(written.readAll().startsWith(
            QStringLiteral(" %1\r\nAnn\r\n").arg(GameBoard.Score).toLatin1()));
    }

    // A score of 40000 does not fit in 16 bits; the list is expected to show it as 32767, the
    // largest value there.
    void aScoreBeyondTheListsRangeEntersAsTheLargest() {
        GameFixture game(3);
        game.form->imgStart_Click();
        GameBoard.Score = 40000;
        game.PlayUntilOver();
        frmHighScores* list = frmHighScores::Loaded();
        QVERIFY(list != nullptr);
        QCOMPARE(list->lblScore(1)->text(), QStringLiteral(" 32767"));
        list->imgClose_Click();
    }

    // Each landing takes 1 ms off the tick, starting from 500: after landing 1 it is 499, after
    // 100 it is 400, after 499 it is 1. Landings 500 and 501 leave it at 1 rather than 0.
    void theTickShortensByOneMillisecondALandingDownToOne() {
        GameFixture game(3);
        game.form->imgStart_Click();
        LandNow(game);
        // intInterval holds the same value that Timer1 is set to.
        QCOMPARE(game.form->intInterval, int16_t{499});
        QCOMPARE(game.form->Timer1->Interval(), 499);
        for (int landing = 2; landing <= 100; ++landing) {
            LandNow(game);
        }
        QCOMPARE(game.form->Timer1->Interval(), 400);
        for (int landing = 101; landing <= 500; ++landing) {
            LandNow(game);
        }
        QCOMPARE(game.form->Timer1->Interval(), 1);
        LandNow(game);
        QCOMPARE(game.form->Timer1->Interval(), 1);
        QVERIFY(game.form->Timer1->Enabled());
    }

    // Down (40) makes the hard drop: a 5 ms tick and a bonus. Space (32) and keypad 2 (98) are
    // drop keys too, but pressing them during the same drop adds nothing.
    void aHardDropPaysOnceAndTheLandingRestoresTheTick() {
        GameFixture game(3);
        game.form->imgStart_Click();
        game.Tick();
        game.form->Form_KeyDown(40, 0);
        QCOMPARE(game.form->Timer1->Interval(), 5);
        const int32_t bonus = GameBoard.Score;
        QVERIFY(bonus > 0);
        game.form->Form_KeyDown(32, 0);
        game.form->Form_KeyDown(98, 0);
        QCOMPARE(GameBoard.Score, bonus);
        game.PlayOneLanding();
        // The landing restores the normal tick less its 1 ms, which gives 499 and not 500; the 5
        // ms drop tick is not kept.
        QCOMPARE(game.form->Timer1->Interval(), 499);
    }

    // P (80) stops the timer, and every move, rotate and drop key is then ignored. A second P
    // resumes at 500 ms, after which Left (37) and keypad 4 (100) each move the piece one column.
    void pauseStopsThePieceAndResumesAtItsInterval() {
        GameFixture game(3);
        game.form->imgStart_Click();
        game.Tick();
        game.form->Form_KeyDown(80, 0);
        QVERIFY(!game.form->Timer1->Enabled());
        const int16_t x = GameBoard.Piece.X;
        for (const int16_t key : {37, 39, 38, 40, 32, 100, 102, 101, 104, 98}) {
            game.form->Form_KeyDown(key, 0);
        }
        QCOMPARE(GameBoard.Piece.X, x);
        QCOMPARE(GameBoard.Score, 0);
        game.form->Form_KeyDown(80, 0);
        QVERIFY(game.form->Timer1->Enabled());
        QCOMPARE(game.form->Timer1->Interval(), 500);
        game.form->Form_KeyDown(37, 0);
        game.form->Form_KeyDown(100, 0);
        QCOMPARE(GameBoard.Piece.X, int16_t(x - 2));
    }

    // Before Start no game runs, so P starts no timer and Down pays no bonus.
    void noKeyActsWhileNoGameRuns() {
        GameFixture game(3);
        game.form->Form_KeyDown(80, 0);
        QVERIFY(!game.form->Timer1->Enabled());
        game.form->Form_KeyDown(40, 0);
        QVERIFY(!game.form->Timer1->Enabled());
        QCOMPARE(GameBoard.Score, 0);
    }

    void articleRowsRiseAfterEveryFourthLanding() {
        GameFixture game(2);
        game.form->imgStart_Click();
        // Articles land in column 4, so nothing ever removes the nouns of column 1: its
        // height counts the rows.
        const auto rows = [] {
            int height = 0;
            for (int16_t r = 1; r <= 16; ++r) {
                height += GameBoard.Cells(1, r).IsEmpty ? 0 : 1;
            }
            return height;
        };
        // One row of nouns lies in column 1 before the first landing.
        QCOMPARE(rows(), 1);
        for (int landing = 1; landing <= 12; ++landing) {
            game.PlayOneLanding();
            // Integer division: landings 1 to 3 give 1 row, landing 4 gives 2, and landing 8 gives
            // 3.
            QCOMPARE(rows(), 1 + landing / 4);
        }
        // Twelve landings make three full cycles of four, and the test expects the count back at
        // 0.
        QCOMPARE(game.form->intPieceCount, int16_t{0});
        QVERIFY(!GameBoard.GameOver);
    }

    void aStartClickDuringALandingWaitsForItsEnd() {
        GameFixture game(3);
        game.form->imgStart_Click();
        int clicks = 0;
        // The pump's hook runs while the landing waits. There it clicks Start once and steps the
        // flash animation by hand, so the landing can finish.
        game.services.pump.onDoEvents = [&] {
            if (game.form->Landing() && clicks == 0) {
                ++clicks;
                game.form->imgStart_Click();
                QVERIFY(!GameBoard.GameOver);
                // The test expects the landing's PieceCount to survive the click, and the new game
                // to start only after the landing ends.
                QVERIFY(GameBoard.PieceCount > 0); // not reset under the landing
            }
            if (game.form->tmrAnimation->Enabled() && game.form->tmrAnimation->Interval() > 0) {
                game.form->tmrAnimation_Timer();
            }
        };
        // The loop is capped at 100 ticks so the test cannot spin for ever if no landing ever
        // calls the pump.
        for (int ticks = 0; ticks < 100 && clicks == 0; ++ticks) {
            game.Tick();
        }
        QCOMPARE(clicks, 1);
        QCOMPARE(GameBoard.PieceCount, 0); // the new game started once the landing ended
        QCOMPARE(game.form->Timer1->Interval(), 500);
    }

    void aPauseDuringALandingHoldsAfterIt() {
        GameFixture game(3);
        game.form->imgStart_Click();
        bool pressed = false;
        game.services.pump.onDoEvents = [&] {
            if (game.form->Landing() && !pressed) {
                pressed = true;
                // P and then Left are pressed during the landing: the pause must outlast the
                // landing, and the move is expected to be ignored.
                game.form->Form_KeyDown(80, 0);
                game.form->Form_KeyDown(37, 0);
            }
            if (game.form->tmrAnimation->Enabled() && game.form->tmrAnimation->Interval() > 0) {
                game.form->tmrAnimation_Timer();
            }
        };
        game.PlayOneLanding();
        QVERIFY(!game.form->Timer1->Enabled());
        // The landing still shortened the tick even though the game stayed paused.
        QCOMPARE(game.form->Timer1->Interval(), 499);
    }

    void theEnglishArticleGameIsRefusedEveryTime() {
        GameFixture game(2);
        // Game type 2 with ToLanguage 2 is refused; every click adds exactly one message and
        // leaves no game running.
        ToLanguage = 2;
        for (int click = 1; click <= 2; ++click) {
            game.form->imgStart_Click();
            QCOMPARE(game.services.messages.shown.size(), std::size_t(click));
            QCOMPARE(game.services.messages.shown.back(), kEnglishRefusal);
            QVERIFY(GameBoard.GameOver);
            QVERIFY(!Busy);
            QVERIFY(!game.form->Timer1->Enabled());
        }
    }

    void aWordGameWithoutItsDictionaryAsksForTheFile_data() {
        QTest::addColumn<bool>("folder");
        QTest::newRow("missing") << false;
        QTest::newRow("a folder in its place") << true;
    }
    void aWordGameWithoutItsDictionaryAsksForTheFile() {
        QFETCH(bool, folder);
        // The test pins only the second message shown, the one naming the dictionary path.
        GameFixture game(1, "");
        const std::string path = game.services.folder + "/ROVUZU.DCT";
        if (folder) {
            // A directory created at the dictionary's path makes the path exist while still
            // failing to read as a file.
            QVERIFY(QDir().mkpath(QString::fromStdString(path)));
        }
        game.form->imgStart_Click();
        QVERIFY(GameBoard.GameOver);
        QVERIFY(!game.form->Timer1->Enabled());
        QCOMPARE(game.services.messages.shown.size(), std::size_t{2});
        QCOMPARE(game.services.messages.shown[1],
                 "This game needs its dictionary file, and " + path +
                     " could not be read. Please put the dictionary file there, or name another "
                     "one on the command line.");
    }

    void closingTheWindowDuringALandingEndsItsWaitAndTheGame() {
        GameFixture game(3);
        game.form->imgStart_Click();
        // The flash is never stepped here: only the closing can end the landing's wait.
        game.services.pump.onDoEvents = [&] {
            // The closing flag keeps close from being called more than once.
            if (game.form->Landing() && !game.services.pump.closing) {
                game.form->close();
            }
        };
        game.PlayOneLanding();
        QVERIFY(game.services.pump.closing);
        QVERIFY(!game.form->Landing());
        QVERIFY(!game.form->Timer1->Enabled());
        QVERIFY(!game.form->tmrScore->Enabled());
    }

    void aRowLostAfterTheWindowClosedShowsNoGameOver() {
        GameFixture game(2);
        game.form->imgStart_Click();
        // A full column 1: the row that rises at this landing pushes a noun off the top.
        for (int16_t r = 1; r <= 15; ++r) {
            // Every row of column 1 takes row 16's cell, so the column is full.
            GameBoard.Cells(1, r) = GameBoard.Cells(1, 16);
        }
        // With the count at 3, this landing is the fourth, and a row rises.
        game.form->intPieceCount = 3;
        game.services.pump.onDoEvents = [&] {
            if (game.form->Landing() && !game.services.pump.closing) {
                game.form->close();
            }
            if (game.form->tmrAnimation->Enabled() && game.form->tmrAnimation->Interval() > 0) {
                game.form->tmrAnimation_Timer();
            }
        };
        game.PlayOneLanding();
        QVERIFY(GameBoard.GameOver);
        // A game lost after the window closed shows no GAME OVER message.
        QVERIFY(game.Messages().find("GAME OVER!") == std::string::npos);
        QVERIFY(!game.form->Timer1->Enabled());
    }

    void closingTheWindowWhileTheDictionaryIsReadStartsNoTick() {
        GameFixture game(3);
        game.services.pump.onDoEvents = [&] {
            // The pump runs while Busy is set during imgStart_Click; the window is closed there,
            // once.
            if (Busy && !game.services.pump.closing) {
                game.form->close();
            }
        };
        game.form->imgStart_Click();
        QVERIFY(game.services.pump.closing);
        QVERIFY(!game.form->Timer1->Enabled());
        QVERIFY(!Busy);
    }

    void aStartClickWhileBusyDoesNothing() {
        GameFixture game(3);
        // Busy is a global; while it is set, Start does nothing and the fixture's game stays over.
        Busy = true;
        game.form->imgStart_Click();
        QVERIFY(GameBoard.GameOver);
        // Busy is reset here so the tests after this one start clear.
        Busy = false;
    }
};

QTEST_MAIN(tst_frmMainGame)
#include "tst_frmMainGame.moc"
