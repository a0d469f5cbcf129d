// The article game's floor: the board rises by one row and a row of nouns fills the bottom.
#include "board/Rnd.h"
#include "board/basBoard.h"
#include "drawing/basSound.h"
#include "vocabulary/basArticles.h"
#include "vocabulary/basCommon.h"

namespace {
// Draws nouns for a bottom cell until one qualifies; the cell shows each draw as it comes.
void DrawNoun(Board& board, Cell& cell, platform::Surface& surface) {
    ArticleResult split;
    for (int32_t draws = 0; draws < kMaxDraws; ++draws) {
        cell.IsEmpty = false;
        cell.WordIndex = static_cast<int16_t>(static_cast<int32_t>(Rnd() * WordCount) + 1);
        const bool accepted =
            NounQualifies(cell.WordIndex, board.Difficulty, ToLanguage, surface, split);
        cell.Text = split.Noun;
        cell.Article = split.Article;
        cell.Lang = 1;
        cell.Colour = 4;
        if (accepted) {
            break;
        }
    }
    cell.Changed = true;
}
} // namespace

bool AddBottomRow(Board& board, platform::Surface& surface) {
    bool lost = false;
    for (int16_t c = 1; c <= kColumns; ++c) {
        if (!board.Cells(c, 1).IsEmpty) {
            lost = true;
        }
    }
    for (int16_t r = 2; r <= kRows; ++r) {
        for (int16_t c = 1; c <= kColumns; ++c) {
            CopyCell(board.Cells(c, r - 1), board.Cells(c, r));
            board.Cells(c, r - 1).Changed = true;
            board.Cells(c, r).Changed = true;
        }
    }
    PlaySound("ding.wav");
    for (int16_t c = 1; c <= kColumns; ++c) {
        DrawNoun(board, board.Cells(c, kRows), surface);
    }
    return !lost;
}
