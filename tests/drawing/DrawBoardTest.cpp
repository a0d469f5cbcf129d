// Cells, texts, the falling piece and the changed-cell redraw on the board surface.
#include "board/basBoard.h"
#include "drawing/DrawingFixture.h"
#include "drawing/basDrawBoard.h"
#include "vocabulary/basCommon.h"

#include <algorithm>
#include <map>

namespace {
using Ops = std::vector<DrawOp>;

// What each cell of the surface shows at the end: the last copy made to its corner.
std::map<std::string, std::string> EndResult(const Ops& ops) {
    // Keyed by the destination corner, such as "210,0". "print" operations are skipped, so only
    // images count.
    std::map<std::string, std::string> shown;
    for (const DrawOp& op : ops) {
        const auto arrow = op.find(" -> ");
        if (op.rfind("copy ", 0) == 0 && arrow != std::string::npos) {
            // The source picture's name is the word after "copy ", up to the next space. A later
            // copy to the same corner overwrites an earlier one.
            shown[op.substr(arrow + 4)] = op.substr(5, op.find(' ', 5) - 5);
        }
    }
    return shown;
}
} // namespace

// Cell (1, 1) sits at x 210, y 0. Its background comes from 210 + 290, 0 + 219 = 500, 219, and
// colour 2 comes from strip x (2 - 1) * 80 = 80. The text is centred in the 40 by 32 cell: 230 -
// 30 / 2 = 215 and 16 - 13 / 2 = 9.5.
TEST_F(DrawingTest, CellOneOneLiesAtBoardLeftWithItsBackdropShiftedAndItsTextCentred) {
    board.GameType = 1;
    SetWord(1, 1, "hus"); // 3 characters of 10 pixels: 30 wide, 13 high
    PutBlock(1, 1, 2, 1, 1);

    DrawEmptyCell(board, 1, 1, surface);
    DrawCell(board, 1, 1, 2, "", surface);

    EXPECT_EQ(surface.ops, (Ops{"copy bg 500,219 40x32 -> 210,0", "copy strip 80,0 40x32 -> 210,0",
                                "print 215,9.5 hus"}));
    EXPECT_EQ(surface.foreColor, 0U);
}

// Cell (7, 16) is the bottom right one: x (7 - 1) * 40 + 210 = 450 and y 15 * 32 = 480. Image 6
// lies at strip x 400 and image 1 at 0.
TEST_F(DrawingTest, TheLastCellAndTheFlashImage) {
    DrawEmptyCell(board, 7, 16, surface);
    DrawCell(board, 7, 16, 6, "", surface);
    DrawCell(board, 2, 3, 1, "", surface);

    EXPECT_EQ(surface.ops,
              (Ops{"copy bg 740,699 40x32 -> 450,480", "copy strip 400,0 40x32 -> 450,480",
                   "copy strip 0,0 40x32 -> 250,64"}));
}

// A column or row below 1 makes both the empty-cell drawing and the block drawing produce no
// operation at all.
TEST_F(DrawingTest, CellsAboveOrLeftOfTheBoardAreNeverDrawn) {
    board.GameType = 1;
    for (const auto& [column, row] : {std::pair{0, 1}, {1, 0}, {-1, -2}, {3, -1}}) {
        DrawEmptyCell(board, static_cast<int16_t>(column), static_cast<int16_t>(row), surface);
        DrawCell(board, static_cast<int16_t>(column), static_cast<int16_t>(row), 3, "word",
                 surface);
    }
    EXPECT_TRUE(surface.ops.empty());
}

// GameType 3, set by the fixture, draws only the image.
TEST_F(DrawingTest, ColourGameShowsNoTextEvenWhenGivenOne) {
    DrawCell(board, 2, 2, 4, "word", surface);
    EXPECT_EQ(surface.ops, (Ops{Block(2, 2, 4)}));
}

TEST_F(DrawingTest, WordGameDrawsAGivenTextAndFallsBackToTheCellsOwnWord) {
    board.GameType = 1;
    SetWord(2, 2, "dog");
    SetWord(2, 1, "Hund");
    PutBlock(3, 4, 3, 2, 2);

    DrawCell(board, 3, 4, 3, "", surface);     // the cell's own word, list 2
    DrawCell(board, 3, 4, 6, "Hund", surface); // a given text wins
    DrawCell(board, 5, 5, 1, "", surface);     // an empty cell has no word: empty text

    // Cell (3, 4) has centre 310, 112, so "dog" starts at 310 - 15 = 295 and "Hund" at 290. The
    // empty text at (5, 5) still gets a print, with width 0, at its centre x 390.
    EXPECT_EQ(surface.ops, (Ops{Block(3, 4, 3), "print 295,105.5 dog", Block(3, 4, 6),
                                "print 290,105.5 Hund", Block(5, 5, 1), "print 390,137.5 "}));
}

