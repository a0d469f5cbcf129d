// Feeds any bytes to the high-score reader: it must never crash, never keep more than ten
// places, and never keep more of a line than its limit.
#include "highscores/HighScoreFile.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <sstream>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
    std::istringstream in(std::string(reinterpret_cast<const char*>(data), size));
    const std::vector<HighScoreEntry> places = ReadHighScores(in);
    if (places.size() > static_cast<std::size_t>(kHighScorePlaces)) {
        std::abort();
    }
    for (const HighScoreEntry& place : places) {
        if (place.Name.size() > kMaxHighScoreLine ||
            ScoreText(ScoreValue(place.Score)) != place.Score) {
            std::abort();
        }
    }
    return 0;
}
