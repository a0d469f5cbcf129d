// Turning the vocabulary table, the editable source of the shipped dictionary, into the
// bytes of a dictionary file.
#pragma once

#include <istream>
#include <stdexcept>
#include <string>

// A line of the table that cannot become an entry; the text names the line and the word.
class TableError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// The dictionary file of a table. The table is UTF-8, one concept a line, its fields
// separated by TAB: class (1 noun, 2 verb, 3 adjective, 4 adverb, 5 other), level (one
// number 1 to 5 for all five words, or five comma-separated ones in the order of the words),
// then the Swedish, English, German, French and Spanish word. Empty lines and lines that
// start with "#" are skipped. Throws TableError at the first line that cannot be written.
std::string DictionaryFromTable(std::istream& table, bool enciphered);
