// Runs hunspell, the Apertium analyser and reads the Ding word list for spelling and genders.
#include "References.h"

#include <QFile>
#include <QProcess>

namespace {

// Indexed by Language, so the order must follow the enum: Swedish, English, German, French,
// Spanish.
const char* const kHunspellDictionaries[LanguageCount] = {"sv_SE", "en_US", "de_DE", "fr_FR",
                                                          "es_ES"};
// These are fixed install paths. The lookups that need one report it as missing rather than
// searching elsewhere.
const char* const kSpanishAnalyser = "/usr/share/apertium/apertium-eng-spa/spa-eng.automorf.bin";
const char* const kSwedishDictionary = "/usr/share/hunspell/sv_SE.dic";
const char* const kGermanWordList = "/usr/share/dictd/freedict-deu-eng.dict.dz";

// Runs a program with the lines as its input and returns its output.
QByteArray Run(const QString& program, const QStringList& arguments, const QStringList& lines,
               QString& error) {
    QProcess process;
    // Waits only for the process to start, then sends all the lines in one write.
    process.start(program, arguments);
    if (!process.waitForStarted()) {
        error = QString("cannot run %1 (scripts/install-deps.sh installs it)").arg(program);
        return {};
    }
    // The lines are joined with newlines plus a final one and sent as UTF-8. Closing the write
    // channel lets the tool see the end of its input. The wait has no timeout.
    process.write((lines.join('\n') + '\n').toUtf8());
    process.closeWriteChannel();
    process.waitForFinished(-1);
    // A crash or a non-zero exit code sets the error, with the tool's standard error, and returns
    // empty output. Callers still parse that empty output, so they return empty results. The error
    // is only ever set here, never cleared.
    if (process.exitStatus() != QProcess::NormalExit || process.exitCode() != 0) {
        error = QString("%1 %2 failed: %3")
                    .arg(program, arguments.join(' '),
                         QString::fromUtf8(process.readAllStandardError()));
        return {};
    }
    return process.readAllStandardOutput();
}

QStringList OutputLines(const QByteArray& output) {
    // Drops empty lines, such as the blank lines hunspell prints between its entries.
    return QString::fromUtf8(output).split('\n', Qt::SkipEmptyParts);
}

QStringList Hunspell(Language language, const QString& mode, const QStringList& words,
                     QString& error) {
    // mode is a hunspell switch: "-l" lists the unknown words, and "-m" prints a morphological
    // analysis for each word.
    return OutputLines(Run("hunspell", {"-i", "UTF-8", "-d", kHunspellDictionaries[language], mode},
                           words, error));
}

// French: the morphological fields of the hunspell dictionary, "is:mas", "is:fem" and "is:epi"
// (both) on the noun readings.
QHash<QString, QSet<QString>> FrenchGenders(const QStringList& nouns, QString& error) {
    QHash<QString, QSet<QString>> genders;
    // Each analysis line is split at blanks, and its first field is taken as the word. A line
    // whose fields include both "po:nom" and "is:epi" gives {"m", "f"}.
    for (const QString& line : Hunspell(French, "-m", nouns, error)) {
        const QStringList fields = line.split(' ', Qt::SkipEmptyParts);
        if (fields.size() < 2 || !fields.contains("po:nom")) {
            continue;
        }
        // Indexing with [] creates the entry, so a noun reading with no gender field still puts
        // the word into the result, with an empty set. Readings repeated across lines add to the
        // same set.
        QSet<QString>& found = genders[fields.front()];
        if (fields.contains("is:mas") || fields.contains("is:epi")) {
            found << "m";
        }
        if (fields.contains("is:fem") || fields.contains("is:epi")) {
            found << "f";
        }
    }
    return genders;
}

// Spanish: the noun readings of the Apertium analyser, "<n><m>", "<n><f>" or "<n><mf>".
QHash<QString, QSet<QString>> SpanishGenders(const QStringList& nouns, QString& error) {
    QHash<QString, QSet<QString>> genders;
    if (!QFile::exists(kSpanishAnalyser)) {
        error =
            QString("%1 is missing (scripts/install-deps.sh installs it)").arg(kSpanishAnalyser);
        return genders;
    }
    // lt-proc writes each analysed unit as "^surface/reading/reading$". The text between one '^'
    // and the next '$' is split at '/', the first piece being the surface word.
    const QString output = QString::fromUtf8(Run("lt-proc", {kSpanishAnalyser}, nouns, error));
    qsizetype at = 0;
    while ((at = output.indexOf('^', at)) >= 0) {
        const qsizetype end = output.indexOf('$', at);
        // An unterminated '^' ends the scan.
        if (end < 0) {
            break;
        }
        const QStringList readings = output.mid(at + 1, end - at - 1).split('/');
        // The next search for '^' starts at this unit's '$', past its readings.
        at = end;
        QSet<QString> found;
        for (const QString& reading : readings.mid(1)) {
            // "<n><mf>" gives both genders. Readings that are not nouns add nothing.
            if (reading.contains("<n><m>") || reading.contains("<n><mf>")) {
                found << "m";
            }
            if (reading.contains("<n><f>") || reading.contains("<n><mf>")) {
                found << "f";
            }
        }
        // Only units with a gender enter the result. |= merges the genders when the same word
        // appears in more than one unit.
        if (!found.isEmpty()) {
            genders[readings.front()] |= found;
        }
    }
    return genders;
}

// German: the Ding word list's head lines, "Hund /hˈʊnt/ <masc, n, sg>".
QHash<QString, QSet<QString>> GermanGenders(const QStringList& nouns, QString& error) {
    QHash<QString, QSet<QString>> genders;
    QFile file(kGermanWordList);
    if (!file.exists()) {
        error = QString("%1 is missing (scripts/install-deps.sh installs it)").arg(kGermanWordList);
        return genders;
    }
    // The nouns are compared as UTF-8 bytes, so the word list is matched without decoding the
    // whole file.
    QSet<QByteArray> wanted;
    for (const QString& noun : nouns) {
        wanted << noun.toUtf8();
    }
    // The whole list is decompressed into memory in one go with gzip -dc.
    const QByteArray text = Run("gzip", {"-dc", kGermanWordList}, {}, error);
    qsizetype start = 0;
    while (start < text.size()) {
        qsizetype end = text.indexOf('\n', start);
        if (end < 0) {
            // A last line without a newline ends at the end of the text.
            end = text.size();
        }
        const QByteArrayView line(text.constData() + start, end - start);
        start = end + 1;
        // Only lines ending in '>' are head lines, because their tag group closes the line.
        if (!line.endsWith('>')) {
            continue;
        }
        // The head word ends before the " /" of the pronunciation or, when there is none, before "
        // <". A line with neither, or one that starts with one of them, gives headEnd <= 0 and is
        // skipped.
        qsizetype headEnd = line.indexOf(" /");
        if (headEnd < 0) {
            headEnd = line.indexOf(" <");
        }
        if (headEnd <= 0 || !wanted.contains(line.first(headEnd).toByteArray())) {
            continue;
        }
        // Only the last '<' group is read. "<masc, n, sg>" gives "m", and a group starting "<pl"
        // adds "pl".
        const QByteArrayView tags = line.sliced(line.lastIndexOf('<'));
        QSet<QString> found;
        if (tags.contains("masc")) {
            found << "m";
        }
        if (tags.contains("fem")) {
            found << "f";
        }
        if (tags.contains("neut")) {
            found << "n";
        }
        if (tags.startsWith("<pl")) {
            found << "pl";
        }
        if (!found.isEmpty()) {
            genders[QString::fromUtf8(line.first(headEnd))] |= found;
        }
    }
    return genders;
}

// Swedish: the affix flags of the hunspell dictionary's nouns. "B" (after a consonant: "huset")
// and "C" ("äpplet", "numret") make the neuter definite singular; "D" ("katten", after a
// consonant) and "E" ("cykeln") the common one, but they also make neuter plurals ("husen",
// "frön"), so they count only where no neuter flag stands.
QHash<QString, QSet<QString>> SwedishGenders(const QStringList& nouns, QString& error) {
    QFile file(kSwedishDictionary);
    if (!file.open(QIODevice::ReadOnly)) {
        error =
            QString("cannot read %1 (scripts/install-deps.sh installs it)").arg(kSwedishDictionary);
        return {};
    }
    const QSet<QString> wanted(nouns.begin(), nouns.end());
    QHash<QString, QSet<QString>> genders;
    QHash<QString, bool> neuter;
    while (!file.atEnd()) {
        // Each .dic line is "word/flags". A line without '/' keeps the whole line as the word and
        // has empty flags, which match none of the tests below.
        const QString line = QString::fromUtf8(file.readLine()).trimmed();
        const QString word = line.section('/', 0, 0);
        if (!wanted.contains(word)) {
            continue;
        }
        const QString flags = line.section('/', 1);
        // For flags B and D, any word that does not end in 'a' counts as ending after a consonant.
        const bool afterConsonant = !word.endsWith('a');
        if (flags.contains('C') || (flags.contains('B') && afterConsonant)) {
            // A neuter flag wins for good. Once true, the value stays true whatever lines for the
            // same word follow.
            neuter[word] = true;
        } else if (flags.contains('E') || (flags.contains('D') && afterConsonant)) {
            // A common-gender flag records false only when nothing is recorded yet, so it never
            // overturns an earlier neuter.
            neuter.insert(word, neuter.value(word, false));
        }
    }
    // Every word with at least one gender-bearing flag gets exactly one gender, "n" or "c". Words
    // without such flags are left out, and the caller treats them as unknown.
    for (auto it = neuter.cbegin(); it != neuter.cend(); ++it) {
        genders[it.key()] << (it.value() ? "n" : "c");
    }
    return genders;
}

} // namespace

