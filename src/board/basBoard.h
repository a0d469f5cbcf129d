// The board module: the blocks per piece, the language names, and the routines that play on
// the board.
#pragma once

#include "board/Board.h"
#include "platform/Platform.h"

#include <array>
#include <cstdint>
#include <string>

struct ArticleResult;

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

// The most draws for one block of a word piece or one cell of the noun row. Only a store in
// which (almost) nothing qualifies comes near it; the game refuses to start with such a store.
constexpr int32_t kMaxDraws = 100000;

// The next falling piece, with help from the blocks exposed on the board. A word block that
// finds no qualifying entry within kMaxDraws tries stays blank (entry 0, no text).
void NewPiece(Board& board, platform::Surface& surface);
// True when the cell is occupied and its top, left or right neighbour is empty.
bool IsExposed(Board& board, const int16_t& column, const int16_t& row);
// The block image of an article: 1, 2 or 3.
int16_t ArticleGroup(const std::string& article);

// Finds, flashes, removes and scores the matches of the last landing, with chain reactions;
// true when something matched.
bool CheckBoard(Board& board, platform::Surface& surface);
void MarkWord(Board& board, int16_t wordIndex);
// Marks the colour line that starts at a cell, along a step, on GameBoard or on `board`.
void MarkLine(int startColumn, int startRow, int stepAcross, int stepDown);
void MarkLine(Board& board, int startColumn, int startRow, int stepAcross, int stepDown);
// Marks a noun that takes the article of the last landed block, on GameBoard or on `board`;
// true when it matched.
bool MatchArticle(int16_t column, int16_t row);
bool MatchArticle(Board& board, int16_t column, int16_t row);
// Lets blocks fall into the gaps below them; true when at least one fell.
bool CollapseBoard(Board& board);

// Raises the board by one row and fills the bottom row with nouns; false when an occupied
// cell of the top row was pushed off. A cell that finds no qualifying noun within kMaxDraws
// draws keeps its last draw.
bool AddBottomRow(Board& board, platform::Surface& surface);

// Which word-store entries the games may draw. The width limit is a seventh of the surface's
// scale width less 4, in single precision.
float BlockTextLimit(platform::Surface& surface);
// Word game: both words of the entry fit a block and its level lies within 1 of `difficulty`.
bool WordQualifies(int16_t index, int32_t difficulty, platform::Surface& surface);
// Article game: the entry is a noun whose learnt-language word carries a primary article of
// `language`, its level lies within 1 of `difficulty` and the whole word fits a block. `split`
// receives the word split into its article and the noun.
bool NounQualifies(int16_t index, int32_t difficulty, int16_t language, platform::Surface& surface,
                   ArticleResult& split);
// True when some entry 1 to WordCount qualifies: a word or article game needs one to start.
bool AnyWordQualifies(int32_t difficulty, platform::Surface& surface);
bool AnyNounQualifies(int32_t difficulty, int16_t language, platform::Surface& surface);
