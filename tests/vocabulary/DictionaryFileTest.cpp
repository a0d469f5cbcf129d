// Reading dictionary files into the word store: the file's choice, the entries kept, the
// "/" rule, the 3500 cap, articles, and every way a file can fail.
#include "VocabularyFixture.h"
#include "support/TimeLimit.h"
#include "vocabulary/basCommon.h"

#include <filesystem>
#include <functional>
#include <sys/stat.h>

namespace {

// An entry of English (spoken by default) and German (learnt by default) words.
DictionaryEntry Concept(const std::string& english, const std::string& german,
                        int16_t wordClass = 2, int16_t level = 3) {
    // The five words are in the order Swedish, English, German, French and Spanish. Only the
    // English and German texts vary, and the other three are fixed placeholders.
    return MakeEntry(wordClass, level, {"sv", english, german, "fr", "es"});
}

// Entry n holds en<n> and de<n>, so any slot's words show which entry filled it. The cap test and
// the leftover-slot test rely on this.
std::vector<DictionaryEntry> Numbered(int count) {
    std::vector<DictionaryEntry> entries;
    for (int n = 1; n <= count; ++n) {
        entries.push_back(Concept("en" + std::to_string(n), "de" + std::to_string(n)));
    }
    return entries;
}

using DictionaryFile = VocabularyTest;

// An empty command line means ROVUZU.DCT in the program folder. A name without a slash is looked
// up in that folder, and a path with a slash is used as given. The store is reset before each case
// because a store that already has words is not loaded again. GetWord(i, 1) is the learnt German
// word and GetWord(i, 2) the spoken English one.
TEST_F(DictionaryFile, CommandLineNamesTheFileInTheProgramFolderUnlessItHoldsASlash) {
    const std::string elsewhere = services.folder + "/elsewhere";
    std::filesystem::create_directories(elsewhere);
    struct Case {
        std::string commandLine;
        std::string writtenAs;
        std::string word;
    };
    const std::vector<Case> cases = {
        {"", "ROVUZU.DCT", "Standard"},
        {"my words.dct", "my words.dct", "Name"},
        {elsewhere + "/other words.dct", elsewhere + "/other words.dct", "Pfad"},
    };
    for (const Case& c : cases) {
        ResetWordStore();
        WriteFile(c.writtenAs, MakeDictionary({Concept("dog", c.word)}, true));
        platform::services().commandLine = c.commandLine;
        LoadDictionaries();
        EXPECT_EQ(WordCount, 1) << c.commandLine;
        EXPECT_EQ(GetWord(1, 1), c.word);
        EXPECT_EQ(GetWord(1, 2), "dog");
    }
    EXPECT_TRUE(services.messages.shown.empty());
}

// The message names the folder-joined path. Calling LoadDictionaryFile directly with five words
// already stored leaves the count at 5 and adds a second message.
TEST_F(DictionaryFile, MissingFileIsNamedWholeAndChangesNothing) {
    platform::services().commandLine = "absent.dct";
    LoadDictionaries();
    const std::vector<std::string> expected = {"The dictionary file " + services.folder +
                                               "/absent.dct" + " was not found."};
    EXPECT_EQ(services.messages.shown, expected);
    EXPECT_EQ(WordCount, 0);

    WordCount = 5;
    LoadDictionaryFile(FromLanguage, ToLanguage, services.folder + "/absent.dct");
    EXPECT_EQ(WordCount, 5);
    EXPECT_EQ(services.messages.shown.size(), 2u);
}

// A nonzero WordCount makes LoadDictionaries return at once, so no file is looked for and no
// missing-file message appears.
TEST_F(DictionaryFile, LoadedStoreIsNotReadAgain) {
    WordCount = 7;
    platform::services().commandLine = "absent.dct";
    LoadDictionaries();
    EXPECT_EQ(WordCount, 7);
    EXPECT_TRUE(services.messages.shown.empty());
}

TEST_F(DictionaryFile, FileWithoutEntriesLoadsNothingSilently) {
    // Each of these byte strings runs out before a complete entry. This counts as a normal end and
    // not a read error: no words are stored, no events are pumped and no message is shown.
    for (const std::string& bytes : {std::string(), std::string("\x01", 1),
                                     std::string("\x00\x00", 2), std::string("\x01\x00", 2)}) {
        Load(bytes);
        EXPECT_EQ(WordCount, 0) << bytes.size();
        EXPECT_EQ(services.pump.calls, 0);
    }
    EXPECT_TRUE(services.messages.shown.empty());
}

// The levels are given per language, and only the learnt language's level is kept: German is
// third, so level 5. The other three texts are dropped.
TEST_F(DictionaryFile, KeepsSpokenAndLearntWordsWithTheLearntLevelAndTheClass) {
    DictionaryEntry entry = MakeEntry(3, 0, {"sv", "green", "gr\xFCn", "vert", "verde"});
    entry.Levels = {1, 2, 5, 4, 3};
    Load(MakeDictionary({entry}, true));
    EXPECT_EQ(WordCount, 1);
    EXPECT_EQ(GetWord(1, 1), "gr\xFCn");
    EXPECT_EQ(GetWord(1, 2), "green");
    EXPECT_EQ(WordLevel(1), 5);
    EXPECT_EQ(WordClass(1), 3);
}

// Entries whose spoken or learnt word is empty are skipped, and the next kept entry takes the same
// slot: dog goes to 1 and bird to 2.
TEST_F(DictionaryFile, EntryMissingAKeptWordIsSkippedAndItsNumberReused) {
    Load(MakeDictionary(
        {Concept("", "leer"), Concept("dog", "Hund"), Concept("cat", ""), Concept("bird", "Vogel")},
        false));
    EXPECT_EQ(WordCount, 2);
    EXPECT_EQ(GetWord(1, 1), "Hund");
    EXPECT_EQ(GetWord(2, 1), "Vogel");
    EXPECT_EQ(GetWord(2, 2), "bird");
    // Events run after every entry, kept or not.
    EXPECT_EQ(services.pump.calls, 4);
    EXPECT_TRUE(services.messages.shown.empty());
}

// The Swedish block is written by hand with raw level field 0, which would be far out of range if
// decoded. The entry still loads, and only the learnt German level 2 is kept.
TEST_F(DictionaryFile, LevelsOfOtherLanguagesAreNotDecoded) {
    // Swedish's level field 0 would overflow were it decoded.
    std::string file = DictionaryHeader(false);
    AppendNumber(file, 2);
    file += "sv";
    AppendField(file, 0);
    AppendField(file, 0);
    AppendBlock(file, "dog", 1);
    AppendBlock(file, "Hund", 2);
    AppendBlock(file, "chien", 3);
    AppendBlock(file, "perro", 4);
    AppendEntryEnd(file, 1);
    Load(file);
    EXPECT_EQ(WordCount, 1);
    EXPECT_EQ(WordLevel(1), 2);
    EXPECT_TRUE(services.messages.shown.empty());
}

// With both languages set to German, the spoken check claims the German word, so only slot 2 is
// written. The entry is counted, and the learnt slot and level keep the values set before the
// load.
TEST_F(DictionaryFile, SpokenLanguageIsTestedBeforeTheLearntOne) {
    SetWord(1, 1, "left");
    WordLevel(1) = 9;
    FromLanguage = 3;
    ToLanguage = 3;
    Load(MakeDictionary({Concept("dog", "Hund")}, true));
    EXPECT_EQ(WordCount, 1);
    EXPECT_EQ(GetWord(1, 2), "Hund");
    EXPECT_EQ(GetWord(1, 1), "left");
    EXPECT_EQ(WordLevel(1), 9);
}

// Mode 0 keeps the spoken text before its first slash. Mode 1 keeps everything after the first
// slash, so "go/walk/run" becomes "walk/run". Other modes such as 2 and -1 keep it whole. The
// learnt word is always cut at its first slash. The following "cat" entry must still land in slot
// 2.
TEST_F(DictionaryFile, SlashRuleChoosesTheSpokenAlternativeAndCutsTheLearntWord) {
    struct Case {
        int16_t slashMode;
        std::string spoken;
        std::string learnt;
        std::string spokenKept;
        std::string learntKept;
    };
    // "go/" in mode 1 leaves an empty spoken word but stays counted, so the empty-word skip
    // happens before the cut.
    const std::vector<Case> cases = {
        {0, "go/walk", "gehen/laufen", "go", "gehen"},
        {1, "go/walk", "gehen/laufen", "walk", "gehen"},
        {1, "go/walk/run", "gehen", "walk/run", "gehen"},
        {0, "go/walk/run", "gehen/laufen/rennen", "go", "gehen"},
        {2, "go/walk", "gehen/laufen", "go/walk", "gehen"},
        {-1, "go/walk", "gehen/", "go/walk", "gehen"},
        {1, "go/", "gehen", "", "gehen"}, // becomes empty but stays counted
        {0, "/go", "/gehen", "", ""},
    };
    for (const Case& c : cases) {
        ResetWordStore();
        SlashMode = c.slashMode;
        Load(MakeDictionary({Concept(c.spoken, c.learnt), Concept("cat", "Katze")}, true));
        const std::string label =
            c.spoken + " " + c.learnt + " mode " + std::to_string(c.slashMode);
        EXPECT_EQ(WordCount, 2) << label;
        EXPECT_EQ(GetWord(1, 2), c.spokenKept) << label;
        EXPECT_EQ(GetWord(1, 1), c.learntKept) << label;
        EXPECT_EQ(GetWord(2, 1), "Katze") << label;
    }
}

// German is spoken and Swedish learnt. Class 1 spoken nouns lose their article, the class 2 entry
// keeps "der Hund", and the learnt Swedish keeps "en hund".
TEST_F(DictionaryFile, SpokenNounsLoseTheirArticleAndLearntNounsKeepIt) {
    FromLanguage = 3;
    ToLanguage = 1;
    Load(MakeDictionary(
        {MakeEntry(1, 3, {"en hund", "dog", "der Hund", "chien (m)", "perro (m)"}),
         MakeEntry(2, 3, {"en hund", "dog", "der Hund", "chien (m)", "perro (m)"}),
         MakeEntry(1, 3, {"ett hus", "house", "das Haus/die Villa", "maison (f)", "casa (f)"})},
        true));
    EXPECT_EQ(WordCount, 3);
    EXPECT_EQ(GetWord(1, 2), "Hund");
    EXPECT_EQ(GetWord(1, 1), "en hund");
    EXPECT_EQ(GetWord(2, 2), "der Hund");
    EXPECT_EQ(GetWord(2, 1), "en hund");
    EXPECT_EQ(GetWord(3, 2), "Haus"); // the alternative is chosen before the split
}

// The message appears once any data follows the 3500th entry: another entry, one that would be
// skipped, or a single stray byte. So the cap test looks for more bytes, not for another valid
// entry.
TEST_F(DictionaryFile, AtMostThirtyFiveHundredEntriesAndOneMessageWhenMoreFollow) {
    const std::string tooLarge =
        "Your dictionaries contain more than 3500 words. Only 3500 words will be used.";
    const std::string full = MakeDictionary(Numbered(3500), true);
    std::string withEmptyEntry = full;
    AppendEntry(withEmptyEntry, Concept("", ""), true);
    struct Case {
        std::string name;
        std::string bytes;
        bool message;
    };
    const std::vector<Case> cases = {
        {"exactly 3500", full, false},
        {"3501", MakeDictionary(Numbered(3501), true), true},
        {"3500 and one that would be skipped", withEmptyEntry, true},
        {"3500 and a stray byte", full + "x", true},
    };
    for (const Case& c : cases) {
        ResetWordStore();
        services.messages.shown.clear();
        services.pump.calls = 0;
        Load(c.bytes);
        EXPECT_EQ(WordCount, 3500) << c.name;
        EXPECT_EQ(GetWord(3500, 1), "de3500") << c.name;
        EXPECT_EQ(services.messages.shown,
                  c.message ? std::vector<std::string>{tooLarge} : std::vector<std::string>{})
            << c.name;
        // Events are pumped after each entry except the one that fills the store, giving 3499
        // calls whether or not more data follows.
        EXPECT_EQ(services.pump.calls, 3499) << c.name;
    }
}

TEST_F(DictionaryFile, ALaterShorterLoadLeavesTheSlotsAboveItsCount) {
    Load(MakeDictionary(Numbered(200), false));
    ASSERT_EQ(WordCount, 200);
    std::vector<DictionaryEntry> second;
    for (int n = 1; n <= 100; ++n) {
        second.push_back(Concept("new" + std::to_string(n), "neu" + std::to_string(n)));
    }
    // WordCount is set back to 0 so the second file's 100 entries go to slots 1 to 100. Slots 101
    // to 200 keep the first file's words, so slot 150 still reads de150 and en150.
    WordCount = 0;
    Load(MakeDictionary(second, true));
    EXPECT_EQ(WordCount, 100);
    EXPECT_EQ(GetWord(100, 1), "neu100");
    EXPECT_EQ(GetWord(150, 1), "de150");
    EXPECT_EQ(GetWord(150, 2), "en150");
}

// German is spoken and English learnt. A good entry is followed by a broken one. The message names
// the path WriteFile returns. The good entry stays counted with its article already removed
// ("Hund").
TEST_F(DictionaryFile, FailureKeepsTheEntriesBeforeItSplitAndCounted) {
    FromLanguage = 3;
    ToLanguage = 2;
    struct Case {
        std::string name;
        std::function<void(std::string&)> badEntry;
        std::string description;
    };
    // From these expectations a stored number equals its 16-bit field minus 64634. So 64633 gives
    // length -1, and fields 0, 31865 and 100 give values below -32768, which are reported as
    // Overflow.
    const std::vector<Case> cases = {
        {"length one below the bias", [](std::string& f) { AppendField(f, 64633); },
         "Bad word length -1"},
        {"length field 0", [](std::string& f) { AppendField(f, 0); }, "Overflow"},
        {"learnt level that overflows",
         [](std::string& f) {
             // The Swedish block is whole. Then comes the learnt English text "cat" with level
             // field 31865, one below 31866, the lowest that fits.
             AppendBlock(f, "sv", 1);
             AppendNumber(f, 3);
             f += "cat";
             AppendField(f, 31865);
         },
         "Overflow"},
        {"class that overflows",
         [](std::string& f) {
             // All five words are whole, so the failure comes only from the class field 100.
             for (const char* word : {"sv", "cat", "die Katze", "chat", "gato"}) {
                 AppendBlock(f, word, 1);
             }
             AppendField(f, 100);
             AppendField(f, 0);
         },
         "Overflow"},
    };
    for (const Case& c : cases) {
        ResetWordStore();
        services.messages.shown.clear();
        std::string file = MakeDictionary(
            {MakeEntry(1, 2, {"en hund", "dog", "der Hund", "chien", "perro"})}, false);
        c.badEntry(file);
        const std::string path = WriteFile("test.dct", file);
        LoadDictionaryFile(FromLanguage, ToLanguage, "test.dct");
        EXPECT_EQ(WordCount, 1) << c.name;
        EXPECT_EQ(GetWord(1, 2), "Hund") << c.name;
        EXPECT_EQ(services.messages.shown,
                  std::vector<std::string>{"Error reading file " + path + ": " + c.description})
            << c.name;
    }
}

TEST_F(DictionaryFile, BiasedNumbersUseTheWhole16BitRange) {
    std::string file = DictionaryHeader(false);
    AppendBlock(file, "sv", 0);
    AppendBlock(file, "dog", 0);
    AppendNumber(file, 4);
    file += "Hund";
    // 31866 - 64634 = -32768, the lowest 16-bit value.
    AppendField(file, 31866); // the lowest level that fits
    AppendField(file, 0);
    AppendBlock(file, "fr", 0);
    AppendBlock(file, "es", 0);
    // 65535 - 64634 = 901, so the class reads as 901.
    AppendField(file, 65535); // the highest class
    AppendField(file, 0);
    Load(file);
    EXPECT_EQ(WordCount, 1);
    EXPECT_EQ(WordLevel(1), -32768);
    EXPECT_EQ(WordClass(1), 901);
    EXPECT_TRUE(services.messages.shown.empty());
}

// 901 is the longest length the field can give (65535 - 64634), and every length up to it reads
// whole. The streamed text, including shown[0], is built only when the expectation fails, so it is
// read only when a message exists.
TEST_F(DictionaryFile, WordsUpToTheLongestLengthFieldAreRead) {
    // English spoken, German learnt: lengths past what the writer uses still read as words.
    for (const int length : {867, 868, 900, 901}) {
        ResetWordStore();
        services.messages.shown.clear();
        const std::string longWord(static_cast<std::size_t>(length), 'w');
        std::string file = DictionaryHeader(false);
        AppendBlock(file, "sv", 1);
        AppendBlock(file, longWord, 1);
        AppendBlock(file, "Wort", 3);
        AppendBlock(file, "fr", 1);
        AppendBlock(file, "es", 1);
        AppendEntryEnd(file, 2);
        Load(file);
        EXPECT_EQ(WordCount, 1) << length;
        EXPECT_EQ(GetWord(1, 2), longWord) << length;
        EXPECT_EQ(GetWord(1, 1), "Wort") << length;
        EXPECT_TRUE(services.messages.shown.empty())
            << length << ": " << services.messages.shown[0];
    }
}

// A folder, a FIFO and a link to an endless device must each give one read error at once, naming
// the path, with no words stored. The load runs in a forked child with a 5-second limit, so a
// blocking read fails the test instead of hanging it. The messages are cleared inside the child
// for the same reason.
TEST_F(DictionaryFile, WhatIsNoRegularFileIsAReadErrorAtOnce) {
    const std::string path = services.folder + "/odd.dct";
    const std::pair<const char*, std::function<void()>> cases[] = {
        {"a folder", [&] { std::filesystem::create_directories(path); }},
        {"a pipe", [&] { ::mkfifo(path.c_str(), 0600); }},
        {"a link to an endless device",
         [&] { std::filesystem::create_symlink("/dev/zero", path); }},
    };
    for (const auto& [title, make] : cases) {
        std::filesystem::remove_all(path);
        make();
        EXPECT_TRUE(HoldsWithin(5, [&] {
            services.messages.shown.clear();
            LoadDictionaryFile(FromLanguage, ToLanguage, "odd.dct");
            return services.messages.shown.size() == 1 &&
                   services.messages.shown[0].starts_with("Error reading file " + path + ": ") &&
                   WordCount == 0;
        })) << title;
    }
}

TEST_F(DictionaryFile, CutOffFileNeverKeepsAHalfWord) {
    // Swedish spoken, English learnt: the second entry can only be kept once both words are
    // whole. Cut right before or inside a length field, it is dropped.
    FromLanguage = 1;
    ToLanguage = 2;
    for (const bool enciphered : {false, true}) {
        const std::string first = MakeDictionary(
            {MakeEntry(2, 3, {"hund", "dog", "Hund", "chien", "perro"})}, enciphered);
        std::string whole = first;
        AppendEntry(whole, MakeEntry(2, 4, {"katt", "cat", "Katze", "chat", "gato"}), enciphered);
        // The byte offset where the second entry's English text ends. Cut there, both kept words
        // are whole and the entry counts, but its level field is not yet read, so its level is 0.
        const std::size_t englishEnd = first.size() + 6 + StoredWord("katt", enciphered)->size() +
                                       2 + StoredWord("cat", enciphered)->size();
        for (std::size_t cut = first.size(); cut < whole.size(); ++cut) {
            ResetWordStore();
            Load(whole.substr(0, cut));
            const std::string label = std::to_string(cut) + (enciphered ? " enciphered" : " plain");
            ASSERT_EQ(GetWord(1, 1), "dog") << label;
            if (cut < englishEnd) {
                EXPECT_EQ(WordCount, 1) << label;
            } else if (cut == englishEnd) {
                EXPECT_EQ(WordCount, 2) << label;
            }
            if (WordCount == 2) {
                EXPECT_EQ(GetWord(2, 1), "cat") << label;
                EXPECT_EQ(GetWord(2, 2), "katt") << label;
                // From englishEnd + 2 the English level field is complete and the level reads as
                // 4.
                EXPECT_EQ(WordLevel(2), cut >= englishEnd + 2 ? 4 : 0) << label;
            }
        }
    }
    EXPECT_TRUE(services.messages.shown.empty());
}

// The second entry's English text is a single stored character and the third entry's German has a
// wrong check character. Both decipher to nothing and are skipped without a message, so the whole
// fourth entry lands in slot 2.
TEST_F(DictionaryFile, EncipheredTextsFailingTheirCheckAreSkippedSilently) {
    std::string file = DictionaryHeader(true);
    AppendEntry(file, Concept("dog", "Hund"), true);
    const auto entryWith = [&file](const std::string& english, const std::string& german) {
        AppendBlock(file, *Encipher("sv"), 1);
        AppendBlock(file, english, 1);
        AppendBlock(file, german, 1);
        AppendBlock(file, *Encipher("fr"), 1);
        AppendBlock(file, *Encipher("es"), 1);
        AppendEntryEnd(file, 2);
    };
    entryWith("\xAD", *Encipher("Katze"));        // one stored character
    entryWith(*Encipher("cat"), "\xAD\xD0\xD7");  // a wrong check character
    entryWith(*Encipher("bird"), "\xAD\xD0\xD6"); // "ab", whole
    Load(file);
    EXPECT_EQ(WordCount, 2);
    EXPECT_EQ(GetWord(2, 1), "ab");
    EXPECT_EQ(GetWord(2, 2), "bird");
    EXPECT_TRUE(services.messages.shown.empty());
}

TEST_F(DictionaryFile, PlainFileTakesTextsAsTheyStand) {
    // In a plain file "\xAD" is stored as that byte, although the same single byte in an
    // enciphered file would decipher to nothing.
    Load(MakeDictionary({Concept("\xAD", "ab")}, false));
    EXPECT_EQ(WordCount, 1);
    EXPECT_EQ(GetWord(1, 2), "\xAD");
}

} // namespace
