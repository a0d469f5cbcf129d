// The high-score files: names, the reader's handling of every kind of content, and the bytes
// the writer leaves.
#include "highscores/HighScoreFile.h"

#include "support/Confined.h"
#include "support/Doubles.h"
#include "support/Files.h"
#include "support/FolderSwapper.h"
#include "support/TimeLimit.h"

#include <algorithm>
#include <csignal>
#include <filesystem>
#include <functional>
#include <gtest/gtest.h>
#include <iterator>
#include <random>
#include <sstream>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

// Failures print the places as texts.
void PrintTo(const HighScoreEntry& entry, std::ostream* out) {
    *out << "{\"" << entry.Score << "\", \"" << entry.Name << "\"}";
}

namespace {

// Ten places "1" to "10" with scores 100, 90, ... 10, as the game writes them.
std::string FullList() {
    // Each place is a score line with a leading blank and a name line, both ended by CRLF. For
    // example, k = 1 gives " 100" and "Player1", and k = 10 gives " 10" and "Player10", which
    // together take 15 bytes, the size cut off in the best-of-all case below.
    std::string bytes;
    for (int k = 1; k <= 10; ++k) {
        bytes.append(" ").append(std::to_string(110 - 10 * k));
        bytes.append("\r\nPlayer").append(std::to_string(k)).append("\r\n");
    }
    return bytes;
}

// Reads from a string stream, so the reader cases need no file or folder.
std::vector<HighScoreEntry> Read(const std::string& bytes) {
    std::istringstream in(bytes);
    return ReadHighScores(in);
}

// Type 3 gives SKF01.HGH for languages 4 and 5 alike. Types 1 and 2 put their prefix before the
// two-digit language number, and types 0 and 9 give the number alone.
TEST(HighScoreFileName, ByGameTypeAndLearntLanguage) {
    EXPECT_EQ(HighScoreFileName(3, 4), "SKF01.HGH");
    EXPECT_EQ(HighScoreFileName(3, 5), "SKF01.HGH");
    EXPECT_EQ(HighScoreFileName(1, 5), "VOKSKF05.HGH");
    EXPECT_EQ(HighScoreFileName(2, 5), "RUROZA05.HGH");
    EXPECT_EQ(HighScoreFileName(2, 1), "RUROZA01.HGH");
    EXPECT_EQ(HighScoreFileName(0, 3), "03.HGH");
    EXPECT_EQ(HighScoreFileName(9, 12), "12.HGH");
}

// A non-negative value gets a blank where a negative one has its minus sign, up to both ends of
// the 16-bit range.
TEST(HighScoreTexts, ScoresShowABlankBeforeNumbersThatAreNotNegative) {
    EXPECT_EQ(ScoreText(120), " 120");
    EXPECT_EQ(ScoreText(0), " 0");
    EXPECT_EQ(ScoreText(-5), "-5");
    EXPECT_EQ(ScoreText(32767), " 32767");
    EXPECT_EQ(ScoreText(-32768), "-32768");
}

// ScoreValue is looser than the file reader. It skips leading blanks, takes an optional sign,
// stops at the first non-digit and clamps to the 16-bit range, so " 99999" gives 32767 and "12abc"
// gives 12, while the reader turns a score line such as "32768" or "12.5" into 0.
TEST(HighScoreTexts, ShownScoreValueIsItsLeadingNumber) {
    const std::pair<const char*, int16_t> cases[] = {
        {" 120", 120}, {"0", 0},          {"-5", -5},         {" -5", -5},
        {"- - - ", 0}, {"", 0},           {"12abc", 12},      {"abc12", 0},
        {"+7", 7},     {" 99999", 32767}, {"-99999", -32768}, {"00000000000000000042", 42},
    };
    for (const auto& [shown, value] : cases) {
        EXPECT_EQ(ScoreValue(shown), value) << "shown \"" << shown << "\"";
    }
}

// One reader case: title labels a failure, bytes is the whole input, and places holds the entries
// expected back.
struct ReadCase {
    const char* title;
    std::string bytes;
    std::vector<HighScoreEntry> places;
};

TEST(HighScoreReader, ReadsWhatTheLinesHold) {
    // Far longer than kMaxHighScoreLine, so the case checks that the name keeps only its first
    // kMaxHighScoreLine bytes and that the rest of the line is skipped rather than read as the
    // next score.
    const std::string longName(100000, 'x');
    // The explicit length 10 keeps the leading zero byte and everything after it; without it the
    // string would be empty.
    const std::string binaryName("\x00\x01\x7F\x80\x81\x9D\xFF\t\",", 10);
    // Worked forms: "007" reads as " 7" and "+12 " as " 12", so a trailing blank is tolerated, but
    // "1 2" and "0x10" read as 0.
    const ReadCase cases[] = {
        {"empty file", "", {}},
        {"seven lines fill three places",
         " 50\r\nAnn\r\n 40\r\nBo\r\n 30\r\nCy\r\n 20\r\n",
         {{" 50", "Ann"}, {" 40", "Bo"}, {" 30", "Cy"}}},
        {"a score line without its name line is not read", " 50\r\nAnn\r\n 40", {{" 50", "Ann"}}},
        {"the last line needs no line end", " 50\r\nAnn", {{" 50", "Ann"}}},
        {"blanks before a score are skipped and the leading-blank form comes back",
         "   42\r\nA\r\n\t7\r\nB\r\n0\r\nC\r\n-3\r\nD\r\n",
         {{" 42", "A"}, {" 7", "B"}, {" 0", "C"}, {"-3", "D"}}},
        {"whole numbers at the ends of the 16-bit range",
         "32767\r\nA\r\n-32768\r\nB\r\n+12 \r\nC\r\n007\r\nD\r\n",
         {{" 32767", "A"}, {"-32768", "B"}, {" 12", "C"}, {" 7", "D"}}},
        {"score lines that are no 16-bit whole number read as 0",
         "32768\r\nA\r\n-32769\r\nB\r\n12.5\r\nC\r\nabc\r\nD\r\n\r\nE\r\n1 2\r\nF\r\n-\r\nG\r\n"
         "0x10\r\nH\r\n99999999999999999999\r\nI\r\n12,5\r\nJ\r\n",
         {{" 0", "A"},
          {" 0", "B"},
          {" 0", "C"},
          {" 0", "D"},
          {" 0", "E"},
          {" 0", "F"},
          {" 0", "G"},
          {" 0", "H"},
          {" 0", "I"},
          {" 0", "J"}}},
        {"a name is its whole line, commas, quotes and blanks included",
         " 9\r\nSmith, John\r\n 8\r\n\"Bo\" Ek\r\n 7\r\n\"open\r\n 6\r\n  Ann \r\n 5\r\n- - - \r\n",
         {{" 9", "Smith, John"},
          {" 8", "\"Bo\" Ek"},
          {" 7", "\"open"},
          {" 6", "  Ann "},
          {" 5", "- - - "}}},
        {"an empty name line is an empty name",
         " 5\r\n\r\n 4\r\nBo\r\n",
         {{" 5", ""}, {" 4", "Bo"}}},
        {"LF and a lone CR end lines too", " 5\nAnn\r 4\r\nBo\n", {{" 5", "Ann"}, {" 4", "Bo"}}},
        {"a long line keeps its beginning and the next line still reads",
         " 5\r\n" + longName + "\r\n 4\r\nBo\r\n",
         {{" 5", longName.substr(0, kMaxHighScoreLine)}, {" 4", "Bo"}}},
        {"a long score line reads as 0",
         std::string(100000, ' ') + "5\r\nAnn\r\n",
         {{" 0", "Ann"}}},
        {"any byte but a line end belongs to the name",
         " 1\r\n" + binaryName + "\r\n",
         {{" 1", binaryName}}},
    };
    // Each case reads a fresh stream, so nothing carries over from one case to the next.
    for (const ReadCase& c : cases) {
        EXPECT_EQ(Read(c.bytes), c.places) << c.title;
    }
}

// Ten places are twenty lines, and the reader must stop right after the twentieth, leaving
// whatever follows in the stream.
TEST(HighScoreReader, StopsAfterTheTwentiethLine) {
    std::istringstream in(FullList() + " 5\r\nExtra\r\n");
    const std::vector<HighScoreEntry> places = ReadHighScores(in);
    ASSERT_EQ(places.size(), 10U);
    EXPECT_EQ(places[9].Score, " 10");
    EXPECT_EQ(places[9].Name, "Player10");
    // Reading the rest from the same stream shows where the reader stopped, not just what it
    // returned.
    const std::string rest{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    EXPECT_EQ(rest, " 5\r\nExtra\r\n");
}

// Each test gets its own TestServices folder. Files are written there through Path while the code
// under test gets bare names, so both must resolve to services.folder.
class HighScoreFiles : public ::testing::Test {
protected:
    std::string Path(const std::string& name) const { return services.folder + "/" + name; }
    TestServices services;
};

// What a list of `places` followed by never-set places looks like on disk.
std::string Padded(const std::string& places, int count) {
    // `count` is how many places `places` already holds. Each of the remaining 10 - count places
    // is written as a score of 0 without the blank plus the name "- - - ", so Padded(x, 1) adds
    // nine such pairs.
    std::string bytes = places;
    for (int k = count + 1; k <= 10; ++k) {
        bytes += "0\r\n- - - \r\n";
    }
    return bytes;
}

// A missing list is simply no places, not an error.
TEST_F(HighScoreFiles, MissingFileGivesNoPlaces) {
    EXPECT_TRUE(ReadHighScoreFile("SKF01.HGH").empty());
}

TEST_F(HighScoreFiles, ReadsFromTheProgramFolder) {
    ASSERT_TRUE(WriteBytes(Path("VOKSKF05.HGH"), " 70\r\nAnn\r\n"));
    EXPECT_EQ(ReadHighScoreFile("VOKSKF05.HGH"), (std::vector<HighScoreEntry>{{" 70", "Ann"}}));
}

TEST_F(HighScoreFiles, AListLargerThanAnyTheGameWritesIsNotRead) {
    // A ten-byte valid place plus kMaxHighScoreFile more bytes puts the file just over the limit;
    // the last check confirms it stays at kMaxHighScoreFile + 10 bytes.
    ASSERT_TRUE(
        WriteBytes(Path("SKF01.HGH"), " 70\r\nAnn\r\n" + std::string(kMaxHighScoreFile, 'x')));
    EXPECT_TRUE(ReadHighScoreFile("SKF01.HGH").empty());
    // The save is refused with "File too large" instead of rewriting a list the reader would not
    // take.
    const platform::Result<> saved = SaveHighScoreFile("SKF01.HGH", HighScoreEntry{" 5", "Bo"});
    ASSERT_FALSE(saved);
    EXPECT_EQ(saved.Reason(), "File too large");
    EXPECT_EQ(FileBytes(Path("SKF01.HGH")).size(), kMaxHighScoreFile + 10);
}

TEST_F(HighScoreFiles, ANewListIsTwentyLinesEndingInCrLf) {
    // With no file, the new entry takes place 1 above nine never-set places.
    ASSERT_TRUE(SaveHighScoreFile("SKF01.HGH", HighScoreEntry{" 120", "Ann"}));
    EXPECT_EQ(FileBytes(Path("SKF01.HGH")), Padded(" 120\r\nAnn\r\n", 1));
    // " 0" earns no place among never-set scores of 0, yet the save still writes all ten places.
    ASSERT_TRUE(SaveHighScoreFile("VOKSKF02.HGH", HighScoreEntry{" 0", "Nobody"}));
    EXPECT_EQ(FileBytes(Path("VOKSKF02.HGH")), Padded("", 0));
}

// The entry goes into the list as it stands on disk when the window closes, whatever the
// window showed: another game may have written the list meanwhile.
TEST_F(HighScoreFiles, TheNewEntryTakesItsPlaceInTheListOnDisk) {
    struct Case {
        const char* title;
        std::string onDisk;
        HighScoreEntry entry;
        std::string written;
    };
    // "best of all" pushes place 10 out, so the expected bytes are FullList without its last 15. A
    // tie goes below the equal score. A score under all ten leaves the bytes unchanged. A file of
    // twenty places keeps its first ten, because the reader stops after twenty lines.
    const Case cases[] = {
        {"best of all",
         FullList(),
         {" 500", "New"},
         " 500\r\nNew\r\n" + FullList().substr(0, FullList().size() - 15)},
        {"below an equal score",
         " 50\r\nAnn\r\n 40\r\nBo\r\n",
         {" 50", "New"},
         Padded(" 50\r\nAnn\r\n 50\r\nNew\r\n 40\r\nBo\r\n", 3)},
        {"lower than all ten", FullList(), {" 5", "New"}, FullList()},
        {"a short list grows",
         " 50\r\nAnn\r\n",
         {" 7", "New"},
         Padded(" 50\r\nAnn\r\n 7\r\nNew\r\n", 2)},
        {"a damaged score reads as 0",
         "x\r\nAnn\r\n",
         {" 1", "New"},
         Padded(" 1\r\nNew\r\n 0\r\nAnn\r\n", 2)},
        {"a longer file is cut to its ten places",
         FullList() + FullList(),
         {" 1", "New"},
         FullList()},
    };
    // Each case rewrites the file first, so no case sees what the case before it saved.
    for (const Case& c : cases) {
        ASSERT_TRUE(WriteBytes(Path("SKF01.HGH"), c.onDisk));
        ASSERT_TRUE(SaveHighScoreFile("SKF01.HGH", c.entry)) << c.title;
        EXPECT_EQ(FileBytes(Path("SKF01.HGH")), c.written) << c.title;
    }
}

TEST_F(HighScoreFiles, WrittenAndReadBackUnchanged) {
    // Nine places scored 999 down to 991, each name holding a byte above 0x7F, a comma and a
    // quote. Place five is then emptied, and the saved entry takes place ten because 1 is below
    // every listed score.
    std::vector<HighScoreEntry> places;
    for (int k = 1; k <= 9; ++k) {
        places.push_back(
            {ScoreText(static_cast<int16_t>(1000 - k)), "N\xE4me, \"" + std::to_string(k)});
    }
    places[4].Name = "";
    std::string bytes;
    for (const HighScoreEntry& place : places) {
        bytes += place.Score + "\r\n" + place.Name + "\r\n";
    }
    ASSERT_TRUE(WriteBytes(Path("RUROZA03.HGH"), bytes));
    ASSERT_TRUE(SaveHighScoreFile("RUROZA03.HGH", HighScoreEntry{" 1", "Last"}));
    places.push_back({" 1", "Last"});
    EXPECT_EQ(ReadHighScoreFile("RUROZA03.HGH"), places);
}

TEST_F(HighScoreFiles, LineBreaksInsideANameAreWrittenAsBlanks) {
    // Each line-break byte becomes one blank, so the CRLF pair turns into two blanks. Reading back
    // ten places shows that no extra line got into the file.
    ASSERT_TRUE(SaveHighScoreFile("SKF01.HGH", HighScoreEntry{" 5", "Ann\r\nBo\rCy\nDe"}));
    EXPECT_EQ(FileBytes(Path("SKF01.HGH")), Padded(" 5\r\nAnn  Bo Cy De\r\n", 1));
    EXPECT_EQ(ReadHighScoreFile("SKF01.HGH").size(), 10U);
}

TEST_F(HighScoreFiles, AFolderInPlaceOfTheFile) {
    // Reading yields no places, and the failed save reports the system's reason as its text.
    std::filesystem::create_directory(Path("SKF01.HGH"));
    EXPECT_TRUE(ReadHighScoreFile("SKF01.HGH").empty());
    const platform::Result<> saved = SaveHighScoreFile("SKF01.HGH", HighScoreEntry{" 5", "Ann"});
    ASSERT_FALSE(saved);
    EXPECT_EQ(saved.Reason(), "Is a directory");
}

TEST_F(HighScoreFiles, AReadOnlyProgramFolder) {
    // Open to everyone for reading, to no one but its owner for writing.
    std::filesystem::permissions(services.folder, std::filesystem::perms::owner_all |
                                                      std::filesystem::perms::group_read |
                                                      std::filesystem::perms::group_exec |
                                                      std::filesystem::perms::others_read |
                                                      std::filesystem::perms::others_exec);
    // AsOrdinaryUser runs the check as a non-root user, because root could write into the folder
    // anyway. If the switch cannot be made, the test is skipped. The empty folder afterwards shows
    // that no partial file was left.
    const Confined outcome = AsOrdinaryUser([] {
        const platform::Result<> saved =
            SaveHighScoreFile("SKF01.HGH", HighScoreEntry{" 5", "Ann"});
        return !saved && saved.Reason() == "Permission denied";
    });
    if (outcome == Confined::Unavailable) {
        GTEST_SKIP() << "needs root to switch to an ordinary user";
    }
    EXPECT_EQ(outcome, Confined::Held);
    EXPECT_EQ(NamesUnder(services.folder), std::vector<std::string>{});
}

TEST_F(HighScoreFiles, AListThePlayerMayNotReadIsLeftAlone) {
    ASSERT_TRUE(WriteBytes(Path("SKF01.HGH"), FullList()));
    // The folder is open to all, so a new file could be made beside the list. The list itself is
    // readable by its owner alone, so the save must fail on reading it rather than write a fresh
    // list over it, and the bytes stay as they were.
    std::filesystem::permissions(services.folder, std::filesystem::perms::all);
    std::filesystem::permissions(Path("SKF01.HGH"), std::filesystem::perms::owner_read |
                                                        std::filesystem::perms::owner_write);
    const Confined outcome = AsOrdinaryUser([] {
        const platform::Result<> saved =
            SaveHighScoreFile("SKF01.HGH", HighScoreEntry{" 500", "Ann"});
        return !saved && saved.Reason() == "Permission denied";
    });
    if (outcome == Confined::Unavailable) {
        GTEST_SKIP() << "needs root to switch to an ordinary user";
    }
    EXPECT_EQ(outcome, Confined::Held);
    EXPECT_EQ(FileBytes(Path("SKF01.HGH")), FullList());
}

TEST_F(HighScoreFiles, AListKeepsItsMode) {
    ASSERT_TRUE(WriteBytes(Path("SKF01.HGH"), FullList()));
    // The mode is set explicitly so the test can check that the save leaves exactly this mode on
    // the list.
    std::filesystem::permissions(Path("SKF01.HGH"), std::filesystem::perms::owner_read |
                                                        std::filesystem::perms::owner_write |
                                                        std::filesystem::perms::group_read);
    ASSERT_TRUE(SaveHighScoreFile("SKF01.HGH", HighScoreEntry{" 500", "Ann"}));
    EXPECT_EQ(std::filesystem::status(Path("SKF01.HGH")).permissions(),
              std::filesystem::perms::owner_read | std::filesystem::perms::owner_write |
                  std::filesystem::perms::group_read);
}

// What may stand in place of a list: none of it is ever waited on, read for ever, or written
// through.
struct StandIn {
    const char* title;
    // make builds the entry at `list`; `elsewhere` is a path in another folder, used only by the
    // link cases.
    std::function<void(const std::string& list, const std::string& elsewhere)> make;
};

// A FIFO blocks an open for reading until a writer comes, and /dev/zero never ends. The third link
// points at a real file whose bytes must survive, and the last points at a path that does not
// exist.
const StandIn kStandIns[] = {
    {"a pipe", [](const std::string& list, const std::string&) { ::mkfifo(list.c_str(), 0600); }},
    {"a link to an endless device",
     [](const std::string& list, const std::string&) {
         std::filesystem::create_symlink("/dev/zero", list);
     }},
    {"a link to a file elsewhere",
     [](const std::string& list, const std::string& elsewhere) {
         EXPECT_TRUE(WriteBytes(elsewhere, "precious\n"));
         std::filesystem::create_symlink(elsewhere, list);
     }},
    {"a link to nothing",
     [](const std::string& list, const std::string& elsewhere) {
         std::filesystem::create_symlink(elsewhere, list);
     }},
};

TEST_F(HighScoreFiles, WhatStandsInPlaceOfTheListIsReadAtOnceAndNeverWrittenThrough) {
    for (const StandIn& standIn : kStandIns) {
        // A fresh TestServices per kind gives the list an empty folder, while `elsewhere` stays
        // outside it in the fixture's folder. Removing it first clears what the previous kind
        // wrote there.
        TestServices fresh;
        const std::string list = fresh.folder + "/SKF01.HGH";
        const std::string elsewhere = services.folder + "/elsewhere.txt";
        std::filesystem::remove(elsewhere);
        standIn.make(list, elsewhere);
        const bool linkedToFile = standIn.title == std::string("a link to a file elsewhere");
        // Each call is bounded by HoldsWithin with 5, so a read that blocks on the pipe or runs on
        // through the device fails the case instead of hanging the run.
        EXPECT_TRUE(HoldsWithin(5, [] {
            return ReadHighScoreFile("SKF01.HGH") == std::vector<HighScoreEntry>{};
        })) << standIn.title;

        EXPECT_TRUE(HoldsWithin(5, [] {
            return static_cast<bool>(SaveHighScoreFile("SKF01.HGH", HighScoreEntry{" 5", "Ann"}));
        })) << standIn.title;
        // symlink_status looks at the entry itself, so a link left in place fails here even when
        // its target is a regular file.
        ASSERT_TRUE(std::filesystem::is_regular_file(std::filesystem::symlink_status(list)))
            << standIn.title;
        // Whatever stood at the list's name read as no places, so the new list has the entry first
        // and nine never-set places.
        EXPECT_EQ(FileBytes(list), Padded(" 5\r\nAnn\r\n", 1)) << standIn.title;
        // The linked file must be neither written through nor removed, and the dangling link's
        // target must not be created.
        EXPECT_EQ(std::filesystem::exists(elsewhere), linkedToFile) << standIn.title;
        if (linkedToFile) {
            EXPECT_EQ(FileBytes(elsewhere), "precious\n") << standIn.title;
        }
        EXPECT_EQ(NamesUnder(fresh.folder), std::vector<std::string>{"SKF01.HGH"})
            << standIn.title << ": only the list is left in the folder";
    }
}

// A list is absent only when there is none: whatever keeps the save from looking at it (here
// links the system will not follow; a failing disk or a stale network folder alike) refuses the
// save with the system's reason and leaves the folder as it was.
TEST_F(HighScoreFiles, AListThatCannotBeLookedAtIsNeverTakenForAnEmptyOne) {
    struct Case {
        const char* target;
        const char* reason;
    };
    // A link to itself makes opening fail with a loop error. A link through elsewhere.txt, a plain
    // file, fails because one part of the path is not a directory. Unlike the dangling link above,
    // neither may be taken for an absent list.
    const Case cases[] = {
        {"SKF01.HGH", "Too many levels of symbolic links"},
        {"elsewhere.txt/SKF01.HGH", "Not a directory"},
    };
    for (const Case& c : cases) {
        TestServices fresh;
        ASSERT_TRUE(WriteBytes(fresh.folder + "/elsewhere.txt", "not a folder\n"));
        std::filesystem::create_symlink(c.target, fresh.folder + "/SKF01.HGH");
        const platform::Result<> saved =
            SaveHighScoreFile("SKF01.HGH", HighScoreEntry{" 5", "Ann"});
        ASSERT_FALSE(saved) << c.target;
        EXPECT_EQ(saved.Reason(), c.reason);
        // The link still points where it did, and nothing new appears beside it.
        EXPECT_EQ(std::filesystem::read_symlink(fresh.folder + "/SKF01.HGH"), c.target);
        EXPECT_EQ(NamesUnder(fresh.folder),
                  (std::vector<std::string>{"SKF01.HGH", "elsewhere.txt"}))
            << c.target << ": nothing made beside the list";
    }
}

TEST_F(HighScoreFiles, AWriteThatFailsHalfWayLeavesTheOldListWhole) {
    ASSERT_TRUE(WriteBytes(Path("SKF01.HGH"), FullList()));
    // Room for a few places only: the new list runs out of space part of the way through.
    EXPECT_TRUE(HoldsWithin(10, [] {
        // Ignoring SIGXFSZ turns running past the size limit into a failed write reported as "File
        // too large", rather than a killed process. The 100-byte soft limit is below any new list
        // here, whose first name alone takes 200 bytes.
        std::signal(SIGXFSZ, SIG_IGN);
        const rlimit small{100, RLIM_INFINITY};
        ::setrlimit(RLIMIT_FSIZE, &small);
        const platform::Result<> saved =
            SaveHighScoreFile("SKF01.HGH", HighScoreEntry{" 500", std::string(200, 'x')});
        return !saved && saved.Reason() == "File too large";
    }));
    // The old list is intact byte for byte, and no partial file remains.
    EXPECT_EQ(FileBytes(Path("SKF01.HGH")), FullList());
    EXPECT_EQ(NamesUnder(services.folder), std::vector<std::string>{"SKF01.HGH"})
        << "no half-written file is left behind";
}

// Games that end at the same moment each add their entry to the list as the others left it.
TEST_F(HighScoreFiles, EightGamesSavingAtOnceKeepEveryName) {
    constexpr int kGames = 8;
    ASSERT_TRUE(WriteBytes(Path("SKF01.HGH"), FullList()));
    // The pipe acts as a start line: each child blocks reading it until the parent closes its
    // write end, which ends all the reads at once.
    int start[2];
    ASSERT_EQ(::pipe(start), 0);
    std::vector<pid_t> games;
    for (int game = 1; game <= kGames; ++game) {
        const pid_t child = ::fork();
        if (child == 0) {
            ::close(start[1]);
            // The child closes its own copy of the write end first; otherwise its read would never
            // see end of file while that copy stayed open.
            char go = 0;
            (void)!::read(start[0], &go, 1);
            // Scores 201 to 208 all beat the 100 at the top, so each game's entry must survive
            // whatever order the saves run in. Exit status 0 reports a successful save.
            const HighScoreEntry entry{ScoreText(static_cast<int16_t>(200 + game)),
                                       "Game" + std::to_string(game)};
            ::_exit(SaveHighScoreFile("SKF01.HGH", entry) ? 0 : 1);
        }
        games.push_back(child);
    }
    ::close(start[0]);
    ::close(start[1]); // every game starts now
    // Each child must exit normally with status 0, meaning its save succeeded.
    for (const pid_t game : games) {
        int status = 0;
        ASSERT_EQ(::waitpid(game, &status, 0), game);
        EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
    }
    const std::vector<HighScoreEntry> places = ReadHighScoreFile("SKF01.HGH");
    ASSERT_EQ(places.size(), 10U);
    // The eight new entries run down from 208, so k = 0 expects Game8 and k = 7 expects Game1; the
    // old first place then comes ninth.
    for (int k = 0; k < kGames; ++k) {
        EXPECT_EQ(places[static_cast<std::size_t>(k)],
                  (HighScoreEntry{ScoreText(static_cast<int16_t>(200 + kGames - k)),
                                  "Game" + std::to_string(kGames - k)}));
    }
    EXPECT_EQ(places[8], (HighScoreEntry{" 100", "Player1"}));
}

// A save killed at any moment leaves a whole list, and what it made beside the list goes with
// the next save.
TEST_F(HighScoreFiles, SavesKilledAtAnyMomentLeaveAWholeListAndNothingAfterTheNextSave) {
    ASSERT_TRUE(WriteBytes(Path("SKF01.HGH"), FullList()));
    // A fixed seed makes the sequence of pauses the same on every run.
    std::mt19937 random(20261212);
    std::uniform_int_distribution<int> pause(0, 3000);
    // Each round kills an endless saver after 0 to 3000 microseconds, at whatever step it had
    // reached.
    for (int round = 0; round < 60; ++round) {
        const pid_t saver = ::fork();
        if (saver == 0) {
            for (;;) {
                (void)SaveHighScoreFile("SKF01.HGH", HighScoreEntry{" 50", "Kid"});
            }
        }
        ::usleep(static_cast<useconds_t>(pause(random)));
        ::kill(saver, SIGKILL);
        ASSERT_EQ(::waitpid(saver, nullptr, 0), saver);
        // A whole list has ten readable places, exactly twenty LFs and a final CRLF; a list cut
        // off part way would fail one of these checks.
        const std::string bytes = FileBytes(Path("SKF01.HGH"));
        ASSERT_EQ(ReadHighScoreFile("SKF01.HGH").size(), 10U) << "round " << round;
        ASSERT_EQ(std::count(bytes.begin(), bytes.end(), '\n'), 20) << "round " << round;
        ASSERT_TRUE(bytes.ends_with("\r\n")) << "round " << round;
    }
    // This entry earns no place, yet the save runs and clears whatever the killed saves left
    // beside the list.
    ASSERT_TRUE(SaveHighScoreFile("SKF01.HGH", HighScoreEntry{" 0", "Nobody"}));
    EXPECT_EQ(NamesUnder(services.folder), std::vector<std::string>{"SKF01.HGH"});
}

// A list that a backup or sync tool marked, and that the player shared by an ACL, keeps both.
TEST_F(HighScoreFiles, AListKeepsItsAclAndAttributes) {
    ASSERT_TRUE(WriteBytes(Path("SKF01.HGH"), FullList()));
    // Besides the owner, group and other entries, the ACL carries a named-user entry and a mask,
    // written in the textual form AclOf returns.
    const std::string acl = "u::rw-,u:60102:rw-,g::r--,m::rw-,o::r--";
    // A failure to set either one means the file system lacks the feature, so the test is skipped
    // rather than failed.
    if (!SetAcl(Path("SKF01.HGH"), acl) ||
        !SetAttribute(Path("SKF01.HGH"), "user.backup", "done")) {
        GTEST_SKIP() << "this file system keeps no ACLs or user attributes";
    }
    ASSERT_TRUE(SaveHighScoreFile("SKF01.HGH", HighScoreEntry{" 500", "Ann"}));
    // The new top place shows that the save happened, and both the ACL and the attribute must come
    // through it.
    EXPECT_EQ(ReadHighScoreFile("SKF01.HGH").front(), (HighScoreEntry{" 500", "Ann"}));
    EXPECT_EQ(AclOf(Path("SKF01.HGH")), acl);
    EXPECT_EQ(AttributeOf(Path("SKF01.HGH"), "user.backup"), "done");
}

// The program folder swapped for another while lists are saved: every save reads the list of
// the folder it writes to, so the two lists stay whole and neither takes the other's names.
TEST_F(HighScoreFiles, ASaveReadsTheListOfTheFolderItWritesTo) {
    std::vector<std::string> lists;
    // Two full lists with the same scores, whose names differ only in their first letter: A1 to
    // A10 and B1 to B10.
    for (const char* side : {"A", "B"}) {
        std::string bytes;
        for (int k = 1; k <= 10; ++k) {
            bytes += ScoreText(static_cast<int16_t>(110 - 10 * k)) + "\r\n" + side +
                     std::to_string(k) + "\r\n";
        }
        lists.push_back(bytes);
    }
    const std::string program = Path("program");
    const std::string other = Path("other");
    for (const std::string& folder : {program, other}) {
        ASSERT_TRUE(std::filesystem::create_directory(folder));
    }
    ASSERT_TRUE(WriteBytes(program + "/SKF01.HGH", lists[0]));
    ASSERT_TRUE(WriteBytes(other + "/SKF01.HGH", lists[1]));
    // Saves go through the program folder, while the swapper exchanges the two folders during the
    // 2000 saves.
    platform::services().programFolder = program;
    {
        const FolderSwapper swapper(program, other);
        // " 1" is below every score in either list, so a save that reads and writes the same
        // folder rewrites that list unchanged.
        for (int save = 0; save < 2000; ++save) {
            // A score that earns no place: the list is written as it was read.
            (void)SaveHighScoreFile("SKF01.HGH", HighScoreEntry{" 1", "Nobody"});
        }
    }
    // A list once written into the other folder stays there: every later save copies it.
    std::vector<std::string> found = {FileBytes(program + "/SKF01.HGH"),
                                      FileBytes(other + "/SKF01.HGH")};
    // Sorting allows the folders to end up swapped. `lists` is already in sorted order, since the
    // A list sorts before the B list at their first differing byte.
    std::sort(found.begin(), found.end());
    EXPECT_EQ(found, lists);
}

} // namespace
