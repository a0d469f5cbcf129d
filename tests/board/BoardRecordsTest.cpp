// Board reset and the two cell routines.
#include "board/basBoard.h"
#include "platform/RuntimeError.h"
#include "support/BoardPicture.h"

#include <gtest/gtest.h>

namespace {

// Gives every field a value that differs from a fresh Board, and adds marks and flash counts on
// row 16. This lets the test separate what InitBoard resets from what it leaves alone.
Board DirtyBoard() {
    Board board;
    SetBoard(board, {"1A.b...", "2345123"});
    board.GameType = 1;
    board.Difficulty = 4;
    board.CellWidth = 100;
    board.CellHeight = 32;
    board.BoardLeft = 7;
    board.Score = 990;
    board.GameOver = false;
    board.PieceCount = 12;
    board.Dropping = true;
    board.LastX = 3;
    board.LastY = 9;
    board.Piece.X = 6;
    board.Piece.Y = 11;
    board.Piece.Blocks(2).Text = "kept";
    // Marks and flash counts go on the whole bottom row, so cells (1, 16) to (7, 16) all carry
    // them into the reset.
    for (int c = 1; c <= kColumns; ++c) {
        board.Cells(c, 16).Changed = true;
        board.Cells(c, 16).Marked = true;
        board.Cells(c, 16).FlashCount = 4;
    }
    return board;
}

TEST(InitBoard, EmptiesEveryCellAndResetsTheGameButNothingElse) {
    Board board = DirtyBoard();
    InitBoard(board);

    // Picture({}) is the picture of an empty board, so every cell must be empty after the reset.
    EXPECT_EQ(BoardPicture(board), Picture({}));
    for (int c = 1; c <= kColumns; ++c) {
        for (int r = 1; r <= kRows; ++r) {
            const Cell& cell = board.Cells(c, r);
            EXPECT_FALSE(cell.Changed);
            EXPECT_FALSE(cell.Marked);
            EXPECT_EQ(cell.Colour, 0);
            EXPECT_EQ(cell.WordIndex, 0);
            EXPECT_EQ(cell.Lang, 0);
            EXPECT_EQ(cell.Text, "");
            EXPECT_EQ(cell.Article, "");
        }
    }
    EXPECT_EQ(board.Score, 0);
    // A reset board counts as over; NewGame in the fixture sets GameOver to false afterwards to
    // start play.
    EXPECT_TRUE(board.GameOver);
    EXPECT_EQ(board.PieceCount, 0);
    // The new piece starts at column 4, two rows above the top of the board.
    EXPECT_EQ(board.Piece.X, 4);
    EXPECT_EQ(board.Piece.Y, -2);

    // Left alone: settings, geometry, the drop flag, the last landing, the piece's blocks
    // and the flash counts.
    EXPECT_EQ(board.GameType, 1);
    EXPECT_EQ(board.Difficulty, 4);
    EXPECT_EQ(board.CellWidth, 100);
    EXPECT_EQ(board.CellHeight, 32);
    EXPECT_EQ(board.BoardLeft, 7);
    EXPECT_TRUE(board.Dropping);
    EXPECT_EQ(board.LastX, 3);
    EXPECT_EQ(board.LastY, 9);
    EXPECT_EQ(board.Piece.Blocks(2).Text, "kept");
    EXPECT_EQ(board.Cells(5, 16).FlashCount, 4);
}

TEST(InitBoard, SetsPieceSizeByGameTypeOnlyWhenReset) {
    // Pairs of game type and the PieceSize the reset should set. Types 1 and 3 get pieces of
    // three; type 2 and the other values 0 and 7 get pieces of one.
    const std::vector<std::pair<int16_t, int16_t>> cases = {{1, 3}, {2, 1}, {3, 3}, {0, 1}, {7, 1}};
    for (const auto& [gameType, size] : cases) {
        Board board;
        board.GameType = gameType;
        InitBoard(board);
        EXPECT_EQ(PieceSize, size) << "game type " << gameType;
    }
    Board board;
    board.GameType = 1;
    InitBoard(board);
    board.GameType = 2;
    // PieceSize is set only by InitBoard, so changing GameType after the reset leaves it at the
    // size for type 1.
    EXPECT_EQ(PieceSize, 3) << "a change of game type waits for the next reset";
}

TEST(ClearCell, EmptiesButKeepsFlashAndMark) {
    Board board;
    SetBoard(board, {"...C..."});
    Cell& cell = board.Cells(4, 16);
    cell.Text = "word";
    cell.Article = "der";
    cell.FlashCount = 7;
    cell.Marked = true;

    // ClearCell removes the contents and sets Changed so the cell is drawn again. It leaves
    // FlashCount and Marked untouched.
    ClearCell(board, 4, 16);

    EXPECT_TRUE(cell.IsEmpty);
    EXPECT_EQ(cell.Colour, 0);
    EXPECT_EQ(cell.WordIndex, 0);
    EXPECT_EQ(cell.Lang, 0);
    EXPECT_EQ(cell.Text, "");
    EXPECT_EQ(cell.Article, "");
    EXPECT_TRUE(cell.Changed);
    EXPECT_EQ(cell.FlashCount, 7);
    EXPECT_TRUE(cell.Marked);
}

TEST(CopyCell, CopiesContentsAndMarksTargetChanged) {
    Cell source;
    source.IsEmpty = false;
    source.WordIndex = 12;
    source.Colour = 4;
    source.Lang = 1;
    source.Text = "Hund";
    source.Article = "der";
    source.FlashCount = 3;
    Cell target;
    target.FlashCount = 9;
    target.Marked = true;

    // CopyCell copies the contents but not the flash state: the target keeps its own FlashCount of
    // 9 and its mark, and the source's Changed stays false.
    CopyCell(target, source);
    EXPECT_FALSE(target.IsEmpty);
    EXPECT_EQ(target.WordIndex, 12);
    EXPECT_EQ(target.Colour, 4);
    EXPECT_EQ(target.Lang, 1);
    EXPECT_EQ(target.Text, "Hund");
    EXPECT_EQ(target.Article, "der");
    EXPECT_TRUE(target.Changed);
    EXPECT_EQ(target.FlashCount, 9);
    EXPECT_TRUE(target.Marked);
    EXPECT_FALSE(source.Changed);

    // Copying a default cell empties the target, and the target is still marked as changed.
    CopyCell(target, Cell{});
    EXPECT_TRUE(target.IsEmpty);
    EXPECT_EQ(target.Text, "");
    EXPECT_EQ(target.WordIndex, 0);
    EXPECT_TRUE(target.Changed);
}

// Valid indexes are columns 1 to 7, rows 1 to 16 and piece blocks up to 3. Any index outside these
// throws RuntimeError.
TEST(CellGrid, AnIndexOutsideTheBoardIsARuntimeFailure) {
    Board board;
    EXPECT_THROW(board.Cells(0, 1), RuntimeError);
    EXPECT_THROW(board.Cells(8, 1), RuntimeError);
    EXPECT_THROW(board.Cells(1, 17), RuntimeError);
    EXPECT_THROW(board.Piece.Blocks(4), RuntimeError);
    EXPECT_NO_THROW(board.Cells(7, 16));
}

} // namespace
