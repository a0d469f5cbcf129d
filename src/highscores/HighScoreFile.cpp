// Naming, reading and writing the high-score list files.
#include "highscores/HighScoreFile.h"

#include "platform/Platform.h"
#include "platform/RegularFile.h"
#include "platform/ReplaceFile.h"

#include <algorithm>
#include <cstdio>
#include <limits>
#include <optional>
#include <sstream>

namespace {

bool IsBlank(char c) {
    return c == ' ' || c == '\t';
}

bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

// The optional sign and the digits at `pos`, with `pos` moved past them; empty when there is
// no digit. Long digit runs stop growing past any 16-bit number, so nothing overflows.
std::optional<int32_t> LeadingNumber(std::string_view text, std::size_t& pos) {
    while (pos < text.size() && IsBlank(text[pos])) {
        ++pos;
    }
    bool negative = false;
    if (pos < text.size() && (text[pos] == '-' || text[pos] == '+')) {
        negative = text[pos] == '-';
        ++pos;
    }
    constexpr int32_t kBeyond = 100000;
    int32_t magnitude = 0;
    bool digits = false;
    for (; pos < text.size() && IsDigit(text[pos]); ++pos) {
        digits = true;
        magnitude = std::min(kBeyond, magnitude * 10 + (text[pos] - '0'));
    }
    if (!digits) {
        return std::nullopt;
    }
    return negative ? -magnitude : magnitude;
}

bool InShortRange(int32_t value) {
    return value >= std::numeric_limits<int16_t>::min() &&
           value <= std::numeric_limits<int16_t>::max();
}

// A score line of a file: blanks, a whole number within the 16-bit range and blanks again;
// anything else reads as 0.
int16_t ParseScoreLine(std::string_view line) {
    std::size_t pos = 0;
    const std::optional<int32_t> value = LeadingNumber(line, pos);
    while (pos < line.size() && IsBlank(line[pos])) {
        ++pos;
    }
    if (!value || !InShortRange(*value) || pos != line.size()) {
        return 0;
    }
    return static_cast<int16_t>(*value);
}

// The next line without its ending (CR LF, LF or a lone CR), keeping at most
// kMaxHighScoreLine bytes of it; false when the stream holds no further line. The stream's own
// reads turn a failing file into its end.
bool NextLine(std::istream& in, std::string& line) {
    using Traits = std::istream::traits_type;
    line.clear();
    Traits::int_type c = in.get();
    if (Traits::eq_int_type(c, Traits::eof())) {
        return false;
    }
    for (; !Traits::eq_int_type(c, Traits::eof()); c = in.get()) {
        if (c == '\n') {
            break;
        }
        if (c == '\r') {
            if (in.peek() == '\n') {
                in.get();
            }
            break;
        }
        if (line.size() < kMaxHighScoreLine) {
            line += Traits::to_char_type(c);
        }
    }
    return true;
}

// A text as one line of the file: a line break inside it would shift every later place.
std::string AsOneLine(std::string text) {
    for (char& c : text) {
        if (c == '\r' || c == '\n') {
            c = ' ';
        }
    }
    return text + "\r\n";
}

// The places a list file holds, read from its bytes.
std::vector<HighScoreEntry> ParseHighScores(const std::string& bytes) {
    std::istringstream in(bytes);
    return ReadHighScores(in);
}

} // namespace

std::string HighScoreFileName(int16_t gameType, int16_t language) {
    const char* prefix = "";
    switch (gameType) {
    case 1:
        prefix = "VOKSKF";
        break;
    case 2:
        prefix = "RUROZA";
        break;
    case 3:
        prefix = "SKF";
        break;
    default:
        break;
    }
    char number[8];
    std::snprintf(number, sizeof number, "%02d", gameType == 3 ? 1 : static_cast<int>(language));
    return std::string(prefix) + number + ".HGH";
}

std::string ScoreText(int16_t score) {
    std::string text = std::to_string(score);
    if (score >= 0) {
        text.insert(text.begin(), ' ');
    }
    return text;
}

int16_t ScoreValue(std::string_view shown) {
    std::size_t pos = 0;
    const int32_t value = LeadingNumber(shown, pos).value_or(0);
    return static_cast<int16_t>(std::clamp<int32_t>(value, std::numeric_limits<int16_t>::min(),
                                                    std::numeric_limits<int16_t>::max()));
}

std::vector<HighScoreEntry> ReadHighScores(std::istream& in) {
    std::vector<HighScoreEntry> places;
    std::string scoreLine;
    std::string nameLine;
    while (places.size() < static_cast<std::size_t>(kHighScorePlaces) && NextLine(in, scoreLine) &&
           NextLine(in, nameLine)) {
        places.push_back({ScoreText(ParseScoreLine(scoreLine)), nameLine});
    }
    return places;
}

std::vector<HighScoreEntry> ReadHighScoreFile(const std::string& fileName) {
    const platform::Result<std::string> bytes =
        platform::ReadRegularFile(platform::ProgramPath(fileName), kMaxHighScoreFile);
    return bytes ? ParseHighScores(*bytes) : std::vector<HighScoreEntry>{};
}

int16_t HighScorePlace(const std::vector<HighScoreEntry>& places, int16_t score) {
    for (std::size_t k = 0; k < places.size() && k < static_cast<std::size_t>(kHighScorePlaces);
         ++k) {
        if (ScoreValue(places[k].Score) < score) {
            return static_cast<int16_t>(k + 1);
        }
    }
    return 0;
}

platform::Result<> SaveHighScoreFile(const std::string& fileName, const HighScoreEntry& newEntry) {
    const std::string& programFolder = platform::services().programFolder;
    platform::Result<platform::FolderLock> folder =
        platform::FolderLock::Take(programFolder.empty() ? "." : programFolder);
    if (!folder) {
        return folder.Error();
    }
    // Nothing there, not even behind a link, gives no places, and so does something that is no
    // list file (a pipe, a device, a folder), which is replaced.
    const platform::Result<std::optional<std::string>> old = platform::ReadFileToReplace(
        *folder, fileName, kMaxHighScoreFile, platform::OtherKinds::Replaced);
    if (!old) {
        return old.Error();
    }
    std::vector<HighScoreEntry> places =
        old->has_value() ? ParseHighScores(**old) : std::vector<HighScoreEntry>();
    places.resize(static_cast<std::size_t>(kHighScorePlaces), {kNeverSetScore, kNeverSetName});
    if (const int16_t k = HighScorePlace(places, ScoreValue(newEntry.Score)); k != 0) {
        places.insert(places.begin() + (k - 1), newEntry);
        places.pop_back();
    }
    std::string bytes;
    for (const HighScoreEntry& place : places) {
        bytes += AsOneLine(place.Score);
        bytes += AsOneLine(place.Name);
    }
    return platform::ReplaceFile(*folder, fileName, bytes);
}
