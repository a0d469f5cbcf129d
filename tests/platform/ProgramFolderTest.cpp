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
    std::filesystem::create_symlink(folder + "/rovuzu", link);
    std::string failure;
    EXPECT_EQ(platform::ExecutableFolder(failure, link), folder);
    EXPECT_EQ(platform::ExecutableFolder(failure, services.folder + "/absent"), std::nullopt);
    EXPECT_EQ(failure, "No such file or directory");
    EXPECT_NE(platform::ExecutableFolder(failure), std::nullopt) << failure;
}

TEST(ProgramFolder, CommandLineIsTheArgumentsJoinedByBlanks) {
    struct Case {
        std::vector<const char*> argv;
        std::string joined;
    };
    const Case cases[] = {
        {{"rovuzu"}, ""},
        {{"rovuzu", "words.dct"}, "words.dct"},
        {{"rovuzu", "my", "words.dct"}, "my words.dct"},
        {{"rovuzu", "/data/gl\xF6sor.dct"}, "/data/gl\xF6sor.dct"},
        {{"rovuzu", "", "x"}, " x"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(platform::JoinArguments(static_cast<int>(c.argv.size()), c.argv.data()),
                  c.joined);
    }
}

} // namespace
