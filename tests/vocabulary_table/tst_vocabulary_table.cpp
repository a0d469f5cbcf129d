// The shipped vocabulary table: the form of its words, their spelling and genders against
// Debian's dictionaries, no item twice, every word on the board, and enough words that fit a
// cell for every game.
#include "References.h"
#include "VocabularyTable.h"
#include "board/basBoard.h"
#include "platform/Cp1252.h"
#include "platform/qt/QtServices.h"
#include "vocabulary/VocabularyTable.h"
#include "vocabulary/basArticles.h"
#include "vocabulary/basCommon.h"
#include "window/frmMain.h"

#include <QFile>
#include <QFontInfo>
#include <QTemporaryDir>
#include <QtTest>
#include <algorithm>
#include <fstream>
#include <memory>
#include <set>
#include <sstream>
#include <tuple>
#include <vector>

namespace {

// Minimum counts and shares the table must reach. kMinimumFittingShare is in percent, so 99 means
// 99%.
constexpr int kMinimumConcepts = 1500;
constexpr int kMinimumWordPairs = 300;      // per ordered language pair and difficulty
constexpr int kMinimumArticleNouns = 100;   // per learnt language and difficulty
const int kDifficulties[] = {2, 4};         // "Easy" and "Difficult"
constexpr int kBeginnerLevel = 2;           // every word up to this level must fit a block
constexpr double kMinimumFittingShare = 99; // percent of all word forms that fit a block
// The languages that have an article game. English has no articles or marks in the table.
const Language kArticleLanguages[] = {Swedish, German, French, Spanish};

QByteArray ReadData(const QString& name) {
    // VOCABULARY_DATA_DIR joins the name as a string literal. A file that cannot be read stops the
    // whole test run through qFatal.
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
        // Only the text before the first '#' counts. It is trimmed and compared with Entry's "code
        // word" form.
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

// Whether a word fits a block by the game's own word test: the word alone in a spare entry
// of the loaded store, with an empty partner.
bool FitsBlock(const std::string& word, platform::Surface& board) {
    // The slot just past the loaded words is used, so no real entry is overwritten. WordCount must
    // be below 3500, or SetWord throws. Each call reuses and overwrites the same slot.
    const auto spare = int16_t(WordCount + 1);
    SetWord(spare, 1, word);
    SetWord(spare, 2, "");
    WordLevel(spare) = 1;
    // Asks with difficulty value 1 for a level-1 word, so only the word's width can decide.
    return WordQualifies(spare, 1, board);
}

// Lists every problem on its own line (a test's failure message is cut short) and sums up.
QString Report(const QStringList& problems) {
    for (const QString& problem : problems) {
        // Each problem gets its own warning line, because the QVERIFY2 message would be cut short.
        // The returned text is only the count.
        qWarning("%s", qPrintable(problem));
    }
    return QString("%1 problem(s), listed above").arg(problems.size());
}

} // namespace

class tst_vocabulary_table : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void initTestCase() {
        // The table is parsed once for all the test slots.
        const ParsedTable parsed = ParseTable(ReadData("vocabulary.tsv"));
        parseErrors = parsed.Errors;
        concepts = parsed.Concepts;
        // Fonts are installed before the window is made. The window is resized once before any
        // measuring, so the board has its size when words are measured.
        InstallToolkitFonts();
        window = std::make_unique<frmMain>();
        window->Form_Resize();
        dictionary = folder.filePath("ROVUZU.DCT").toStdString();
        // The table is read a second time as a std::string stream, because DictionaryFromTable
        // takes an istream.
        std::istringstream table(ReadData("vocabulary.tsv").toStdString());
        try {
            std::ofstream(dictionary, std::ios::binary) << DictionaryFromTable(table, true);
        } catch (const TableError& error) {
            // The failure is kept rather than thrown, so the two tests that need the file report
            // it, and the tests that only need the parsed table still run.
            writeError = QString("the dictionary cannot be written: ") + error.what();
        }
    }

