// Blocks falling into the gaps that removed blocks left below them.
#include "board/basBoard.h"

namespace {
// One pass from the top down; a block that has just fallen is looked at again one row lower
// and keeps falling.
bool FallOnePass(Board& board) {
    bool moved = false;
    for (int16_t c = 1; c <= kColumns; ++c) {
        for (int16_t r = 1; r <= kRows - 1; ++r) {
            Cell& upper = board.Cells(c, r);
            Cell& lower = board.Cells(c, r + 1);
            if (upper.IsEmpty || !lower.IsEmpty) {
                continue;
            }
            CopyCell(lower, upper);
            ClearCell(board, c, r);
            moved = true;
        }
    }
    return moved;
}
} // namespace

bool CollapseBoard(Board& board) {
    const bool moved = FallOnePass(board);
    if (moved) {
        while (FallOnePass(board)) {
        }
    }
    return moved;
}
