// Reading the vocabulary table and the form rules of its words.
#include "VocabularyTable.h"

#include "platform/Cp1252.h"

#include <QRegularExpression>

namespace {

// Indexed by Language. Swedish and German put their article first, while English has none, and
// French and Spanish use the suffix marks below.
const QStringList kPrefixArticles[LanguageCount] = {
    {"en", "ett"}, {}, {"der", "das", "die"}, {}, {}};
const QStringList kSuffixMarks = {"(m)", "(f)", "(mpl)", "(fpl)", "(mf)"};

bool HasSuffixMarks(Language language) {
    return language == French || language == Spanish;
}

// Serves both the class and the levels. toInt alone would accept "02", but the round trip through
// QString::number refuses it because "2" is not "02". The same check refuses blanks and signs, and
// values outside 1 to 5.
bool ParseLevel(const QString& text, int& level) {
    bool ok = false;
    level = text.toInt(&ok);
    return ok && level >= 1 && level <= 5 && text == QString::number(level);
}

QStringList NounProblems(Language language, const QString& alternative) {
    const QString article = ArticleOf(language, kNoun, alternative);
    const QString bare = BareWord(language, kNoun, alternative);
    if (language == English) {
        static const QRegularExpression leading("^(the|a|an) ");
        // An English noun with a leading "the ", "a " or "an ", or with any '(' in it, is refused.
        if (leading.match(alternative).hasMatch() || alternative.contains('(')) {
            return {"an English noun stands bare"};
        }
        return {};
    }
    // "ett" alone has no "ett " prefix, so its article is empty and it is refused. "chien(m)" is
    // refused the same way, because a mark needs a blank before it.
    if (article.isEmpty() || bare.isEmpty()) {
        return {HasSuffixMarks(language)
                    ? QString("a noun ends in \" (m)\", \" (f)\", \" (mpl)\", \" (fpl)\" or "
                              "\" (mf)\"")
                    : QString("a noun starts with its article and one blank")};
    }
    // Checks the letter after the article, so "der hund" is refused. "Der Hund" has already failed
    // above, because article matching is case-sensitive.
    if (language == German && !bare.front().isUpper()) {
        return {"a German noun starts with a capital after its article"};
    }
    return {};
}

QStringList OtherClassProblems(Language language, int wordClass, const QString& alternative) {
    // The test uses the noun rules for every class, so a Swedish adverb such as "en gång" is
    // refused for looking like a noun.
    if (!ArticleOf(language, kNoun, alternative).isEmpty()) {
        return {"only a noun carries an article or gender mark"};
    }
    // Class 2 only: a Swedish "att " or an English "to " before the verb is refused.
    if (wordClass == 2 && ((language == Swedish && alternative.startsWith("att ")) ||
                           (language == English && alternative.startsWith("to ")))) {
        return {"a verb stands in the plain infinitive"};
    }
    return {};
}

} // namespace

QString LanguageCode(Language language) {
    static const char* const codes[LanguageCount] = {"sv", "en", "de", "fr", "es"};
    // Indexed by Language, like every per-language table here.
    return QString::fromLatin1(codes[language]);
}

ParsedTable ParseTable(const QByteArray& utf8) {
    ParsedTable table;
    // Splitting at '\n' makes piece i line i + 1. A final newline leaves an empty last piece,
    // which is skipped like any empty line.
    const QList<QByteArray> lines = utf8.split('\n');
    for (qsizetype i = 0; i < lines.size(); ++i) {
        const int lineNumber = static_cast<int>(i) + 1;
        const QByteArray& raw = lines[i];
        // Each failure records one "line N: ..." error and the line is skipped. Parsing goes on,
        // so every bad line of the file is reported.
        auto fail = [&](const QString& what) {
            table.Errors << QString("line %1: %2").arg(lineNumber).arg(what);
        };
        if (raw.isEmpty() || raw.startsWith('#')) {
            continue;
        }
        if (raw.contains('\r')) {
            fail("carriage return; lines end in a line feed alone");
            continue;
        }
        // Only the success of the conversion is used here: the whole raw line must be valid UTF-8
        // and fit Windows-1252.
        if (!Utf8ToCp1252Exact(std::string_view(raw.constData(), raw.size()))) {
            fail("not UTF-8, or a character without a Windows-1252 form");
            continue;
        }
        const QStringList fields = QString::fromUtf8(raw).split('\t');
        // Two number fields plus one word per language make 7 fields.
        if (fields.size() != 2 + LanguageCount) {
            fail(QString("%1 fields, expected 7 separated by tabs").arg(fields.size()));
            continue;
        }
        Concept item;
        item.Line = lineNumber;
        if (!ParseLevel(fields[0], item.Class)) {
            fail("class is not a number from 1 to 5");
            continue;
        }
        const QStringList levels = fields[1].split(',');
        // One level is copied to all five languages ("3" gives 3,3,3,3,3), or there must be
        // exactly five. "1,2" has two pieces and is refused. A failure stops the loop at once.
        bool levelsOk = levels.size() == 1 || levels.size() == LanguageCount;
        for (int k = 0; levelsOk && k < LanguageCount; ++k) {
            levelsOk = ParseLevel(levels[levels.size() == 1 ? 0 : k], item.Levels[k]);
        }
        if (!levelsOk) {
            fail("level is not one number from 1 to 5 nor five of them separated by commas");
            continue;
        }
        for (int k = 0; k < LanguageCount; ++k) {
            item.Words[k] = fields[2 + k];
        }
        table.Concepts << item;
    }
    return table;
}

