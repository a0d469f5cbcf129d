// The common module's globals and the word store's accessors.
#include "vocabulary/basCommon.h"

#include "platform/Platform.h"
#include "vocabulary/DictionaryFormat.h"
#include "vocabulary/DictionaryInput.h"
#include "vocabulary/basArticles.h"
#include "vocabulary/basDecrypt.h"

#include <filesystem>

Board GameBoard;

// Entries 1 to WordCount hold the accepted words: list 1 is the learnt language, list 2 the spoken
// one.
WordArray<std::string> ToWords;
WordArray<std::string> FromWords;
WordArray<int16_t> WordLevel;
WordArray<int16_t> WordClass;
int16_t WordCount = 0;

// These defaults are language numbers from 1 to 5.
int16_t FromLanguage = 2;
int16_t ToLanguage = 3;
int16_t Skin = 2;
int16_t Sound = 1;

bool Busy = false;
int16_t SlashMode = 0;
std::string UnreadDictionary;

void SetWord(int16_t index, int16_t list, const std::string& text) {
    // A list other than 1 or 2 is ignored.
    if (list == 1) {
        ToWords(index) = text;
    } else if (list == 2) {
        FromWords(index) = text;
    }
}

std::string GetWord(int16_t index, int16_t list) {
    // Index 0 or an unknown list gives "".
    if (index == 0 || (list != 1 && list != 2)) {
        return "";
    }
    return list == 1 ? ToWords(index) : FromWords(index);
}

namespace {

// The "/" rule for an accepted entry: the spoken word keeps the alternative SlashMode
// chooses, the learnt word always its first.
void ChooseAlternatives(int16_t i) {
    const std::string spoken = GetWord(i, 2);
    if (const std::size_t p = spoken.find('/'); p != std::string::npos) {
        // Only the first "/" counts. With "casa/hogar", SlashMode 0 keeps "casa", 1 keeps "hogar",
        // and any other value keeps the whole word.
        if (SlashMode == 0) {
            SetWord(i, 2, spoken.substr(0, p));
        } else if (SlashMode == 1) {
            SetWord(i, 2, spoken.substr(p + 1));
        }
    }
    const std::string learnt = GetWord(i, 1);
    if (const std::size_t p = learnt.find('/'); p != std::string::npos) {
        SetWord(i, 1, learnt.substr(0, p));
    }
}

// Reads entries into the store from entry `i` on until the file ends or the store is full.
void ReadEntries(DictionaryInput& file, const int16_t& fromLanguage, const int16_t& toLanguage,
                 int16_t& i) {
    // A file too short to hold the flag is read as plain.
    const bool enciphered = file.ReadField().value_or(0) != 0;
    const auto plain = [enciphered](const std::string& text) {
        return enciphered ? Decrypt(text) : text;
    };
    while (!file.Eof()) {
        for (int16_t k = 1; k <= dictionary::LanguageCount; ++k) {
            // When the file ends inside this length field, the entry is not stored.
            const int16_t length = file.ReadNumber();
            if (file.Eof()) {
                return; // a further entry does not even begin
            }
            // A text cut short comes back as "", so the entry fails the check that both words are
            // present.
            const std::string text = file.ReadText(length);
            const std::optional<uint16_t> levelField = file.ReadField();
            file.SkipField();
            // Only the two chosen languages are kept. The level is taken from the learnt
            // language's block.
            if (k == fromLanguage) {
                SetWord(i, 2, plain(text));
            } else if (k == toLanguage) {
                SetWord(i, 1, plain(text));
                WordLevel(i) = DecodeNumber(levelField);
            }
            // After an early end the class field cannot be read and decodes to 0. The entry is
            // still kept if both words were read.
            if (file.Eof()) {
                break;
            }
        }
        WordClass(i) = file.ReadNumber();
        file.SkipField();
        // A rejected entry leaves `i` unchanged, so the next entry overwrites its slot.
        if (!GetWord(i, 1).empty() && !GetWord(i, 2).empty()) {
            ChooseAlternatives(i);
            ++i;
            // The store is full after kMaxWords entries. The warning appears only when bytes are
            // left unread.
            if (i == kMaxWords + 1) {
                if (file.MoreBytes()) {
                    platform::ShowMessage("Your dictionaries contain more than 3500 words. Only "
                                          "3500 words will be used.");
                }
                return;
            }
        }
        platform::DoEvents();
    }
}

} // namespace

void LoadDictionaries() {
    // The dictionaries are read once; a non-zero WordCount means they are already loaded.
    if (WordCount != 0) {
        return;
    }
    // The command line, when given, is the dictionary file name.
    const std::string& commandLine = platform::services().commandLine;
    LoadDictionaryFile(FromLanguage, ToLanguage,
                       commandLine.empty() ? std::string("ROVUZU.DCT") : commandLine);
}

void LoadDictionaryFile(const int16_t& fromLanguage, const int16_t& toLanguage,
                        const std::string& fileName) {
    // A name without "/" is taken relative to the program's folder.
    const std::string path =
        fileName.find('/') != std::string::npos ? fileName : platform::ProgramPath(fileName);
    // New entries are appended after the words already loaded.
    int16_t i = static_cast<int16_t>(WordCount + 1);
    UnreadDictionary.clear();
    std::error_code ignored;
    // A missing file records its path in UnreadDictionary and loads nothing.
    if (!std::filesystem::exists(path, ignored)) {
        UnreadDictionary = path;
        platform::ShowMessage("The dictionary file " + path + " was not found.");
        return;
    }
    bool opened = false;
    try {
        DictionaryInput file(path);
        opened = true;
        ReadEntries(file, fromLanguage, toLanguage, i);
    } catch (const RuntimeError& failure) {
        // Only a file that could not be opened is recorded as unread. A failure part way through
        // keeps the entries read before it.
        if (!opened) {
            UnreadDictionary = path;
        }
        platform::ShowMessage("Error reading file " + path + ": " + failure.what());
    }
    // Closing: count what was accepted and take the articles off the spoken nouns.
    WordCount = static_cast<int16_t>(i - 1);
    // This runs over every stored word from entry 1, including words loaded earlier, and splits
    // them using fromLanguage.
    for (int16_t j = 1; j <= WordCount; ++j) {
        ArticleResult split;
        SplitArticle(GetWord(j, 2), WordClass(j), fromLanguage, split);
        SetWord(j, 2, split.Noun);
    }
}
