// The article tables of the five languages and the splitting of nouns.
#include "vocabulary/basArticles.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

// Lists entries 1 to Count of a set as text, with " P" after each primary one, so a whole table
// compares as one vector. Slot 0 is never read. For German this gives {"der P", "das P", "die P"}.
std::vector<std::string> Texts(const ArticleSet& set) {
    std::vector<std::string> texts;
    for (int k = 1; k <= set.Count; ++k) {
        const ArticleEntry& entry = set.Articles[static_cast<std::size_t>(k)];
        texts.push_back(entry.Text + (entry.IsPrimary ? " P" : ""));
    }
    return texts;
}

// Each case gives a language number, its entry and primary counts, whether its articles come
// before (Prefix) or after (Suffix) the noun, and the expected texts. Language 2 has no entries
// but still reports Suffix. Languages 4 and 5 share the same five marks, of which only the first
// two are primary, which is why their primaryCount is 2.
TEST(GetArticleSet, TablesOfTheFiveLanguages) {
    struct Case {
        int16_t language;
        int16_t count;
        int16_t primaryCount;
        bool prefix;
        bool suffix;
        std::vector<std::string> texts;
    };
    const std::vector<std::string> marks = {"(m) P", "(f) P", "(mpl)", "(fpl)", "(mf)"};
    const std::vector<Case> cases = {
        {1, 2, 2, true, false, {"en P", "ett P"}},
        {2, 0, 0, false, true, {}},
        {3, 3, 3, true, false, {"der P", "das P", "die P"}},
        {4, 5, 2, false, true, marks},
        {5, 5, 2, false, true, marks},
    };
    for (const Case& c : cases) {
        ArticleSet set;
        GetArticleSet(set, c.language);
        EXPECT_EQ(set.Count, c.count) << c.language;
        EXPECT_EQ(set.PrimaryCount, c.primaryCount) << c.language;
        EXPECT_EQ(set.Prefix, c.prefix) << c.language;
        EXPECT_EQ(set.Suffix, c.suffix) << c.language;
        EXPECT_EQ(Texts(set), c.texts) << c.language;
    }
}

// Sentinels sit in slot 0, slot 1, slot 6, Count and PrimaryCount. Numbers 0, 6 and -1 leave all
// of them alone. Language 2 writes only Count, which becomes 0. French writes slots 1 to 5 but
// neither slot 0 nor slot 6.
TEST(GetArticleSet, WritesOnlyTheTableItHasAndNothingForOtherNumbers) {
    for (const int16_t language : {0, 6, -1, 2}) {
        ArticleSet set;
        set.Articles[1].Text = "kept";
        set.Articles[0].Text = "slot 0";
        set.Articles[6].Text = "beyond";
        set.Count = 9;
        set.PrimaryCount = 9;
        GetArticleSet(set, language);
        EXPECT_EQ(set.Articles[1].Text, "kept") << language;
        EXPECT_EQ(set.Articles[0].Text, "slot 0") << language;
        EXPECT_EQ(set.Articles[6].Text, "beyond") << language;
        EXPECT_EQ(set.Count, language == 2 ? 0 : 9) << language;
    }
    ArticleSet french;
    french.Articles[0].Text = "slot 0";
    french.Articles[6].Text = "beyond";
    GetArticleSet(french, 4);
    EXPECT_EQ(french.Articles[0].Text, "slot 0");
    EXPECT_EQ(french.Articles[6].Text, "beyond");
}

// Each case gives a word, its class and language, and the expected article, primary flag and noun.
// Only class 1 is split. A prefix article must match exactly and be followed by a blank, and
// blanks are then trimmed from the noun: "das  Haus " gives "das" and "Haus". A suffix mark may
// follow the noun with or without a blank. In both cases the word must be longer than the article
// or mark alone.
TEST(SplitArticle, ArticlesAndMarksOfEachLanguage) {
    struct Case {
        std::string word;
        int16_t wordClass;
        int16_t language;
        std::string article;
        bool isPrimary;
        std::string noun;
    };
    const std::vector<Case> cases = {
        {"der Hund", 1, 3, "der", true, "Hund"},
        {"das  Haus ", 1, 3, "das", true, "Haus"},
        {"Der Hund", 1, 3, "", false, "Der Hund"}, // exact case
        {"die", 1, 3, "", false, "die"},           // the article must be shorter
        {"die ", 1, 3, "die", true, ""},
        {"dieb", 1, 3, "", false, "dieb"}, // the blank after the article is part of it
        {"en katt", 1, 1, "en", true, "katt"},
        {"ett hus", 1, 1, "ett", true, "hus"},
        {"enkel sak", 1, 1, "", false, "enkel sak"},
        {"chevaux (mpl)", 1, 4, "(mpl)", false, "chevaux"},
        {"chat(m)", 1, 4, "(m)", true, "chat"},
        {"chat\t(m)", 1, 4, "(m)", true, "chat\t"}, // only blanks are trimmed
        {"(m)", 1, 4, "", false, "(m)"},
        {"gafas (fpl)", 1, 5, "(fpl)", false, "gafas"},
        {"estudiante (mf)", 1, 5, "(mf)", false, "estudiante"},
        {"casa (f)", 1, 5, "(f)", true, "casa"},
        {"der Hund", 2, 3, "", false, "der Hund"},
        {"chat (m)", 0, 4, "", false, "chat (m)"},
        {"the dog (m)", 1, 2, "", false, "the dog (m)"},
        {"der Hund", 1, 0, "", false, "der Hund"},
        {"der Hund", 1, 6, "", false, "der Hund"},
        {"", 1, 3, "", false, ""},
    };
    for (const Case& c : cases) {
        ArticleResult result;
        // Every field starts stale, so each case proves that SplitArticle writes Article,
        // IsPrimary and Noun even when it finds nothing.
        result.Article = "stale";
        result.Noun = "stale";
        result.IsPrimary = true;
        SplitArticle(c.word, c.wordClass, c.language, result);
        const std::string label = "\"" + c.word + "\" class " + std::to_string(c.wordClass) +
                                  " language " + std::to_string(c.language);
        EXPECT_EQ(result.Article, c.article) << label;
        EXPECT_EQ(result.IsPrimary, c.isPrimary) << label;
        EXPECT_EQ(result.Noun, c.noun) << label;
    }
}

// Prefix and Suffix are copied from the language's table only when an entry matches. German sets
// Prefix and clears a preset Suffix, and French does the reverse. A noun without an article,
// whether of class 1 or class 2, leaves both preset flags as they were.
TEST(SplitArticle, SetsTheTablesFlagsOnlyWhenAnEntryIsFound) {
    ArticleResult german;
    german.Suffix = true;
    SplitArticle("die Katze", 1, 3, german);
    EXPECT_TRUE(german.Prefix);
    EXPECT_FALSE(german.Suffix);

    ArticleResult french;
    french.Prefix = true;
    SplitArticle("chat (m)", 1, 4, french);
    EXPECT_FALSE(french.Prefix);
    EXPECT_TRUE(french.Suffix);

    for (const int16_t wordClass : {1, 2}) {
        ArticleResult untouched;
        untouched.Prefix = true;
        untouched.Suffix = true;
        SplitArticle("Katze", wordClass, 3, untouched);
        EXPECT_TRUE(untouched.Prefix);
        EXPECT_TRUE(untouched.Suffix);
    }
}

} // namespace
