// The next falling piece: random words, colours or an article, then help from the blocks
// exposed on the board.
#include "board/Rnd.h"
#include "board/basBoard.h"
#include "vocabulary/basArticles.h"
#include "vocabulary/basCommon.h"

namespace {
// The block image of a word, by its entry's word class; a blank block (entry 0) has none.
int32_t WordImage(int16_t wordIndex) {
    switch (wordIndex == 0 ? 0 : WordClass(wordIndex)) {
    case 1:
        return 3;
    case 2:
        return 2;
    case 3:
        return 1;
    case 4:
        return 5;
    default:
        return 4;
    }
}

// Draws words for a block until one qualifies, two draws a try: the entry, then the list.
void DrawWordBlock(const Board& board, Cell& block, platform::Surface& surface) {
    for (int32_t tries = 0; tries < kMaxDraws; ++tries) {
        block.WordIndex = static_cast<int16_t>(static_cast<int32_t>(Rnd() * WordCount) + 1);
        block.Lang = static_cast<int16_t>(static_cast<int32_t>(Rnd() * 2) + 1);
        block.Text = GetWord(block.WordIndex, block.Lang);
        if (WordQualifies(block.WordIndex, board.Difficulty, surface)) {
            return;
        }
    }
    block.WordIndex = 0;
    block.Lang = 0;
    block.Text.clear();
}

void DrawArticleBlock(Cell& block) {
    ArticleSet set;
    GetArticleSet(set, ToLanguage);
    const auto k = static_cast<std::size_t>(static_cast<int32_t>(Rnd() * set.PrimaryCount) + 1);
    const std::string& article = set.Articles[k].Text;
    block.Colour = ArticleGroup(article);
    block.Article = article;
    block.Text = article;
}

// Each exposed cell may lend its partner word to block 2 or 3; the chance shrinks as the
// game goes on.
void OfferPartnerWords(Board& board) {
    const double odds = static_cast<double>(board.PieceCount) / 20 + 7;
    for (int16_t c = 1; c <= kColumns; ++c) {
        for (int16_t r = 1; r <= kRows; ++r) {
            if (!IsExposed(board, c, r)) {
                continue;
            }
            const int32_t j = static_cast<int32_t>(Rnd() * odds + 1) + 1;
            if (j <= PieceSize) {
                const Cell& cell = board.Cells(c, r);
                Cell& block = board.Piece.Blocks(j);
                block.WordIndex = cell.WordIndex;
                block.Lang = static_cast<int16_t>(cell.Lang == 1 ? 2 : 1);
                block.Text = GetWord(block.WordIndex, block.Lang);
            }
        }
    }
}

// Each exposed cell turns the falling article into its own with chance 1 in 5.
void OfferPartnerArticle(Board& board) {
    for (int16_t c = 1; c <= kColumns; ++c) {
        for (int16_t r = 1; r <= kRows; ++r) {
            if (!IsExposed(board, c, r)) {
                continue;
            }
            if (static_cast<int32_t>(Rnd() * 5) + 1 == 1) {
                Cell& block = board.Piece.Blocks(1);
                block.Article = board.Cells(c, r).Article;
                block.Text = block.Article;
                block.Colour = ArticleGroup(block.Article);
            }
        }
    }
}
} // namespace

void NewPiece(Board& board, platform::Surface& surface) {
    FallingPiece& piece = board.Piece;
    piece.X = 4;
    piece.Y = static_cast<int16_t>(1 - PieceSize);
    const int16_t blocks = PieceSize;
    for (int16_t j = 1; j <= blocks; ++j) {
        Cell& block = piece.Blocks(j);
        switch (board.GameType) {
        case 1:
            DrawWordBlock(board, block, surface);
            break;
        case 2:
            DrawArticleBlock(block);
            break;
        case 3:
            block.Colour = static_cast<int32_t>(Rnd() * 5) + 1;
            break;
        default:
            break;
        }
    }
    if (board.GameType == 1) {
        OfferPartnerWords(board);
        for (int16_t j = 1; j <= blocks; ++j) {
            Cell& block = piece.Blocks(j);
            block.Colour = WordImage(block.WordIndex);
        }
    } else if (board.GameType == 2) {
        OfferPartnerArticle(board);
    }
    board.Dropping = false;
}

bool IsExposed(Board& board, const int16_t& column, const int16_t& row) {
    if (board.Cells(column, row).IsEmpty) {
        return false;
    }
    return (row > 1 && board.Cells(column, row - 1).IsEmpty) ||
           (column > 1 && board.Cells(column - 1, row).IsEmpty) ||
           (column < kColumns && board.Cells(column + 1, row).IsEmpty);
}

int16_t ArticleGroup(const std::string& article) {
    if (article == "der" || article == "(m)" || article == "en") {
        return 1;
    }
    if (article == "die" || article == "(f)") {
        return 3;
    }
    return 2;
}
