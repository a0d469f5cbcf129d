// The settings file on disk: all six values in one edit of the file that keeps every other
// byte, its mode and the links the player made to it, found where the system finds it, never
// waiting long on another save, and saying truly whether it worked and, if not, why.
#include "settings/SettingsFile.h"

#include "platform/ReplaceFile.h"
#include "settings/IniText.h"
#include "support/Confined.h"
#include "support/Files.h"
#include "support/FolderSwapper.h"
#include "support/TimeLimit.h"

#include <algorithm>
#include <csignal>
#include <cstdlib>
#include <ctime>
#include <fcntl.h>
#include <filesystem>
#include <gtest/gtest.h>
#include <iostream>
#include <optional>
#include <string>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/time.h>
#include <sys/wait.h>
#include <unistd.h>
#include <utility>
#include <vector>

namespace {

using Names = std::vector<std::string>;

const platform::SettingsStore::Values kSix = {
    {"FromLanguage", "5"}, {"ToLanguage", "1"}, {"Skin", "3"},
    {"GameType", "3"},     {"Difficulty", "4"}, {"Sound", "0"},
};

// The six values' lines as a save writes them into a section of its own.
const std::string kSixLines =
    "FromLanguage=5\nToLanguage=1\nSkin=3\nGameType=3\nDifficulty=4\nSound=0\n";

bool HoldsAllSix(const std::string& text) {
    for (const auto& [key, value] : kSix) {
        if (text.find("\n" + key + "=" + value + "\n") == std::string::npos) {
            return false;
        }
    }
    return text.find("[Settings]") != std::string::npos;
}

platform::Result<> Save(int lockWaitMs = 200) {
    return SettingsFileStore(lockWaitMs).SaveValues("VokSkf", "Settings", kSix);
}

// A save that must fail for `reason`. Most of these run in a child process, whose failure
// shows only its exit: the reason given instead is told on the error output.
bool RefusedFor(const std::string& reason, int lockWaitMs = 200) {
    const platform::Result<> saved = Save(lockWaitMs);
    if (saved) {
        return false;
    }
    if (saved.Reason() != reason) {
        std::cerr << "refused for \"" << saved.Reason() << "\"\n";
        return false;
    }
    return true;
}

// Makes files named "filler-<n>" in `folder` until the disk has no room for one more.
void FillInodes(const std::string& folder) {
    for (int n = 0;; ++n) {
        const std::string name = folder + "/filler-" + std::to_string(n);
        const int fd = ::open(name.c_str(), O_WRONLY | O_CREAT | O_CLOEXEC, 0600);
        if (fd < 0) {
            return;
        }
        ::close(fd);
    }
}

std::optional<std::string> Variable(const char* name) {
    const char* value = std::getenv(name);
    return value != nullptr ? std::optional<std::string>(value) : std::nullopt;
}

void SetVariable(const char* name, const std::optional<std::string>& value) {
    if (value) {
        ::setenv(name, value->c_str(), 1);
    } else {
        ::unsetenv(name);
    }
}

// Each test has a configuration folder of its own, found through $XDG_CONFIG_HOME; the
// variables the tests change are put back afterwards, for the tests that run after them in
// the same process.
class SettingsFile : public ::testing::Test {
protected:
    void SetUp() override {
        std::string pattern = std::filesystem::temp_directory_path() / "settings-XXXXXX";
        ASSERT_NE(::mkdtemp(pattern.data()), nullptr);
        root = pattern;
        iniPath = root + "/VokSkf.ini";
        // Open to pass through, as the folder above a home is: a check made as another user
        // fails on the folders the test makes in it, never on this one.
        ASSERT_EQ(::chmod(root.c_str(), 0755), 0);
        Afresh();
    }

    ~SettingsFile() override {
        SetVariable("HOME", home_);
        SetVariable("XDG_CONFIG_HOME", configHome_);
        if (!root.empty()) {
            std::error_code ignored;
            std::filesystem::remove_all(root, ignored);
        }
    }

    // Each case of a table starts as a test does: with an empty folder and the variables as
    // they were set up.
    void Afresh() {
        for (const auto& entry : std::filesystem::directory_iterator(root)) {
            std::filesystem::remove_all(entry.path());
        }
        SetVariable("XDG_CONFIG_HOME", root);
        SetVariable("HOME", home_);
    }

