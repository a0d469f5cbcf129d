// Speed of the board routines that run at every landing: the match search with a chain, the
// next word piece from a full word store, and the rising noun row.
#include "board/Rnd.h"
#include "board/basBoard.h"
#include "drawing/MainWindowParts.h"
#include "drawing/basDrawBoard.h"
#include "support/BoardPicture.h"
#include "support/Doubles.h"
#include "vocabulary/basCommon.h"

#include <benchmark/benchmark.h>
#include <string>

namespace {

// Measures texts at 7 pixels a letter, 700 pixels wide, and draws nothing.
class SilentSurface : public platform::Surface {
public:
    int32_t Width() const override { return 700; }
    int32_t Height() const override { return 513; }
    void CopyRect(const platform::Picture&, int32_t, int32_t, int32_t, int32_t, int32_t,
                  int32_t) override {}
    double TextWidth(const std::string& text) override {
        return 7.0 * static_cast<double>(text.size());
    }
    double TextHeight(const std::string&) override { return 13; }
    void SetForeColor(uint32_t) override {}
    void PrintText(float, float, const std::string&) override {}
    double ScaleWidth() const override { return 700; }
};

// A word of `length` letters, different for every entry.
std::string Word(const char* stem, int entry, int length) {
    std::string word(stem);
    word.append(std::to_string(entry));
    word.resize(static_cast<std::size_t>(length), 'x');
    return word;
}

// A full board whose first search finds a few lines; the blocks that fall into their gaps
// make new lines nine levels deep.
Board ChainBoard() {
    Board board;
    board.GameType = 3;
    board.Difficulty = 2;
    InitBoard(board);
    board.GameOver = false;
    SetBoard(board, {"4512345", "1234512", "3451234", "5123451", "2345123", "4512345", "1214212",
                     "3453234", "5133451", "2345123", "4514345", "1234512", "3452214", "5123451",
                     "2345123", "4512345"});
    return board;
}

// Argument 1: every flash step runs at once inside the wait, as a pump without the 200 ms
// timer would run it. Argument 0: the wait ends at once, as when the program is closing, so
// only the search, removal, fall and chain are measured.
void BM_CheckBoardFullBoardWithChain(benchmark::State& state) {
    TestServices services;
    ManualTimer flashTimer;
    SilentSurface surface;
    MainWindow().tmrAnimation = &flashTimer;
    Sound = 0;
    const bool flashSteps = state.range(0) != 0;
    services.pump.closing = !flashSteps;
    services.pump.onDoEvents = [&] {
        if (flashSteps && flashTimer.Ticking()) {
            FlashCells(GameBoard, surface);
        }
    };
    const Board start = ChainBoard();
    int waits = 0;
    for (auto _ : state) {
        state.PauseTiming();
        GameBoard = start;
        services.pump.waits = 0;
        state.ResumeTiming();
        benchmark::DoNotOptimize(CheckBoard(GameBoard, surface));
        waits = services.pump.waits;
    }
    state.counters["pump waits"] = waits;
    MainWindow().tmrAnimation = nullptr;
}
BENCHMARK(BM_CheckBoardFullBoardWithChain)
    ->ArgName("flash")
    ->Arg(1)
    ->Arg(0)
    ->Unit(benchmark::kMicrosecond);

void BM_NewPieceWordGame3500Entries(benchmark::State& state) {
    SilentSurface surface;
    for (int16_t i = 1; i <= kMaxWords; ++i) {
        // Levels 1 to 5 and word lengths 3 to 16 letters: 38% of the entries qualify.
        SetWord(i, 1, Word("w", i, 3 + i % 14));
        SetWord(i, 2, Word("v", i, 3 + (i / 7) % 14));
        WordLevel(i) = static_cast<int16_t>(1 + i % 5);
        WordClass(i) = static_cast<int16_t>(1 + i % 6);
    }
    WordCount = kMaxWords;
    GameBoard.GameType = 1;
    GameBoard.Difficulty = 2;
    InitBoard(GameBoard);
    // A board half full of words: a ragged surface with many exposed cells.
    for (int16_t c = 1; c <= kColumns; ++c) {
        for (int16_t r = static_cast<int16_t>(8 + c % 3); r <= kRows; ++r) {
            Cell& cell = GameBoard.Cells(c, r);
            cell.IsEmpty = false;
            cell.WordIndex = static_cast<int16_t>(c * 100 + r);
            cell.Lang = static_cast<int16_t>(1 + r % 2);
        }
    }
    Randomize(1);
    for (auto _ : state) {
        NewPiece(GameBoard, surface);
        benchmark::DoNotOptimize(GameBoard.Piece.Blocks(3).WordIndex);
    }
}
BENCHMARK(BM_NewPieceWordGame3500Entries)->Unit(benchmark::kMicrosecond);

void BM_AddBottomRow3500EntriesFivePercentQualify(benchmark::State& state) {
    SilentSurface surface;
    ToLanguage = 3;
    int qualifying = 0;
    for (int16_t i = 1; i <= kMaxWords; ++i) {
        // Every twentieth entry is a German noun that qualifies; the others fail one rule
        // each in turn: no noun, no primary article, the level, the width.
        std::string word = "der ";
        word.append(Word("Hund", i, 8));
        int16_t wordClass = 1;
        int16_t level = 2;
        switch (i % 20 == 0 ? 0 : 1 + i % 4) {
        case 1:
            wordClass = 2;
            break;
        case 2:
            word = Word("Hund", i, 8);
            break;
        case 3:
            level = 5;
            break;
        case 4:
            word.resize(4);
            word.append(Word("Hund", i, 12));
            break;
        default:
            ++qualifying;
            break;
        }
        SetWord(i, 1, word);
        SetWord(i, 2, Word("dog", i, 6));
        WordLevel(i) = level;
        WordClass(i) = wordClass;
    }
    WordCount = kMaxWords;
    GameBoard.GameType = 2;
    GameBoard.Difficulty = 2;
    InitBoard(GameBoard);
    Sound = 0;
    Randomize(1);
    for (auto _ : state) {
        benchmark::DoNotOptimize(AddBottomRow(GameBoard, surface));
    }
    state.counters["qualifying"] = qualifying;
}
BENCHMARK(BM_AddBottomRow3500EntriesFivePercentQualify)->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();
