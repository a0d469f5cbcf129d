// The processor time a landing's flash wait costs with the game's Qt event pump and a real
// flash timer: a colour match flashes for two seconds, and the wait should sleep through it.
#include "board/basBoard.h"
#include "drawing/MainWindowParts.h"
#include "drawing/basDrawBoard.h"
#include "platform/qt/QtServices.h"
#include "platform/qt/QtTimer.h"
#include "support/BoardPicture.h"
#include "support/Doubles.h"

#include <QCoreApplication>
#include <benchmark/benchmark.h>

namespace {

// One landing of the colour game: a line of three under a block that falls into the gap,
// so the wait covers a match's ten flash steps and the chain search's one.
void BM_FlashWaitOfALanding(benchmark::State& state) {
    TestServices services;
    QtEventPump pump;
    platform::services().pump = &pump;
    Board board;
    RecordingSurface surface;
    QtTimer flashTimer(nullptr, true, 0, [&] { FlashCells(board, surface); });
    MainWindow().tmrAnimation = &flashTimer;
    board.GameType = 3;
    board.Difficulty = 2;
    for (auto _ : state) {
        state.PauseTiming();
        InitBoard(board);
        board.GameOver = false;
        SetBoard(board, {"3......", "111...."});
        surface.ops.clear();
        state.ResumeTiming();
        benchmark::DoNotOptimize(CheckBoard(board, surface));
    }
    if (board.Score != 30) {
        state.SkipWithError("the landing did not remove the line");
    }
    MainWindow() = MainWindowParts{};
}
// Real time shows the two seconds of flashing; CPU time is what the wait burns in them.
BENCHMARK(BM_FlashWaitOfALanding)->Iterations(3)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv) {
    QCoreApplication application(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
