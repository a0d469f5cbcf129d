// How long the board takes to draw on the real picture box: the whole board full of words,
// and the cells a landing changes.
#include "board/basBoard.h"
#include "drawing/MainWindowParts.h"
#include "drawing/basDrawBoard.h"
#include "platform/qt/PictureBox.h"
#include "platform/qt/QtServices.h"
#include "vocabulary/basCommon.h"

#include <QApplication>
#include <QPainter>
#include <array>
#include <benchmark/benchmark.h>
#include <string>

namespace {
constexpr int kCellWidth = 100;
constexpr int kCellHeight = 32;

// Six blocks of five colours and the flash image in the even slots of a 1200 by 32 strip.
QImage BlockStrip() {
    QImage strip(12 * kCellWidth, kCellHeight, QImage::Format_RGB32);
    strip.fill(Qt::black);
    QPainter painter(&strip);
    const std::array<QColor, 6> colours = {QColor(220, 70, 70),  QColor(240, 200, 60),
                                           QColor(80, 170, 90),  QColor(70, 130, 220),
                                           QColor(170, 90, 200), QColor(255, 255, 255)};
    for (int n = 0; n < 6; ++n) {
        const QRect block(2 * n * kCellWidth, 0, kCellWidth, kCellHeight);
        painter.fillRect(block, colours[static_cast<std::size_t>(n)]);
        painter.setPen(colours[static_cast<std::size_t>(n)].darker(160));
        painter.drawRect(block.adjusted(0, 0, -1, -1));
    }
    return strip;
}

QImage Background() {
    QImage background(1280, 1024, QImage::Format_RGB32);
    QPainter painter(&background);
    QLinearGradient shade(0, 0, 1280, 1024);
    shade.setColorAt(0, QColor(20, 30, 70));
    shade.setColorAt(1, QColor(60, 90, 160));
    painter.fillRect(background.rect(), shade);
    return background;
}

const std::array<const char*, 8> kWords = {"Schmetterling", "Haus", "Baum", "Straße",
                                           "Fenster",       "Tür",  "Kind", "Wörterbuch"};

// The main window's parts and a board of 112 word blocks under a falling piece.
struct Scene {
    Scene() : surface(nullptr, false), strip(nullptr, true), background(nullptr, true) {
        surface.SetWidth(700);
        surface.SetHeight(513);
        strip.SetPicture(BlockStrip());
        background.SetPicture(Background());
        MainWindow().picButtons = &strip;
        MainWindow().picBG2 = &background;

        GameBoard.GameType = 1;
        GameBoard.CellWidth = kCellWidth;
        GameBoard.CellHeight = kCellHeight;
        GameBoard.BoardLeft = 0;
        PieceSize = 3;
        for (int i = 1; i <= static_cast<int>(kWords.size()); ++i) {
            // The store holds Windows-1252 bytes.
            const QByteArray bytes =
                QString::fromUtf8(kWords[static_cast<std::size_t>(i - 1)]).toLatin1();
            SetWord(static_cast<int16_t>(i), 1, bytes.toStdString());
        }
        for (int c = 1; c <= kColumns; ++c) {
            for (int r = 1; r <= kRows; ++r) {
                Cell& cell = GameBoard.Cells(c, r);
                cell.IsEmpty = false;
                cell.Colour = (c + r) % 5 + 1;
                cell.WordIndex = static_cast<int16_t>((c * 3 + r) % kWords.size() + 1);
                cell.Lang = 1;
            }
        }
        GameBoard.Piece.X = 4;
        GameBoard.Piece.Y = 1;
        for (int j = 1; j <= 3; ++j) {
            GameBoard.Piece.Blocks(j) = GameBoard.Cells(1, j);
        }
    }
    ~Scene() { MainWindow() = MainWindowParts{}; }

    PictureBox surface;
    PictureBox strip;
    PictureBox background;
};

void BM_FullRedrawOfWords(benchmark::State& state) {
    Scene scene;
    for (auto _ : state) {
        DrawBoard(GameBoard, scene.surface, true);
    }
    state.SetItemsProcessed(state.iterations() * kColumns * kRows);
}
BENCHMARK(BM_FullRedrawOfWords)->Unit(benchmark::kMicrosecond);

// A landing: the three cells of the frozen piece, and with a match the columns whose blocks
// fell (argument: how many whole columns changed besides).
void BM_LandingRedraw(benchmark::State& state) {
    Scene scene;
    const int columns = static_cast<int>(state.range(0));
    for (auto _ : state) {
        for (int r = 14; r <= 16; ++r) {
            GameBoard.Cells(4, r).Changed = true;
        }
        for (int c = 1; c <= columns; ++c) {
            for (int r = 1; r <= kRows; ++r) {
                GameBoard.Cells(c, r).Changed = true;
            }
        }
        DrawBoard(GameBoard, scene.surface, false);
    }
}
BENCHMARK(BM_LandingRedraw)->Arg(0)->Arg(2)->Unit(benchmark::kMicrosecond);

// The full redraw followed by the window system's repaint of the shown box.
void BM_FullRedrawShown(benchmark::State& state) {
    Scene scene;
    scene.surface.show();
    QCoreApplication::processEvents();
    for (auto _ : state) {
        DrawBoard(GameBoard, scene.surface, true);
        scene.surface.repaint();
    }
}
BENCHMARK(BM_FullRedrawShown)->Unit(benchmark::kMicrosecond);
} // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    QApplication app(argc, argv);
    InstallToolkitFonts();
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
