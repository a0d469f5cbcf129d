// Feeds any bytes to the high-score reader, from memory and as a list file in a real folder:
// it must never crash, never keep more than ten places or more of a line than its limit, and
// a list saved again must read back as its ten places, leaving nothing else in the folder.
#include "FuzzFolder.h"
#include "highscores/HighScoreFile.h"
#include "platform/Platform.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <limits>
#include <sstream>
#include <string>

namespace {

std::filesystem::path folder;

} // namespace

extern "C" int LLVMFuzzerInitialize(int* /*argc*/, char*** /*argv*/) {
    folder = UseFuzzFolder();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
    const std::string bytes(reinterpret_cast<const char*>(data), size);
    std::istringstream in(bytes);
    const std::vector<HighScoreEntry> places = ReadHighScores(in);
    Check(places.size() <= static_cast<std::size_t>(kHighScorePlaces));
    for (const HighScoreEntry& place : places) {
        Check(place.Name.size() <= kMaxHighScoreLine);
        Check(ScoreText(ScoreValue(place.Score)) == place.Score);
    }

    {
        std::ofstream out(folder / "SKF01.HGH", std::ios::binary | std::ios::trunc);
        out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    }
    Check(ReadHighScoreFile("SKF01.HGH") == places);
    // A score that earns no place: the list is written again as it was read.
    const HighScoreEntry placeless{ScoreText(std::numeric_limits<int16_t>::min()), "Nobody"};
    Check(static_cast<bool>(SaveHighScoreFile("SKF01.HGH", placeless)));
    // Places the file did not fill are written as never set, and read back in the form every
    // score takes when read.
    std::vector<HighScoreEntry> padded = places;
    padded.resize(static_cast<std::size_t>(kHighScorePlaces), {ScoreText(0), kNeverSetName});
    Check(ReadHighScoreFile("SKF01.HGH") == padded);
    Check(std::distance(std::filesystem::directory_iterator(folder),
                        std::filesystem::directory_iterator()) == 1);
    return 0;
}
