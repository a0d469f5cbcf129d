// What Debian's spelling dictionaries and word lists say about the table's words.
#pragma once

#include "VocabularyTable.h"

#include <QHash>
#include <QSet>
#include <QStringList>

// Each lookup fills `error` with what went wrong when a tool or a file could not be used.

// The words that the language's hunspell dictionary does not know.
QSet<QString> Misspelt(Language language, const QStringList& words, QString& error);

// Genders that a reference gives the bare nouns it knows: "m", "f", "n", "pl", and for Swedish
// "c" (the common gender of "en") or "n" (the neuter of "ett"). Nouns it does not know are
// missing from the result. English has no reference.
QHash<QString, QSet<QString>> ReferenceGenders(Language language, const QStringList& nouns,
                                               QString& error);

// Whether a reference's genders allow the table's article or mark: "(mf)" needs both "m" and
// "f", German "die" takes "f" or "pl", every other article its own gender.
bool GenderAgrees(const QString& article, const QSet<QString>& reference);

// The reference used for a language's genders, for messages.
QString GenderReference(Language language);
