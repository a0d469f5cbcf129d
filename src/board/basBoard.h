// The board module: the blocks per piece, the language names, and the routines that play on
// the board.
#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "board/Board.h"

// Blocks in a falling piece: 3 in the word and colour games, 1 in the article game.
extern int16_t PieceSize;

// Names of the languages 1 to 5 (slot 0 unused).
extern std::array<std::string, 6> Languages;

// Resets the board for a new game; leaves the settings, the geometry and the piece's blocks.
void InitBoard(Board& board);
// Empties one cell, keeping its FlashCount and Marked.
void ClearCell(Board& board, int16_t column, int16_t row);
// Copies a cell's contents into another and marks the target as changed.
void CopyCell(Cell& target, const Cell& source);
