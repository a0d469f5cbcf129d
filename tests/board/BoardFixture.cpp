// The shared set-up of the board tests.
#include "BoardFixture.h"

#include "board/Rnd.h"
#include "board/basBoard.h"
#include "drawing/MainWindowParts.h"
#include "drawing/basDrawBoard.h"
#include "vocabulary/basCommon.h"

// Entries take indexes 1 to n in their given order. The store is not cleared first, so an empty
// list sets WordCount to 0 and leaves whatever earlier entries it held in place.
void FillStore(const std::vector<StoreEntry>& entries) {
    int16_t index = 0;
    for (const StoreEntry& entry : entries) {
        ++index;
        SetWord(index, 1, entry.to);
        SetWord(index, 2, entry.from);
        WordLevel(index) = entry.level;
        WordClass(index) = entry.wordClass;
    }
    WordCount = index;
}

std::vector<double> PeekDraws(uint64_t seed, std::size_t n) {
    Randomize(seed);
    std::vector<double> draws(n);
    for (double& u : draws) {
        u = Rnd();
    }
    // Seeding again with the same seed restarts the sequence, so the next n Rnd calls return
    // exactly the values in draws.
    Randomize(seed);
    return draws;
}

// board is a reference to the global GameBoard. The language, sound and word count are saved here
// because tests change these globals, and the destructor puts them back.
BoardTest::BoardTest()
    : board(GameBoard), savedToLanguage_(ToLanguage), savedSound_(Sound),
      savedWordCount_(WordCount) {
    MainWindow().tmrAnimation = &flashTimer;
    board = Board{};
    board.CellWidth = 100;
    board.CellHeight = 32;
    // The fixture starts a colour game (type 3) at the default difficulty; tests that need another
    // game call NewGame again.
    NewGame(3);
}

BoardTest::~BoardTest() {
    MainWindow().tmrAnimation = nullptr;
    ToLanguage = savedToLanguage_;
    Sound = savedSound_;
    WordCount = savedWordCount_;
}

void BoardTest::NewGame(int16_t gameType, int32_t difficulty) {
    board.GameType = gameType;
    board.Difficulty = difficulty;
    InitBoard(board);
    board.GameOver = false;
}

void BoardTest::FlashAtOnce() {
    // While the flash timer ticks, each DoEvents runs one flash step immediately. A wait for the
    // flash animation therefore ends without any real time passing.
    services.pump.onDoEvents = [this] {
        if (flashTimer.Ticking()) {
            FlashCells(board, surface);
        }
    };
}
