// The common module: the one game board, the word store and the dictionary reader, and the
// values every window shares (settings, Busy, SlashMode).
#pragma once

#include "board/Board.h"
#include "platform/RuntimeError.h"

#include <array>
#include <cstdint>
#include <string>

constexpr int16_t kMaxWords = 3500;

// An array with the index range 1 to 3500; any other index is a run-time failure.
template <typename T> class WordArray {
public:
    T& operator()(int i) {
        if (i < 1 || i > kMaxWords) {
            throw SubscriptOutOfRange();
        }
        return items_[static_cast<std::size_t>(i - 1)];
    }
    const T& operator()(int i) const { return const_cast<WordArray*>(this)->operator()(i); }

private:
    std::array<T, kMaxWords> items_{};
};

// The one board of the run.
extern Board GameBoard;

// The word store. List 1 is the learnt language, list 2 the spoken one (nouns without
// their article). Texts are Windows-1252 bytes.
extern WordArray<std::string> ToWords;
extern WordArray<std::string> FromWords;
extern WordArray<int16_t> WordLevel;
extern WordArray<int16_t> WordClass;
extern int16_t WordCount;

// Stores a word in list 1 or 2; any other list does nothing.
void SetWord(int16_t index, int16_t list, const std::string& text);
// A word of list 1 or 2; "" for entry 0 or any other list.
std::string GetWord(int16_t index, int16_t list);

// Settings values held while the program runs (GameType and Difficulty live in GameBoard).
extern int16_t FromLanguage;
extern int16_t ToLanguage;
extern int16_t Skin;
extern int16_t Sound;

// True while a game is being started or restarted.
extern bool Busy;
// Which alternative of a spoken-language word with "/" the reader keeps: 0 the first, 1 the
// second.
extern int16_t SlashMode;

// The path of the dictionary file that the last load could not find or open; empty when it
// opened. A game that needs words tells the player about the file rather than the settings.
extern std::string UnreadDictionary;

// Reads the dictionary into the word store unless it is loaded already.
void LoadDictionaries();
// Reads one dictionary file for a spoken and a learnt language.
void LoadDictionaryFile(const int16_t& fromLanguage, const int16_t& toLanguage,
                        const std::string& fileName);