TEST_F(DrawingTest, ArticleGameCellShowsItsTextAndAnEmptyTextShowsNothing) {
    board.GameType = 2;
    PieceSize = 1;
    PutBlock(1, 16, 2, 5, 1, "Haus");
    PutBlock(2, 16, 2, 6, 1, "");

    // Under the article game the cell's stored Text is printed. The second block's empty Text
    // still yields a print at the centre x 270, with nothing after it.
    DrawBoard(board, surface, true);

    const Ops& ops = surface.ops;
    EXPECT_NE(std::find(ops.begin(), ops.end(), "print 210,489.5 Haus"), ops.end());
    EXPECT_NE(std::find(ops.begin(), ops.end(), "print 270,489.5 "), ops.end());
}

TEST_F(DrawingTest, FallingArticleShowsItsArticleOnAFullRedrawAndWhenItMoves) {
    board.GameType = 2;
    PieceSize = 1;
    SetPiece(4, 6, {1});
    board.Piece.Blocks(1).Article = "der";
    board.Piece.Blocks(1).Text = "not shown";

    // A full redraw ends with the piece: its block, then its article. The block's Text "not shown"
    // is ignored for the falling block.
    DrawBoard(board, surface, true);
    ASSERT_GE(surface.ops.size(), 2U);
    EXPECT_EQ(surface.ops[surface.ops.size() - 2], Block(4, 6, 1));
    EXPECT_EQ(surface.ops.back(), "print 335,169.5 der");

    surface.ops.clear();
    board.Piece.Y = 7;
    // Moving down by one clears the old cell (4, 6) before drawing at (4, 7), whose text sits at
    // 208 - 6.5 = 201.5.
    DrawPiece(board, 0, 1, surface);
    EXPECT_EQ(surface.ops, (Ops{Empty(4, 6), Block(4, 7, 1), "print 335,201.5 der"}));
}

TEST_F(DrawingTest, FallingWordsShowTheirOwnWordsFromEitherList) {
    board.GameType = 1;
    SetWord(1, 1, "Katze");
    SetWord(1, 2, "cat");
    SetWord(2, 1, "Baum");
    SetPiece(2, 1, {3, 3, 4});
    board.Piece.Blocks(1).WordIndex = 1;
    board.Piece.Blocks(1).Lang = 1;
    board.Piece.Blocks(2).WordIndex = 1;
    board.Piece.Blocks(2).Lang = 2;
    board.Piece.Blocks(3).WordIndex = 2;
    board.Piece.Blocks(3).Lang = 1;

    // Each block takes the word of its own WordIndex and Lang. "Katze" is 50 wide, so it starts at
    // 270 - 25 = 245.
    DrawPiece(board, 0, 0, surface);

    EXPECT_EQ(surface.ops, (Ops{Block(2, 1, 3), "print 245,9.5 Katze", Block(2, 2, 3),
                                "print 255,41.5 cat", Block(2, 3, 4), "print 250,73.5 Baum"}));
}

TEST_F(DrawingTest, PieceEnteringTheBoardDrawsOnlyItsBlocksOnTheBoard) {
    SetPiece(4, -1, {1, 2, 3});
    // Rows -1 and 0 of the piece are off the board, so only its third block, colour 3, reaches row
    // 1.
    DrawBoard(board, surface, false);
    EXPECT_EQ(surface.ops, (Ops{Block(4, 1, 3)}));

    // The fall to Y = 0: background at row 1, then the two lower blocks.
    surface.ops.clear();
    board.Piece.Y = 0;
    DrawPiece(board, 0, 1, surface);
    EXPECT_EQ(surface.ops, (Ops{Empty(4, 1), Block(4, 1, 2), Block(4, 2, 3)}));
}

TEST_F(DrawingTest, FallByOneRowLeavesBackgroundOnlyAtTheOldTopCell) {
    SetPiece(5, 9, {1, 2, 3});
    // The piece came from Y = 8, so all three old cells, rows 8 to 10, are cleared first and the
    // new blocks are drawn over them.
    DrawPiece(board, 0, 1, surface);

    EXPECT_EQ(surface.ops, (Ops{Empty(5, 8), Empty(5, 9), Empty(5, 10), Block(5, 9, 1),
                                Block(5, 10, 2), Block(5, 11, 3)}));
    // Row 8 lies at y 7 * 32 = 224 and keeps the background. Rows 9 and 10 are cleared and then
    // redrawn, so they end as strip images.
    const auto shown = EndResult(surface.ops);
    EXPECT_EQ(shown.at("370,224"), "bg");
    EXPECT_EQ(shown.at("370,256"), "strip");
    EXPECT_EQ(shown.at("370,288"), "strip");
    EXPECT_EQ(shown.at("370,320"), "strip");
}

