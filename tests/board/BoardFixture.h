// What the board tests share: the service doubles, the flash timer, a fresh GameBoard and a
// word store filled by the test.
#pragma once

#include "board/Board.h"
#include "support/Doubles.h"

#include <cstdint>
#include <gtest/gtest.h>
#include <string>
#include <vector>

struct StoreEntry {
    std::string to;   // list 1, the learnt language, article included
    std::string from; // list 2, the spoken language
    int16_t level = 2;
    int16_t wordClass = 1;
};

// Puts the entries into the word store as entries 1 to n and sets WordCount to n.
void FillStore(const std::vector<StoreEntry>& entries);

// The first n draws of the generator after seeding it with `seed`; leaves it seeded afresh,
// so the routine under test takes exactly these draws.
std::vector<double> PeekDraws(uint64_t seed, std::size_t n);

class BoardTest : public ::testing::Test {
protected:
    BoardTest();
    ~BoardTest() override;

    // Resets GameBoard for a game of this type and difficulty, as a game start does.
    void NewGame(int16_t gameType, int32_t difficulty = 2);
    // Each DoEvents runs one flash step at once while the flash timer ticks.
    void FlashAtOnce();

    TestServices services;
    ManualTimer flashTimer;
    RecordingSurface surface; // 700 wide: a block takes texts up to 96 pixels (13 letters)
    Board& board;

private:
    int16_t savedToLanguage_;
    int16_t savedSound_;
    int16_t savedWordCount_;
};
