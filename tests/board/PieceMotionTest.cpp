// Falling, moving, rotating, freezing and the drop bonus of the falling piece.
#include "BoardFixture.h"
#include "board/basBoard.h"
#include "drawing/MainWindowParts.h"
#include "support/BoardPicture.h"

#include <stdexcept>

namespace {

// Rows `top` followed by `count` copies of `row`.
std::vector<std::string> Stack(std::vector<std::string> top, std::size_t count,
                               const std::string& row) {
    // Stack({"a"}, 2, "b") gives {"a", "b", "b"}.
    top.insert(top.end(), count, row);
    return top;
}

class PieceMotion : public BoardTest {
protected:
    PieceMotion() {
        // Drawing reads these pictures through the main window. The destructor clears the pointers
        // because the pictures are members and are destroyed together with the fixture.
        MainWindow().picButtons = &strip_;
        MainWindow().picBG2 = &background_;
        for (int j = 1; j <= 3; ++j) {
            // Distinct colours let a board picture show which block landed in which row. For
            // example, "...3..." is the bottom block.
            board.Piece.Blocks(j).Colour = j; // colours 1, 2, 3 from the top
        }
    }
    ~PieceMotion() override {
        MainWindow().picButtons = nullptr;
        MainWindow().picBG2 = nullptr;
    }

