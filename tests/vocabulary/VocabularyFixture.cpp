// The vocabulary tests' fixture: store reset, fixture files and the default languages.
#include "VocabularyFixture.h"

#include "support/Files.h"
#include "vocabulary/basCommon.h"

// Clears entries 1 to kMaxWords of both word lists, levels and classes, and leaves entry 0 as it
// is. WordCount returns to 0, so the next load starts again from entry 1.
void ResetWordStore() {
    for (int16_t i = 1; i <= kMaxWords; ++i) {
        ToWords(i).clear();
        FromWords(i).clear();
        WordLevel(i) = 0;
        WordClass(i) = 0;
    }
    WordCount = 0;
}

DictionaryEntry MakeEntry(int16_t wordClass, int16_t level,
                          const std::array<std::string, dictionary::LanguageCount>& words) {
    DictionaryEntry entry;
    entry.Words = words;
    entry.Levels.fill(level);
    entry.Class = wordClass;
    return entry;
}

std::string MakeDictionary(const std::vector<DictionaryEntry>& entries, bool enciphered) {
    std::string file = DictionaryHeader(enciphered);
    for (const DictionaryEntry& entry : entries) {
        // Every append must return 0. Any other result fails the test, and the failure names the
        // entry's first word so the bad entry can be found in a long list.
        EXPECT_EQ(AppendEntry(file, entry, enciphered), 0) << entry.Words[0];
    }
    return file;
}

// Both the constructor and the destructor reset the store and the settings. Each test therefore
// starts from an empty store, with languages 2 and 3 and slash mode 0, and leaves no words behind
// for the next test.
VocabularyTest::VocabularyTest() {
    ResetWordStore();
    FromLanguage = 2;
    ToLanguage = 3;
    SlashMode = 0;
}

VocabularyTest::~VocabularyTest() {
    ResetWordStore();
    FromLanguage = 2;
    ToLanguage = 3;
    SlashMode = 0;
}

std::string VocabularyTest::WriteFile(const std::string& name, const std::string& bytes) const {
    // A name that holds a "/" is used as the path as it stands. Any other name goes into the test
    // services' folder, so "test.dct" becomes services.folder + "/test.dct".
    const std::string path =
        name.find('/') != std::string::npos ? name : services.folder + "/" + name;
    EXPECT_TRUE(WriteBytes(path, bytes)) << path;
    return path;
}

void VocabularyTest::Load(const std::string& bytes, const std::string& name) {
    WriteFile(name, bytes);
    // The bare name is passed on, not the returned path. The languages are whatever FromLanguage
    // and ToLanguage hold at the call, which is 2 and 3 unless the test has changed them.
    LoadDictionaryFile(FromLanguage, ToLanguage, name);
}
