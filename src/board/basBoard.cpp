// Board reset and the two cell routines every other board routine builds on.
#include "board/basBoard.h"

// Starts at 3; InitBoard sets it from the game type for each game.
int16_t PieceSize = 3;
std::array<std::string, 6> Languages;

void InitBoard(Board& board) {
    for (int16_t c = 1; c <= kColumns; ++c) {
        for (int16_t r = 1; r <= kRows; ++r) {
            ClearCell(board, c, r);
            // ClearCell leaves Changed true and keeps Marked, so both are reset here for a fresh
            // board.
            board.Cells(c, r).Changed = false;
            board.Cells(c, r).Marked = false;
        }
    }
    board.Score = 0;
    // The board starts with no game in play; playing has to clear this flag.
    board.GameOver = true;
    board.PieceCount = 0;
    board.Piece.X = 4;
    // Y = -2 places a three-block piece on rows -2 to 0, entirely above the board.
    board.Piece.Y = -2;
    PieceSize = (board.GameType == 1 || board.GameType == 3) ? 3 : 1;
}

void ClearCell(Board& board, int16_t column, int16_t row) {
    Cell& cell = board.Cells(column, row);
    cell.WordIndex = 0;
    cell.Lang = 0;
    cell.IsEmpty = true;
    cell.Colour = 0;
    cell.Changed = true;
    cell.Article.clear();
    cell.Text.clear();
}

void CopyCell(Cell& target, const Cell& source) {
    target.IsEmpty = source.IsEmpty;
    target.WordIndex = source.WordIndex;
    target.Colour = source.Colour;
    target.Lang = source.Lang;
    target.Text = source.Text;
    target.Article = source.Article;
    // The target's FlashCount and Marked are left as they were.
    target.Changed = true;
}
