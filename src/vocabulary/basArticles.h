// The articles and gender marks of the five languages, and the splitting of a dictionary
// noun into its article and the bare noun.
#pragma once

#include <array>
#include <cstdint>
#include <string>

struct ArticleEntry {
    std::string Text;       // as spelled in dictionary words
    bool IsPrimary = false; // the article game uses it
};

struct ArticleSet {
    std::array<ArticleEntry, 11> Articles; // entries 1 to Count; 0 unused
    int16_t Count = 0;
    int16_t PrimaryCount = 0; // primary entries are 1 to PrimaryCount
    bool Prefix = false;      // the article starts the word, followed by one blank
    bool Suffix = false;      // the mark ends the word
};

struct ArticleResult {
    std::string Article; // "" when none was found
    bool IsPrimary = false;
    std::string Noun; // the word without its article, blanks at both ends removed
    bool Prefix = false;
    bool Suffix = false;
};

// Fills `set` with the table of a language 1 to 5; any other number leaves it as it was.
void GetArticleSet(ArticleSet& set, const int16_t& language);
// Splits a word of class 1 (a noun) into article and noun; any other class is left whole.
void SplitArticle(const std::string& word, const int16_t& wordClass, const int16_t& language,
                  ArticleResult& result);
