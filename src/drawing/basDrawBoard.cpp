// Cells, texts and the falling piece copied onto the board surface; the flash animation.
#include "drawing/basDrawBoard.h"

#include "board/basBoard.h"
#include "drawing/MainWindowParts.h"
#include "drawing/basSound.h"
#include "vocabulary/basCommon.h"

namespace {
// The block image painted on the odd steps of a flash, counted from 1 like every image DrawCell
// takes.
constexpr int32_t kFlashImage = 6;
constexpr int32_t kFlashInterval = 200;

// Columns count from 1: with BoardLeft 10 and CellWidth 30, column 3 starts at 10 + 2 * 30 = 70.
int32_t CellLeft(const Board& board, int16_t column) {
    return (column - 1) * board.CellWidth + board.BoardLeft;
}

int32_t CellTop(const Board& board, int16_t row) {
    return (row - 1) * board.CellHeight;
}

// The text a block of the falling piece shows.
std::string PieceText(const Board& board, const Cell& block) {
    switch (board.GameType) {
    case 1:
        return GetWord(block.WordIndex, block.Lang);
    case 2:
        return block.Article;
    default:
        return "";
    }
}

// Block j lies j - 1 rows below the piece's Y, in the piece's column.
void DrawPieceBlocks(Board& board, platform::Surface& surface) {
    for (int16_t j = 1; j <= PieceSize; ++j) {
        const Cell& block = board.Piece.Blocks(j);
        DrawCell(board, board.Piece.X, static_cast<int16_t>(board.Piece.Y + j - 1), block.Colour,
                 PieceText(board, block), surface);
    }
}
} // namespace

bool AnimationDone = false;

void DrawEmptyCell(Board& board, int16_t column, int16_t row, platform::Surface& surface) {
    if (column <= 0 || row <= 0 || MainWindow().picBG2 == nullptr) {
        return;
    }
    const int32_t x = CellLeft(board, column);
    const int32_t y = CellTop(board, row);
    // The copy is read at the cell's own place shifted by the backdrop offset, so an empty cell at
    // (30, 0) takes the picture from (320, 219).
    surface.CopyRect(*MainWindow().picBG2, x + kBackdropLeft, y + kBackdropTop, board.CellWidth,
                     board.CellHeight, x, y);
}

void DrawCell(Board& board, int16_t column, int16_t row, int32_t image, const std::string& text,
              platform::Surface& surface) {
    if (column <= 0 || row <= 0) {
        return;
    }
    if (MainWindow().picButtons != nullptr) {
        // Block images lie two cell widths apart in the strip: image 1 is read from 0 and image 3
        // from 4 * CellWidth. Only the first width of each slot is copied.
        surface.CopyRect(*MainWindow().picButtons, (image - 1) * 2 * board.CellWidth, 0,
                         board.CellWidth, board.CellHeight, CellLeft(board, column),
                         CellTop(board, row));
    }
    if (board.GameType != 1 && board.GameType != 2) {
        return;
    }
    // An empty text means the board's own cell here: its word, or its noun in the article game.
    std::string shown = text;
    if (shown.empty()) {
        const Cell& cell = board.Cells(column, row);
        shown = board.GameType == 1 ? GetWord(cell.WordIndex, cell.Lang) : cell.Text;
    }
    DrawCellText(board, column, row, shown, surface);
}

void DrawCellText(Board& board, int16_t column, int16_t row, const std::string& text,
                  platform::Surface& surface) {
    // Centred on the cell's middle: with BoardLeft 10, CellWidth 40 and a text 20 wide, column 2
    // prints from 1.5 * 40 + 10 - 10 = 60.
    const double w = surface.TextWidth(text);
    const double h = surface.TextHeight(text);
    surface.SetForeColor(0);
    const double x = (column - 0.5) * board.CellWidth + board.BoardLeft - w / 2;
    const double y = (row - 0.5) * board.CellHeight - h / 2;
    surface.PrintText(static_cast<float>(x), static_cast<float>(y), text);
}

void DrawBoard(Board& board, platform::Surface& surface, bool redrawAll) {
    for (int16_t c = 1; c <= kColumns; ++c) {
        for (int16_t r = 1; r <= kRows; ++r) {
            Cell& cell = board.Cells(c, r);
            if (!redrawAll && !cell.Changed) {
                continue;
            }
            if (cell.IsEmpty) {
                DrawEmptyCell(board, c, r, surface);
            } else {
                DrawCell(board, c, r, cell.Colour, "", surface);
            }
            cell.Changed = false;
        }
    }
    DrawPieceBlocks(board, surface);
}

// (dx, dy) is the step just taken, so the old place is (X - dx, Y - dy): after a move right from
// column 4, the column-4 cells are erased. Cells that the old and new places share are erased and
// then painted again.
void DrawPiece(Board& board, int16_t dx, int16_t dy, platform::Surface& surface) {
    if (dx != 0 || dy != 0) {
        for (int16_t j = 1; j <= PieceSize; ++j) {
            DrawEmptyCell(board, static_cast<int16_t>(board.Piece.X - dx),
                          static_cast<int16_t>(board.Piece.Y + j - 1 - dy), surface);
        }
    }
    DrawPieceBlocks(board, surface);
}

// The flag is lowered before the timer starts, so a caller polling it cannot see the end of an
// earlier animation. Without a timer, no step is scheduled.
void StartFlash() {
    AnimationDone = false;
    if (platform::Timer* timer = MainWindow().tmrAnimation) {
        timer->SetInterval(kFlashInterval);
        timer->SetEnabled(true);
    }
}

// Each step paints every cell with a positive FlashCount and counts it down. An even count shows
// the cell's colour and an odd one the flash image, so a count of 4 gives colour, flash, colour,
// flash.
void FlashCells(Board& board, platform::Surface& surface) {
    // Counts the steps after which a cell still flashes, across animations, so that the
    // flash sound keeps its rhythm from one animation to the next.
    static int32_t FlashTicks = 0;
    bool done = true;
    for (int16_t c = 1; c <= kColumns; ++c) {
        for (int16_t r = 1; r <= kRows; ++r) {
            Cell& cell = board.Cells(c, r);
            if (cell.FlashCount <= 0) {
                continue;
            }
            const int32_t image = cell.FlashCount % 2 == 0 ? cell.Colour : kFlashImage;
            DrawCell(board, c, r, image, cell.Text, surface);
            --cell.FlashCount;
            // A count that reaches 0 here counts as finished, so the animation ends on the step
            // that paints the last image, not one step later.
            if (cell.FlashCount > 0) {
                done = false;
            }
        }
    }
    if (done) {
        if (platform::Timer* timer = MainWindow().tmrAnimation) {
            timer->SetEnabled(false);
        }
        AnimationDone = true;
        return;
    }
    ++FlashTicks;
    // Only steps that leave cells flashing are counted; a sound on every second one gives one
    // sound each 400 ms at the 200 ms interval.
    if (FlashTicks % 2 == 0) {
        PlaySound("sound2.wav");
    }
}
