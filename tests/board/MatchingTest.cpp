// Matches of the three games: what is marked, how long it flashes, what it scores, how the
// blocks above fall and the chain reactions that follow.
#include "BoardFixture.h"
#include "board/basBoard.h"
#include "drawing/MainWindowParts.h"
#include "drawing/basDrawBoard.h"
#include "support/BoardPicture.h"
#include "vocabulary/basCommon.h"

#include <algorithm>

namespace {

// The marks of a board as a picture: "x" marked to flash 10 steps, "o" marked to flash 3,
// "?" any other flash state.
std::string MarksPicture(const Board& board) {
    // The picture runs row by row from the top, one line per row, in the same layout as Picture,
    // so the two can be compared directly.
    std::string picture;
    for (int r = 1; r <= kRows; ++r) {
        for (int c = 1; c <= kColumns; ++c) {
            const Cell& cell = board.Cells(c, r);
            char mark = '.';
            // Per the wait cases, 10 is the flash length of a match and 3 the flash length of a
            // wrong article that goes alone.
            if (cell.Marked && cell.FlashCount == 10) {
                mark = 'x';
            } else if (cell.Marked && cell.FlashCount == 3) {
                mark = 'o';
            } else if (cell.Marked || cell.FlashCount != 0) {
                mark = '?';
            }
            picture += mark;
        }
        picture += '\n';
    }
    return picture;
}

// A noun of the learnt list (Lang 1) in colour 4, with its article stored separately, the same
// shape as the cells AddBottomRow produces.
Cell Noun(int16_t wordIndex, const std::string& text, const std::string& article) {
    Cell cell;
    cell.WordIndex = wordIndex;
    cell.Lang = 1;
    cell.Colour = 4;
    cell.Text = text;
    cell.Article = article;
    return cell;
}

// A landed article block: its colour is the group ArticleGroup gives for its article, and the
// article is both its text and its article.
Cell ArticleBlock(const std::string& article) {
    Cell cell;
    cell.Colour = ArticleGroup(article);
    cell.Text = article;
    cell.Article = article;
    return cell;
}

// "A" a noun taking "der", "B" one taking "die", "C" one taking "Der"; "1" a landed "der".
const std::map<char, Cell>& ArticleLegend() {
    // Built once on first use and shared by every case that uses the legend.
    static const std::map<char, Cell> legend = {
        {'A', Noun(1, "Hund", "der")},
        {'B', Noun(2, "Katze", "die")},
        {'C', Noun(3, "Baum", "Der")},
        {'1', ArticleBlock("der")},
    };
    return legend;
}

class Matching : public BoardTest {
protected:
    // Runs CheckBoard with the flash steps run at once, keeping the marks that each level of
    // the chain shows when its animation starts.
    bool Check() {
        // levelStarted is captured by reference. The first DoEvents of a level records the marks
        // before any flash step runs, and AnimationDone clears the flag so the next level is
        // recorded too. A level that matches nothing still records its empty marks.
        levels.clear();
        bool levelStarted = false;
        services.pump.onDoEvents = [&] {
            if (!levelStarted) {
                levels.push_back(MarksPicture(board));
                levelStarted = true;
            }
            if (flashTimer.Ticking()) {
                FlashCells(board, surface);
            }
            if (AnimationDone) {
                levelStarted = false;
            }
        };
        return CheckBoard(board, surface);
    }