QStringList Alternatives(const QString& word) {
    // Splits at every '/', so "a/b/c" gives three alternatives and "big/" gives "big" and "".
    return word.split('/');
}

QString ArticleOf(Language language, int wordClass, const QString& alternative) {
    if (wordClass != kNoun) {
        return {};
    }
    for (const QString& article : kPrefixArticles[language]) {
        // A prefix article counts only with a blank after it, so "ett" alone or "Der Hund" gives
        // none.
        if (alternative.startsWith(article + ' ')) {
            return article;
        }
    }
    if (HasSuffixMarks(language)) {
        for (const QString& mark : kSuffixMarks) {
            if (alternative.endsWith(' ' + mark)) {
                return mark;
            }
        }
    }
    return {};
}

QString BareWord(Language language, int wordClass, const QString& alternative) {
    const QString article = ArticleOf(language, wordClass, alternative);
    if (article.isEmpty()) {
        return alternative;
    }
    // Removes the article or mark together with its blank. "chien (m)" drops the last 4 characters
    // and becomes "chien", while "der Hund" drops the first 4 and becomes "Hund".
    return HasSuffixMarks(language) ? alternative.chopped(article.size() + 1)
                                    : alternative.mid(article.size() + 1);
}

QStringList FormProblems(Language language, int wordClass, const QString& word) {
    // Checks of the whole word return at the first problem found, so a word gets at most one of
    // these messages.
    if (word.isEmpty()) {
        return {"empty"};
    }
    if (word.startsWith(' ') || word.endsWith(' ') || word.contains("  ") || word.contains('\t') ||
        word.contains('\r') || word.contains('\n')) {
        return {"stray blanks"};
    }
    const QStringList alternatives = Alternatives(word);
    if (alternatives.size() > 2) {
        return {"more than two alternatives"};
    }
    QStringList problems;
    for (const QString& alternative : alternatives) {
        const QString trimmed = alternative.trimmed();
        // "car /automobile" passes the blank checks on the whole word, but its first alternative
        // "car " is not equal to its trimmed form, so it is caught here.
        if (trimmed.isEmpty() || trimmed != alternative) {
            problems << "an alternative is empty or has blanks beside the \"/\"";
            continue;
        }
        problems << (wordClass == kNoun ? NounProblems(language, alternative)
                                        : OtherClassProblems(language, wordClass, alternative));
    }
    // Two alternatives with the same problem report it once.
    problems.removeDuplicates();
    return problems;
}

QStringList SpellingTokens(Language language, int wordClass, const QString& word) {
    static const QRegularExpression blanks(" +");
    // Removes leading ¿ ¡ " ( and trailing ? ! . , ; : " ) from each token. For example, "¿qué?"
    // becomes "qué", and a token that becomes empty is dropped.
    static const QRegularExpression edgePunctuation("^[¿¡\"(]+|[?!.,;:\")]+$");
    QStringList tokens;
    for (const QString& alternative : Alternatives(word)) {
        // The article is removed first, so "en", "der" or "(m)" never reaches the spelling check.
        // Tokens are cut at runs of blanks.
        for (QString token : BareWord(language, wordClass, alternative).split(blanks)) {
            token.remove(edgePunctuation);
            if (!token.isEmpty()) {
                tokens << token;
            }
        }
    }
    return tokens;
}
