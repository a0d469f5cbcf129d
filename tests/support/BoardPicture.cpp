// Reading and writing the board's text pictures.
#include "support/BoardPicture.h"

#include "board/basBoard.h"

#include <gtest/gtest.h>

namespace {
// Picks the character in a fixed order: empty first, then word index, then colour. A word block
// that also has a colour still shows its letter. Lang 2 gives lower case and any other Lang upper
// case, so WordIndex 3 with Lang 2 gives 'c'. Anything outside both ranges shows as '?'.
char CellChar(const Cell& cell) {
    if (cell.IsEmpty) {
        return '.';
    }
    if (cell.WordIndex >= 1 && cell.WordIndex <= 26) {
        return static_cast<char>((cell.Lang == 2 ? 'a' : 'A') + cell.WordIndex - 1);
    }
    if (cell.Colour >= 0 && cell.Colour <= 9) {
        return static_cast<char>('0' + cell.Colour);
    }
    return '?';
}

// Puts full rows of '.' in front of the given rows, so the given rows end up at the bottom of the
// board. Two given rows become kRows - 2 empty rows followed by those two.
std::vector<std::string> PadToBoard(const std::vector<std::string>& rows) {
    std::vector<std::string> full(static_cast<std::size_t>(kRows) - rows.size(),
                                  std::string(kColumns, '.'));
    full.insert(full.end(), rows.begin(), rows.end());
    return full;
}
} // namespace

std::string BoardPicture(const Board& board) {
    std::string picture;
    for (int r = 1; r <= kRows; ++r) {
        for (int c = 1; c <= kColumns; ++c) {
            picture += CellChar(board.Cells(c, r));
        }
        picture += '\n';
    }
    return picture;
}

void SetBoard(Board& board, const std::vector<std::string>& rows) {
    SetBoard(board, rows, {});
}

void SetBoard(Board& board, const std::vector<std::string>& rows,
              const std::map<char, Cell>& legend) {
    // The subtraction in PadToBoard needs this bound. On failure the ASSERT returns from SetBoard
    // before the board is touched.
    ASSERT_LE(rows.size(), static_cast<std::size_t>(kRows));
    const std::vector<std::string> full = PadToBoard(rows);
    for (int r = 1; r <= kRows; ++r) {
        const std::string& row = full[static_cast<std::size_t>(r - 1)];
        ASSERT_EQ(row.size(), static_cast<std::size_t>(kColumns)) << "row " << r << ": " << row;
        for (int c = 1; c <= kColumns; ++c) {
            const char ch = row[static_cast<std::size_t>(c - 1)];
            // Each cell is cleared first, so nothing from the board's earlier state survives in a
            // cell the picture sets.
            ClearCell(board, static_cast<int16_t>(c), static_cast<int16_t>(r));
            Cell& cell = board.Cells(c, r);
            // The legend is looked up before the built-in characters, so it can redefine a digit
            // or a letter. The cell is marked occupied whatever the legend's own IsEmpty says.
            if (const auto found = legend.find(ch); found != legend.end()) {
                CopyCell(cell, found->second);
                cell.IsEmpty = false;
            } else if (ch >= '1' && ch <= '9') {
                cell.IsEmpty = false;
                cell.Colour = ch - '0';
            } else if (ch >= 'A' && ch <= 'Z') {
                cell.IsEmpty = false;
                cell.WordIndex = static_cast<int16_t>(ch - 'A' + 1);
                cell.Lang = 1;
                cell.Colour = 3;
            } else if (ch >= 'a' && ch <= 'z') {
                cell.IsEmpty = false;
                cell.WordIndex = static_cast<int16_t>(ch - 'a' + 1);
                cell.Lang = 2;
                cell.Colour = 3;
            } else {
                // A failing ASSERT returns from SetBoard here, so later cells keep their old
                // contents and flags.
                ASSERT_EQ(ch, '.') << "unknown cell character in row " << r;
            }
            // These flags are reset on every path, the legend path included, after the cell has
            // been filled.
            cell.Changed = false;
            cell.Marked = false;
            cell.FlashCount = 0;
        }
    }
}

// For rows made only of the built-in characters, this matches what BoardPicture gives after
// SetBoard with the same rows. Legend characters do not come back the same way.
std::string Picture(const std::vector<std::string>& rows) {
    std::string picture;
    for (const std::string& row : PadToBoard(rows)) {
        picture += row + '\n';
    }
    return picture;
}
