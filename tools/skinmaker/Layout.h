// Where the window shows each skin picture over the background, in background pixels. The
// window shows the centre of the background, so these places hold at every window size.
#pragma once

#include <QPoint>
#include <QRect>
#include <QSize>

namespace layout {

constexpr QSize kBackground(1280, 1024);
// The rectangle copied onto the board surface, and the rows the board covers in the window
// (it is shown two rows lower than the rectangle it copies).
constexpr QRect kBackdrop(290, 219, 700, 513);
constexpr QRect kUnderBoard(290, 219, 700, 515);
constexpr int kBoardShift = 2;

// The button row under the board; Exit's right edge lies on the board's right edge and the
// buttons stand 150 apart.
constexpr QSize kButton(132, 40);
constexpr QPoint kStart(290, 751);
constexpr QPoint kSettings(440, 751);
constexpr QPoint kExit(990 - 132, 751);
constexpr QPoint kAbout(990 - 132 - 150, 751);
// The score box, painted with the background under it.
constexpr QRect kScoreBox(588, 751, 105, 26);

// Block cells of the word and article games and of the colour game; digit cells.
constexpr QSize kWordCell(100, 32);
constexpr QSize kColourCell(32, 32);
constexpr QSize kDigit(16, 24);
constexpr int kStripCells = 12;
constexpr int kDigitCells = 11;
// The colour game's board on the board surface.
constexpr int kColourBoardLeft = 238;

// The bars beside the colour game's board: right edge of the left one 120 left of the centre,
// left edge of the right one 120 right of it, top 150 above the middle; they reach down to
// the board's last row.
constexpr QSize kBar(18, 371);
constexpr QPoint kLeftBar(640 - 120 - 18, 512 - 150);
constexpr QPoint kRightBar(640 + 120, 512 - 150);

} // namespace layout
