// Whole games of each type played without a window, from the first piece to game over, by
// the main window's tick and landing steps and a scripted player.
#include "BoardFixture.h"
#include "board/Rnd.h"
#include "board/basBoard.h"
#include "drawing/basDrawBoard.h"
#include "drawing/basSound.h"
#include "support/BoardPicture.h"
#include "vocabulary/basCommon.h"

#include <iostream>
#include <random>

namespace {

// One game's totals. A landing is any tick on which FallPiece froze the piece, and an unmatched
// landing is one after which CheckBoard found nothing.
struct GameRecord {
    int32_t score = 0;
    int landings = 0;
    int unmatchedLandings = 0;
    int rises = 0;
    bool over = false;
};

// Counts every occupied cell of the board. Play uses the count before and after CheckBoard to
// learn how many blocks were removed.
int OccupiedCells(const Board& board) {
    int count = 0;
    for (int c = 1; c <= kColumns; ++c) {
        for (int r = 1; r <= kRows; ++r) {
            count += board.Cells(c, r).IsEmpty ? 0 : 1;
        }
    }
    return count;
}

class ScriptedGame : public BoardTest {
protected:
    // Plays one game to its end. The player, with a generator of its own, picks for every
    // piece a column, a number of turns and whether to drop it, and acts once a tick.
    GameRecord Play(int16_t gameType, int32_t difficulty, uint64_t seed) {
        // Printing the seed lets a failing game be replayed.
        std::cout << "[ seed     ] " << seed << '\n';
        Randomize(seed);
        // The player has its own generator, so its choices take no game draws. Only the game's
        // routines consume Rnd.
        std::mt19937 player(static_cast<std::mt19937::result_type>(seed));
        FlashAtOnce();
        GameRecord record;

        NewGame(gameType, difficulty);
        // The article game gets a bottom row before its first piece.
        if (gameType == 2) {
            AddBottomRow(board, surface);
            DrawBoard(board, surface, false);
        }
        int pieceCount = 0;
        NewPiece(board, surface);

        int16_t target = 4;
        int turns = 0;
        bool drop = false;
        const auto plan = [&] {
            // Each plan picks a column from 1 to 7, zero to two turns, and a drop with a chance of
            // one in four.
            target = static_cast<int16_t>(player() % 7 + 1);
            turns = static_cast<int>(player() % 3);
            drop = player() % 4 == 0;
        };
        plan();
        // Each tick does one action: turns come first, then steps toward the column, then the
        // drop. Every tick ends with one fall, and the tick bound ends a game that never finishes.
        for (int tick = 0; tick < 100000; ++tick) {
            if (turns > 0) {
                RotatePiece(board, surface);
                --turns;
            } else if (board.Piece.X != target) {
                const int16_t step = board.Piece.X < target ? 1 : -1;
                if (!MovePiece(board, step, surface)) {
                    // A blocked step gives up on the target by taking the current column as the
                    // target.
                    target = board.Piece.X;
                }
            } else if (drop) {
                DropPiece(board);
            }
            if (FallPiece(board, surface)) {
                continue;
            }
            // FallPiece returning false means the piece froze this tick.
            ++record.landings;
            if (board.GameOver) {
                record.over = true;
                break;
            }
            NewPiece(board, surface);
            DrawBoard(board, surface, false);
            platform::DoEvents();
            const int32_t scoreBefore = board.Score;
            const int cellsBefore = OccupiedCells(board);
            // The draws of the piece made just before CheckBoard are consumed too, so the expected
            // totals depend on this exact order of calls.
            if (!CheckBoard(board, surface)) {
                PlaySound("sound.wav");
                ++record.unmatchedLandings;
            }
            // Each removed block scores 5 times the difficulty. At difficulty 2, removing three
            // blocks adds 30.
            EXPECT_EQ(board.Score - scoreBefore,
                      5 * difficulty * (cellsBefore - OccupiedCells(board)))
                << "every removed block scores once";
            DrawBoard(board, surface, false);
            platform::DoEvents();
            NewPiece(board, surface);
            ++pieceCount;
            // In the article game, a bottom row rises after every fourth piece. If the row cannot
            // be added, the game is over.
            if (gameType == 2 && pieceCount >= 4) {
                pieceCount = 0;
                DrawBoard(board, surface, false);
                ++record.rises;
                if (!AddBottomRow(board, surface)) {
                    board.GameOver = true;
                    record.over = true;
                    break;
                }
                DrawBoard(board, surface, true);
            }
            plan();
        }
        record.score = board.Score;
        EXPECT_TRUE(services.messages.shown.empty());
        return record;
    }

    int Played(const std::string& sound) const {
        int count = 0;
        for (const std::string& path : services.sound.played) {
            // A played sound is recorded under its full program path, so the name is converted to
            // that path before comparing.
            count += path == platform::ProgramPath(sound) ? 1 : 0;
        }
        return count;
    }
};

TEST_F(ScriptedGame, ColourGamePlaysToGameOver) {
    const uint64_t seed = 20240601;
    SCOPED_TRACE("seed " + std::to_string(seed));

    // The seed fixes both the game's draws and the player's choices. That makes the score and the
    // number of landings exact values.
    const GameRecord game = Play(3, 2, seed);

    ASSERT_TRUE(game.over) << BoardPicture(board);
    EXPECT_LE(board.LastY, 0) << "the last piece froze above the board";
    EXPECT_EQ(game.score, 530);
    EXPECT_EQ(game.landings, 28);
    EXPECT_EQ(Played("sound.wav"), game.unmatchedLandings);
}

TEST_F(ScriptedGame, WordGamePlaysToGameOver) {
    const uint64_t seed = 7;
    SCOPED_TRACE("seed " + std::to_string(seed));
    std::vector<StoreEntry> store;
    for (int i = 1; i <= 40; ++i) {
        store.push_back({"Wort" + std::to_string(i), "word" + std::to_string(i),
                         static_cast<int16_t>(i % 5 + 1), static_cast<int16_t>(i % 6)});
    }
    FillStore(store);

    const GameRecord game = Play(1, 4, seed);

    ASSERT_TRUE(game.over) << BoardPicture(board);
    EXPECT_LE(board.LastY, 0) << "the last piece froze above the board";
    EXPECT_EQ(game.score, 1430);
    EXPECT_EQ(game.landings, 23);
    EXPECT_EQ(Played("sound.wav"), game.unmatchedLandings);
}

TEST_F(ScriptedGame, ArticleGamePlaysToGameOver) {
    const uint64_t seed = 1234;
    SCOPED_TRACE("seed " + std::to_string(seed));
    ToLanguage = 3;
    FillStore({
        {"der Hund", "dog"},
        {"die Katze", "cat"},
        {"das Haus", "house"},
        {"der Baum", "tree"},
        {"die Maus", "mouse"},
        {"das Buch", "book"},
        {"laufen", "run", 2, 2},
        {"der Tisch", "table", 4},
        {"die T\xfcr", "door", 3},
    });

    const GameRecord game = Play(2, 2, seed);

    ASSERT_TRUE(game.over) << BoardPicture(board);
    EXPECT_EQ(game.score, 2760);
    EXPECT_EQ(game.landings, 76);
    EXPECT_EQ(game.rises, 19);
    // The sound for an unmatched landing never plays in this game.
    EXPECT_EQ(Played("sound.wav"), 0) << "a landed article always goes";
    EXPECT_EQ(Played("ding.wav"), game.rises + 1);
}

} // namespace
