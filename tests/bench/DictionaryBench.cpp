// Reading a full enciphered dictionary of 3500 entries, with a pump that does nothing and
// with the game's own Qt pump.
#include "platform/qt/QtServices.h"
#include "support/Doubles.h"
#include "support/Files.h"
#include "vocabulary/DictionaryWriter.h"
#include "vocabulary/basCommon.h"

#include <QCoreApplication>
#include <benchmark/benchmark.h>

namespace {

std::string FullDictionary() {
    std::string file = DictionaryHeader(true);
    for (int n = 1; n <= kMaxWords; ++n) {
        const std::string tag = std::to_string(n);
        DictionaryEntry entry;
        entry.Words = {"en s\xE4ng/en b\xE4"
                       "dd " +
                           tag,
                       "bed/cot " + tag, "das Bett/die Liege " + tag, "lit " + tag + " (m)",
                       "cama " + tag + " (f)"};
        entry.Levels = {1, 2, 3, 4, 5};
        entry.Class = static_cast<int16_t>(n % 5 + 1);
        AppendEntry(file, entry, true);
    }
    return file;
}

// Loads the dictionary again and again; `qtPump` puts the game's event pump in place of the
// test's.
void LoadFullDictionary(benchmark::State& state, bool qtPump) {
    TestServices services;
    QtEventPump pump;
    if (qtPump) {
        static int argc = 1;
        static char name[] = "bench_dictionary";
        static char* argv[] = {name, nullptr};
        static QCoreApplication application(argc, argv);
        platform::services().pump = &pump;
    }
    if (!WriteBytes(services.folder + "/ROVUZU.DCT", FullDictionary())) {
        state.SkipWithError("the dictionary cannot be written");
        return;
    }
    FromLanguage = 3;
    ToLanguage = 1;
    for (auto _ : state) {
        WordCount = 0;
        LoadDictionaries();
        benchmark::DoNotOptimize(WordCount);
    }
    if (WordCount != kMaxWords || !services.messages.shown.empty()) {
        state.SkipWithError("the dictionary did not load whole");
    }
}

void BM_LoadFullDictionary(benchmark::State& state) {
    LoadFullDictionary(state, false);
}
BENCHMARK(BM_LoadFullDictionary)->Unit(benchmark::kMillisecond);

// The difference to the plain load, divided by 3500, is what the pump costs an entry.
void BM_LoadFullDictionaryQtPump(benchmark::State& state) {
    LoadFullDictionary(state, true);
}
BENCHMARK(BM_LoadFullDictionaryQtPump)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
