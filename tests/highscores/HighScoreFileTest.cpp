// The high-score files: names, the reader's handling of every kind of content, and the bytes
// the writer leaves.
#include "highscores/HighScoreFile.h"

#include "support/Doubles.h"
#include "support/TimeLimit.h"

#include <filesystem>
#include <fstream>
#include <functional>
#include <gtest/gtest.h>
#include <iterator>
#include <sstream>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

// Failures print the places as texts.
void PrintTo(const HighScoreEntry& entry, std::ostream* out) {
    *out << "{\"" << entry.Score << "\", \"" << entry.Name << "\"}";
}

namespace {

std::string FileBytes(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

void WriteBytes(const std::string& path, const std::string& bytes) {
    std::ofstream(path, std::ios::binary) << bytes;
}

// Ten places "1" to "10" with scores 100, 90, ... 10, as the game writes them.
std::string FullList() {
    std::string bytes;
    for (int k = 1; k <= 10; ++k) {
        bytes.append(" ").append(std::to_string(110 - 10 * k));
        bytes.append("\r\nPlayer").append(std::to_string(k)).append("\r\n");
    }
    return bytes;
}

std::vector<HighScoreEntry> Read(const std::string& bytes) {
    std::istringstream in(bytes);
    return ReadHighScores(in);
}

TEST(HighScoreFileName, ByGameTypeAndLearntLanguage) {
    EXPECT_EQ(HighScoreFileName(3, 4), "SKF01.HGH");
    EXPECT_EQ(HighScoreFileName(3, 5), "SKF01.HGH");
    EXPECT_EQ(HighScoreFileName(1, 5), "VOKSKF05.HGH");
    EXPECT_EQ(HighScoreFileName(2, 5), "RUROZA05.HGH");
    EXPECT_EQ(HighScoreFileName(2, 1), "RUROZA01.HGH");
    EXPECT_EQ(HighScoreFileName(0, 3), "03.HGH");
    EXPECT_EQ(HighScoreFileName(9, 12), "12.HGH");
}

TEST(HighScoreTexts, ScoresShowABlankBeforeNumbersThatAreNotNegative) {
    EXPECT_EQ(ScoreText(120), " 120");
    EXPECT_EQ(ScoreText(0), " 0");
    EXPECT_EQ(ScoreText(-5), "-5");
    EXPECT_EQ(ScoreText(32767), " 32767");
    EXPECT_EQ(ScoreText(-32768), "-32768");
}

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

struct ReadCase {
    const char* title;
    std::string bytes;
    std::vector<HighScoreEntry> places;
};

TEST(HighScoreReader, ReadsWhatTheLinesHold) {
    const std::string longName(100000, 'x');
    const std::string binaryName("\x00\x01\x7F\x80\x81\x9D\xFF\t\",", 10);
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
    for (const ReadCase& c : cases) {
        EXPECT_EQ(Read(c.bytes), c.places) << c.title;
    }
}

TEST(HighScoreReader, StopsAfterTheTwentiethLine) {
    std::istringstream in(FullList() + " 5\r\nExtra\r\n");
    const std::vector<HighScoreEntry> places = ReadHighScores(in);
    ASSERT_EQ(places.size(), 10U);
    EXPECT_EQ(places[9].Score, " 10");
    EXPECT_EQ(places[9].Name, "Player10");
    const std::string rest{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    EXPECT_EQ(rest, " 5\r\nExtra\r\n");
}

class HighScoreFiles : public ::testing::Test {
protected:
    std::string Path(const std::string& name) const { return services.folder + "/" + name; }
    TestServices services;
};

TEST_F(HighScoreFiles, MissingFileGivesNoPlaces) {
    EXPECT_TRUE(ReadHighScoreFile("SKF01.HGH").empty());
}

TEST_F(HighScoreFiles, ReadsFromTheProgramFolder) {
    WriteBytes(Path("VOKSKF05.HGH"), " 70\r\nAnn\r\n");
    EXPECT_EQ(ReadHighScoreFile("VOKSKF05.HGH"), (std::vector<HighScoreEntry>{{" 70", "Ann"}}));
}

TEST_F(HighScoreFiles, WritesTwentyLinesEndingInCrLf) {
    std::vector<HighScoreEntry> places(10, {kNeverSetScore, kNeverSetName});
    places[0] = {" 120", "Ann"};
    places[1] = {"-3", ""};
    EXPECT_EQ(WriteHighScoreFile("SKF01.HGH", places), "");
    std::string expected = " 120\r\nAnn\r\n-3\r\n\r\n";
    for (int k = 3; k <= 10; ++k) {
        expected += "0\r\n- - - \r\n";
    }
    EXPECT_EQ(FileBytes(Path("SKF01.HGH")), expected);
}

TEST_F(HighScoreFiles, WritingReplacesTheWholeFile) {
    WriteBytes(Path("SKF01.HGH"), FullList() + FullList());
    EXPECT_EQ(WriteHighScoreFile("SKF01.HGH", {{" 1", "Ann"}}), "");
    EXPECT_EQ(FileBytes(Path("SKF01.HGH")), " 1\r\nAnn\r\n");
}

TEST_F(HighScoreFiles, WrittenAndReadBackUnchanged) {
    std::vector<HighScoreEntry> places;
    for (int k = 1; k <= 10; ++k) {
        places.push_back(
            {ScoreText(static_cast<int16_t>(1000 - k)), "N\xE4me, \"" + std::to_string(k)});
    }
    places[4].Name = "";
    ASSERT_EQ(WriteHighScoreFile("RUROZA03.HGH", places), "");
    EXPECT_EQ(ReadHighScoreFile("RUROZA03.HGH"), places);
}

TEST_F(HighScoreFiles, LineBreaksInsideANameAreWrittenAsBlanks) {
    ASSERT_EQ(WriteHighScoreFile("SKF01.HGH", {{" 5", "Ann\r\nBo\rCy\nDe"}, {" 4", "Ed"}}), "");
    EXPECT_EQ(FileBytes(Path("SKF01.HGH")), " 5\r\nAnn  Bo Cy De\r\n 4\r\nEd\r\n");
    EXPECT_EQ(ReadHighScoreFile("SKF01.HGH").size(), 2U);
}

TEST_F(HighScoreFiles, AFolderInPlaceOfTheFile) {
    std::filesystem::create_directory(Path("SKF01.HGH"));
    EXPECT_TRUE(ReadHighScoreFile("SKF01.HGH").empty());
    EXPECT_EQ(WriteHighScoreFile("SKF01.HGH", {{" 5", "Ann"}}), "Is a directory");
}

TEST_F(HighScoreFiles, AReadOnlyProgramFolder) {
    std::filesystem::permissions(services.folder, std::filesystem::perms::owner_write,
                                 std::filesystem::perm_options::remove);
    const std::string failure = WriteHighScoreFile("SKF01.HGH", {{" 5", "Ann"}});
    std::filesystem::permissions(services.folder, std::filesystem::perms::owner_write,
                                 std::filesystem::perm_options::add);
    if (failure.empty()) {
        GTEST_SKIP() << "this user may write into a read-only folder";
    }
    EXPECT_EQ(failure, "Permission denied");
    EXPECT_FALSE(std::filesystem::exists(Path("SKF01.HGH")));
}

TEST_F(HighScoreFiles, AListThePlayerMayNotWriteIsLeftAlone) {
    WriteBytes(Path("SKF01.HGH"), FullList());
    std::filesystem::permissions(Path("SKF01.HGH"), std::filesystem::perms::owner_read);
    if (::access(Path("SKF01.HGH").c_str(), W_OK) == 0) {
        GTEST_SKIP() << "this user may write any file";
    }
    EXPECT_EQ(WriteHighScoreFile("SKF01.HGH", {{" 5", "Ann"}}), "Permission denied");
    EXPECT_EQ(FileBytes(Path("SKF01.HGH")), FullList());
}

// What may stand in place of a list: none of it is ever waited on, read for ever, or written
// through.
struct StandIn {
    const char* title;
    std::function<void(const std::string& list, const std::string& elsewhere)> make;
};

const StandIn kStandIns[] = {
    {"a pipe", [](const std::string& list, const std::string&) { ::mkfifo(list.c_str(), 0600); }},
    {"a link to an endless device",
     [](const std::string& list, const std::string&) {
         std::filesystem::create_symlink("/dev/zero", list);
     }},
    {"a link to a file elsewhere",
     [](const std::string& list, const std::string& elsewhere) {
         WriteBytes(elsewhere, "precious\n");
         std::filesystem::create_symlink(elsewhere, list);
     }},
    {"a link to nothing",
     [](const std::string& list, const std::string& elsewhere) {
         std::filesystem::create_symlink(elsewhere, list);
     }},
};

TEST_F(HighScoreFiles, WhatStandsInPlaceOfTheListIsReadAtOnceAndNeverWrittenThrough) {
    for (const StandIn& standIn : kStandIns) {
        TestServices fresh;
        const std::string list = fresh.folder + "/SKF01.HGH";
        const std::string elsewhere = services.folder + "/elsewhere.txt";
        std::filesystem::remove(elsewhere);
        standIn.make(list, elsewhere);
        const bool linkedToFile = standIn.title == std::string("a link to a file elsewhere");
        EXPECT_TRUE(HoldsWithin(5, [] { return ReadHighScoreFile("SKF01.HGH").empty(); }))
            << standIn.title;

        EXPECT_TRUE(HoldsWithin(5, [] {
            return WriteHighScoreFile("SKF01.HGH", {{" 5", "Ann"}}).empty();
        })) << standIn.title;
        ASSERT_TRUE(std::filesystem::is_regular_file(std::filesystem::symlink_status(list)))
            << standIn.title;
        EXPECT_EQ(FileBytes(list), " 5\r\nAnn\r\n") << standIn.title;
        EXPECT_EQ(std::filesystem::exists(elsewhere), linkedToFile) << standIn.title;
        if (linkedToFile) {
            EXPECT_EQ(FileBytes(elsewhere), "precious\n") << standIn.title;
        }
        EXPECT_EQ(std::distance(std::filesystem::directory_iterator(fresh.folder),
                                std::filesystem::directory_iterator()),
                  1)
            << standIn.title << ": only the list is left in the folder";
    }
}

TEST_F(HighScoreFiles, AWriteThatFailsHalfWayLeavesTheOldListWhole) {
    WriteBytes(Path("SKF01.HGH"), FullList());
    std::vector<HighScoreEntry> places(10, {" 1", std::string(200, 'x')});
    // Room for a few places only: the new list runs out of space part of the way through.
    rlimit saved{};
    ASSERT_EQ(::getrlimit(RLIMIT_FSIZE, &saved), 0);
    rlimit small = saved;
    small.rlim_cur = 700;
    ASSERT_EQ(::setrlimit(RLIMIT_FSIZE, &small), 0);
    const std::string failure = WriteHighScoreFile("SKF01.HGH", places);
    ::setrlimit(RLIMIT_FSIZE, &saved);
    EXPECT_EQ(failure, "File too large");
    EXPECT_EQ(FileBytes(Path("SKF01.HGH")), FullList());
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(services.folder),
                            std::filesystem::directory_iterator()),
              1)
        << "no half-written file is left behind";
}

} // namespace
