// Finding what a landing completed, flashing it, removing and scoring it, and the chain
// reactions of the blocks that fall into the gaps.
#include "board/basBoard.h"
#include "drawing/basDrawBoard.h"
#include "vocabulary/basCommon.h"

namespace {
constexpr int16_t kMatchFlashes = 10;
constexpr int16_t kWrongArticleFlashes = 3;

void Mark(Cell& cell, int16_t flashes) {
    cell.FlashCount = flashes;
    cell.Marked = true;
}

// Two touching blocks of one entry, side by side or one on top of the other.
bool ScanWords(Board& board) {
    bool matched = false;
    const auto pair = [&](int c, int r, int otherColumn, int otherRow) {
        const Cell& cell = board.Cells(c, r);
        if (!cell.IsEmpty && cell.WordIndex != 0 &&
            cell.WordIndex == board.Cells(otherColumn, otherRow).WordIndex) {
            MarkWord(board, cell.WordIndex);
            matched = true;
        }
    };
    for (int c = 1; c <= kColumns - 1; ++c) {
        for (int r = 1; r <= kRows; ++r) {
            pair(c, r, c + 1, r);
        }
    }
    for (int c = 1; c <= kColumns; ++c) {
        for (int r = 1; r <= kRows - 1; ++r) {
            pair(c, r, c, r + 1);
        }
    }
    return matched;
}

// Lines of three or more of one colour. Each cell is tried as the middle of a triple along
// (dc, dr); a hit marks the whole line from its first cell on.
bool ScanColours(Board& board) {
    struct Direction {
        int firstColumn, lastColumn, firstRow, lastRow, dc, dr;
    };
    static constexpr Direction kDirections[] = {
        {2, kColumns - 1, 1, kRows, 1, 0},      // across
        {1, kColumns, 2, kRows - 1, 0, 1},      // down
        {2, kColumns - 1, 2, kRows - 1, 1, 1},  // falling diagonal
        {2, kColumns - 1, 2, kRows - 1, 1, -1}, // rising diagonal
    };
    bool matched = false;
    for (const Direction& d : kDirections) {
        for (int c = d.firstColumn; c <= d.lastColumn; ++c) {
            for (int r = d.firstRow; r <= d.lastRow; ++r) {
                const Cell& cell = board.Cells(c, r);
                if (!cell.IsEmpty && cell.Colour == board.Cells(c + d.dc, r + d.dr).Colour &&
                    cell.Colour == board.Cells(c - d.dc, r - d.dr).Colour) {
                    MarkLine(board, c - d.dc, r - d.dr, d.dc, d.dr);
                    matched = true;
                }
            }
        }
    }
    return matched;
}

// The landed article goes in every case: with its nouns when it matched, alone otherwise.
bool TestArticle(Board& board) {
    const int16_t x = board.LastX;
    const int16_t y = board.LastY;
    bool matched = MatchArticle(board, static_cast<int16_t>(x + 1), y);
    matched = MatchArticle(board, static_cast<int16_t>(x - 1), y) || matched;
    matched = MatchArticle(board, x, static_cast<int16_t>(y + 1)) || matched;
    Mark(board.Cells(x, y), matched ? kMatchFlashes : kWrongArticleFlashes);
    return true;
}

bool ProgramClosing() {
    const platform::EventPump* pump = platform::services().pump;
    return pump == nullptr || pump->Closing();
}

// The marked blocks flash while the wait sleeps from one event to the next (the flash timer's
// ticks among them); a program that is ending stops waiting, or never starts.
void WaitForFlash() {
    StartFlash();
    while (!AnimationDone && !ProgramClosing()) {
        platform::services().pump->WaitForEvents();
    }
}

void RemoveMarked(Board& board) {
    for (int16_t c = 1; c <= kColumns; ++c) {
        for (int16_t r = 1; r <= kRows; ++r) {
            Cell& cell = board.Cells(c, r);
            if (cell.Marked) {
                ClearCell(board, c, r);
                board.Score += 5 * board.Difficulty;
                cell.Marked = false;
            }
        }
    }
}

bool Inside(int column, int row) {
    return column >= 1 && column <= kColumns && row >= 1 && row <= kRows;
}
} // namespace

bool CheckBoard(Board& board, platform::Surface& surface) {
    bool matched = false;
    switch (board.GameType) {
    case 1:
        matched = ScanWords(board);
        break;
    case 2:
        matched = TestArticle(board);
        break;
    case 3:
        matched = ScanColours(board);
        break;
    default:
        break;
    }
    WaitForFlash();
    RemoveMarked(board);
    if (matched && CollapseBoard(board)) {
        DrawBoard(board, surface, false);
        if (board.GameType != 2) {
            CheckBoard(board, surface);
        }
    }
    return matched;
}

void MarkWord(Board& board, int16_t wordIndex) {
    if (wordIndex == 0) {
        return;
    }
    for (int c = 1; c <= kColumns; ++c) {
        for (int r = 1; r <= kRows; ++r) {
            Cell& cell = board.Cells(c, r);
            if (cell.WordIndex == wordIndex) {
                Mark(cell, kMatchFlashes);
            }
        }
    }
}

void MarkLine(int startColumn, int startRow, int stepAcross, int stepDown) {
    MarkLine(GameBoard, startColumn, startRow, stepAcross, stepDown);
}

void MarkLine(Board& board, int startColumn, int startRow, int stepAcross, int stepDown) {
    const int32_t colour = board.Cells(startColumn, startRow).Colour;
    int column = startColumn;
    int row = startRow;
    do {
        Mark(board.Cells(column, row), kMatchFlashes);
        column += stepAcross;
        row += stepDown;
    } while (Inside(column, row) && !board.Cells(column, row).IsEmpty &&
             board.Cells(column, row).Colour == colour);
}

bool MatchArticle(int16_t column, int16_t row) {
    return MatchArticle(GameBoard, column, row);
}

bool MatchArticle(Board& board, int16_t column, int16_t row) {
    if (!Inside(column, row)) {
        return false;
    }
    Cell& cell = board.Cells(column, row);
    const Cell& landed = board.Cells(board.LastX, board.LastY);
    if (cell.Article.empty() || cell.Article != landed.Article) {
        return false;
    }
    Mark(cell, kMatchFlashes);
    cell.Colour = landed.Colour;
    return true;
}