TEST_F(DrawingTest, MoveLeftOfAPieceAtRowsZeroToTwoClearsTheTwoOldCellsOnTheBoard) {
    SetPiece(3, 0, {1, 2, 3}); // moved from column 4
    // The old cells at column 4 are rows 0 to 2. Row 0 is off the board, which leaves two clears
    // and two blocks.
    DrawPiece(board, -1, 0, surface);
    EXPECT_EQ(surface.ops, (Ops{Empty(4, 1), Empty(4, 2), Block(3, 1, 2), Block(3, 2, 3)}));

    surface.ops.clear();
    SetPiece(7, 10, {1, 2, 3}); // moved right from column 6
    DrawPiece(board, 1, 0, surface);
    EXPECT_EQ(surface.ops, (Ops{Empty(6, 10), Empty(6, 11), Empty(6, 12), Block(7, 10, 1),
                                Block(7, 11, 2), Block(7, 12, 3)}));
}

TEST_F(DrawingTest, RotationErasesNothingAndRedrawsTheBlocksWithTheirNewContents) {
    SetPiece(2, 5, {3, 1, 2}); // rotated from 1, 2, 3
    board.Cells(2, 5).Changed = true;
    // With no move (0, 0) nothing is cleared, and the blocks are redrawn in place with their new
    // colours.
    DrawPiece(board, 0, 0, surface);

    EXPECT_EQ(surface.ops, (Ops{Block(2, 5, 3), Block(2, 6, 1), Block(2, 7, 2)}));
    EXPECT_TRUE(board.Cells(2, 5).Changed); // only DrawBoard clears the flags
}

TEST_F(DrawingTest, RedrawOfChangedCellsDrawsExactlyThoseColumnByColumnThenThePiece) {
    PutBlock(2, 1, 4);
    PutBlock(1, 16, 5);
    board.Cells(2, 1).Changed = true;
    board.Cells(1, 16).Changed = true;
    board.Cells(1, 9).Changed = true; // an emptied cell
    PutBlock(6, 6, 1);                // unchanged: not drawn
    SetPiece(7, 3, {1, 1, 2});

    DrawBoard(board, surface, false);

    // Changed cells are drawn column by column, top to bottom within a column: (1, 9) before (1,
    // 16) before (2, 1), and the emptied cell is drawn as background. The piece follows, though
    // its cells carry no flag.
    EXPECT_EQ(surface.ops, (Ops{Empty(1, 9), Block(1, 16, 5), Block(2, 1, 4), Block(7, 3, 1),
                                Block(7, 4, 1), Block(7, 5, 2)}));
    for (int c = 1; c <= kColumns; ++c) {
        for (int r = 1; r <= kRows; ++r) {
            EXPECT_FALSE(board.Cells(c, r).Changed) << c << "," << r;
        }
    }
}

TEST_F(DrawingTest, RedrawWithoutChangesDrawsOnlyThePiece) {
    PutBlock(3, 16, 2);
    SetPiece(4, 2, {1, 2, 3});
    // The block at (3, 16) has no Changed flag, so only the piece is drawn.
    DrawBoard(board, surface, false);
    EXPECT_EQ(surface.ops, (Ops{Block(4, 2, 1), Block(4, 3, 2), Block(4, 4, 3)}));
}

TEST_F(DrawingTest, FullRedrawPaintsAll112CellsAndClearsEveryFlag) {
    PutBlock(3, 16, 2);
    for (int c = 1; c <= kColumns; ++c) {
        board.Cells(c, 5).Changed = true;
    }
    SetPiece(4, -2, {1, 2, 3}); // wholly above the board: not drawn

    DrawBoard(board, surface, true);

    // A full redraw draws each of the 7 by 16 cells exactly once, flagged or not, and adds nothing
    // for a piece above the board.
    ASSERT_EQ(surface.ops.size(), 112U);
    EXPECT_EQ(surface.ops.front(), Empty(1, 1));
    EXPECT_EQ(surface.ops[1], Empty(1, 2)); // down the column first
    // Columns 1 and 2 fill the first 32 operations, so row 16 of column 3 is at 32 + 15 = 47.
    EXPECT_EQ(surface.ops[2 * kRows + 15], Block(3, 16, 2));
    EXPECT_EQ(surface.ops.back(), Empty(7, 16));
    for (int c = 1; c <= kColumns; ++c) {
        for (int r = 1; r <= kRows; ++r) {
            EXPECT_FALSE(board.Cells(c, r).Changed) << c << "," << r;
        }
    }
}
