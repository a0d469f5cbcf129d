// A clean word store and program folder for each vocabulary test, and dictionary files
// written into that folder with the writer.
#pragma once

#include "support/Doubles.h"
#include "vocabulary/DictionaryWriter.h"

#include <array>
#include <gtest/gtest.h>
#include <string>
#include <vector>

// Puts the word store back as the program starts: every text "", every number 0.
void ResetWordStore();

// An entry with one level for all its words; the words are Windows-1252 bytes.
DictionaryEntry MakeEntry(int16_t wordClass, int16_t level,
                          const std::array<std::string, dictionary::LanguageCount>& words);

// A whole file of entries, every word storable.
std::string MakeDictionary(const std::vector<DictionaryEntry>& entries, bool enciphered);

class VocabularyTest : public ::testing::Test {
protected:
    VocabularyTest();
    ~VocabularyTest() override;

    // Writes `bytes` as a file of the program folder (or at `name` when it holds a "/") and
    // returns its path.
    std::string WriteFile(const std::string& name, const std::string& bytes) const;
    // Writes the file and reads it with LoadDictionaryFile for the current languages.
    void Load(const std::string& bytes, const std::string& name = "test.dct");

    TestServices services;
};
