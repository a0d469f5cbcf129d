// Naming, reading and writing the high-score list files.
#include "highscores/HighScoreFile.h"

#include "platform/Platform.h"
#include "platform/RegularFile.h"

#include <algorithm>
#include <cerrno>
#include <csignal>
#include <cstdio>
#include <fcntl.h>
#include <limits>
#include <optional>
#include <random>
#include <sys/stat.h>
#include <unistd.h>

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

// A new file beside `path` that no one else has opened: its name ends in a random tail and it
// is created only where nothing, not even a link, stands. Gives the descriptor, or -1.
int CreateNewFileBeside(const std::string& path, std::string& created) {
    std::random_device random;
    constexpr int kAttempts = 100;
    for (int attempt = 0; attempt < kAttempts; ++attempt) {
        char tail[16];
        std::snprintf(tail, sizeof tail, ".%08x", static_cast<unsigned>(random()));
        created = path + tail;
        const int fd = ::open(
            created.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_NOCTTY | O_CLOEXEC, 0666);
        if (fd >= 0 || errno != EEXIST) {
            return fd;
        }
    }
    return -1;
}

bool WriteWhole(int fd, const std::string& bytes) {
    std::size_t done = 0;
    while (done < bytes.size()) {
        const ssize_t wrote = ::write(fd, bytes.data() + done, bytes.size() - done);
        if (wrote < 0 && errno == EINTR) {
            continue;
        }
        if (wrote <= 0) {
            errno = wrote == 0 ? EIO : errno;
            return false;
        }
        done += static_cast<std::size_t>(wrote);
    }
    return true;
}

// While it lives, a write beyond the file-size limit fails with an error instead of ending the
// program.
class FileSizeSignalIgnored {
public:
    FileSizeSignalIgnored() {
        struct sigaction ignore {};
        ignore.sa_handler = SIG_IGN;
        sigemptyset(&ignore.sa_mask);
        ::sigaction(SIGXFSZ, &ignore, &saved_);
    }
    ~FileSizeSignalIgnored() { ::sigaction(SIGXFSZ, &saved_, nullptr); }
    FileSizeSignalIgnored(const FileSizeSignalIgnored&) = delete;
    FileSizeSignalIgnored& operator=(const FileSizeSignalIgnored&) = delete;

private:
    struct sigaction saved_ {};
};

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
    platform::Result<platform::RegularFile> file =
        platform::RegularFile::Open(platform::ProgramPath(fileName));
    if (!file) {
        return {};
    }
    platform::RegularFileBuffer buffer(std::move(*file));
    std::istream in(&buffer);
    return ReadHighScores(in);
}

std::string WriteHighScoreFile(const std::string& fileName,
                               const std::vector<HighScoreEntry>& places) {
    std::string bytes;
    for (const HighScoreEntry& place : places) {
        bytes += AsOneLine(place.Score);
        bytes += AsOneLine(place.Name);
    }
    // The list is written whole beside the old one and only then takes its name, so a failure
    // at any point leaves the old list as it was, and a link standing in its place is replaced
    // rather than followed.
    const std::string path = platform::ProgramPath(fileName);
    // A list the player may not read or write is no list to replace: its places could not be
    // shown, and the rename would drop them.
    struct stat existing {};
    if (::lstat(path.c_str(), &existing) == 0 && S_ISREG(existing.st_mode) &&
        ::access(path.c_str(), R_OK | W_OK) != 0) {
        return platform::Describe(errno);
    }
    const FileSizeSignalIgnored fileSizeSignal;
    std::string temporary;
    const int fd = CreateNewFileBeside(path, temporary);
    if (fd < 0) {
        return platform::Describe(errno);
    }
    bool written = WriteWhole(fd, bytes) && ::fsync(fd) == 0;
    int error = errno;
    if (::close(fd) != 0 && written) {
        written = false;
        error = errno;
    }
    if (written && ::rename(temporary.c_str(), path.c_str()) == 0) {
        return {};
    }
    if (written) {
        error = errno;
    }
    ::unlink(temporary.c_str());
    return platform::Describe(error);
}