    std::vector<std::string> levels;
};

struct MatchCase {
    const char* name;
    int16_t gameType;
    std::vector<std::string> rows;
    // An empty inner list becomes Picture({}), which stands for a chain level that marked nothing.
    std::vector<std::vector<std::string>> marks; // bottom rows of each level's marks
    int32_t score;
    bool result;
    std::vector<std::string> after;
    int16_t lastX = 0; // the landed cell of the article game
    int16_t lastY = 0;
    int32_t difficulty = 2;
};

const std::vector<MatchCase>& MatchCases() {
    // On difficulty 2 each removed block scores 10: three blocks give 30, and the crossing lines
    // give 50 because the shared block is counted once. Difficulty 4 doubles the score, so the
    // chain's 40 becomes 80 and the article's 20 becomes 40.
    static const std::vector<MatchCase> cases = {
        // The word game: entries by letter, the learnt word upper case, its translation lower.
        {"word beside its translation in columns 6 and 7, with its entry elsewhere",
         1,
         {"A......", "B......", "C....Aa"},
         {{"x......", ".......", ".....xx"}},
         30,
         true,
         {"B......", "C......"}},
        {"word on top of its translation in rows 15 and 16",
         1,
         {"......A", "......a"},
         {{"......x", "......x"}},
         20,
         true,
         {}},
        {"the same word twice in one language", 1, {"DD....."}, {{"xx....."}}, 20, true, {}},
        {"word and translation touching at a corner only",
         1,
         {"E......", "Fe....."},
         {{}},
         0,
         false,
         {"E......", "Fe....."}},
        {"chain: the fall brings a word beside its translation",
         1,
         {"G......", "H......", "hg....."},
         {{"x......", "x......"}, {"xx....."}},
         40,
         true,
         {}},
        {"chain ending at a level that matches nothing",
         1,
         {"I......", "J......", "jK....."},
         {{"x......", "x......"}, {}},
         20,
         true,
         {"IK....."}},
        {"chain on Difficult",
         1,
         {"G......", "H......", "hg....."},
         {{"x......", "x......"}, {"xx....."}},
         80,
         true,
         {},
         0,
         0,
         4},

        // The colour game.
        {"three across in columns 1 to 3", 3, {"1112323"}, {{"xxx...."}}, 30, true, {"...2323"}},
        {"three across in columns 5 to 7", 3, {"2323111"}, {{"....xxx"}}, 30, true, {"2323..."}},
        {"a line of five goes whole", 3, {"2111113"}, {{".xxxxx."}}, 50, true, {"2.....3"}},
        {"another colour between two of a kind", 3, {"1213121"}, {{}}, 0, false, {"1213121"}},
        {"crossing lines: the shared block scores once",
         3,
         {".1.....", "111....", "213...."},
         {{".x.....", "xxx....", ".x....."}},
         50,
         true,
         {"2.3...."}},
        {"three down in rows 14 to 16 of column 7",
         3,
         {"......1", "......1", "......1"},
         {{"......x", "......x", "......x"}},
         30,
         true,
         {}},
        {"falling diagonal into the bottom right corner",
         3,
         {"....1..", "....21.", "....321"},
         {{"....x..", ".....x.", "......x"}},
         30,
         true,
         {"....2..", "....32."}},
        {"rising diagonal from the bottom left corner",
         3,
         {"..1....", ".12....", "123...."},
         {{"..x....", ".x.....", "x......"}},
         30,
         true,
         {"..2....", ".23...."}},
        {"chain: a block falls into a line",
         3,
         {"1......", "2......", "2......", "211...."},
         {{"x......", "x......", "x......"}, {"xxx...."}},
         60,
         true,
         {}},

        // The article game: the landed article goes in every case.
        {"noun on the right", 2, {"1A....."}, {{"xx....."}}, 20, true, {}, 1, 16},
        {"noun on the left", 2, {".....A1"}, {{".....xx"}}, 20, true, {}, 7, 16},
        {"noun below", 2, {"1......", "A......"}, {{"x......", "x......"}}, 20, true, {}, 1, 15},
        {"nouns right, left and below at once",
         2,
         {"A1A....", "BAB...."},
         {{"xxx....", ".x....."}},
         40,
         true,
         {"B.B...."},
         2,
         15},
        {"a noun of another article: the article goes alone",
         2,
         {"1B....."},
         {{"o......"}},
         10,
         true,
         {".B....."},
         1,
         16},
        {"a noun whose article differs in case only",
         2,
         {"1C....."},
         {{"o......"}},
         10,
         true,
         {".C....."},
         1,
         16},
        {"column 7 of row 16 with nothing beside",
         2,
         {"......1"},
         {{"......o"}},
         10,
         true,
         {},
         7,
         16},
        {"blocks above a removed noun fall, with no chain",
         2,
         {".B.....", "1A.....", "BB....."},
         {{"xx.....", "......."}},
         20,
         true,
         {".B.....", "BB....."},
         1,
         15},
        {"noun on the right on Difficult", 2, {"1A....."}, {{"xx....."}}, 40, true, {}, 1, 16, 4},
    };
    return cases;
}

TEST_F(Matching, MarksScoresAndClearsWhatTheLandingCompleted) {
    for (const MatchCase& c : MatchCases()) {
        SCOPED_TRACE(c.name);
        NewGame(c.gameType, c.difficulty);
        // The article legend is used only for the article game; the other games use SetBoard's
        // default letters.
        SetBoard(board, c.rows, c.gameType == 2 ? ArticleLegend() : std::map<char, Cell>{});
        // Only the article game reads the landed cell; the other games leave it at 0.
        board.LastX = c.lastX;
        board.LastY = c.lastY;

        const bool result = Check();

        EXPECT_EQ(result, c.result);
        std::vector<std::string> expectedLevels;
        for (const auto& marks : c.marks) {
            expectedLevels.push_back(Picture(marks));
        }
        EXPECT_EQ(levels, expectedLevels);
        EXPECT_EQ(board.Score, c.score);
        EXPECT_EQ(BoardPicture(board), Picture(c.after));
        // Once CheckBoard returns, every mark and flash count has been cleared, whatever the
        // level.
        EXPECT_EQ(MarksPicture(board), Picture({})) << "no mark or flash is left behind";
        EXPECT_TRUE(AnimationDone);
        EXPECT_FALSE(flashTimer.Enabled());
    }
}

TEST_F(Matching, AMatchedNounFlashesInTheImageOfItsArticle) {
    NewGame(2);
    SetBoard(board, {"1A....."}, ArticleLegend());
    board.LastX = 1;
    board.LastY = 16;
    int32_t flashedImage = 0;
    // Reads the noun's Colour before each flash step and keeps the last value. The legend noun has
    // colour 4, so the 1 seen there is the image it flashes in, not its own colour.
    services.pump.onDoEvents = [&] {
        flashedImage = board.Cells(2, 16).Colour;
        FlashCells(board, surface);
    };

    CheckBoard(board, surface);

    EXPECT_EQ(flashedImage, 1);
}

struct WaitCase {
    const char* name;
    int16_t gameType;
    std::vector<std::string> rows;
    int steps; // flash steps over every level
};

TEST_F(Matching, TheWaitLastsUntilTheFlashAnimationEnds) {
    const std::vector<WaitCase> cases = {
        {"nothing matched: one step", 3, {"12....."}, 1},
        {"a match: ten steps, then one for the chain search", 3, {"3......", "111...."}, 11},
        {"a match with nothing above: ten steps and no chain search", 3, {"111...."}, 10},
        {"a wrong article: three steps", 2, {"1B....."}, 3},
    };
    for (const WaitCase& c : cases) {
        SCOPED_TRACE(c.name);
        NewGame(c.gameType);
        SetBoard(board, c.rows, c.gameType == 2 ? ArticleLegend() : std::map<char, Cell>{});
        board.LastX = 1;
        board.LastY = 16;
        FlashAtOnce();
        // Counts only the sleeps inside CheckBoard. A level that marks nothing costs one step; a
        // match costs ten, plus one more for the chain search when blocks fell.
        services.pump.waits = 0;
        services.pump.calls = 0;

        CheckBoard(board, surface);

        EXPECT_EQ(services.pump.waits, c.steps);
        EXPECT_EQ(services.pump.calls, 0) << "the wait sleeps between events, it never spins";
    }
}

TEST_F(Matching, TheWaitEndsWhenTheProgramCloses) {
    SetBoard(board, {"2......", "111...."});
    // With the pump closing, every level skips its wait, so the flash never runs and the match is
    // still removed and scored.
    services.pump.closing = true; // no flash step ever comes

    EXPECT_TRUE(CheckBoard(board, surface));

    EXPECT_EQ(services.pump.waits, 0) << "an ending program waits for no event at any level";
    EXPECT_EQ(BoardPicture(board), Picture({"2......"}));
    EXPECT_EQ(board.Score, 30);
}

TEST_F(Matching, WithoutAnEventPumpThereIsNothingToWaitFor) {
    SetBoard(board, {"111...."});
    // With no pump installed, CheckBoard returns without waiting and still clears the line.
    platform::services().pump = nullptr;

    EXPECT_TRUE(CheckBoard(board, surface));

    EXPECT_EQ(BoardPicture(board), Picture({}));
}

TEST_F(Matching, OnlyALevelThatLetBlocksFallRedrawsAndSearchesAgain) {
    // Fake button-strip and background pictures let the redraw of emptied cells show up as "copy
    // bg" operations on the recording surface.
    FakePicture strip("strip", 1200, 32);
    FakePicture background("bg", 1280, 1024);
    MainWindow().picButtons = &strip;
    MainWindow().picBG2 = &background;
    const auto backgroundCopies = [&] {
        return std::count_if(surface.ops.begin(), surface.ops.end(),
                             [](const DrawOp& op) { return op.rfind("copy bg", 0) == 0; });
    };
    FlashAtOnce();

    SetBoard(board, {"111...."});
    CheckBoard(board, surface);
    // The line has nothing above it, so nothing falls and CheckBoard itself draws no background.
    EXPECT_EQ(backgroundCopies(), 0) << "the caller redraws when nothing fell";
    EXPECT_EQ(services.pump.waits, 10);

    // The 3 at (1, 15) falls into the emptied (1, 16), so three cells end up empty and the chain
    // search adds the eleventh step.
    SetBoard(board, {"3......", "111...."});
    surface.ops.clear();
    services.pump.waits = 0;
    CheckBoard(board, surface);
    EXPECT_EQ(backgroundCopies(), 3) << "the emptied cells (2, 16), (3, 16) and (1, 15)";
    EXPECT_EQ(services.pump.waits, 11);

    MainWindow().picButtons = nullptr;
    MainWindow().picBG2 = nullptr;
}

TEST_F(Matching, TheMarkingRoutinesOfGameBoard) {
    SetBoard(GameBoard, {"1112..."});
    // Starts at column 1 of row 16 and steps right (1, 0). It marks the three 1s for a 10-step
    // flash and stops at the 2.
    MarkLine(1, 16, 1, 0);
    EXPECT_EQ(MarksPicture(GameBoard), Picture({"xxx...."}));

    NewGame(2);
    SetBoard(GameBoard, {"1AB...."}, ArticleLegend());
    GameBoard.LastX = 1;
    GameBoard.LastY = 16;
    // Only the noun next to the landed "der" that takes "der" matches. The "die" noun at column 3
    // does not, and an index outside the board returns false instead of throwing.
    EXPECT_TRUE(MatchArticle(2, 16));
    EXPECT_FALSE(MatchArticle(3, 16));
    EXPECT_FALSE(MatchArticle(0, 16)) << "outside the board";
    EXPECT_FALSE(MatchArticle(1, 17)) << "outside the board";
    // MatchArticle marks only the noun; the landed article at column 1 stays unmarked.
    EXPECT_EQ(MarksPicture(GameBoard), Picture({".x....."}));
}

struct CollapseCase {
    const char* name;
    std::vector<std::string> rows;
    bool fell;
    std::vector<std::string> after;
};

TEST_F(Matching, BlocksFallIntoTheGapsBelowThem) {
    const std::vector<CollapseCase> cases = {
        {"nothing floats", {"1......", "2.3...4"}, false, {"1......", "2.3...4"}},
        {"one block over three empty cells",
         {"..5....", ".......", ".......", "......."},
         true,
         {"..5...."}},
        {"a stack of two over a gap keeps its order",
         {"1......", "2......", ".......", "3......"},
         true,
         {"1......", "2......", "3......"}},
        {"words keep their entry and list", {"Ab.....", "......."}, true, {"Ab....."}},
    };
    for (const CollapseCase& c : cases) {
        SCOPED_TRACE(c.name);
        SetBoard(board, c.rows);

        // CollapseBoard reports whether any block moved down, and a stack moves down as a whole,
        // keeping its order.
        EXPECT_EQ(CollapseBoard(board), c.fell);

        EXPECT_EQ(BoardPicture(board), Picture(c.after));
        const std::string before = Picture(c.rows);
        const std::string now = BoardPicture(board);
        for (int col = 1; col <= kColumns; ++col) {
            for (int r = 1; r <= kRows; ++r) {
                // Each picture row is 7 cells plus a newline, so cell (col, r) is at (r - 1) * 8 +
                // col - 1. For example, (3, 16) is at 15 * 8 + 2 = 122.
                const auto at = static_cast<std::size_t>((r - 1) * (kColumns + 1) + col - 1);
                const bool changed = board.Cells(col, r).Changed;
                // When nothing fell, no cell may be marked changed. When something fell, every
                // cell whose contents differ from before must be.
                if (!c.fell) {
                    EXPECT_FALSE(changed) << col << "," << r;
                } else if (before[at] != now[at]) {
                    EXPECT_TRUE(changed) << col << "," << r;
                }
            }
        }
    }
}

} // namespace
