// Reading a full enciphered dictionary of 3500 entries, with a pump that does nothing.
#include "support/Doubles.h"
#include "vocabulary/DictionaryWriter.h"
#include "vocabulary/basCommon.h"

#include <benchmark/benchmark.h>
#include <fstream>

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

void BM_LoadFullDictionary(benchmark::State& state) {
    TestServices services;
    {
        const std::string bytes = FullDictionary();
        std::ofstream out(services.folder + "/ROVUZU.DCT", std::ios::binary);
        out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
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
BENCHMARK(BM_LoadFullDictionary)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
