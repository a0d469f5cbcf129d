// The shipped vocabulary table: the form of its words, their spelling and genders against
// Debian's dictionaries, no item twice, and enough words that fit a cell for every game.
#include "References.h"
#include "VocabularyTable.h"
#include "platform/Cp1252.h"
#include "vocabulary/basArticles.h"

#include <QFile>
#include <QFontInfo>
#include <QFontMetricsF>
#include <QtTest>

namespace {

constexpr double kCellTextLimit = 700.0 / 7 - 4; // the board's text room in a cell, pixels
constexpr int kMinimumConcepts = 1500;
constexpr int kMinimumWordPairs = 300;    // per ordered language pair and difficulty
constexpr int kMinimumArticleNouns = 100; // per learnt language and difficulty
const int kDifficulties[] = {2, 4};       // "Easy" and "Difficult"

QByteArray ReadData(const QString& name) {
    QFile file(QStringLiteral(VOCABULARY_DATA_DIR "/") + name);
    if (!file.open(QIODevice::ReadOnly)) {
        qFatal("cannot read %s", qPrintable(file.fileName()));
    }
    return file.readAll();
}

// "sv word" lines of an allow-list; a "#" starts a comment.
QSet<QString> ReadAllowList(const QString& name) {
    QSet<QString> entries;
    for (const QString& line : QString::fromUtf8(ReadData(name)).split('\n')) {
        const QString entry = line.section('#', 0, 0).trimmed();
        if (!entry.isEmpty()) {
            entries << entry;
        }
    }
    return entries;
}

QString Entry(Language language, const QString& word) {
    return LanguageCode(language) + ' ' + word;
}

// The word as the game holds it: Windows-1252 bytes.
std::string Stored(const QString& word) {
    return *Utf8ToCp1252Exact(word.toStdString());
}

ArticleResult Split(Language language, int wordClass, const QString& word) {
    ArticleResult result;
    SplitArticle(Stored(word), static_cast<int16_t>(wordClass), static_cast<int16_t>(language + 1),
                 result);
    return result;
}

bool InLevelWindow(int level, int difficulty) {
    return std::abs(level - difficulty) <= 1;
}

// Lists every problem on its own line (a test's failure message is cut short) and sums up.
QString Report(const QStringList& problems) {
    for (const QString& problem : problems) {
        qWarning("%s", qPrintable(problem));
    }
    return QString("%1 problem(s), listed above").arg(problems.size());
}

} // namespace