    // The form rules themselves, on words that break one rule each.
    void formRules_data() {
        // Each row breaks one rule, or none, and names the rule in its row name.
        QTest::addColumn<int>("language");
        QTest::addColumn<int>("wordClass");
        QTest::addColumn<QString>("word");
        QTest::addColumn<bool>("good");
        const auto row = [](const char* name, Language language, int wordClass, const char* word,
                            bool good) {
            // The language is stored as an int column and cast back in formRules.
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
        // Passes when "no problems" matches the row's good flag. On a mismatch the message lists
        // the problems found.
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
            // Each language has its own map. The key is the class plus the bare word, so the
            // article is ignored: German "der See" and "die See", both class 1, both give "1 See"
            // and collide.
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
                        // Only the first line of a key is stored, so each later repeat names that
                        // first line.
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
            // Tokens are deduplicated and sent to hunspell in a single run per language.
            tokens.removeDuplicates();
            QString error;
            const QSet<QString> misspelt = Misspelt(language, tokens, error);
            // A tool failure ends the test at once, before any tokens are judged.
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
        // Allow-list entries that nothing needed only warn; they do not fail the test.
        for (const QString& entry : allowed - used) {
            qWarning("spelling-allow.txt: \"%s\" is no longer needed", qPrintable(entry));
        }
        // Sorting keeps the report in the same order from run to run.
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
                    // insert replaces an earlier value, so when two alternatives share a head
                    // word, the last one read is the one checked.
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
                // A head word the reference does not know is listed for hand checking and does not
                // fail the test.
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
                // The reference's genders are sorted, so the message reads the same on every run.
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

    // A word wider than a block never falls. The game's own word test decides, on the board
    // of the play window in the board's font, for the learnt word with its article and for
    // each spoken alternative without it, just as the reader stores them.
    void wordsFitABlock() {
        // Needs the dictionary written in initTestCase.
        QVERIFY2(writeError.isEmpty(), qPrintable(writeError));
        const QFont font = Board().font();
        // QFontInfo reports the family actually used. A different family means a substitute font,
        // and measuring with it would mean nothing.
        QVERIFY2(QFontInfo(font).family() == font.family(),
                 qPrintable("the board's font " + font.family() + " is missing, got " +
                            QFontInfo(font).family()));
        // Key of index, language, learnt and word: each distinct form is measured once across all
        // ten loads. For example, a word that slash mode does not change is skipped on the second
        // load.
        std::set<std::tuple<int, int, bool, std::string>> seen;
        int fitting = 0;
        QStringList problems;
        QStringList wide;
        const auto measure = [&](int16_t index, Language language, bool learnt) {
            const std::string word = GetWord(index, learnt ? 1 : 2);
            if (!seen.emplace(index, language, learnt, word).second) {
                return;
            }
            if (FitsBlock(word, Board())) {
                ++fitting;
                return;
            }
            // Relies on LoadPair's check that the entries follow the table's concepts one to one,
            // entry i being concepts[i - 1].
            const Concept& item = concepts[index - 1];
            const int level = item.Levels[language];
            const QString what =
                QString("line %1, %2 \"%3\" (%4, level %5) is wider than a block")
                    .arg(item.Line)
                    .arg(LanguageCode(language), QString::fromStdString(Cp1252ToUtf8(word)),
                         learnt ? "learnt" : "spoken")
                    .arg(level);
            (level <= kBeginnerLevel ? problems : wide) << what;
        };
        // Each language once learnt and once spoken, in both slash modes.
        for (int k = 0; k < LanguageCount; ++k) {
            const Language spoken = Language(k);
            // Pairs sv→en, en→de, de→fr, fr→es and es→sv make each language learnt once and spoken
            // once. Five pairs in two slash modes give ten loads.
            const Language learnt = Language((k + 1) % LanguageCount);
            for (const int16_t slashMode : {0, 1}) {
                // QVERIFY returns from the slot when a load does not give one entry per concept.
                QVERIFY(LoadPair(spoken, learnt, slashMode));
                for (int16_t i = 1; i <= WordCount; ++i) {
                    measure(i, learnt, true);
                    measure(i, spoken, false);
                }
            }
        }
        const int forms = int(seen.size());
        // For example, 9950 fitting forms out of 10000 give 99.50%, which passes the 99% minimum.
        const double share = 100.0 * fitting / forms;
        for (const QString& what : wide) {
            qInfo("%s", qPrintable(what));
        }
        qInfo("%d of %d word forms fit a block (%.2f%%)", fitting, forms, share);
        if (share < kMinimumFittingShare) {
            problems << QString("%1% of the word forms fit a block, fewer than %2%")
                            .arg(share, 0, 'f', 2)
                            .arg(kMinimumFittingShare);
        }
        QVERIFY2(problems.isEmpty(), qPrintable(Report(problems)));
    }

    // Every game the settings offer has words to draw: word pairs and article-game nouns
    // counted by the routines the game draws with.
    void enoughWordsForEveryGame() {
        QVERIFY2(writeError.isEmpty(), qPrintable(writeError));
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
        // Nouns must make up at least half the table: with 1500 concepts, 749 nouns fail because
        // 1498 < 1500.
        if (2 * nouns < concepts.size()) {
            problems << QString("%1 nouns, fewer than half").arg(nouns);
        }

        // A pair counts when it qualifies in both slash modes: either spoken alternative may
        // be the one the player chose.
        constexpr int kGames = int(std::size(kDifficulties));
        // Indexed as game, spoken, learnt. The diagonal stays 0 and is shown as "-".
        int pairs[kGames][LanguageCount][LanguageCount] = {};
        for (int spoken = 0; spoken < LanguageCount; ++spoken) {
            for (int learnt = 0; learnt < LanguageCount; ++learnt) {
                if (learnt == spoken) {
                    continue;
                }
                std::vector<std::vector<bool>> kept(kGames);
                for (const int16_t slashMode : {0, 1}) {
                    QVERIFY(LoadPair(Language(spoken), Language(learnt), slashMode));
                    for (int g = 0; g < kGames; ++g) {
                        // The first resize fills indices 0 to WordCount with true. Both loads give
                        // the same WordCount, so the second resize changes nothing, and the AND
                        // keeps only the words that qualify in both modes.
                        kept[g].resize(std::size_t(WordCount) + 1, true);
                        for (int16_t i = 1; i <= WordCount; ++i) {
                            kept[g][i] = kept[g][i] && WordQualifies(i, kDifficulties[g], Board());
                        }
                    }
                }
                for (int g = 0; g < kGames; ++g) {
                    pairs[g][spoken][learnt] =
                        int(std::count(kept[g].begin() + 1, kept[g].end(), true));
                }
            }
        }
        int articleNouns[kGames][LanguageCount] = {};
        for (const Language learnt : kArticleLanguages) {
            // Article nouns are counted with English spoken and slash mode 0 only.
            QVERIFY(LoadPair(English, learnt, 0));
            // Game language numbers are the table's column index plus one.
            const int16_t language = int16_t(learnt + 1);
            // An output argument of NounQualifies that is reused for every call; its content is
            // not read here.
            ArticleResult split;
            for (int g = 0; g < kGames; ++g) {
                for (int16_t i = 1; i <= WordCount; ++i) {
                    articleNouns[g][learnt] +=
                        NounQualifies(i, kDifficulties[g], language, Board(), split) ? 1 : 0;
                }
            }
        }

        for (int g = 0; g < kGames; ++g) {
            const int difficulty = kDifficulties[g];
            qInfo("Difficulty %d, word game pairs that fit (learnt language across):", difficulty);
            for (int spoken = 0; spoken < LanguageCount; ++spoken) {
                QString line = QString("  spoken %1:").arg(LanguageCode(Language(spoken)));
                for (int learnt = 0; learnt < LanguageCount; ++learnt) {
                    if (learnt == spoken) {
                        // "     -" is six characters, the width of " %1" with a 5-wide count, so
                        // the columns line up.
                        line += "     -";
                        continue;
                    }
                    const int count = pairs[g][spoken][learnt];
                    line += QString(" %1").arg(count, 5);
                    if (count < kMinimumWordPairs) {
                        problems << QString("difficulty %1, %2 to %3: %4 word pairs fit")
                                        .arg(difficulty)
                                        .arg(LanguageCode(Language(spoken)),
                                             LanguageCode(Language(learnt)))
                                        .arg(count);
                    }
                }
                qInfo("%s", qPrintable(line));
            }
            QString line = QString("Difficulty %1, article game nouns that fit:").arg(difficulty);
            for (const Language learnt : kArticleLanguages) {
                const int count = articleNouns[g][learnt];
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
    // The window owns the board surface that Board() returns.
    std::unique_ptr<frmMain> window; // its board is the surface words are measured on
    QTemporaryDir folder;
    // The file is written into the temporary folder, which is removed when the test object is
    // destroyed.
    std::string dictionary; // written from the table as the build writes it
    QString writeError;

    PictureBox& Board() { return *window->Picture1; }

    // Reads the dictionary into the word store as the game does for a pair of languages and
    // a slash mode; true when every concept became an entry, in the table's order.
    bool LoadPair(Language spoken, Language learnt, int16_t slashMode) {
        // Table languages are turned into game numbers by adding one.
        const auto from = int16_t(spoken + 1);
        const auto to = int16_t(learnt + 1);
        // WordCount is zeroed before each load, as ResetWordStore does, so the comparison below
        // covers this load alone. The texts of earlier entries are not cleared.
        WordCount = 0;
        SlashMode = slashMode;
        LoadDictionaryFile(from, to, dictionary);
        return WordCount == concepts.size();
    }
};

QTEST_MAIN(tst_vocabulary_table)
#include "tst_vocabulary_table.moc"
