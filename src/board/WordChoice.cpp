// Which word-store entries may fall in the word game or rise in the article game's noun row.
#include "board/basBoard.h"
#include "vocabulary/basArticles.h"
#include "vocabulary/basCommon.h"

#include <cstdlib>

namespace {
// Wide enough that no stored difficulty makes the distance overflow.
bool LevelFits(int16_t index, int32_t difficulty) {
    return std::abs(static_cast<int64_t>(WordLevel(index)) - difficulty) <= 1;
}
} // namespace

float BlockTextLimit(platform::Surface& surface) {
    return static_cast<float>(surface.ScaleWidth() / 7 - 4);
}

bool WordQualifies(int16_t index, int32_t difficulty, platform::Surface& surface) {
    const float limit = BlockTextLimit(surface);
    return LevelFits(index, difficulty) && surface.TextWidth(GetWord(index, 1)) <= limit &&
           surface.TextWidth(GetWord(index, 2)) <= limit;
}

bool NounQualifies(int16_t index, int32_t difficulty, int16_t language, platform::Surface& surface,
                   ArticleResult& split) {
    const std::string word = GetWord(index, 1);
    const int16_t wordClass = WordClass(index);
    SplitArticle(word, wordClass, language, split);
    // The whole word is measured, article included, although the block shows the noun alone.
    return wordClass == 1 && split.IsPrimary && LevelFits(index, difficulty) &&
           surface.TextWidth(word) <= BlockTextLimit(surface);
}

bool AnyWordQualifies(int32_t difficulty, platform::Surface& surface) {
    for (int16_t index = 1; index <= WordCount; ++index) {
        if (WordQualifies(index, difficulty, surface)) {
            return true;
        }
    }
    return false;
}

bool AnyNounQualifies(int32_t difficulty, int16_t language, platform::Surface& surface) {
    ArticleResult split;
    for (int16_t index = 1; index <= WordCount; ++index) {
        if (NounQualifies(index, difficulty, language, surface, split)) {
            return true;
        }
    }
    return false;
}
