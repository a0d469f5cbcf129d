// The writer and the reader agree: every byte enciphers and deciphers back, and a file
// written from a table loads the right words for every pair of languages.
#include "VocabularyFixture.h"
#include "platform/Cp1252.h"
#include "vocabulary/VocabularyTable.h"
#include "vocabulary/basCommon.h"
#include "vocabulary/basDecrypt.h"

#include <sstream>

namespace {

TEST(Encipher, EveryByteAtEveryKeyPositionDeciphersBack) {
    // Codes 1 to 255 are each repeated from 1 up to the key's length + 1 times, so every key
    // position and the check position is used. The stored text is one byte longer. Code 0 is left
    // out because a leading 0 cannot be enciphered.
    for (int code = 1; code < 256; ++code) {
        // n equal characters take the key's positions 1 to n, the check position n + 1.
        for (std::size_t n = 1; n <= DecryptKey.size() + 1; ++n) {
            const std::string plain(n, static_cast<char>(code));
            const std::optional<std::string> stored = Encipher(plain);
            ASSERT_TRUE(stored.has_value()) << code << " x" << n;
            EXPECT_EQ(stored->size(), n + 1);
            EXPECT_EQ(Decrypt(*stored), plain) << code << " x" << n;
        }
    }
    // This agrees with the hand-enciphered text in the Decrypt tests. An empty text gives an empty
    // result, and a 0 byte after the first character round-trips.
    EXPECT_EQ(Encipher("ab"), "\xAD\xD0\xD6");
    EXPECT_EQ(Encipher(""), "");
    const std::string inner("a\0b", 3);
    EXPECT_EQ(Decrypt(Encipher(inner).value_or("")), inner);
    // A first character of code 0 would need a check code of -1.
    EXPECT_FALSE(Encipher(std::string("\0a", 2)).has_value());
}

// One row of the table, with the spoken-language word each language ends up with under
// SlashMode 0 and 1 (its alternative chosen, then its article or mark taken off).
struct Row {
    // The fields are the class, the levels (one number for every language, or five numbers
    // separated by commas), then five tab-separated words in the header's order.
    std::string line;
    std::array<std::string, 5> spokenFirst;
    std::array<std::string, 5> spokenSecond;
    int16_t wordClass;
    std::array<int16_t, 5> levels;
};

// Built once as a static, so indexing by entry number stays stable across all loops. Row 7 in mode
// 1 gives Swedish "vovve": the second alternative, with "en" taken off.
const std::vector<Row>& Rows() {
    static const std::vector<Row> concepts = {
        {"1\t1,2,3,4,5\ten älg\telk/moose\tder Elch\télan (m)\talce (m)",
         {"älg", "elk", "Elch", "élan", "alce"},
         {"älg", "moose", "Elch", "élan", "alce"},
         1,
         {1, 2, 3, 4, 5}},
        {"2\t3\tgå/vandra\tgo\tgehen/laufen\taller\tir/andar",
         {"gå", "go", "gehen", "aller", "ir"},
         {"vandra", "go", "laufen", "aller", "andar"},
         2,
         {3, 3, 3, 3, 3}},
        {"1\t2\tett äpple\tapple\tder Apfel\tpomme (f)\tmanzana (f)",
         {"äpple", "apple", "Apfel", "pomme", "manzana"},
         {"äpple", "apple", "Apfel", "pomme", "manzana"},
         1,
         {2, 2, 2, 2, 2}},
        {"3\t4\tgrön\tgreen\tgrün\tvert/verte\tverde",
         {"grön", "green", "grün", "vert", "verde"},
         {"grön", "green", "grün", "verte", "verde"},
         3,
         {4, 4, 4, 4, 4}},
        {"1\t5,4,3,2,1\tett par glasögon\tglasses\tdie Brille\tlunettes (fpl)\tgafas (fpl)",
         {"par glasögon", "glasses", "Brille", "lunettes", "gafas"},
         {"par glasögon", "glasses", "Brille", "lunettes", "gafas"},
         1,
         {5, 4, 3, 2, 1}},
        {"1\t3\ten elev\tpupil\tder Schüler\télève (mf)\testudiante (mf)",
         {"elev", "pupil", "Schüler", "élève", "estudiante"},
         {"elev", "pupil", "Schüler", "élève", "estudiante"},
         1,
         {3, 3, 3, 3, 3}},
        {"1\t3\ten hund/en vovve\tdog\tder Hund/das Hündchen\tchien (m)/chienne (f)\tperro (m)",
         {"hund", "dog", "Hund", "chien", "perro"},
         {"vovve", "dog", "Hündchen", "chienne", "perro"},
         1,
         {3, 3, 3, 3, 3}},
        // Every letter of the five languages and the signs around them.
        {"5\t2\tåäöÅÄÖé\t£€…–—‘’“”\täöüßÄÖÜ„“\tàâæçéèêëîïôœùûüÿÀÂÆÇÉÈÊËÎÏÔŒÙÛÜŸ«»"
         "\táéíóúñüÁÉÍÓÚÑÜ¡¿ºª",
         {"åäöÅÄÖé", "£€…–—‘’“”", "äöüßÄÖÜ„“", "àâæçéèêëîïôœùûüÿÀÂÆÇÉÈÊËÎÏÔŒÙÛÜŸ«»",
          "áéíóúñüÁÉÍÓÚÑÜ¡¿ºª"},
         {"åäöÅÄÖé", "£€…–—‘’“”", "äöüßÄÖÜ„“", "àâæçéèêëîïôœùûüÿÀÂÆÇÉÈÊËÎÏÔŒÙÛÜŸ«»",
          "áéíóúñüÁÉÍÓÚÑÜ¡¿ºª"},
         5,
         {2, 2, 2, 2, 2}},
        {"4\t1\thär\there\thier\tici\taquí",
         {"här", "here", "hier", "ici", "aquí"},
         {"här", "here", "hier", "ici", "aquí"},
         4,
         {1, 1, 1, 1, 1}},
    };
    return concepts;
}

std::string Cp1252(const std::string& utf8) {
    // The table is written in UTF-8 while the store holds CP1252 bytes. A character without an
    // exact mapping fails the test, and an empty string is returned in its place.
    const std::optional<std::string> bytes = Utf8ToCp1252Exact(utf8);
    EXPECT_TRUE(bytes.has_value()) << utf8;
    return bytes.value_or("");
}

// The learnt word: the table's word up to its first "/", article kept.
std::string Learnt(const Row& row, int16_t language) {
    std::string word;
    std::istringstream fields(row.line);
    // The loop reads 2 + language fields, so the last one read is that language's word. For
    // language 3, after class, level, Swedish and English, it is German.
    for (int field = 0; field < 2 + language; ++field) {
        std::getline(fields, word, '\t');
    }
    return Cp1252(word.substr(0, word.find('/')));
}

using RoundTrip = VocabularyTest;

// ROVUZU.DCT is written so that LoadDictionaries picks it up. Each file, enciphered and plain, is
// loaded for all 20 ordered pairs of different languages and both slash modes. Every row must
// load, each word set apart by its own level column.
TEST_F(RoundTrip, TableFileLoadsEveryPairOfLanguages) {
    std::string table = "# class\tlevel\tSwedish\tEnglish\tGerman\tFrench\tSpanish\n";
    for (const Row& row : Rows()) {
        table += row.line + "\n";
    }
    for (const bool enciphered : {true, false}) {
        std::istringstream in(table);
        WriteFile("ROVUZU.DCT", DictionaryFromTable(in, enciphered));
        for (int16_t from = 1; from <= 5; ++from) {
            for (int16_t to = 1; to <= 5; ++to) {
                for (const int16_t mode : {0, 1}) {
                    if (from == to) {
                        continue;
                    }
                    ResetWordStore();
                    FromLanguage = from;
                    ToLanguage = to;
                    SlashMode = mode;
                    LoadDictionaries();
                    const std::string pair = std::to_string(from) + " to " + std::to_string(to) +
                                             " mode " + std::to_string(mode) +
                                             (enciphered ? " enciphered" : " plain");
                    // The count equals the number of rows, so no row is dropped, including the
                    // class 5 row with every letter and sign.
                    ASSERT_EQ(WordCount, static_cast<int16_t>(Rows().size())) << pair;
                    for (int16_t i = 1; i <= WordCount; ++i) {
                        const Row& row = Rows()[static_cast<std::size_t>(i - 1)];
                        const auto spoken = static_cast<std::size_t>(from - 1);
                        EXPECT_EQ(GetWord(i, 1), Learnt(row, to)) << pair << " entry " << i;
                        EXPECT_EQ(GetWord(i, 2), Cp1252(mode == 0 ? row.spokenFirst[spoken]
                                                                  : row.spokenSecond[spoken]))
                            << pair << " entry " << i;
                        // The level comes from the learnt language's column, so "1,2,3,4,5" gives
                        // learnt German level 3.
                        EXPECT_EQ(WordLevel(i), row.levels[static_cast<std::size_t>(to - 1)])
                            << pair << " entry " << i;
                        EXPECT_EQ(WordClass(i), row.wordClass) << pair << " entry " << i;
                    }
                }
            }
        }
    }
    EXPECT_TRUE(services.messages.shown.empty());
}

} // namespace
