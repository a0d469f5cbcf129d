// Reading the vocabulary table line by line into dictionary entries.
#include "vocabulary/VocabularyTable.h"

#include "platform/Cp1252.h"
#include "vocabulary/DictionaryWriter.h"
#include "vocabulary/basCommon.h"

#include <array>
#include <optional>
#include <string_view>
#include <vector>

namespace {

// These names are in the order of the language numbers, so index k names the word in Words[k] and
// in field k + 2.
constexpr std::array<const char*, dictionary::LanguageCount> kLanguageNames = {
    "Swedish", "English", "German", "French", "Spanish"};
// A line has seven fields: class, level, and the five words.
constexpr std::size_t kFieldCount = 2 + dictionary::LanguageCount;

// Empty parts are kept: "a\t\tb" gives three parts, a trailing separator gives an empty last part,
// and "" gives one empty part.
std::vector<std::string> Split(const std::string& text, char separator) {
    std::vector<std::string> parts;
    std::size_t start = 0;
    for (;;) {
        const std::size_t end = text.find(separator, start);
        parts.push_back(text.substr(start, end - start));
        if (end == std::string::npos) {
            return parts;
        }
        start = end + 1;
    }
}

// A text as a message shows it: control characters written as escapes.
std::string Shown(const std::string& text) {
    static constexpr char kHex[] = "0123456789ABCDEF";
    std::string shown;
    for (const char c : text) {
        const auto code = static_cast<unsigned char>(c);
        if (c == '\t') {
            shown += "\\t";
        } else if (code < 0x20 || code == 0x7F) {
            // Byte 0x1B is shown as "\x1B". Bytes from 0x80 upward pass through unchanged.
            shown += std::string("\\x") + kHex[code >> 4] + kHex[code & 0xF];
        } else {
            shown += c;
        }
    }
    return shown;
}

// A number from 1 to 5 written as its one digit.
std::optional<int16_t> Grade(const std::string& text) {
    // Only a single digit from '1' to '5' is accepted, so "05", " 3" and "6" are all refused.
    if (text.size() != 1 || text[0] < '1' || text[0] > '5') {
        return std::nullopt;
    }
    return static_cast<int16_t>(text[0] - '0');
}

// Carries a line number into every message. Refuse throws a TableError, so no half-made entry is
// ever returned.
class LineReader {
public:
    explicit LineReader(int line) : line_(line) {}

    [[noreturn]] void Refuse(const std::string& what) const {
        throw TableError("line " + std::to_string(line_) + ": " + what);
    }

    DictionaryEntry Entry(const std::string& line) const {
        const std::vector<std::string> fields = Split(line, '\t');
        // A stray trailing TAB makes eight fields, so the line is refused.
        if (fields.size() != kFieldCount) {
            Refuse("\"" + Shown(line) + "\" has " + std::to_string(fields.size()) +
                   " fields; a concept needs 7 separated by TAB: class, level, Swedish, "
                   "English, German, French, Spanish");
        }
        DictionaryEntry entry;
        const std::optional<int16_t> wordClass = Grade(fields[0]);
        if (!wordClass) {
            Refuse("class \"" + Shown(fields[0]) + "\" of \"" + Shown(fields[2]) +
                   "\" is not a number from 1 to 5");
        }
        entry.Class = *wordClass;
        // The Swedish word, field 2, names the concept in level messages.
        entry.Levels = Levels(fields[1], fields[2]);
        for (std::size_t k = 0; k < entry.Words.size(); ++k) {
            // Each word must convert to Windows-1252 exactly; the bytes stored are Windows-1252,
            // not UTF-8.
            const std::optional<std::string> bytes = Utf8ToCp1252Exact(fields[k + 2]);
            if (!bytes) {
                Refuse(std::string("the ") + kLanguageNames[k] + " word \"" + Shown(fields[k + 2]) +
                       "\" has a character without a Windows-1252 form");
            }
            entry.Words[k] = *bytes;
        }
        return entry;
    }

private:
    std::array<int16_t, dictionary::LanguageCount> Levels(const std::string& text,
                                                          const std::string& word) const {
        const std::vector<std::string> parts = Split(text, ',');
        std::array<int16_t, dictionary::LanguageCount> levels{};
        // "3" gives {3,3,3,3,3}, "1,2,3,4,5" gives one level for each word in order, and "1,2" is
        // refused.
        if (parts.size() != 1 && parts.size() != levels.size()) {
            Refuse("level \"" + Shown(text) + "\" of \"" + Shown(word) +
                   "\" is neither one number nor five comma-separated ones");
        }
        for (std::size_t k = 0; k < levels.size(); ++k) {
            const std::optional<int16_t> level = Grade(parts[parts.size() == 1 ? 0 : k]);
            if (!level) {
                Refuse("level \"" + Shown(text) + "\" of \"" + Shown(word) +
                       "\" holds a value outside 1 to 5");
            }
            levels[k] = *level;
        }
        return levels;
    }

    int line_;
};

} // namespace

std::string DictionaryFromTable(std::istream& table, bool enciphered) {
    // The file starts with the enciphered flag field, and the entries follow it.
    std::string file = DictionaryHeader(enciphered);
    int entries = 0;
    int number = 0;
    for (std::string line; std::getline(table, line);) {
        ++number;
        // The UTF-8 byte order mark is removed only from the first line.
        if (number == 1 && line.starts_with("\xEF\xBB\xBF")) {
            line.erase(0, 3);
        }
        // Lines ending in CR LF are accepted.
        if (line.ends_with('\r')) {
            line.pop_back();
        }
        // Skipped lines still count, so messages name the line as an editor numbers it.
        if (line.empty() || line.starts_with('#')) {
            continue;
        }
        const LineReader reader(number);
        const DictionaryEntry entry = reader.Entry(line);
        // When AppendEntry fails it appends nothing and returns the language number of the word
        // that failed.
        if (const int k = AppendEntry(file, entry, enciphered); k != 0) {
            const auto index = static_cast<std::size_t>(k - 1);
            const std::string& word = entry.Words[index];
            // Enciphering adds a check character, so an 867-byte word fits a block when plain but
            // is too long when enciphered.
            const bool tooLong = word.size() + (enciphered ? 1 : 0) >
                                 static_cast<std::size_t>(dictionary::MaxTextLength);
            reader.Refuse(std::string("the ") + kLanguageNames[index] + " word \"" +
                          Shown(Cp1252ToUtf8(word)) + "\" " +
                          (tooLong ? "is longer than a dictionary block holds"
                                   : "cannot be enciphered so that it reads back"));
        }
        // The count rises only after an entry has been appended, so the entry after the
        // kMaxWords-th is refused.
        if (++entries > kMaxWords) {
            reader.Refuse("the table holds more than 3500 concepts; the game reads 3500 at most");
        }
    }
    // bad reports a failed read, not the end of the table.
    if (table.bad()) {
        throw TableError("the table could not be read");
    }
    return file;
}
