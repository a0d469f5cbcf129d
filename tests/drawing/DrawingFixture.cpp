// The drawing tests' board, pictures and timer, and the operations they expect.
#include "drawing/DrawingFixture.h"

#include "board/basBoard.h"
#include "vocabulary/basCommon.h"

// The shared main window parts, PieceSize and Sound are saved first so TearDown can put them back.
// The geometry set here, 40 by 32 cells from x 210, is the one Block and Empty build their strings
// from, so they must change together.
void DrawingTest::SetUp() {
    savedParts_ = MainWindow();
    savedPieceSize_ = PieceSize;
    savedSound_ = Sound;
    MainWindow().picButtons = &strip;
    MainWindow().picBG2 = &background;
    MainWindow().tmrAnimation = &flashTimer;
    board.CellWidth = 40;
    board.CellHeight = 32;
    board.BoardLeft = 210;
    board.GameType = 3;
    PieceSize = 3;
    Sound = 1;
    surface.charWidth = 10;
}

void DrawingTest::TearDown() {
    MainWindow() = savedParts_;
    PieceSize = savedPieceSize_;
    Sound = savedSound_;
    // Clears word lists 1 to 26 so that words set by one test do not carry into the next.
    for (int i = 1; i <= 26; ++i) {
        ToWords(i).clear();
        FromWords(i).clear();
    }
}

// Does not set Changed, so a DrawBoard without a full redraw leaves the block undrawn unless the
// test flags it.
void DrawingTest::PutBlock(int column, int row, int32_t colour, int16_t word, int16_t lang,
                           const std::string& text) {
    Cell& cell = board.Cells(column, row);
    cell.IsEmpty = false;
    cell.Colour = colour;
    cell.WordIndex = word;
    cell.Lang = lang;
    cell.Text = text;
}

void DrawingTest::SetPiece(int16_t x, int16_t y, const std::vector<int32_t>& colours) {
    board.Piece.X = x;
    board.Piece.Y = y;
    // Blocks are numbered from 1. Blocks beyond colours.size() keep their earlier colour.
    for (std::size_t j = 0; j < colours.size(); ++j) {
        board.Piece.Blocks(static_cast<int>(j) + 1).Colour = colours[j];
    }
}

std::string DrawingTest::Block(int column, int row, int32_t image) {
    // Image slots are 80 apart in the strip: Block(3, 5, 6) gives "copy strip 400,0 40x32 ->
    // 290,128".
    return "copy strip " + std::to_string((image - 1) * 80) + ",0 40x32 -> " +
           std::to_string((column - 1) * 40 + 210) + "," + std::to_string((row - 1) * 32);
}

std::string DrawingTest::Empty(int column, int row) {
    // Empty(4, 6) copies the background from 330 + 290, 160 + 219 = 620, 379 to 330, 160.
    const int x = (column - 1) * 40 + 210;
    const int y = (row - 1) * 32;
    return "copy bg " + std::to_string(x + 290) + "," + std::to_string(y + 219) + " 40x32 -> " +
           std::to_string(x) + "," + std::to_string(y);
}
