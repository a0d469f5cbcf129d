// The five article tables and SplitArticle.
#include "vocabulary/basArticles.h"

#include <initializer_list>

namespace {
// Entries 1 to Count receive the texts, and the first primaryCount of them are primary. Prefix and
// Suffix are always opposites.
void Fill(ArticleSet& set, bool prefix, int16_t primaryCount,
          std::initializer_list<const char*> texts) {
    set.Count = static_cast<int16_t>(texts.size());
    set.PrimaryCount = primaryCount;
    set.Prefix = prefix;
    set.Suffix = !prefix;
    int16_t k = 1;
    for (const char* text : texts) {
        set.Articles[static_cast<std::size_t>(k)].Text = text;
        set.Articles[static_cast<std::size_t>(k)].IsPrimary = k <= primaryCount;
        ++k;
    }
}

// Only blanks are removed; tabs and other whitespace stay.
std::string TrimBlanks(const std::string& text) {
    const std::size_t first = text.find_first_not_of(' ');
    if (first == std::string::npos) {
        return "";
    }
    return text.substr(first, text.find_last_not_of(' ') - first + 1);
}
} // namespace

void GetArticleSet(ArticleSet& set, const int16_t& language) {
    // English has no articles, and French and Spanish share the same gender marks.
    switch (language) {
    case 1:
        Fill(set, true, 2, {"en", "ett"});
        break;
    case 2:
        Fill(set, false, 0, {});
        break;
    case 3:
        Fill(set, true, 3, {"der", "das", "die"});
        break;
    case 4:
    case 5:
        Fill(set, false, 2, {"(m)", "(f)", "(mpl)", "(fpl)", "(mf)"});
        break;
    default:
        break;
    }
}

void SplitArticle(const std::string& word, const int16_t& wordClass, const int16_t& language,
                  ArticleResult& result) {
    ArticleSet set;
    GetArticleSet(set, language);
    result.Article.clear();
    result.Noun = word;
    result.IsPrimary = false;
    if (wordClass != 1) {
        return;
    }
    const int16_t count = set.Count;
    // The loop does not stop at a match, so when several entries match, the last one wins.
    for (int16_t k = 1; k <= count; ++k) {
        const ArticleEntry& entry = set.Articles[static_cast<std::size_t>(k)];
        const std::size_t a = entry.Text.size();
        const std::size_t w = word.size();
        // An article must be shorter than the word: "en" alone is not split.
        if (a >= w) {
            continue;
        }
        std::string noun;
        if (set.Prefix) {
            // A prefix must be followed by a blank: "ett hus" splits into "ett" and "hus", but
            // "enhet" does not match "en".
            if (word.compare(0, a + 1, entry.Text + " ") != 0) {
                continue;
            }
            noun = word.substr(a);
        } else {
            // A suffix is matched without a blank: "casa (f)" leaves "casa ", which is trimmed to
            // "casa".
            if (word.compare(w - a, a, entry.Text) != 0) {
                continue;
            }
            noun = word.substr(0, w - a);
        }
        result.Article = entry.Text;
        result.IsPrimary = entry.IsPrimary;
        result.Prefix = set.Prefix;
        result.Suffix = set.Suffix;
        result.Noun = TrimBlanks(noun);
    }
}
