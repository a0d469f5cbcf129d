// The program folder and the command line are taken as bytes, whatever their encoding.
#include "platform/ProgramFolder.h"

#include "support/Doubles.h"

#include <filesystem>
#include <gtest/gtest.h>
#include <vector>

namespace {

TEST(ProgramFolder, IsTheExecutablesFolderByteForByte) {
    TestServices services;
    // "Spiel" with a Latin-1 e acute: not UTF-8.
    const std::string folder = services.folder + "/Caf\xE9 Spiel";
    std::filesystem::create_directories(folder);
    const std::string link = services.folder + "/self";
    // The link points at a file named rovuzu that is never created, and the result must be the
    // target's folder, not the link's.
    std::filesystem::create_symlink(folder + "/rovuzu", link);
    const platform::Result<std::string> found = platform::ExecutableFolder(link);
    ASSERT_TRUE(found);
    EXPECT_EQ(*found, folder);
    // A missing path fails with the system's text for ENOENT.
    const platform::Result<std::string> absent =
        platform::ExecutableFolder(services.folder + "/absent");
    ASSERT_FALSE(absent);
    EXPECT_EQ(absent.Reason(), "No such file or directory");
    // With no argument the test binary's own folder is found; the reason is printed only on
    // failure.
    const platform::Result<std::string> own = platform::ExecutableFolder();
    EXPECT_TRUE(own) << (own ? "" : own.Reason());
}

TEST(ProgramFolder, CommandLineIsTheArgumentsJoinedByBlanks) {
    struct Case {
        std::vector<const char*> argv;
        std::string joined;
    };
    // The program name is never joined, an empty argument still adds its blank (" x"), and a
    // non-UTF-8 byte passes through as it is.
    const Case cases[] = {
        {{"rovuzu"}, ""},
        {{"rovuzu", "words.dct"}, "words.dct"},
        {{"rovuzu", "my", "words.dct"}, "my words.dct"},
        {{"rovuzu", "/data/gl\xF6sor.dct"}, "/data/gl\xF6sor.dct"},
        {{"rovuzu", "", "x"}, " x"},
    };
    for (const Case& c : cases) {
        // The vector holds no terminating null pointer, so argc is its size alone.
        EXPECT_EQ(platform::JoinArguments(static_cast<int>(c.argv.size()), c.argv.data()),
                  c.joined);
    }
}

} // namespace
