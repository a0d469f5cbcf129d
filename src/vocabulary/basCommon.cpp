// The common module's globals and the word store's accessors.
#include "vocabulary/basCommon.h"

Board GameBoard;

WordArray<std::string> ToWords;
WordArray<std::string> FromWords;
WordArray<int16_t> WordLevel;
WordArray<int16_t> WordClass;
int16_t WordCount = 0;

int16_t FromLanguage = 2;
int16_t ToLanguage = 3;
int16_t Skin = 2;
int16_t Sound = 1;

bool Busy = false;
int16_t SlashMode = 0;

void SetWord(int16_t index, int16_t list, const std::string& text) {
    if (list == 1) {
        ToWords(index) = text;
    } else if (list == 2) {
        FromWords(index) = text;
    }
}

std::string GetWord(int16_t index, int16_t list) {
    if (index == 0 || (list != 1 && list != 2)) {
        return "";
    }
    return list == 1 ? ToWords(index) : FromWords(index);
}
