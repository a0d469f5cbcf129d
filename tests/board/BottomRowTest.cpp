// The article game's rising noun row, and the tests of which entries the games may draw.
#include "BoardFixture.h"
#include "board/Rnd.h"
#include "board/basBoard.h"
#include "platform/Platform.h"
#include "support/BoardPicture.h"
#include "vocabulary/basCommon.h"

#include <set>

namespace {

class BottomRow : public BoardTest {
protected:
    // Every test here plays the article game (type 2) with ToLanguage 3, the language of the der,
    // die and das entries below.
    BottomRow() {
        ToLanguage = 3;
        NewGame(2);
    }

    // Keeps only the plays of ding.wav from the recorded sounds, so the count shows how often a
    // rise was heard.
    std::vector<std::string> Dings() const {
        std::vector<std::string> dings;
        for (const std::string& path : services.sound.played) {
            if (path == platform::ProgramPath("ding.wav")) {
                dings.push_back(path);
            }
        }
        return dings;
    }
};

TEST_F(BottomRow, TheFirstRowFillsTheFloorWithNounsWithoutTheirArticles) {
    FillStore({
        {"der Hund", "dog"},
        {"die Katze", "cat"},
        {"das Haus", "house"},
        {"laufen", "run", 2, 2},
    });
    // The nouns are indexed by WordIndex. Slot 0 is unused and the verb at entry 4 has no slot,
    // because a verb must never rise.
    const std::vector<std::pair<std::string, std::string>> nouns = {
        {}, {"Hund", "der"}, {"Katze", "die"}, {"Haus", "das"}};

    EXPECT_TRUE(AddBottomRow(board, surface));

    std::set<int16_t> entries;
    for (int c = 1; c <= kColumns; ++c) {
        SCOPED_TRACE(c);
        const Cell& cell = board.Cells(c, 16);
        ASSERT_FALSE(cell.IsEmpty);
        ASSERT_GE(cell.WordIndex, 1);
        ASSERT_LE(cell.WordIndex, 3);
        // The cell shows the noun alone, and its article is kept separately in Article.
        EXPECT_EQ(cell.Text, nouns[static_cast<std::size_t>(cell.WordIndex)].first);
        EXPECT_EQ(cell.Article, nouns[static_cast<std::size_t>(cell.WordIndex)].second);
        EXPECT_EQ(cell.Lang, 1);
        EXPECT_EQ(cell.Colour, 4);
        entries.insert(cell.WordIndex);
    }
    // With three nouns, one shared draw would give all seven cells the same entry. Finding more
    // than one entry means each cell draws on its own.
    EXPECT_GT(entries.size(), 1u) << "each cell draws for itself";
    // Each picture row is 7 cells plus a newline, so the first 15 * 8 characters cover rows 1 to
    // 15, and these must stay empty.
    EXPECT_EQ(BoardPicture(board).substr(0, 15 * 8), Picture({}).substr(0, 15 * 8));
    // Every cell of the board is marked changed, not only the new bottom row, because the whole
    // board moved up.
    for (int c = 1; c <= kColumns; ++c) {
        for (int r = 1; r <= kRows; ++r) {
            EXPECT_TRUE(board.Cells(c, r).Changed) << c << "," << r;
        }
    }
    EXPECT_EQ(Dings().size(), 1u);
}

struct SplitCase {
    int16_t language;
    std::string word;
    std::string noun;
    std::string article;
};

TEST_F(BottomRow, WithOneQualifyingNounEveryCellShowsIt) {
    // Each case gives a language, the stored word and the expected noun and article. Languages 3
    // and 1 put the article in front; languages 4 and 5 put a mark in parentheses after the noun,
    // with or without a space.
    const std::vector<SplitCase> cases = {
        {3, "der Hund", "Hund", "der"},    {1, "en katt", "katt", "en"},
        {1, "ett hus", "hus", "ett"},      {4, "chat (m)", "chat", "(m)"},
        {4, "maison(f)", "maison", "(f)"}, {5, "casa (f)", "casa", "(f)"},
    };
    for (const SplitCase& c : cases) {
        SCOPED_TRACE(c.word);
        ToLanguage = c.language;
        FillStore({{"laufen", "run", 2, 2}, {c.word, "x"}, {"gehen", "go", 2, 2}});
        // Entries 1 and 3 are verbs, so entry 2 is the only noun that can qualify, and every cell
        // must show it.
        NewGame(2);

        EXPECT_TRUE(AddBottomRow(board, surface));

        // In a board picture, an upper-case letter is an entry in the learnt-language list, so "B"
        // is entry 2 in every column.
        EXPECT_EQ(BoardPicture(board), Picture({"BBBBBBB"}));
        for (int col = 1; col <= kColumns; ++col) {
            EXPECT_EQ(board.Cells(col, 16).Text, c.noun);
            EXPECT_EQ(board.Cells(col, 16).Article, c.article);
        }
    }
}

// French (language 4) store in which only entry 1 passes. Entry 4 fails because its 105 pixels
// with the mark exceed the 96-pixel block width, even though it is 77 pixels without the mark.
TEST_F(BottomRow, NounsThatDoNotQualifyNeverRise) {
    ToLanguage = 4;
    FillStore({
        {"chien (m)", "dog"},          // 1: the one that qualifies
        {"ciseaux (mpl)", "scissors"}, // 2: not a primary mark
        {"chat (m)", "cat", 4},        // 3: level 2 away
        {"hippopotame (m)", "hippo"},  // 4: 105 pixels with its mark, 77 without
        {"manger (m)", "eat", 2, 2},   // 5: not a noun
        {"table", "table"},            // 6: no mark at all
        {"Chien (M)", "Dog"},          // 7: a mark in the wrong case
        {"souris (f)", "mouse", 0},    // 8: level 2 away
    });

    EXPECT_TRUE(AddBottomRow(board, surface));

    EXPECT_EQ(BoardPicture(board), Picture({"AAAAAAA"}));
}

struct RiseCase {
    const char* name;
    std::vector<std::string> rows;
    bool result;
    std::vector<std::string> after;
};

TEST_F(BottomRow, EveryCellRisesOneRowAndTheTopRowIsLost) {
    FillStore({{"der Hund", "dog"}});
    // A full board: rows 1 and 2 hold blocks, and row 16 holds a row of colours. Afterwards
    // everything moves up by one, the old row 1 is lost and a new noun row of entry 1 fills row
    // 16.
    std::vector<std::string> full(16, ".......");
    full[0] = "1.....2";
    full[1] = "..3....";
    full[15] = "4455445";
    std::vector<std::string> fullAfter(16, ".......");
    fullAfter[0] = "..3....";
    fullAfter[14] = "4455445";
    fullAfter[15] = "AAAAAAA";
    // Only 15 rows are given, so they fill rows 2 to 16 and row 1 starts empty. That is why the
    // rise loses nothing and returns true.
    std::vector<std::string> secondRow(15, ".......");
    secondRow[0] = "..3....";
    secondRow[14] = "4455445";
    const std::vector<RiseCase> cases = {
        {"an occupied top row is pushed off", full, false, fullAfter},
        {"a full second row becomes the top row", secondRow, true, fullAfter},
    };
    for (const RiseCase& c : cases) {
        SCOPED_TRACE(c.name);
        SetBoard(board, c.rows);
        services.sound.played.clear();

        // AddBottomRow returns false when a block in the top row is pushed off the board.
        EXPECT_EQ(AddBottomRow(board, surface), c.result);

        EXPECT_EQ(BoardPicture(board), Picture(c.after));
        EXPECT_EQ(Dings().size(), 1u) << "the rise is heard, lost or not";
    }
}

TEST_F(BottomRow, DrawsOneEntryATryColumnByColumn) {
    FillStore({{"der Hund", "dog"}, {"laufen", "run", 2, 2}}); // only entry 1 qualifies
    const std::vector<double> draws = PeekDraws(99, 200);

    AddBottomRow(board, surface);

    std::size_t next = 0;
    for (int c = 1; c <= kColumns; ++c) {
        // Replays the same draws column by column to count how many the routine used.
        while (static_cast<int>(draws[next++] * 2) + 1 != 1) {
        }
    }
    ASSERT_GT(next, 7u) << "the seed should make some draws fail";
    // The next Rnd value must be the draw just after the counted ones, which shows AddBottomRow
    // took exactly those draws and no more.
    EXPECT_EQ(Rnd(), draws[next]);
}

// In each store no noun qualifies, so every column gives up after kMaxDraws tries.
TEST_F(BottomRow, GivesUpAfterABoundedNumberOfDrawsWhenNoNounQualifies) {
    const std::vector<std::pair<const char*, std::vector<StoreEntry>>> stores = {
        {"empty store", {}},
        {"no noun", {{"laufen", "run", 2, 2}, {"gehen", "go", 2, 2}}},
        {"nouns of another language", {{"en katt", "cat"}, {"chat (m)", "cat"}}},
    };
    for (const auto& [name, entries] : stores) {
        SCOPED_TRACE(name);
        // The first fill leaves "schnell" in entry 1, and the second fill only overwrites the
        // entries it lists. So when the given store is empty, WordCount is 0 but entry 1 still
        // holds the old word.
        FillStore({{"schnell", "fast", 2, 3}}); // what an earlier load left in entry 1
        FillStore(entries);
        NewGame(2);
        // 7 * kMaxDraws draws are the most the seven columns may use. The extra draw at the end is
        // what Rnd must return next.
        const std::vector<double> draws = PeekDraws(3, 7 * kMaxDraws + 1);

        EXPECT_TRUE(AddBottomRow(board, surface));

        for (int c = 1; c <= kColumns; ++c) {
            const Cell& cell = board.Cells(c, 16);
            // After giving up, a cell is not emptied: it keeps the contents of its last failed
            // draw, but the article stays blank and the colour and language are those of a noun
            // row.
            EXPECT_FALSE(cell.IsEmpty) << "the cell keeps its last draw";
            EXPECT_EQ(cell.Lang, 1);
            EXPECT_EQ(cell.Colour, 4);
            EXPECT_EQ(cell.Article, "");
        }
        EXPECT_EQ(Rnd(), draws[7 * kMaxDraws]);
    }
}

struct QualifyCase {
    const char* name;
    std::vector<StoreEntry> store;
    int32_t difficulty;
    int16_t language;
    bool words;
    bool nouns;
};

TEST(WordChoice, TellsWhetherAnyEntryQualifiesForEachGame) {
    RecordingSurface surface; // a block takes texts up to 96 pixels, 13 letters
    const int16_t savedCount = WordCount;
    // Each case lists the store, the difficulty, the language, and whether any entry qualifies for
    // the word game and for the noun row. By these cases, a level one away from the difficulty
    // passes and a level three away fails. A width check applies to each game: the learnt word
    // with its article must fit for both, and the spoken word too long only fails the word game.
    const std::vector<QualifyCase> cases = {
        {"empty store", {}, 2, 3, false, false},
        {"a German noun", {{"der Hund", "dog"}}, 2, 3, true, true},
        {"the same noun for English", {{"der Hund", "dog"}}, 2, 2, true, false},
        {"the same noun for Swedish", {{"der Hund", "dog"}}, 2, 1, true, false},
        {"a level at the edge of Easy", {{"der Hund", "dog", 3}}, 2, 3, true, true},
        {"a level out of reach", {{"der Hund", "dog", 1}}, 4, 3, false, false},
        {"a verb", {{"laufen", "run", 2, 2}}, 2, 3, true, false},
        {"a mark that is not primary", {{"ciseaux (mpl)", "scissors"}}, 2, 4, true, false},
        {"too wide with its article", {{"der Fahrradweg", "bike"}}, 2, 3, false, false},
        {"a spoken word too wide", {{"der Hund", "steamboatskipper"}}, 2, 3, false, true},
        {"one qualifying entry among others",
         {{"laufen", "run", 5, 2}, {"die Donaudampfschiffe", "boats"}, {"das Haus", "house"}},
         2,
         3,
         true,
         true},
    };
    for (const QualifyCase& c : cases) {
        SCOPED_TRACE(c.name);
        FillStore(c.store);
        EXPECT_EQ(AnyWordQualifies(c.difficulty, surface), c.words);
        EXPECT_EQ(AnyNounQualifies(c.difficulty, c.language, surface), c.nouns);
    }
    // This is a plain TEST without the fixture, so it restores WordCount itself.
    WordCount = savedCount;
}

} // namespace
