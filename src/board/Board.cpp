// Bounds-checked access to the board's cells and the piece's blocks.
#include "board/Board.h"

#include "platform/RuntimeError.h"

// The 1-based j maps to blocks_[j-1]; any j outside 1 to 3 throws rather than reading past the
// array.
Cell& FallingPiece::Blocks(int j) {
    if (j < 1 || j > kMaxPieceSize) {
        throw SubscriptOutOfRange();
    }
    return blocks_[static_cast<std::size_t>(j - 1)];
}

const Cell& FallingPiece::Blocks(int j) const {
    // The const overload calls the non-const one only to share its bounds check.
    return const_cast<FallingPiece*>(this)->Blocks(j);
}

Cell& CellGrid::operator()(int column, int row) {
    if (column < 1 || column > kColumns || row < 1 || row > kRows) {
        throw SubscriptOutOfRange();
    }
    // Cells are stored column by column: (2, 1) is (2-1)*16 + 0 = index 16.
    return cells_[static_cast<std::size_t>((column - 1) * kRows + (row - 1))];
}

const Cell& CellGrid::operator()(int column, int row) const {
    return const_cast<CellGrid*>(this)->operator()(column, row);
}
