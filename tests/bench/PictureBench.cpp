// Decoding a skin's 1280 by 1024 background picture, the largest step of start-up: the
// toolkit's reader against the decoder of plain GIFs (argument: the skin).
#include "platform/qt/GifDecode.h"

#include <QBuffer>
#include <QFile>
#include <QGuiApplication>
#include <QImageReader>
#include <benchmark/benchmark.h>

namespace {

// Reads Skin<n>/BG2.gif under the program directory, with n the benchmark argument that DenseRange
// sets to 1, 2 and 3. A file that is missing or will not open gives an empty array, so both
// decoders are then timed on no bytes.
QByteArray Background(const benchmark::State& state) {
    QFile file(QStringLiteral(ROVUZU_PROGRAM_DIR "/Skin%1/BG2.gif").arg(state.range(0)));
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

void BM_DecodeBackgroundToolkit(benchmark::State& state) {
    const QByteArray bytes = Background(state);
    for (auto _ : state) {
        // The buffer and reader are rebuilt on each pass, so every iteration decodes from the
        // first byte. Naming "gif" means the reader does not have to detect the format itself.
        QBuffer buffer;
        buffer.setData(bytes);
        QImageReader reader(&buffer, "gif");
        benchmark::DoNotOptimize(reader.read());
    }
}
BENCHMARK(BM_DecodeBackgroundToolkit)->DenseRange(1, 3)->Unit(benchmark::kMillisecond);

void BM_DecodeBackgroundPlain(benchmark::State& state) {
    const QByteArray bytes = Background(state);
    for (auto _ : state) {
        benchmark::DoNotOptimize(DecodePlainGif(bytes));
    }
    // The check runs after the timed loop, so a background the plain decoder rejects has still
    // been timed; the error only flags the result.
    if (DecodePlainGif(bytes).isNull()) {
        state.SkipWithError("the background is not a plain GIF");
    }
}
BENCHMARK(BM_DecodeBackgroundPlain)->DenseRange(1, 3)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv) {
    // Selects the offscreen platform unless one is already set, so the QGuiApplication starts
    // without a display.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    QGuiApplication application(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
