// A board of 40 by 32 cells at x 210 drawn onto a recording surface, with fake skin pictures
// and a hand-fired flash timer lent as the main window's parts.
#pragma once

#include "board/Board.h"
#include "drawing/MainWindowParts.h"
#include "support/Doubles.h"

#include <cstdint>
#include <gtest/gtest.h>
#include <string>
#include <vector>

class DrawingTest : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    // A block of colour `colour` in the board; word blocks carry entry `word` of list `lang`.
    void PutBlock(int column, int row, int32_t colour, int16_t word = 0, int16_t lang = 0,
                  const std::string& text = "");
    // The falling piece at (x, y) with the colours given top first.
    void SetPiece(int16_t x, int16_t y, const std::vector<int32_t>& colours);

    // "copy strip <image's x>,0 40x32 -> <cell's x>,<cell's y>"
    static std::string Block(int column, int row, int32_t image);
    // "copy bg <cell's x + 290>,<cell's y + 219> 40x32 -> <cell's x>,<cell's y>"
    static std::string Empty(int column, int row);

    Board board;
    RecordingSurface surface;
    FakePicture strip{"strip", 480, 32};
    FakePicture background{"bg", 1280, 1024};
    ManualTimer flashTimer{true, 0};
    TestServices services;

private:
    MainWindowParts savedParts_;
    int16_t savedPieceSize_ = 0;
    int16_t savedSound_ = 0;
};