QSet<QString> Misspelt(Language language, const QStringList& words, QString& error) {
    // hunspell -l prints each unknown word. The set removes repeats.
    const QStringList lines = Hunspell(language, "-l", words, error);
    return QSet<QString>(lines.begin(), lines.end());
}

QHash<QString, QSet<QString>> ReferenceGenders(Language language, const QStringList& nouns,
                                               QString& error) {
    // English and any other value give an empty result and leave the error untouched.
    switch (language) {
    case Swedish:
        return SwedishGenders(nouns, error);
    case German:
        return GermanGenders(nouns, error);
    case French:
        return FrenchGenders(nouns, error);
    case Spanish:
        return SpanishGenders(nouns, error);
    default:
        return {};
    }
}

bool GenderAgrees(const QString& article, const QSet<QString>& reference) {
    // "(mf)" needs both genders. "die" may be feminine or plural.
    if (article == "(mf)") {
        return reference.contains("m") && reference.contains("f");
    }
    if (article == "die") {
        return reference.contains("f") || reference.contains("pl");
    }
    // Maps each other article to one gender, the plural marks to their gender. An unknown article
    // maps to "", which no reference set holds, so it never agrees. "der" against {"m", "n"}
    // agrees, while any article against an empty set does not.
    static const QHash<QString, QString> gender = {{"en", "c"},    {"ett", "n"},  {"der", "m"},
                                                   {"das", "n"},   {"(m)", "m"},  {"(f)", "f"},
                                                   {"(mpl)", "m"}, {"(fpl)", "f"}};
    return reference.contains(gender.value(article));
}

QString GenderReference(Language language) {
    // Text for the report lines only. English and other values give "".
    switch (language) {
    case Swedish:
        return "hunspell sv_SE affix flags";
    case German:
        return "Ding German-English word list";
    case French:
        return "hunspell fr_FR morphology";
    case Spanish:
        return "Apertium Spanish analyser";
    default:
        return {};
    }
}