class tst_vocabulary_table : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void initTestCase() {
        const ParsedTable parsed = ParseTable(ReadData("vocabulary.tsv"));
        parseErrors = parsed.Errors;
        concepts = parsed.Concepts;
        font = QFont("DejaVu Sans");
        font.setPixelSize(12);
    }

    // The form rules themselves, on words that break one rule each.
    void formRules_data() {
        QTest::addColumn<int>("language");
        QTest::addColumn<int>("wordClass");
        QTest::addColumn<QString>("word");
        QTest::addColumn<bool>("good");
        const auto row = [](const char* name, Language language, int wordClass, const char* word,
                            bool good) {
            QTest::newRow(name) << int(language) << wordClass << QString::fromUtf8(word) << good;
        };
        row("Swedish noun", Swedish, 1, "en hund", true);
        row("Swedish noun with ett", Swedish, 1, "ett äpple", true);
        row("Swedish noun without article", Swedish, 1, "hund", false);
        row("Swedish article alone", Swedish, 1, "ett", false);
        row("Swedish verb with att", Swedish, 2, "att springa", false);
        row("Swedish adverb with article", Swedish, 4, "en gång", false);
        row("English noun", English, 1, "dog", true);
        row("English noun with article", English, 1, "the dog", false);
        row("English verb with to", English, 2, "to run", false);
        row("German noun", German, 1, "der Hund", true);
        row("German noun in lower case", German, 1, "der hund", false);
        row("German noun with capital article", German, 1, "Der Hund", false);
        row("German noun with umlaut", German, 1, "die Übung", true);
        row("French noun", French, 1, "chien (m)", true);
        row("French plural noun", French, 1, "gens (mpl)", true);
        row("French noun without blank before mark", French, 1, "chien(m)", false);
        row("French noun without mark", French, 1, "chien", false);
        row("French verb with mark", French, 2, "courir (m)", false);
        row("Spanish noun of both genders", Spanish, 1, "estudiante (mf)", true);
        row("Spanish noun with unknown mark", Spanish, 1, "casa (n)", false);
        row("two alternatives", English, 1, "car/automobile", true);
        row("alternative without article", Swedish, 1, "en bil/automobil", false);
        row("three alternatives", English, 1, "a/b/c", false);
        row("blank beside slash", English, 1, "car /automobile", false);
        row("empty alternative", English, 3, "big/", false);
        row("leading blank", English, 3, " big", false);
        row("double blank", English, 5, "good  morning", false);
        row("empty", English, 3, "", false);
    }
    void formRules() {
        QFETCH(int, language);
        QFETCH(int, wordClass);
        QFETCH(QString, word);
        QFETCH(bool, good);
        const QStringList problems = FormProblems(Language(language), wordClass, word);
        QVERIFY2(problems.isEmpty() == good, qPrintable(problems.join("; ")));
    }

    void tableParses() { QVERIFY2(parseErrors.isEmpty(), qPrintable(Report(parseErrors))); }

    void wordsHaveTheirForm() {
        QStringList problems;
        for (const Concept& item : concepts) {
            for (int k = 0; k < LanguageCount; ++k) {
                for (const QString& problem :
                     FormProblems(Language(k), item.Class, item.Words[k])) {
                    problems << QString("line %1, %2 \"%3\": %4")
                                    .arg(item.Line)
                                    .arg(LanguageCode(Language(k)), item.Words[k], problem);
                }
            }
        }
        QVERIFY2(problems.isEmpty(), qPrintable(Report(problems)));
    }

    // A word of one class stands for one item in its language: two entries with the same
    // word and class would show the same block and could never be told apart in the game.
    void noConceptTwice() {
        QStringList problems;
        for (int k = 0; k < LanguageCount; ++k) {
            QHash<QString, int> seen;
            for (const Concept& item : concepts) {
                for (const QString& alternative : Alternatives(item.Words[k])) {
                    const QString bare = BareWord(Language(k), item.Class, alternative);
                    const QString key = QString::number(item.Class) + ' ' + bare;
                    if (seen.contains(key)) {
                        problems << QString("line %1, %2 \"%3\" (class %4) is already on line %5")
                                        .arg(item.Line)
                                        .arg(LanguageCode(Language(k)), bare)
                                        .arg(item.Class)
                                        .arg(seen[key]);
                    } else {
                        seen.insert(key, item.Line);
                    }
                }
            }
        }
        QVERIFY2(problems.isEmpty(), qPrintable(Report(problems)));
    }

    void spelling() {
        const QSet<QString> allowed = ReadAllowList("spelling-allow.txt");
        QSet<QString> used;
        QStringList problems;
        for (int k = 0; k < LanguageCount; ++k) {
            const Language language = Language(k);
            QStringList tokens;
            for (const Concept& item : concepts) {
                tokens << SpellingTokens(language, item.Class, item.Words[k]);
            }
            tokens.removeDuplicates();
            QString error;
            const QSet<QString> misspelt = Misspelt(language, tokens, error);
            QVERIFY2(error.isEmpty(), qPrintable(error));
            // What hunspell reports, whether a whole token or the part of one it split off.
            for (const QString& word : misspelt) {
                if (allowed.contains(Entry(language, word))) {
                    used << Entry(language, word);
                } else {
                    problems << Entry(language, word);
                }
            }
        }
        for (const QString& entry : allowed - used) {
            qWarning("spelling-allow.txt: \"%s\" is no longer needed", qPrintable(entry));
        }
        problems.sort();
        QVERIFY2(problems.isEmpty(),
                 qPrintable("unknown to hunspell and not in data/spelling-allow.txt; " +
                            Report(problems)));
    }

    void gendersAgreeWithReferences() {
        const QSet<QString> allowed = ReadAllowList("gender-allow.txt");
        QSet<QString> used;
        QStringList problems;
        for (const Language language : {Swedish, German, French, Spanish}) {
            // Multi-word nouns are judged by their head word where it comes first.
            const bool headFirst = language == French || language == Spanish;
            QHash<QString, QString> articleOf; // looked-up word -> the table's article
            QHash<QString, QString> shownAs;   // looked-up word -> the table's whole word
            for (const Concept& item : concepts) {
                if (item.Class != kNoun) {
                    continue;
                }
                for (const QString& alternative : Alternatives(item.Words[language])) {
                    const QString bare = BareWord(language, kNoun, alternative);
                    if (bare.contains(' ') && !headFirst) {
                        continue;
                    }
                    const QString head = bare.section(' ', 0, 0);
                    articleOf.insert(head, ArticleOf(language, kNoun, alternative));
                    shownAs.insert(head, alternative);
                }
            }
            QString error;
            const QHash<QString, QSet<QString>> reference =
                ReferenceGenders(language, articleOf.keys(), error);
            QVERIFY2(error.isEmpty(), qPrintable(error));
            int checked = 0;
            QStringList unknown;
            for (auto it = articleOf.cbegin(); it != articleOf.cend(); ++it) {
                if (!reference.contains(it.key())) {
                    unknown << shownAs[it.key()];
                    continue;
                }
                ++checked;
                if (GenderAgrees(it.value(), reference[it.key()])) {
                    continue;
                }
                const QString entry = Entry(language, it.key());
                if (allowed.contains(entry)) {
                    used << entry;
                    continue;
                }
                QStringList found = reference[it.key()].values();
                found.sort();
                problems << QString("%1 \"%2\": %3 gives %4")
                                .arg(LanguageCode(language), shownAs[it.key()],
                                     GenderReference(language), found.join(", "));
            }
            qInfo("%s: %d of %d nouns checked against the %s", qPrintable(LanguageCode(language)),
                  checked, int(articleOf.size()), qPrintable(GenderReference(language)));
            unknown.sort();
            qInfo("%s: not in the reference, checked by hand: %s",
                  qPrintable(LanguageCode(language)), qPrintable(unknown.join(", ")));
        }
        for (const QString& entry : allowed - used) {
            qWarning("gender-allow.txt: \"%s\" is no longer needed", qPrintable(entry));
        }
        problems.sort();
        QVERIFY2(problems.isEmpty(),
                 qPrintable("not in data/gender-allow.txt; " + Report(problems)));
    }

    void enoughWordsForEveryGame() {
        const QFontInfo info(font);
        QVERIFY2(info.family().startsWith("DejaVu Sans"),
                 qPrintable("the board's font DejaVu Sans is missing, got " + info.family()));
        const QFontMetricsF metrics(font);
        const auto fits = [&](const std::string& stored) {
            return metrics.horizontalAdvance(QString::fromStdString(Cp1252ToUtf8(stored))) <=
                   kCellTextLimit;
        };

        int nouns = 0;
        for (const Concept& item : concepts) {
            nouns += item.Class == kNoun ? 1 : 0;
        }
        qInfo("concepts: %d, nouns: %d", int(concepts.size()), nouns);
        QStringList problems;
        if (concepts.size() < kMinimumConcepts) {
            problems
                << QString("%1 concepts, fewer than %2").arg(concepts.size()).arg(kMinimumConcepts);
        }
        if (2 * nouns < concepts.size()) {
            problems << QString("%1 nouns, fewer than half").arg(nouns);
        }

        // What the reader keeps of an entry: the learnt word cut at its "/", whole with its
        // article; the spoken word bare, either alternative (both are used, by the slash mode).
        for (const int difficulty : kDifficulties) {
            qInfo("Difficulty %d, word game pairs that fit (learnt language across):", difficulty);
            for (int spoken = 0; spoken < LanguageCount; ++spoken) {
                QString line = QString("  spoken %1:").arg(LanguageCode(Language(spoken)));
                for (int learnt = 0; learnt < LanguageCount; ++learnt) {
                    if (learnt == spoken) {
                        line += "     -";
                        continue;
                    }
                    int pairs = 0;
                    for (const Concept& item : concepts) {
                        if (!InLevelWindow(item.Levels[learnt], difficulty) ||
                            !fits(Stored(Alternatives(item.Words[learnt]).front()))) {
                            continue;
                        }
                        bool spokenFits = true;
                        for (const QString& alternative : Alternatives(item.Words[spoken])) {
                            spokenFits =
                                spokenFits &&
                                fits(Split(Language(spoken), item.Class, alternative).Noun);
                        }
                        pairs += spokenFits ? 1 : 0;
                    }
                    line += QString(" %1").arg(pairs, 5);
                    if (pairs < kMinimumWordPairs) {
                        problems << QString("difficulty %1, %2 to %3: %4 word pairs fit")
                                        .arg(difficulty)
                                        .arg(LanguageCode(Language(spoken)),
                                             LanguageCode(Language(learnt)))
                                        .arg(pairs);
                    }
                }
                qInfo("%s", qPrintable(line));
            }
            QString line = QString("Difficulty %1, article game nouns that fit:").arg(difficulty);
            for (const Language learnt : {Swedish, German, French, Spanish}) {
                int count = 0;
                for (const Concept& item : concepts) {
                    const QString word = Alternatives(item.Words[learnt]).front();
                    count += item.Class == kNoun &&
                                     InLevelWindow(item.Levels[learnt], difficulty) &&
                                     Split(learnt, kNoun, word).IsPrimary && fits(Stored(word))
                                 ? 1
                                 : 0;
                }
                line += QString(" %1 %2").arg(LanguageCode(learnt)).arg(count);
                if (count < kMinimumArticleNouns) {
                    problems << QString("difficulty %1, %2: %3 article game nouns fit")
                                    .arg(difficulty)
                                    .arg(LanguageCode(learnt))
                                    .arg(count);
                }
            }
            qInfo("%s", qPrintable(line));
        }
        QVERIFY2(problems.isEmpty(), qPrintable(Report(problems)));
    }

private:
    QStringList parseErrors;
    QList<Concept> concepts;
    QFont font;
};

QTEST_MAIN(tst_vocabulary_table)
#include "tst_vocabulary_table.moc"
