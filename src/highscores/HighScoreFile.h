// The high-score list files: their names, and the twenty lines of score and name texts that
// hold the ten places of one list in the program folder.
#pragma once

#include "platform/Result.h"

#include <cstddef>
#include <cstdint>
#include <istream>
#include <string>
#include <string_view>
#include <vector>

inline constexpr int16_t kHighScorePlaces = 10;
// What a place shows until a file or a new score gives it other texts.
inline constexpr const char* kNeverSetScore = "0";
inline constexpr const char* kNeverSetName = "- - - ";
// The largest list file read; a list the game writes is never larger.
inline constexpr std::size_t kMaxHighScoreFile = 64 * 1024;
// The longest line kept when reading; the rest of a longer line is skipped. It is also the
// most a name box takes, so every typed name reads back whole.
inline constexpr std::size_t kMaxHighScoreLine = 4000;
// Ten scores of at most six characters and ten names of the longest, each with its CR LF.
static_assert(kHighScorePlaces * (6 + 2 + kMaxHighScoreLine + 2) <= kMaxHighScoreFile);

// The texts of one place: the score as shown and the name as Windows-1252 bytes.
struct HighScoreEntry {
    std::string Score;
    std::string Name;
    bool operator==(const HighScoreEntry&) const = default;
};

// "VOKSKF", "RUROZA" or "SKF" by game type (none for another type), the learnt language as
// two digits (always 01 in the colour game), and ".HGH".
std::string HighScoreFileName(int16_t gameType, int16_t language);

// A score as the lists show it: a blank before a number that is not negative.
std::string ScoreText(int16_t score);

// The number at the start of a shown score (blanks skipped, an optional sign, the digits that
// follow), 0 when there is none; held within the 16-bit range.
int16_t ScoreValue(std::string_view shown);

// The places of a list, best first, as far as the lines reach: each needs its score line and
// its name line. A score line that is not a whole 16-bit number reads as 0; a name is its
// whole line. No more than twenty lines are read.
std::vector<HighScoreEntry> ReadHighScores(std::istream& in);

// The places of the list file `fileName` in the program folder; none when it cannot be read, is
// not a regular file (a pipe, a device or a folder is never waited on) or is larger than
// kMaxHighScoreFile.
std::vector<HighScoreEntry> ReadHighScoreFile(const std::string& fileName);

// The place (1 to 10) that a new `score` takes in `places`: the first whose score is lower, so
// that it goes below equal scores; 0 when it takes none.
int16_t HighScorePlace(const std::vector<HighScoreEntry>& places, int16_t score);

// Enters `newEntry` into the list file `fileName` in the program folder. The list is read again
// as it stands on disk now, under the lock of the program folder and through that folder, so
// that games ending together keep every entry that belongs in the ten and the list read is the
// list replaced: the ten places ("0" and "- - - " where the file has none), the new entry
// inserted where it still earns a place and the last one dropped, are written as twenty lines
// ending in CR LF. A line break inside a text is written as a blank, so that every text stays
// on its own line. The file is replaced whole (see platform::ReplaceFile), so the old list
// stays as it was when anything fails; a pipe, a device or a link in its place is replaced,
// never followed, and a list is taken to be absent only when there is none: one that cannot be
// looked at, read, or is too large is refused.
platform::Result<> SaveHighScoreFile(const std::string& fileName, const HighScoreEntry& newEntry);
