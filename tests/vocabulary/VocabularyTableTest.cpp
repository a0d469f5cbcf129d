// The vocabulary table's lines into dictionary entries, and the lines it refuses.
#include "vocabulary/VocabularyTable.h"

#include "VocabularyFixture.h"

#include <sstream>

namespace {

using namespace std::string_literals;

std::string FromTable(const std::string& table, bool enciphered) {
    // DictionaryFromTable reads from a stream, so the text is wrapped in one.
    std::istringstream in(table);
    return DictionaryFromTable(in, enciphered);
}

TEST(VocabularyTable, SkipsCommentsAndEmptyLinesAndTakesBothLevelForms) {
    // The table exercises every kind of line the reader must skip or accept: a UTF-8 byte order
    // mark before a comment line, an empty line, a line ending in "\r\n", and a lone "#".
    const std::string table = "\xEF\xBB\xBF# a comment\tline\n"
                              "\n"
                              "1\t2\ten katt\tcat\tdie Katze\tchat (m)\tgato (m)\r\n"
                              "#\n"
                              "5\t1,2,3,4,5\tj\xC3\xA4\tyes\tja\toui\ts\xC3\xAD\n";
    // Each two-byte UTF-8 letter of the table is expected as one Windows-1252 byte. The five
    // comma-separated levels give each language its own level, in place of MakeEntry's single
    // level.
    DictionaryEntry numbered = MakeEntry(5, 0, {"j\xE4", "yes", "ja", "oui", "s\xED"});
    numbered.Levels = {1, 2, 3, 4, 5};
    const std::vector<DictionaryEntry> expected = {
        MakeEntry(1, 2, {"en katt", "cat", "die Katze", "chat (m)", "gato (m)"}), numbered};
    // The reader must produce exactly the writer's bytes, both in plain form and enciphered.
    for (const bool enciphered : {false, true}) {
        EXPECT_EQ(FromTable(table, enciphered), MakeDictionary(expected, enciphered));
    }
}

TEST(VocabularyTable, RefusesALineNamingItsNumberAndWord) {
    struct Case {
        std::string line;
        std::string message;
        bool enciphered = true;
    };
    // The 867-byte word is too long for an enciphered file but fits a plain one. The 868-byte form
    // in the last case is too long even for a plain file.
    const std::string longWord(867, 'a');
    const std::vector<Case> cases = {
        {"1\t3\tkatt\tcat\tKatze\tchat",
         "\"1\\t3\\tkatt\\tcat\\tKatze\\tchat\" has 6 fields; a concept needs 7 separated by TAB: "
         "class, level, Swedish, English, German, French, Spanish"},
        {"1\t3\tkatt\tcat\tKatze\tchat\tgato\t", "has 8 fields"},
        {"0\t3\tkatt\tcat\tKatze\tchat\tgato",
         "class \"0\" of \"katt\" is not a number from 1 to 5"},
        {"6\t3\tkatt\tcat\tKatze\tchat\tgato", "class \"6\" of \"katt\""},
        {"noun\t3\tkatt\tcat\tKatze\tchat\tgato", "class \"noun\" of \"katt\""},
        {"1\t0\tkatt\tcat\tKatze\tchat\tgato",
         "level \"0\" of \"katt\" holds a value outside 1 to 5"},
        {"1\t\tkatt\tcat\tKatze\tchat\tgato", "level \"\" of \"katt\""},
        {"1\t1,2\tkatt\tcat\tKatze\tchat\tgato",
         "level \"1,2\" of \"katt\" is neither one number nor five comma-separated ones"},
        {"1\t1,2,3,4,5,6\tkatt\tcat\tKatze\tchat\tgato", "level \"1,2,3,4,5,6\" of \"katt\""},
        {"1\t1,2,,4,5\tkatt\tcat\tKatze\tchat\tgato", "level \"1,2,,4,5\" of \"katt\""},
        {"1\t1, 2,3,4,5\tkatt\tcat\tKatze\tchat\tgato", "level \"1, 2,3,4,5\" of \"katt\""},
        {"1\t3\tkatt\tcat\u2192\tKatze\tchat\tgato",
         "the English word \"cat\u2192\" has a character without a Windows-1252 form"},
        {"1\t3\tkatt\tcat\tKatze\tchat\tgat\xC3", "the Spanish word \"gat\xC3\""},
        {"1\t3\tkatt\tcat\tKatze\t\0chat\tgato"s,
         "the French word \"\\x00chat\" cannot be enciphered so that it reads back"},
        {"1\t3\tkatt\tcat\tKatze\tchat\x01\tgato\t\x7F",
         "\"1\\t3\\tkatt\\tcat\\tKatze\\tchat\\x01\\tgato\\t\\x7F\" has 8 fields"},
        {"1\t3\tkatt\tcat\t" + longWord + "\tchat\tgato",
         "the German word \"" + longWord + "\" is longer than a dictionary block holds"},
        {"1\t3\tkatt\tcat\t" + longWord + "a\tchat\tgato", "is longer than a dictionary block",
         false},
    };
    for (const Case& c : cases) {
        const std::string table = "# comment\n1\t3\tkatt\tcat\tKatze\tchat\tgato\n" + c.line + "\n";
        try {
            FromTable(table, c.enciphered);
            // This line is reached only when no TableError was thrown. Any other exception type
            // leaves the loop and fails the test by itself.
            ADD_FAILURE() << "accepted: " << c.line;
        } catch (const TableError& error) {
            const std::string message = error.what();
            EXPECT_TRUE(message.starts_with("line 3: ")) << message;
            EXPECT_NE(message.find(c.message), std::string::npos) << message;
        }
    }
    // The same long word fits a plain file, and a word starting with code 0 is plain too.
    EXPECT_NO_THROW(FromTable("1\t3\tkatt\tcat\t" + longWord + "\tchat\tgato\n", false));
    // The "s" literal keeps the embedded code 0 inside the string. A plain character literal would
    // end at it and leave a shorter line with fewer fields.
    EXPECT_NO_THROW(FromTable("1\t3\tkatt\tcat\tKatze\t\0chat\tgato\n"s, false));
}

TEST(VocabularyTable, HoldsAtMostThirtyFiveHundredConcepts) {
    std::string table;
    // Builds exactly 3500 valid lines, each with a distinct Swedish word.
    for (int n = 1; n <= 3500; ++n) {
        table += "2\t3\tsv" + std::to_string(n) + "\ten\tde\tfr\tes\n";
    }
    EXPECT_NO_THROW(FromTable(table, true));
    table += "2\t3\tmore\ten\tde\tfr\tes\n";
    try {
        FromTable(table, true);
        ADD_FAILURE() << "3501 concepts accepted";
    } catch (const TableError& error) {
        EXPECT_STREQ(error.what(),
                     "line 3501: the table holds more than 3500 concepts; the game reads 3500 "
                     "at most");
    }
}

} // namespace
