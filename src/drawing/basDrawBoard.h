// Drawing the board onto the board surface from the skin's block strip and background, with
// the words centred on the blocks; and the flash animation of matched blocks.
#pragma once

#include "board/Board.h"
#include "platform/Platform.h"

#include <cstdint>
#include <string>

// Draws every changed cell (or every cell) and then the falling piece; clears Changed on the
// cells it drew.
void DrawBoard(Board& board, platform::Surface& surface, bool redrawAll);
// Erases the piece at its place before the step (dx, dy) unless both are 0, and draws it at
// its present place.
void DrawPiece(Board& board, int16_t dx, int16_t dy, platform::Surface& surface);
// Paints a cell with the background under it.
void DrawEmptyCell(Board& board, int16_t column, int16_t row, platform::Surface& surface);
// Paints a cell with block image `image` (1 to 6) and its text by the game type's rule.
void DrawCell(Board& board, int16_t column, int16_t row, int32_t image, const std::string& text,
              platform::Surface& surface);
// Prints a text in black centred on a cell.
void DrawCellText(Board& board, int16_t column, int16_t row, const std::string& text,
                  platform::Surface& surface);

// True once the flash animation has no block left flashing.
extern bool AnimationDone;
// Starts the flash animation: a step every 200 ms on the main window's flash timer.
void StartFlash();
// One step of the flash animation.
void FlashCells(Board& board, platform::Surface& surface);
