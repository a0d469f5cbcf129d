// The next piece of each game type, the help from exposed cells, and the draws they take.
#include "BoardFixture.h"
#include "board/Rnd.h"
#include "board/basBoard.h"
#include "support/BoardPicture.h"
#include "vocabulary/basCommon.h"

#include <map>
#include <set>

namespace {

// Truncates toward zero. The tests use it to turn a draw d in [0, 1) into a 1-based pick, Int(d *
// n) + 1, so with n = 5 a draw of 0.63 gives 4.
int Int(double x) {
    return static_cast<int>(x);
}

// A letter followed by a number. Appended rather than prefixed: GCC 12 at -O3 reports a
// false overlap for "w" + std::to_string(i).
std::string Numbered(char letter, int i) {
    // Numbered('w', 12) gives "w12".
    std::string text(1, letter);
    text += std::to_string(i);
    return text;
}

// Twenty entries that all qualify on "Easy"; entry i is "wi" / "vi" of word class i % 6.
std::vector<StoreEntry> TwentyWords() {
    std::vector<StoreEntry> entries;
    for (int i = 1; i <= 20; ++i) {
        // Every entry has level 2, and its word class runs 1, 2, 3, 4, 5, 0 and repeats. Entries
        // 5, 11 and 17 get class 5, and entries 6, 12 and 18 get class 0. ImageOfClass maps both
        // of those classes to its fallback image.
        entries.push_back({Numbered('w', i), Numbered('v', i), 2, static_cast<int16_t>(i % 6)});
    }
    return entries;
}

// The block image of a word class.
int32_t ImageOfClass(int16_t wordClass) {
    // Classes 1 to 4 map to images 3, 2, 1 and 5. Any other class, including the 0 and 5 that
    // TwentyWords hands out, falls back to image 4.
    static const std::map<int16_t, int32_t> images = {{1, 3}, {2, 2}, {3, 1}, {4, 5}};
    const auto found = images.find(wordClass);
    return found == images.end() ? 4 : found->second;
}

// The first seed from 1 on whose draws satisfy `wanted`.
uint64_t SeedWhere(std::size_t draws,
                   const std::function<bool(const std::vector<double>&)>& wanted) {
    // The search counts up from 1, so a test always gets the same seed for the same condition.
    // After 99999 seeds it records a failure and returns 0, and the caller goes on with that seed.
    for (uint64_t seed = 1; seed < 100000; ++seed) {
        if (wanted(PeekDraws(seed, draws))) {
            return seed;
        }
    }
    ADD_FAILURE() << "no seed found";
    return 0;
}

class NextPiece : public BoardTest {};

TEST_F(NextPiece, StandsAboveTheMiddleColumnWithTheDropBonusCleared) {
    FillStore(TwentyWords());
    ToLanguage = 3;
    // Y is the row of the top block. For types 1 and 3, -2 puts all three blocks in rows -2 to 0,
    // above the board. Type 2 has a single block, placed in row 0.
    const std::vector<std::pair<int16_t, int16_t>> cases = {{1, -2}, {2, 0}, {3, -2}};
    for (const auto& [gameType, y] : cases) {
        SCOPED_TRACE(gameType);
        NewGame(gameType);
        // A position and a drop flag left over from an earlier piece, which NewPiece must
        // overwrite.
        board.Piece.X = 7;
        board.Piece.Y = 9;
        board.Dropping = true;

        NewPiece(board, surface);

        EXPECT_EQ(board.Piece.X, 4);
        EXPECT_EQ(board.Piece.Y, y);
        EXPECT_FALSE(board.Dropping);
    }
}

TEST_F(NextPiece, ColourGameDrawsOnlyTheColours) {
    // The word fields set here are not part of a colour draw, so they must come through NewPiece
    // unchanged.
    for (int j = 1; j <= 3; ++j) {
        Cell& block = board.Piece.Blocks(j);
        block.Text = "old";
        block.WordIndex = 5;
        block.Lang = 2;
        block.Article = "das";
    }
    // PeekDraws leaves the generator so that the next draws replay these four. Three of them feed
    // the colours, and the fourth is left for the Rnd() check after NewPiece.
    const std::vector<double> draws = PeekDraws(42, 4);

    NewPiece(board, surface);

    for (int j = 1; j <= 3; ++j) {
        const Cell& block = board.Piece.Blocks(j);
        // The colour is Int(d * 5) + 1, always in 1 to 5. A draw of 0.41 gives 3.
        EXPECT_EQ(block.Colour, Int(draws[static_cast<std::size_t>(j - 1)] * 5) + 1);
        EXPECT_EQ(block.Text, "old");
        EXPECT_EQ(block.WordIndex, 5);
        EXPECT_EQ(block.Lang, 2);
        EXPECT_EQ(block.Article, "das");
    }
    EXPECT_EQ(Rnd(), draws[3]) << "one draw a block";

    // 300 pieces make 900 colour draws. The set must hold every colour from 1 to 5 and nothing
    // outside that range.
    std::set<int32_t> seen;
    for (int i = 0; i < 300; ++i) {
        NewPiece(board, surface);
        for (int j = 1; j <= 3; ++j) {
            seen.insert(board.Piece.Blocks(j).Colour);
        }
    }
    EXPECT_EQ(seen, (std::set<int32_t>{1, 2, 3, 4, 5}));
}

TEST_F(NextPiece, WordBlocksShowTheirWordInTheImageOfItsClass) {
    FillStore(TwentyWords());
    NewGame(1);
    // Seven draws: an entry draw and a language draw for each of the three blocks, then the one
    // checked afterwards. An empty board has no exposed cell, so no partner draw comes between
    // them.
    const std::vector<double> draws = PeekDraws(7, 7);
    NewPiece(board, surface);
    EXPECT_EQ(Rnd(), draws[6]) << "two draws a block and none for an empty board";

    std::set<int16_t> langs;
    for (int i = 0; i < 200; ++i) {
        NewPiece(board, surface);
        for (int j = 1; j <= 3; ++j) {
            const Cell& block = board.Piece.Blocks(j);
            ASSERT_GE(block.WordIndex, 1);
            ASSERT_LE(block.WordIndex, 20);
            // A block's text must be the word of its own entry in its own language. Its image
            // comes from that entry's word class.
            EXPECT_EQ(block.Text, GetWord(block.WordIndex, block.Lang));
            EXPECT_EQ(block.Colour, ImageOfClass(WordClass(block.WordIndex)))
                << "entry " << block.WordIndex;
            langs.insert(block.Lang);
        }
    }
    // Both language 1 and language 2 must turn up over the 600 blocks.
    EXPECT_EQ(langs, (std::set<int16_t>{1, 2}));
}

TEST_F(NextPiece, WordGameTakesOnlyEntriesWhoseBothWordsFitAndWhoseLevelIsNear) {
    FillStore({
        {"Hund", "dog", 2},                    // 1
        {"Donaudampfschiff", "boat", 2},       // 2: learnt word too wide
        {"Boot", "steamboatskipper", 2},       // 3: spoken word too wide
        {"Katze", "cat", 4},                   // 4
        {"Maus", "mouse", 3},                  // 5
        {"Haus", "house", 1},                  // 6
        {"Baum", "tree", 5},                   // 7
        {"Fahrradschloss", "bike", 2},         // 8: 14 letters, 98 pixels
        {"Bahnhofshalle", "stationhallxx", 2}, // 9: 13 letters each, 91 pixels
    });
    // Entries 2, 3 and 8 are too wide at either difficulty. Entry 9 at 91 pixels still fits while
    // entry 8 at 98 pixels does not, so the width limit lies between those two values.
    const std::vector<std::pair<int32_t, std::set<int16_t>>> cases = {
        {2, {1, 5, 6, 9}}, // "Easy": levels 1 to 3
        {4, {4, 5, 7}},    // "Difficult": levels 3 to 5
    };
    for (const auto& [difficulty, expected] : cases) {
        SCOPED_TRACE(difficulty);
        NewGame(1, difficulty);
        std::set<int16_t> seen;
        for (int i = 0; i < 300; ++i) {
            NewPiece(board, surface);
            for (int j = 1; j <= 3; ++j) {
                seen.insert(board.Piece.Blocks(j).WordIndex);
            }
        }
        EXPECT_EQ(seen, expected);
    }
}

TEST_F(NextPiece, WordGameDrawsEntryThenListForEveryTry) {
    // Entry 1 has level 5, which "Easy" rejects, so every try that draws entry 1 has to be
    // repeated.
    FillStore({{"Baum", "tree", 5}, {"Hund", "dog", 2}}); // only entry 2 qualifies
    NewGame(1);
    // Four hundred draws is only a margin for the retries; the loop below reads as many as it
    // needs.
    const std::vector<double> draws = PeekDraws(2024, 400);

    NewPiece(board, surface);

    std::size_t next = 0;
    for (int j = 1; j <= 3; ++j) {
        int entry = 0;
        int lang = 0;
        // Each try takes an entry draw and then a language draw, even when the entry is then
        // rejected. With two entries, the pick is Int(d * 2) + 1, so any draw below 0.5 picks
        // entry 1 and forces another try.
        do {
            entry = Int(draws[next] * 2) + 1;
            lang = Int(draws[next + 1] * 2) + 1;
            next += 2;
        } while (entry != 2);
        const Cell& block = board.Piece.Blocks(j);
        EXPECT_EQ(block.WordIndex, 2);
        EXPECT_EQ(block.Lang, lang) << "block " << j;
    }
    // More than six draws means at least one try was rejected, so the test really does exercise
    // the retry.
    ASSERT_GT(next, 6u) << "the seed should make some tries fail";
    // The board is empty, so no partner draw follows the last accepted try.
    EXPECT_EQ(Rnd(), draws[next]);
}

struct PartnerCase {
    const char* name;
    // The letter's place in the alphabet names the entry: 'Q' is entry 17, and 'T' in a later test
    // is entry 20. Case chooses the language the cell shows.
    char cell;      // the one exposed cell, at (1, 16)
    // Only slots 2 and 3 are blocks of the piece. Any slot from 4 to 8 means the draw lends
    // nothing.
    int wantedSlot; // the block the partner draw picks: 2 to 8
    int16_t partnerLang;
};

TEST_F(NextPiece, AnExposedCellLendsItsPartnerWordToBlock2Or3) {
    FillStore(TwentyWords());
    const std::vector<PartnerCase> cases = {
        {"learnt word lends to block 2", 'Q', 2, 2},
        {"learnt word lends to block 3", 'Q', 3, 2},
        {"spoken word lends to block 2", 'q', 2, 1},
        {"a draw beyond the piece lends nothing", 'Q', 5, 0},
    };
    for (const PartnerCase& c : cases) {
        SCOPED_TRACE(c.name);
        NewGame(1);
        // A single row is the bottom row, 16. The cell at column 1 is exposed because the cell
        // above it is empty.
        SetBoard(board, {std::string(1, c.cell) + "......"});
        const uint64_t seed = SeedWhere(
            7, [&](const std::vector<double>& d) { return Int(d[6] * 7 + 1) + 1 == c.wantedSlot; });
        const std::vector<double> draws = PeekDraws(seed, 8);

        NewPiece(board, surface);

        for (int j = 1; j <= 3; ++j) {
            SCOPED_TRACE(j);
            const Cell& block = board.Piece.Blocks(j);
            if (j == c.wantedSlot) {
                EXPECT_EQ(block.WordIndex, 17);
                EXPECT_EQ(block.Lang, c.partnerLang);
                EXPECT_EQ(block.Text, GetWord(17, c.partnerLang));
                EXPECT_EQ(block.Colour, ImageOfClass(WordClass(17)));
            } else {
                // Every block reads its own pair of draws at 2(j - 1) even when slot 2 took the
                // partner. The partner word replaces the block's own word instead of saving its
                // draws.
                const std::size_t at = static_cast<std::size_t>(2 * (j - 1));
                EXPECT_EQ(block.WordIndex, Int(draws[at] * 20) + 1);
                EXPECT_EQ(block.Lang, Int(draws[at + 1] * 2) + 1);
            }
        }
        // One exposed cell adds exactly one draw after the six block draws.
        EXPECT_EQ(Rnd(), draws[7]) << "one draw for the one exposed cell";
    }
}

TEST_F(NextPiece, PartnerOddsShrinkAsPiecesLand) {
    FillStore(TwentyWords());
    // A partner draw that picks block 2 at the start of a game but block 3 once ten pieces
    // have landed (odds 7.5 in place of 7).
    const uint64_t seed = SeedWhere(7, [](const std::vector<double>& d) {
        // With odds n, the slot is Int(d * n + 1) + 1. For d between 1/7.5 and 1/7, d * 7 is below
        // 1, giving slot 2, while d * 7.5 is above 1, giving slot 3. The 1e-9 margins keep both
        // products clear of the boundary.
        return d[6] > 1 / 7.5 + 1e-9 && d[6] < 1 / 7.0 - 1e-9;
    });
    const std::vector<std::pair<int32_t, int>> cases = {{0, 2}, {10, 3}};
    for (const auto& [pieceCount, slot] : cases) {
        SCOPED_TRACE(pieceCount);
        NewGame(1);
        SetBoard(board, {"Q......"});
        board.PieceCount = pieceCount;
        // Restarting the generator at the same seed gives both cases identical draws. The piece
        // count is then the only difference between them.
        Randomize(seed);

        NewPiece(board, surface);

        EXPECT_EQ(board.Piece.Blocks(slot).WordIndex, 17);
    }
}

TEST_F(NextPiece, TheTopBlockNeverTakesAPartner) {
    FillStore(TwentyWords());
    // Drawing from only the first five entries means entry 20 can reach a block only as a partner.
    WordCount = 5;
    NewGame(1);
    // Many cells here are exposed, so across 300 seeds blocks 2 and 3 each receive entry 20 at
    // least once. Block 1 must never receive it.
    SetBoard(board, {"T.T.T.T", "TTTTTTT"}); // entry 20 is never drawn
    std::map<int, int> partners;
    for (uint64_t seed = 1; seed <= 300; ++seed) {
        Randomize(seed);
        NewPiece(board, surface);
        for (int j = 1; j <= 3; ++j) {
            if (board.Piece.Blocks(j).WordIndex == 20) {
                ++partners[j];
            }
        }
    }
    EXPECT_EQ(partners[1], 0);
    EXPECT_GT(partners[2], 0);
    EXPECT_GT(partners[3], 0);
}

TEST_F(NextPiece, WordGameGivesUpWithBlankBlocksWhenNoEntryQualifies) {
    const std::vector<std::pair<const char*, std::vector<StoreEntry>>> stores = {
        {"empty store", {}},
        {"only words too wide", {{"Donaudampfschiff", "boat", 2}, {"a", "steamboatskipper", 2}}},
        {"only levels out of reach", {{"Hund", "dog", 5}, {"Haus", "house", 0}}},
    };
    for (const auto& [name, entries] : stores) {
        SCOPED_TRACE(name);
        // The second FillStore must not leave a usable entry behind. Entry 1 can only return as
        // the partner of the exposed 'A' cell, and only in block 2 or 3.
        FillStore({{"Baum", "tree", 5}}); // what an earlier load left in entry 1
        FillStore(entries);
        NewGame(1);
        SetBoard(board, {"A......"});
        // Each of the three blocks gives up after kMaxDraws tries of two draws each. The partner
        // draw comes next, and the draw after that is the one checked.
        const std::vector<double> draws = PeekDraws(5, 3 * 2 * kMaxDraws + 2);

        NewPiece(board, surface);

        for (int j = 1; j <= 3; ++j) {
            const Cell& block = board.Piece.Blocks(j);
            EXPECT_TRUE(block.WordIndex == 0 || (j > 1 && block.WordIndex == 1)) << j;
            if (block.WordIndex == 0) {
                EXPECT_EQ(block.Lang, 0);
                EXPECT_EQ(block.Text, "");
                // A blank block gets image 4, the same image ImageOfClass gives to any class
                // outside 1 to 4.
                EXPECT_EQ(block.Colour, 4);
            }
        }
        EXPECT_EQ(Rnd(), draws[3 * 2 * kMaxDraws + 1])
            << "a bounded number of tries, then the partner draw";
    }
}

struct ExposedCase {
    const char* name;
    std::vector<std::string> rows;
    int16_t column;
    int16_t row;
    bool exposed;
};

TEST_F(NextPiece, ACellIsExposedWhenItsTopLeftOrRightNeighbourIsEmpty) {
    // Rows are listed from the top, and the last row given is row 16. A side outside the board
    // never counts as empty, and an empty cell is never exposed itself.
    const std::vector<ExposedCase> cases = {
        {"empty cell", {"1.1...."}, 2, 16, false},
        {"empty above", {"111...."}, 2, 16, true},
        {"empty left", {".11....", ".11...."}, 2, 16, true},
        {"empty right", {"11.....", "11....."}, 2, 16, true},
        {"only empty below", {"111....", "111....", "1.1...."}, 2, 15, false},
        {"column 7 has no right neighbour", {".....11", ".....11"}, 7, 16, false},
        {"column 1 has no left neighbour", {"11.....", "11....."}, 1, 16, false},
        {"row 1 has no top neighbour",
         {"111....", "111....", "111....", "111....", "111....", "111....", "111....", "111....",
          "111....", "111....", "111....", "111....", "111....", "111....", "111....", "111...."},
         2,
         1,
         false},
        {"row 1 with an empty side",
         {"11.....", "11.....", "11.....", "11.....", "11.....", "11.....", "11.....", "11.....",
          "11.....", "11.....", "11.....", "11.....", "11.....", "11.....", "11.....", "11....."},
         2,
         1,
         true},
    };
    for (const ExposedCase& c : cases) {
        SCOPED_TRACE(c.name);
        SetBoard(board, c.rows);
        // IsExposed reads only the board, so no game needs to be started.
        EXPECT_EQ(IsExposed(board, c.column, c.row), c.exposed);
    }
}

TEST_F(NextPiece, ArticleGameFallsAPrimaryArticleOfTheLearntLanguage) {
    const std::vector<std::pair<int16_t, std::map<std::string, int32_t>>> cases = {
        {1, {{"en", 1}, {"ett", 2}}},
        {3, {{"der", 1}, {"das", 2}, {"die", 3}}},
        {4, {{"(m)", 1}, {"(f)", 3}}},
        {5, {{"(m)", 1}, {"(f)", 3}}},
        {2, {{"", 2}}}, // English has none: a blank article, never a failure
    };
    for (const auto& [language, expected] : cases) {
        SCOPED_TRACE(language);
        ToLanguage = language;
        NewGame(2);
        // A fixed seed makes 200 pieces reach every article of the language.
        Randomize(11);
        std::map<std::string, int32_t> seen;
        for (int i = 0; i < 200; ++i) {
            NewPiece(board, surface);
            const Cell& block = board.Piece.Blocks(1);
            // An article block shows its article as its text, and its image is the article's
            // group.
            EXPECT_EQ(block.Text, block.Article);
            seen[block.Article] = block.Colour;
        }
        EXPECT_EQ(seen, expected);
    }
}

struct ArticlePartnerCase {
    const char* name;
    // One flag for each exposed noun: true means that noun's draw comes out as 1 and it lends its
    // article.
    std::vector<bool> lends; // for each exposed noun in scan order: its draw gives 1
    std::string article;     // the article of the new piece; "" for its own draw
};

TEST_F(NextPiece, AnExposedNounLendsItsArticleWithChanceOneInFive) {
    ToLanguage = 3;
    Cell der;
    der.WordIndex = 1;
    der.Lang = 1;
    der.Colour = 4;
    der.Text = "Hund";
    der.Article = "der";
    // Copying der keeps its language and image, so only the entry, the word and the article differ
    // between the two nouns.
    Cell das = der;
    das.WordIndex = 2;
    das.Text = "Haus";
    das.Article = "das";
    const std::vector<ArticlePartnerCase> cases = {
        {"one noun, draw 1", {true}, "der"},
        {"one noun, another draw", {false}, ""},
        {"two nouns, both draw 1: the last in the scan wins", {true, true}, "das"},
        {"two nouns, only the first draws 1", {true, false}, "der"},
    };
    for (const ArticlePartnerCase& c : cases) {
        SCOPED_TRACE(c.name);
        NewGame(2);
        // 'A' puts the der noun at column 1 of the bottom row. 'B' adds the das noun at column 7,
        // which the scan reaches after 'A'.
        SetBoard(board, {c.lends.size() == 1 ? "A......" : "A.....B"}, {{'A', der}, {'B', das}});
        // The piece's own article draw comes first, then one draw for each exposed noun.
        const std::size_t n = 1 + c.lends.size();
        const uint64_t seed = SeedWhere(n, [&](const std::vector<double>& d) {
            // The piece's own draw must not already give the lent article.
            bool fits = Int(d[0] * 3) + 1 == 3;
            for (std::size_t i = 0; i < c.lends.size(); ++i) {
                // Int(d * 5) + 1 is 1 only for a draw below 0.2, which is the one-in-five chance.
                fits = fits && ((Int(d[i + 1] * 5) + 1 == 1) == c.lends[i]);
            }
            return fits;
        });
        const std::vector<double> draws = PeekDraws(seed, n + 1);

        NewPiece(board, surface);

        // An empty case article means nothing was lent, so the piece keeps its own draw, "die".
        const std::string expected = c.article.empty() ? "die" : c.article;
        const Cell& block = board.Piece.Blocks(1);
        EXPECT_EQ(block.Article, expected);
        EXPECT_EQ(block.Text, expected);
        EXPECT_EQ(block.Colour, ArticleGroup(expected));
        EXPECT_EQ(Rnd(), draws[n]);
    }
}

TEST(ArticleGroup, GivesTheBlockImageOfAnArticle) {
    const std::vector<std::pair<std::string, int16_t>> cases = {
        {"der", 1}, {"(m)", 1}, {"en", 1},  {"das", 2}, {"ett", 2},   {"die", 3},
        {"(f)", 3}, {"", 2},    {"Der", 2}, {"Die", 2}, {"(mpl)", 2}, {"der ", 2},
    };
    for (const auto& [article, group] : cases) {
        EXPECT_EQ(ArticleGroup(article), group) << '"' << article << '"';
    }
}

} // namespace
