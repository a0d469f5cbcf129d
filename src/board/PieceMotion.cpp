// The falling piece: falling, moving, rotating, freezing into the board and the drop bonus.
#include "board/basBoard.h"
#include "drawing/basDrawBoard.h"

#include <exception>

namespace {
// A failure inside a motion routine ends the routine with a message naming it.
void ReportFailure(const std::exception& failure, const char* routine) {
    // The message reads as the failure's text followed by the routine name in brackets.
    platform::ShowMessage(std::string(failure.what()) + " (" + routine + ")");
}

// A row of 0 or less lies above the board, where nothing blocks the piece.
bool Occupied(const Board& board, int column, int row) {
    // The row test comes first, so Cells is never called with a row of 0 or less, which would
    // throw.
    return row >= 1 && !board.Cells(column, row).IsEmpty;
}
} // namespace

bool FallPiece(Board& board, platform::Surface& surface) {
    try {
        FallingPiece& piece = board.Piece;
        // The row of the lowest block: with Y = -2 and 3 blocks, this is row 0.
        const int bottom = piece.Y + PieceSize - 1;
        // Either the piece rests on the floor or the cell under it is filled; in both cases it
        // freezes here and the caller sees false.
        if (bottom >= kRows || Occupied(board, piece.X, bottom + 1)) {
            FreezePiece(board);
            return false;
        }
        ++piece.Y;
        // Y has already been advanced, so DrawPiece receives the step just taken.
        DrawPiece(board, 0, 1, surface);
        return true;
    } catch (const std::exception& failure) {
        ReportFailure(failure, "FallPiece");
        return false;
    }
}

bool MovePiece(Board& board, const int16_t& step, platform::Surface& surface) {
    try {
        FallingPiece& piece = board.Piece;
        const int column = piece.X + step;
        if (column < 1 || column > kColumns) {
            return false;
        }
        bool refused = false;
        // Every block's row at the target column is tested; rows above the board never refuse the
        // move.
        for (int j = 1; j <= PieceSize; ++j) {
            if (Occupied(board, column, piece.Y + j - 1)) {
                refused = true;
            }
        }
        if (refused) {
            return false;
        }
        piece.X = static_cast<int16_t>(column);
        DrawPiece(board, step, 0, surface);
        return true;
    } catch (const std::exception& failure) {
        ReportFailure(failure, "MovePiece");
        return false;
    }
}

void RotatePiece(Board& board, platform::Surface& surface) {
    try {
        FallingPiece& piece = board.Piece;
        // The bottom block is copied before the shift overwrites it, so blocks A, B, C become C,
        // A, B. Only the word, language, colour and text rotate; Article and the flags stay in
        // place.
        const Cell bottom = piece.Blocks(PieceSize);
        for (int i = PieceSize; i >= 2; --i) {
            Cell& block = piece.Blocks(i);
            const Cell& above = piece.Blocks(i - 1);
            block.WordIndex = above.WordIndex;
            block.Lang = above.Lang;
            block.Colour = above.Colour;
            block.Text = above.Text;
        }
        Cell& top = piece.Blocks(1);
        top.WordIndex = bottom.WordIndex;
        top.Lang = bottom.Lang;
        top.Colour = bottom.Colour;
        top.Text = bottom.Text;
        DrawPiece(board, 0, 0, surface);
    } catch (const std::exception& failure) {
        ReportFailure(failure, "RotatePiece");
    }
}

void FreezePiece(Board& board) {
    try {
        const FallingPiece& piece = board.Piece;
        for (int j = 1; j <= PieceSize; ++j) {
            const int row = piece.Y + j - 1;
            // Blocks still above the board are not stored anywhere.
            if (row < 1) {
                continue;
            }
            const Cell& block = piece.Blocks(j);
            Cell& cell = board.Cells(piece.X, row);
            cell.Colour = block.Colour;
            cell.IsEmpty = false;
            cell.WordIndex = block.WordIndex;
            cell.Lang = block.Lang;
            cell.Changed = true;
            cell.Article = block.Article;
            cell.Text = block.Text;
        }
        board.LastX = piece.X;
        board.LastY = piece.Y;
        // A top block at row 0 or above the board means the piece did not fit, so the game ends;
        // LastY can then be 0 or less.
        if (piece.Y <= 0) {
            board.GameOver = true;
        }
        // The count rises even on a lost game. NewPiece divides it by 20 in its partner-word odds.
        ++board.PieceCount;
    } catch (const std::exception& failure) {
        ReportFailure(failure, "FreezePiece");
    }
}

void DropPiece(Board& board) {
    // The bonus is paid once per piece; NewPiece clears Dropping.
    if (board.Dropping) {
        return;
    }
    const FallingPiece& piece = board.Piece;
    // Example: with Y = 5 and 3 blocks, the bottom block is on row 7. The loop tests rows 9 to 15,
    // and if all are empty the total is 10 + 7×10 = 80.
    board.Score += 10;
    // The count starts two rows under the bottom block and never includes the bottom row.
    for (int row = piece.Y + PieceSize + 1; row <= kRows - 1 && board.Cells(piece.X, row).IsEmpty;
         ++row) {
        board.Score += 10;
    }
    board.Dropping = true;
}
