// The vocabulary table's lines read into concepts, and the form every word of it must take.
#pragma once

#include <QList>
#include <QString>
#include <QStringList>
#include <array>

// Column order of the table, which is also the game's language numbering less one.
enum Language { Swedish, English, German, French, Spanish, LanguageCount };

constexpr int kNoun = 1;

struct Concept {
    int Line = 0;
    int Class = 0;
    std::array<int, LanguageCount> Levels{};
    std::array<QString, LanguageCount> Words;
};

struct ParsedTable {
    QList<Concept> Concepts;
    QStringList Errors; // "line N: what is wrong"
};

ParsedTable ParseTable(const QByteArray& utf8);

// The problems of one word in its column; empty when it has the form the game expects.
QStringList FormProblems(Language language, int wordClass, const QString& word);

// The alternatives a "/" separates, the commoner first.
QStringList Alternatives(const QString& word);

// A noun's article or mark as written ("en", "der", "(mpl)"...), "" for other classes or none.
QString ArticleOf(Language language, int wordClass, const QString& alternative);

// The alternative without its article or mark.
QString BareWord(Language language, int wordClass, const QString& alternative);

// The words a spelling dictionary should know: the bare alternatives cut at blanks, with the
// punctuation of a phrase removed.
QStringList SpellingTokens(Language language, int wordClass, const QString& word);

QString LanguageCode(Language language); // "sv", "en", "de", "fr", "es"
