// Boards as text pictures, seven characters a row from row 1 at the top: "." an empty cell,
// "1" to "5" a colour block, "A" to "Z" a word block of entry 1 to 26 in list 1 (the learnt
// language), "a" to "z" the same entries in list 2. A legend may give characters cells of
// its own (the article game's nouns and article blocks).
#pragma once

#include "board/Board.h"

#include <map>
#include <string>
#include <vector>

// The whole board, sixteen lines each ending in a newline.
std::string BoardPicture(const Board& board);

// Fills the board from rows given top to bottom; fewer than sixteen rows are the bottom
// rows. Every cell's Changed, Marked and FlashCount end cleared.
void SetBoard(Board& board, const std::vector<std::string>& rows);
// The same, with the characters of `legend` standing for its cells (made occupied).
void SetBoard(Board& board, const std::vector<std::string>& rows,
              const std::map<char, Cell>& legend);

// The sixteen-line picture of the rows given as SetBoard takes them.
std::string Picture(const std::vector<std::string>& rows);