    void PlacePiece(int16_t x, int16_t y) {
        board.Piece.X = x;
        board.Piece.Y = y;
    }

private:
    // The strip is 1200 by 32. Drawing one block copies a 100 by 32 piece of it onto the surface.
    FakePicture strip_{"strip", 1200, 32};
    FakePicture background_{"bg", 1280, 1024};
};

// A surface whose drawing fails as a lost device would.
class FailingSurface : public RecordingSurface {
public:
    void CopyRect(const platform::Picture&, int32_t, int32_t, int32_t, int32_t, int32_t,
                  int32_t) override {
        // Every block copy throws. Each routine must catch the error itself and report it under
        // its own name.
        throw std::runtime_error("Device lost");
    }
};

struct FallCase {
    const char* name;
    std::vector<std::string> rows;
    int16_t y;
    bool fell;
    std::vector<std::string> after;
    bool gameOver;
};

TEST_F(PieceMotion, FallsOrFreezesWhereItStands) {
    const std::vector<FallCase> cases = {
        {"free", {}, 5, true, {}, false},
        {"new piece over an occupied top cell", Stack({}, 16, "...5..."), -2, false,
         Stack({}, 16, "...5..."), true},
        {"partly above the board: only the bottom block lands", Stack({}, 15, "...4..."), -1, false,
         Stack({"...3..."}, 15, "...4..."), true},
        {"top block in row 1: all land", Stack({}, 13, "...4..."), 1, false,
         Stack({"...1...", "...2...", "...3..."}, 13, "...4..."), false},
        {"on the floor", {}, 14, false, {"...1...", "...2...", "...3..."}, false},
    };
    for (const FallCase& c : cases) {
        SCOPED_TRACE(c.name);
        NewGame(3);
        SetBoard(board, c.rows);
        PlacePiece(4, c.y);
        // Clearing the record means only the drawing done by FallPiece is counted.
        surface.ops.clear();

        const bool fell = FallPiece(board, surface);

        EXPECT_EQ(fell, c.fell);
        EXPECT_EQ(BoardPicture(board), Picture(c.after));
        EXPECT_EQ(board.GameOver, c.gameOver);
        if (fell) {
            EXPECT_EQ(board.Piece.Y, c.y + 1);
            EXPECT_EQ(board.PieceCount, 0);
            EXPECT_FALSE(surface.ops.empty()) << "the piece is drawn at its new place";
        } else {
            EXPECT_EQ(board.Piece.Y, c.y) << "a frozen piece stays where it is";
            // LastX and LastY keep the position where the piece froze, even when it froze above
            // the board.
            EXPECT_EQ(board.LastX, 4);
            EXPECT_EQ(board.LastY, c.y);
            // The piece count rises only when a piece freezes, not when it falls.
            EXPECT_EQ(board.PieceCount, 1);
            EXPECT_TRUE(surface.ops.empty()) << "freezing draws nothing";
        }
        EXPECT_TRUE(services.messages.shown.empty());
    }
}

TEST_F(PieceMotion, FreezingMarksLandedCellsChangedAndKeepsTheirFlashState) {
    // A flash state on the target cell must survive the freeze.
    board.Cells(4, 16).FlashCount = 2;
    board.Cells(4, 16).Marked = true;
    board.Piece.Blocks(3).Text = "Hund";
    board.Piece.Blocks(3).Article = "der";
    PlacePiece(4, 14);

    // The piece's rows are 14 to 16, and its bottom block, block 3, lands on cell (4, 16).
    FreezePiece(board);

    const Cell& cell = board.Cells(4, 16);
    EXPECT_TRUE(cell.Changed);
    EXPECT_EQ(cell.Text, "Hund");
    EXPECT_EQ(cell.Article, "der");
    EXPECT_EQ(cell.FlashCount, 2);
    EXPECT_TRUE(cell.Marked);
    // Row 13 is above the piece. Only cells that took a block are marked changed.
    EXPECT_FALSE(board.Cells(4, 13).Changed);
}

struct MoveCase {
    const char* name;
    std::vector<std::string> rows;
    int16_t x;
    int16_t y;
    int16_t step;
    bool moved;
};

TEST_F(PieceMotion, MovesOneColumnWhenTheWayIsFree) {
    const std::vector<MoveCase> cases = {
        {"left edge", {}, 1, 5, -1, false},
        {"right edge", {}, 7, 5, 1, false},
        {"free to the right", {}, 4, 5, 1, true},
        {"free to the left", {}, 4, 5, -1, true},
        {"bottom block meets a block", {"..1...."}, 4, 14, -1, false},
        {"top block meets a block", Stack({"..1...."}, 4, "......."), 4, 12, -1, false},
        // Column 3 is filled up to row 2; of a piece in rows -1 to 1 only the bottom block
        // is on the board, and its neighbour (3, 1) is empty.
        {"blocks above the board pass over anything", Stack({}, 15, "..1...."), 4, -1, -1, true},
        {"a block on the board meets the top of a full column", Stack({}, 16, "..1...."), 4, -1, -1,
         false},
    };
    for (const MoveCase& c : cases) {
        SCOPED_TRACE(c.name);
        NewGame(3);
        SetBoard(board, c.rows);
        PlacePiece(c.x, c.y);
        surface.ops.clear();

        EXPECT_EQ(MovePiece(board, c.step, surface), c.moved);

        EXPECT_EQ(board.Piece.X, c.moved ? c.x + c.step : c.x);
        EXPECT_EQ(board.Piece.Y, c.y);
        EXPECT_EQ(surface.ops.empty(), !c.moved) << "drawn only when it moved";
        // A move only ever changes X and redraws; the board cells stay as they were.
        EXPECT_EQ(BoardPicture(board), Picture(c.rows)) << "the board is never changed";
    }
}

TEST_F(PieceMotion, RotationMovesEveryBlockDownAndTheBottomOneToTheTop) {
    NewGame(1);
    const std::vector<std::string> words = {"one", "two", "three"};
    for (int j = 1; j <= 3; ++j) {
        Cell& block = board.Piece.Blocks(j);
        block.WordIndex = static_cast<int16_t>(j);
        block.Lang = static_cast<int16_t>(j % 2 + 1);
        block.Colour = j;
        block.Text = words[static_cast<std::size_t>(j - 1)];
        block.Article = "a" + std::to_string(j);
    }
    PlacePiece(4, 5);
    const auto order = [&] {
        std::string texts;
        for (int j = 1; j <= 3; ++j) {
            const Cell& block = board.Piece.Blocks(j);
            texts += block.Text + "/" + std::to_string(block.WordIndex) +
                     std::to_string(block.Lang) + std::to_string(block.Colour) + " ";
        }
        return texts;
    };

    RotatePiece(board, surface);
    // After one turn, block 1 holds what block 3 had, and each other block holds what the block
    // above it had. "three/323" reads as entry 3, language 3 % 2 + 1 = 2, and image 3.
    EXPECT_EQ(order(), "three/323 one/121 two/212 ");
    EXPECT_EQ(board.Piece.Blocks(1).Article, "a1") << "the article stays with its place";
    RotatePiece(board, surface);
    RotatePiece(board, surface);
    // Three turns bring a three-block piece back to its starting order.
    EXPECT_EQ(order(), "one/121 two/212 three/323 ");
    EXPECT_EQ(board.Piece.X, 4);
    EXPECT_EQ(board.Piece.Y, 5);
}

TEST_F(PieceMotion, RotatingASingleBlockOnlyDrawsItAgain) {
    NewGame(2);
    board.Piece.Blocks(1).Article = "der";
    board.Piece.Blocks(1).Colour = 1;
    PlacePiece(4, 3);
    surface.ops.clear();

    // Type 2 has one block, so a turn changes nothing and only redraws that block.
    RotatePiece(board, surface);

    EXPECT_EQ(board.Piece.Blocks(1).Article, "der");
    EXPECT_EQ(board.Piece.Blocks(1).Colour, 1);
    EXPECT_EQ(surface.ops,
              (std::vector<DrawOp>{"copy strip 0,0 100x32 -> 300,64", "print 339.5,73.5 der"}));
}

struct DropCase {
    const char* name;
    std::vector<std::string> rows;
    int16_t y; // the bottom block is in row y + 2
    int32_t bonus;
};

TEST_F(PieceMotion, DropBonusCountsTheRowsTheBlockWillFall) {
    // Each empty row between the bottom block and the stack scores 10, and row 16 never counts.
    // The smallest bonus is 10. Rows 4 to 9 give 60, rows 4 to 15 give 120, and no free row still
    // gives 10.
    const std::vector<DropCase> cases = {
        {"bottom in row 3, next block in row 10", Stack({}, 7, "...1..."), 1, 60},
        {"bottom in row 3 over an empty column: the floor row does not count", {}, 1, 120},
        {"a block right under the piece", Stack({}, 13, "...1..."), 1, 10},
        {"bottom in row 14 over an empty column", {}, 12, 10},
        {"bottom in row 15 over an empty column", {}, 13, 10},
    };
    for (const DropCase& c : cases) {
        SCOPED_TRACE(c.name);
        NewGame(3);
        SetBoard(board, c.rows);
        PlacePiece(4, c.y);
        board.Dropping = false; // as a new piece has it
        board.Score = 1000;

        DropPiece(board);
        EXPECT_EQ(board.Score, 1000 + c.bonus);
        EXPECT_TRUE(board.Dropping);

        // Dropping is now set, so a second drop adds nothing. The drop itself never moves the
        // piece.
        DropPiece(board);
        EXPECT_EQ(board.Score, 1000 + c.bonus) << "a piece earns the bonus once";
        EXPECT_EQ(board.Piece.Y, c.y) << "the drop itself does not move the piece";
    }
}

struct FailureCase {
    const char* name;
    std::function<void(Board&, platform::Surface&)> run;
    // A reported message is the error text followed by the name of the routine, in brackets.
    std::string message;
};

TEST_F(PieceMotion, FailuresAreReportedByTheRoutineThatMetThem) {
    FailingSurface failing;
    const std::vector<FailureCase> cases = {
        {"fall, drawing fails",
         [](Board& b, platform::Surface& s) { EXPECT_FALSE(FallPiece(b, s)); },
         "Device lost (FallPiece)"},
        {"move, drawing fails",
         [](Board& b, platform::Surface& s) { EXPECT_FALSE(MovePiece(b, 1, s)); },
         "Device lost (MovePiece)"},
        {"rotate, drawing fails", [](Board& b, platform::Surface& s) { RotatePiece(b, s); },
         "Device lost (RotatePiece)"},
        {"fall outside the board",
         [](Board& b, platform::Surface& s) {
             // Column 0 is outside the board, so FallPiece's look at the cells below fails.
             b.Piece.X = 0;
             EXPECT_FALSE(FallPiece(b, s));
         },
         "Subscript out of range (FallPiece)"},
        // The piece stands on the floor, so the fall looks at no cell and freezing fails.
        {"freeze outside the board, reported once",
         [](Board& b, platform::Surface& s) {
             b.Piece.X = 9;
             b.Piece.Y = 14;
             // FreezePiece reports this failure, and FallPiece adds no second message for it.
             EXPECT_FALSE(FallPiece(b, s));
         },
         "Subscript out of range (FreezePiece)"},
    };
    for (const FailureCase& c : cases) {
        SCOPED_TRACE(c.name);
        NewGame(3);
        PlacePiece(4, 5);
        // Clearing the messages means each case is checked against its own report only.
        services.messages.shown.clear();

        c.run(board, failing);

        EXPECT_EQ(services.messages.shown, std::vector<std::string>{c.message});
    }
}

TEST_F(PieceMotion, WhatChangedBeforeAFailureStaysChanged) {
    FailingSurface failing;
    PlacePiece(4, 5);
    EXPECT_FALSE(FallPiece(board, failing));
    // FallPiece moved the piece to row 6 before drawing failed, and the move is not undone.
    EXPECT_EQ(board.Piece.Y, 6);
    EXPECT_FALSE(MovePiece(board, 1, failing));
    // The same holds for a move: X is already 5 when the drawing throws.
    EXPECT_EQ(board.Piece.X, 5);
}

} // namespace
