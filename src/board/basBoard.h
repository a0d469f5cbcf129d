// The board module: the blocks per piece, the language names, and the routines that play on
// the board.
#pragma once

#include "board/Board.h"
#include "platform/Platform.h"

#include <array>
#include <cstdint>
#include <string>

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

// Piece motion. Each of the first four reports its own run-time failures in a message.
// Lets the piece fall one row; false when it was blocked and has been frozen.
bool FallPiece(Board& board, platform::Surface& surface);
// Moves the piece one column (step -1 or +1); false when refused.
bool MovePiece(Board& board, const int16_t& step, platform::Surface& surface);
// Moves every block one place down and the bottom block to the top.
void RotatePiece(Board& board, platform::Surface& surface);
// Copies the piece into the board; sets GameOver when its top block did not reach the board.
void FreezePiece(Board& board);
// Awards the hard-drop bonus, once per piece.
void DropPiece(Board& board);

// The next falling piece, with help from the blocks exposed on the board.
void NewPiece(Board& board, platform::Surface& surface);
// True when the cell is occupied and its top, left or right neighbour is empty.
bool IsExposed(Board& board, const int16_t& column, const int16_t& row);
// The block image of an article: 1, 2 or 3.
int16_t ArticleGroup(const std::string& article);

// Finds, flashes, removes and scores the matches of the last landing, with chain reactions;
// true when something matched.
bool CheckBoard(Board& board, platform::Surface& surface);
void MarkWord(Board& board, int16_t wordIndex);
void MarkLine(int startColumn, int startRow, int stepAcross, int stepDown);
bool MatchArticle(int16_t column, int16_t row);
// Lets blocks fall into the gaps below them; true when at least one fell.
bool CollapseBoard(Board& board);

// Raises the board by one row and fills the bottom row with nouns; false when an occupied
// cell of the top row was pushed off.
bool AddBottomRow(Board& board, platform::Surface& surface);