    std::string root;
    std::string iniPath;

private:
    const std::optional<std::string> home_ = Variable("HOME");
    const std::optional<std::string> configHome_ = Variable("XDG_CONFIG_HOME");
};

TEST_F(SettingsFile, SavesAllSixInOneFile) {
    SettingsFileStore store(200);
    EXPECT_EQ(store.GetSetting("VokSkf", "Settings", "Difficulty", "2"), "2");
    ASSERT_TRUE(store.SaveValues("VokSkf", "Settings", kSix));
    EXPECT_EQ(FileBytes(iniPath), "[Settings]\n" + kSixLines);
    for (const auto& [key, value] : kSix) {
        EXPECT_EQ(store.GetSetting("VokSkf", "Settings", key, "x"), value) << key;
    }
    EXPECT_EQ(store.FileName("VokSkf"), iniPath);
    EXPECT_EQ(NamesUnder(root), Names{"VokSkf.ini"});
}

// A file the player edited by hand is edited, not rewritten: what the toolkit's own settings
// dropped or changed (comments, a ';' in a value, a key twice, a blank in a section's name,
// bytes that are not UTF-8, the byte-order mark and CR LF) stays.
TEST_F(SettingsFile, EditsAHandEditedFileInPlace) {
    const std::string old = "\xEF\xBB\xBF; mine\r\n[My Section]\r\nraw=a;b\r\na=1\r\na=2\r\n"
                            "name=Gr\xFC\xDF\r\n[Settings]\r\nSkin=1\r\nMine=yes\r\n";
    ASSERT_TRUE(WriteBytes(iniPath, old));
    ASSERT_TRUE(Save());
    EXPECT_EQ(FileBytes(iniPath),
              "\xEF\xBB\xBF; mine\r\n[My Section]\r\nraw=a;b\r\na=1\r\na=2\r\n"
              "name=Gr\xFC\xDF\r\n[Settings]\r\nSkin=3\r\nMine=yes\r\nFromLanguage=5\r\n"
              "ToLanguage=1\r\nGameType=3\r\nDifficulty=4\r\nSound=0\r\n");
    EXPECT_EQ(SettingsFileStore(200).GetSetting("VokSkf", "Settings", "Skin", "2"), "3");
    EXPECT_EQ(SettingsFileStore(200).GetSetting("VokSkf", "My Section", "raw", ""), "a;b");
}

TEST_F(SettingsFile, KeepsTheFilesMode) {
    ASSERT_TRUE(WriteBytes(iniPath, "[Settings]\nSkin=1\n"));
    ASSERT_EQ(::chmod(iniPath.c_str(), 0640), 0);
    ASSERT_TRUE(Save());
    EXPECT_EQ(ModeOf(iniPath), mode_t{0640});
}

// A settings file the player shared by an ACL (`setfacl -m u:bob:r--`) and that a sync tool
// marked keeps both.
TEST_F(SettingsFile, KeepsTheFilesAclAndAttributes) {
    ASSERT_TRUE(WriteBytes(iniPath, "[Settings]\nSkin=1\n"));
    const std::string acl = "u::rw-,u:60102:r--,g::---,m::r--,o::---";
    if (!SetAcl(iniPath, acl) || !SetAttribute(iniPath, "user.sync", "2026-12-01")) {
        GTEST_SKIP() << "this file system keeps no ACLs or user attributes";
    }
    ASSERT_TRUE(Save());
    EXPECT_TRUE(HoldsAllSix(FileBytes(iniPath)));
    EXPECT_EQ(AclOf(iniPath), acl);
    EXPECT_EQ(AttributeOf(iniPath, "user.sync"), "2026-12-01");
}

// The configuration folder swapped for another while settings are saved (a sync tool or a
// dotfiles manager switching profiles): every save reads the file of the folder it writes to,
// so neither file ever takes the other's lines.
TEST_F(SettingsFile, ASaveReadsTheFileOfTheFolderItWritesTo) {
    const std::string config = root + "/config";
    const std::string other = root + "/other";
    for (const std::string& folder : {config, other}) {
        ASSERT_TRUE(std::filesystem::create_directory(folder));
    }
    ASSERT_TRUE(WriteBytes(config + "/VokSkf.ini", "; profile A\n[Settings]\nSkin=1\n"));
    ASSERT_TRUE(WriteBytes(other + "/VokSkf.ini", "; profile B\n[Settings]\nSkin=2\n"));
    SetVariable("XDG_CONFIG_HOME", config);
    {
        const FolderSwapper swapper(config, other);
        for (int save = 0; save < 2000; ++save) {
            (void)Save();
        }
    }
    // A line once written into the other folder's file stays there: every later save keeps it.
    std::vector<std::string> profiles;
    for (const std::string& folder : {config, other}) {
        const std::string text = FileBytes(folder + "/VokSkf.ini");
        EXPECT_TRUE(HoldsAllSix(text)) << text;
        const bool a = text.find("; profile A\n") != std::string::npos;
        const bool b = text.find("; profile B\n") != std::string::npos;
        profiles.push_back(a && !b ? "A" : b && !a ? "B" : text);
    }
    std::sort(profiles.begin(), profiles.end());
    EXPECT_EQ(profiles, (Names{"A", "B"}));
}

// A settings file that is a link is the player's own arrangement: the file it leads to is
// replaced whole, and the link stays.
TEST_F(SettingsFile, WritesThroughALinkToItsTarget) {
    const struct {
        const char* title;
        bool relative;
    } cases[] = {{"absolute", false}, {"relative", true}};
    for (const auto& c : cases) {
        Afresh();
        ASSERT_TRUE(std::filesystem::create_directory(root + "/dotfiles")) << c.title;
        const std::string target = root + "/dotfiles/VokSkf.ini";
        ASSERT_TRUE(WriteBytes(target, "[Other]\nx=1\n")) << c.title;
        ASSERT_EQ(::chmod(target.c_str(), 0600), 0) << c.title;
        ASSERT_EQ(::symlink(c.relative ? "dotfiles/VokSkf.ini" : target.c_str(), iniPath.c_str()),
                  0)
            << c.title;
        ASSERT_TRUE(Save()) << c.title;
        EXPECT_TRUE(IsLink(iniPath)) << c.title;
        EXPECT_EQ(FileBytes(target), "[Other]\nx=1\n\n[Settings]\n" + kSixLines) << c.title;
        EXPECT_EQ(ModeOf(target), mode_t{0600}) << c.title;
        EXPECT_EQ(NamesUnder(root), (Names{"VokSkf.ini", "dotfiles", "dotfiles/VokSkf.ini"}))
            << c.title;
    }
}

// The file behind links is the one the system finds, whatever the names look like as text: a
// ".." in a link leaves the folder the link really lies in, and names need not be UTF-8.
// Nothing is made anywhere else, and the values read back through the same links.
TEST_F(SettingsFile, FindsTheFileWhereTheSystemDoes) {
    struct Case {
        const char* title;
        std::string configHome; // empty: $HOME/.config, with "home" as $HOME
        Names folders;
        std::vector<std::pair<std::string, std::string>> links; // where, and what it holds
        std::string file;
        bool hasOld;
    };
    const Names dotfolders = {"home", "home/dotfiles", "home/dotfiles/config",
                              "home/dotfiles/shared"};
    const std::vector<std::pair<std::string, std::string>> dotlinks = {
        {"home/.config", "dotfiles/config"},
        {"home/dotfiles/config/VokSkf.ini", "../shared/VokSkf.ini"}};
    const Case cases[] = {
        {"dotfiles: the configuration folder and the file are links", "", dotfolders, dotlinks,
         "home/dotfiles/shared/VokSkf.ini", true},
        {"dotfiles: the file the links lead to is not there yet", "", dotfolders, dotlinks,
         "home/dotfiles/shared/VokSkf.ini", false},
        {"a link into a folder whose name is not UTF-8",
         "xdg",
         {"xdg", "\xFF\xFE-shared"},
         {{"xdg/VokSkf.ini", "../\xFF\xFE-shared/VokSkf.ini"}},
         "\xFF\xFE-shared/VokSkf.ini",
         true},
        {"a configuration folder whose name is not UTF-8",
         "conf\xE9",
         {"conf\xE9"},
         {},
         "conf\xE9/VokSkf.ini",
         true},
    };
    for (const Case& c : cases) {
        Afresh();
        const auto at = [&](const std::string& name) { return root + "/" + name; };
        Names expected;
        for (const std::string& folder : c.folders) {
            ASSERT_TRUE(std::filesystem::create_directory(at(folder))) << c.title;
            expected.push_back(folder);
        }
        for (const auto& [where, target] : c.links) {
            ASSERT_EQ(::symlink(target.c_str(), at(where).c_str()), 0) << c.title;
            expected.push_back(where);
        }
        expected.push_back(c.file);
        std::sort(expected.begin(), expected.end());
        expected.erase(std::unique(expected.begin(), expected.end()), expected.end());
        if (c.configHome.empty()) {
            SetVariable("XDG_CONFIG_HOME", std::nullopt);
            SetVariable("HOME", at("home"));
        } else {
            SetVariable("XDG_CONFIG_HOME", at(c.configHome));
        }
        if (c.hasOld) {
            ASSERT_TRUE(WriteBytes(at(c.file), "[Other]\nx=1\n")) << c.title;
        }

        ASSERT_TRUE(Save()) << c.title;
        EXPECT_EQ(FileBytes(at(c.file)),
                  (c.hasOld ? "[Other]\nx=1\n\n[Settings]\n" : "[Settings]\n") + kSixLines)
            << c.title;
        EXPECT_EQ(NamesUnder(root), expected) << c.title;
        for (const auto& link : c.links) {
            EXPECT_TRUE(IsLink(at(link.first))) << c.title << ": " << link.first;
        }
        EXPECT_EQ(SettingsFileStore(200).GetSetting("VokSkf", "Settings", "Difficulty", "2"), "4")
            << c.title;
    }
}

// As the toolkit puts the user's configuration, but as bytes, and ignoring a relative
// $XDG_CONFIG_HOME as the base directory rules ask.
TEST_F(SettingsFile, NamesTheFileInTheUsersConfigurationFolder) {
    const struct {
        const char* title;
        const char* configHome; // nullptr: unset
        const char* homeFolder; // nullptr: unset
        const char* name;
    } cases[] = {
        {"$XDG_CONFIG_HOME", "/x/conf", "/h", "/x/conf/VokSkf.ini"},
        {"$XDG_CONFIG_HOME not UTF-8, with a slash at its end", "/x/\xFF/", "/h",
         "/x/\xFF/VokSkf.ini"},
        {"a relative $XDG_CONFIG_HOME", "conf", "/h/", "/h/.config/VokSkf.ini"},
        {"an empty $XDG_CONFIG_HOME", "", "/h", "/h/.config/VokSkf.ini"},
        {"neither $XDG_CONFIG_HOME nor $HOME", nullptr, nullptr, "/.config/VokSkf.ini"},
    };
    for (const auto& c : cases) {
        for (const auto& [variable, value] :
             {std::pair{"XDG_CONFIG_HOME", c.configHome}, std::pair{"HOME", c.homeFolder}}) {
            SetVariable(variable,
                        value != nullptr ? std::optional<std::string>(value) : std::nullopt);
        }
        EXPECT_EQ(SettingsFileStore(200).FileName("VokSkf"), c.name) << c.title;
    }
}

// A new user's first save makes the folders it needs, open to the user alone.
TEST_F(SettingsFile, TheFirstSaveMakesTheConfigurationFolder) {
    const std::string folder = root + "/new/config";
    SetVariable("XDG_CONFIG_HOME", folder);
    ASSERT_TRUE(Save());
    EXPECT_EQ(FileBytes(folder + "/VokSkf.ini"), "[Settings]\n" + kSixLines);
    EXPECT_EQ(ModeOf(folder), mode_t{0700});
    EXPECT_EQ(NamesUnder(root), (Names{"new", "new/config", "new/config/VokSkf.ini"}));
}

// Where the player may not write, the save says what the system said, and nothing is read or
// made.
TEST_F(SettingsFile, AFolderThePlayerMayNotWriteIsPermissionDenied) {
    const struct {
        const char* title;
        bool configThere;
    } cases[] = {{"a HOME without .config", false}, {"a .config of someone else", true}};
    for (const auto& c : cases) {
        Afresh();
        const std::string homeFolder = root + "/home";
        ASSERT_TRUE(std::filesystem::create_directory(homeFolder)) << c.title;
        if (c.configThere) {
            ASSERT_TRUE(std::filesystem::create_directory(homeFolder + "/.config")) << c.title;
            ASSERT_TRUE(WriteBytes(homeFolder + "/.config/VokSkf.ini", "[Settings]\nSkin=1\n"))
                << c.title;
        }
        SetVariable("XDG_CONFIG_HOME", std::nullopt);
        SetVariable("HOME", homeFolder);
        const Confined outcome = AsOrdinaryUser([] { return RefusedFor("Permission denied"); });
        if (outcome == Confined::Unavailable) {
            GTEST_SKIP() << "needs root to switch to an ordinary user";
        }
        EXPECT_EQ(outcome, Confined::Held) << c.title;
        EXPECT_EQ(NamesUnder(homeFolder),
                  (c.configThere ? Names{".config", ".config/VokSkf.ini"} : Names{}))
            << c.title;
    }
}

// Another copy of the game saving at the same moment is waited for, but never for long.
TEST_F(SettingsFile, AnotherSaveHoldsTheLockOnlyUpToTheBound) {
    ASSERT_TRUE(WriteBytes(iniPath, "[Settings]\nSkin=1\n"));
    int ready[2];
    ASSERT_EQ(::pipe(ready), 0);
    const pid_t holder = ::fork();
    if (holder == 0) {
        ::alarm(20); // gone even if the test fails before it kills the holder
        platform::Result<platform::FolderLock> lock = platform::FolderLock::Take(root);
        (void)!::write(ready[1], lock ? "y" : "n", 1);
        ::pause();
        ::_exit(0);
    }
    char byte = 0;
    ASSERT_EQ(::read(ready[0], &byte, 1), 1);
    ASSERT_EQ(byte, 'y');
    const bool refused =
        HoldsWithin(10, [] { return RefusedFor("another copy of the game is saving there"); });
    ::kill(holder, SIGKILL);
    ::waitpid(holder, nullptr, 0);
    ::close(ready[0]);
    ::close(ready[1]);
    EXPECT_TRUE(refused);
    EXPECT_EQ(FileBytes(iniPath), "[Settings]\nSkin=1\n");
    // The holder is gone: its lock with it.
    EXPECT_TRUE(HoldsWithin(10, [] { return !RefusedFor("", 0); }));
    EXPECT_TRUE(HoldsAllSix(FileBytes(iniPath)));
}

// Eight copies of the game saving at once each wait for the one before: the file is whole,
// holds one save's six values (not a mixture), keeps what else it held, and nothing else is
// left in the folder.
TEST_F(SettingsFile, EightSavesAtOnceKeepAWholeFile) {
    const std::string old = "; mine\n[Other]\nx=1\n[Settings]\nSkin=1\nMine=yes\n";
    ASSERT_TRUE(WriteBytes(iniPath, old));
    const auto valuesOf = [](int copy) {
        platform::SettingsStore::Values values = kSix;
        for (auto& pair : values) {
            pair.second = std::to_string(10 + copy);
        }
        return values;
    };
    int start[2];
    ASSERT_EQ(::pipe(start), 0);
    std::vector<pid_t> copies;
    for (int copy = 0; copy < 8; ++copy) {
        const pid_t child = ::fork();
        if (child == 0) {
            ::alarm(20);
            ::close(start[1]);
            char byte = 0;
            (void)!::read(start[0], &byte, 1); // returns when the parent lets all go
            const bool saved = static_cast<bool>(
                SettingsFileStore().SaveValues("VokSkf", "Settings", valuesOf(copy)));
            ::_exit(saved ? EXIT_SUCCESS : EXIT_FAILURE);
        }
        copies.push_back(child);
    }
    ::close(start[0]);
    ::close(start[1]);
    int savedCount = 0;
    for (const pid_t child : copies) {
        int status = 0;
        savedCount += ::waitpid(child, &status, 0) == child && WIFEXITED(status) &&
                      WEXITSTATUS(status) == EXIT_SUCCESS;
    }
    EXPECT_EQ(savedCount, 8);
    const std::string text = FileBytes(iniPath);
    bool oneSave = false;
    for (int copy = 0; copy < 8; ++copy) {
        oneSave = oneSave || text == EditIniValues(old, "Settings", valuesOf(copy));
    }
    EXPECT_TRUE(oneSave) << text;
    EXPECT_EQ(NamesUnder(root), Names{"VokSkf.ini"});
}

// Lock files that another program (or an older build) left by the settings file are no lock
// of ours: none of them delays a save.
TEST_F(SettingsFile, LeftLockFilesNeverDelayASave) {
    enum class Left { EmptyFile, OldDanglingLink, Folder };
    const struct {
        const char* title;
        Left left;
    } cases[] = {
        {"an empty lock file", Left::EmptyFile},
        {"a lock that is a dangling link, two hours old", Left::OldDanglingLink},
        {"a folder named as the lock", Left::Folder},
    };
    for (const auto& c : cases) {
        Afresh();
        const std::string lock = iniPath + ".lock";
        if (c.left == Left::EmptyFile) {
            ASSERT_TRUE(WriteBytes(lock, "")) << c.title;
        } else if (c.left == Left::OldDanglingLink) {
            ASSERT_EQ(::symlink((root + "/gone").c_str(), lock.c_str()), 0) << c.title;
            const timeval twoHoursAgo[2] = {{time(nullptr) - 7200, 0}, {time(nullptr) - 7200, 0}};
            ASSERT_EQ(::lutimes(lock.c_str(), twoHoursAgo), 0) << c.title;
        } else {
            ASSERT_TRUE(std::filesystem::create_directory(lock)) << c.title;
        }
        EXPECT_TRUE(HoldsWithin(10, [] { return !RefusedFor("", 60000); })) << c.title;
        EXPECT_TRUE(HoldsAllSix(FileBytes(iniPath))) << c.title;
    }
}

// A pipe would hold a reader for good; a file larger than any settings file is not read: none
// is read or replaced, the values read as their defaults and the save names the reason.
TEST_F(SettingsFile, ASettingsFileThatIsNoFileIsLeftAlone) {
    enum class Kind { Pipe, Folder, Huge };
    const struct {
        const char* title;
        Kind kind;
        std::string reason;
    } cases[] = {
        {"a pipe", Kind::Pipe, "Not a regular file"},
        {"a folder", Kind::Folder, "Is a directory"},
        {"larger than a megabyte", Kind::Huge, "File too large"},
    };
    const std::string huge = "[Settings]\nDifficulty=4\n" + std::string(1024 * 1024, ';');
    for (const auto& c : cases) {
        Afresh();
        if (c.kind == Kind::Pipe) {
            ASSERT_EQ(::mkfifo(iniPath.c_str(), 0600), 0) << c.title;
        } else if (c.kind == Kind::Folder) {
            ASSERT_TRUE(std::filesystem::create_directory(iniPath)) << c.title;
        } else {
            ASSERT_TRUE(WriteBytes(iniPath, huge)) << c.title;
        }
        EXPECT_TRUE(HoldsWithin(10, [&] {
            return SettingsFileStore(200).GetSetting("VokSkf", "Settings", "Difficulty", "2") ==
                       "2" &&
                   RefusedFor(c.reason);
        })) << c.title;
        EXPECT_EQ(std::filesystem::is_directory(iniPath), c.kind == Kind::Folder) << c.title;
        if (c.kind == Kind::Huge) {
            EXPECT_TRUE(FileBytes(iniPath) == huge) << c.title;
        }
    }
}

// A file just under the limit whose save would take it past it is not written: the reader
// would refuse it, and every setting in it would be lost.
TEST_F(SettingsFile, ASaveNeverWritesAFileTooLargeToRead) {
    const std::string old = "[Settings]\n" + std::string(1024 * 1024 - 11, ';');
    ASSERT_TRUE(WriteBytes(iniPath, old));
    EXPECT_TRUE(RefusedFor("File too large"));
    EXPECT_TRUE(FileBytes(iniPath) == old);
}

// A full disk or the file-size limit: the old file stays byte for byte, nothing else is left
// beside it, the program goes on and the save says why it failed.
TEST_F(SettingsFile, AWriteThatCannotBeDoneLeavesTheOldFile) {
    const std::string old = "[Settings]\nSkin=1\nGameType=2\n";
    ASSERT_TRUE(WriteBytes(iniPath, old));
    EXPECT_TRUE(HoldsWithin(10, [] {
        std::signal(SIGXFSZ, SIG_IGN);
        const rlimit small{8, RLIM_INFINITY};
        ::setrlimit(RLIMIT_FSIZE, &small);
        return RefusedFor("File too large");
    }));
    EXPECT_EQ(FileBytes(iniPath), old);

    const Confined full = OnSmallDisk(root, 64 * 1024, [&] {
        if (!WriteBytes(iniPath, old)) {
            return false;
        }
        FillDisk(root);
        return RefusedFor("No space left on device") && FileBytes(iniPath) == old &&
               NamesUnder(root) == Names{"VokSkf.ini", "filler"};
    });
    if (full == Confined::Unavailable) {
        GTEST_SKIP() << "no disk of its own can be mounted here";
    }
    EXPECT_EQ(full, Confined::Held);
    EXPECT_EQ(NamesUnder(root), Names{"VokSkf.ini"});
}

// A save needs room for its one new file and nothing more: one page is plenty.
TEST_F(SettingsFile, OnePageFreeIsRoomForASmallSave) {
    const Confined saved = OnSmallDisk(root, 64 * 1024, [&] {
        const std::string spare = root + "/spare";
        if (!WriteBytes(iniPath, "[Settings]\nSkin=1\n") ||
            !WriteBytes(spare, std::string(4096, 's'))) {
            return false;
        }
        FillDisk(root);
        ::unlink(spare.c_str());
        return Save() && FileBytes(iniPath) == "[Settings]\nSkin=3\nFromLanguage=5\nToLanguage=1\n"
                                               "GameType=3\nDifficulty=4\nSound=0\n";
    });
    if (saved == Confined::Unavailable) {
        GTEST_SKIP() << "no disk of its own can be mounted here";
    }
    EXPECT_EQ(saved, Confined::Held);
}

// Where there truly is no room, the save says what the system said, whatever limits are set
// besides, and the old file stays byte for byte with nothing left beside it.
TEST_F(SettingsFile, NoRoomGivesTheSystemsOwnReason) {
    const struct {
        const char* title;
        bool inodesOnly;
        rlim_t fileSizeLimit;
    } cases[] = {
        {"no free inodes", true, RLIM_INFINITY},
        {"100 KB free for a 300 KB file", false, RLIM_INFINITY},
        {"100 KB free for a 300 KB file, under a 1 MB file-size limit", false, 1024 * 1024},
    };
    const std::string old = "[Settings]\nSkin=1\n" + std::string(300 * 1024, '#') + "\n";
    for (const auto& c : cases) {
        Afresh();
        const std::size_t disk = c.inodesOnly ? 1024 * 1024 : 512 * 1024;
        const std::size_t inodes = c.inodesOnly ? 16 : 0;
        const Confined outcome = OnSmallDisk(
            root, disk,
            [&] {
                const std::string spare = root + "/spare";
                if (!WriteBytes(iniPath, old)) {
                    return false;
                }
                if (c.inodesOnly) {
                    FillInodes(root);
                } else {
                    if (!WriteBytes(spare, std::string(100 * 1024, 's'))) {
                        return false;
                    }
                    FillDisk(root);
                    ::unlink(spare.c_str());
                }
                const Names before = NamesUnder(root);
                std::signal(SIGXFSZ, SIG_IGN);
                const rlimit limit{c.fileSizeLimit, RLIM_INFINITY};
                ::setrlimit(RLIMIT_FSIZE, &limit);
                return RefusedFor("No space left on device") && FileBytes(iniPath) == old &&
                       NamesUnder(root) == before;
            },
            inodes);
        if (outcome == Confined::Unavailable) {
            GTEST_SKIP() << "no disk of its own can be mounted here";
        }
        EXPECT_EQ(outcome, Confined::Held) << c.title;
    }
}

} // namespace
