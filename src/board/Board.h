// The records the game is played on: a cell, the falling piece and the board.
#pragma once

#include <array>
#include <cstdint>
#include <string>

// One cell of the board, or one block of the falling piece.
struct Cell {
    int32_t Colour = 0;    // block image 1 to 5; 0 for an empty cell
    int16_t WordIndex = 0; // word-store entry; 0 for none
    std::string Text;      // the word, article or noun shown
    std::string Article;   // article game: the article of the block or of the noun
    int16_t Lang = 0;      // 1 the learnt language's list, 2 the spoken one, 0 none
    bool IsEmpty = true;
    int16_t FlashCount = 0; // flash steps still to come
    bool Changed = false;   // to be drawn at the next redraw of changed cells
    bool Marked = false;    // to be removed at the end of the match pass
};

constexpr int kColumns = 7;
constexpr int kRows = 16;
constexpr int kMaxPieceSize = 3;

// The falling piece: one column wide, blocks 1 to PieceSize from the top.
struct FallingPiece {
    int16_t X = 0; // column 1 to 7
    int16_t Y = 0; // row of the top block; 0 or less above the board

    // Block j (1 to 3), counted from the top.
    Cell& Blocks(int j);
    const Cell& Blocks(int j) const;

private:
    std::array<Cell, kMaxPieceSize> blocks_;
};

// The 7 by 16 cells, addressed as (column 1..7, row 1..16); any other index is a run-time
// failure, never a read outside the board.
class CellGrid {
public:
    Cell& operator()(int column, int row);
    const Cell& operator()(int column, int row) const;

private:
    std::array<Cell, kColumns * kRows> cells_;
};

struct Board {
    CellGrid Cells;
    int32_t CellWidth = 0;
    int32_t CellHeight = 0;
    FallingPiece Piece;
    int32_t Difficulty = 0; // 2 "Easy", 4 "Difficult"
    int32_t Score = 0;
    bool Dropping = false;  // the piece has earned its hard-drop bonus
    bool GameOver = false;  // true while no game is played
    int32_t PieceCount = 0; // pieces frozen since the reset
    int16_t GameType = 0;   // 1 words, 2 articles, 3 colours
    int32_t BoardLeft = 0;  // x of column 1 on the board surface
    int16_t LastX = 0;      // column of the last frozen piece
    int16_t LastY = 0;      // row of its top block
};
