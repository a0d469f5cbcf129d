// Replacing a file whole: the new bytes with the old file's mode, owner and group, access ACL
// and extended attributes, never open to anyone the old file was closed to, or, whatever goes
// wrong, the old file byte for byte and nothing left beside it; and a lock that is never held
// longer than its bound nor kept by a holder that is gone.
#include "platform/ReplaceFile.h"

#include "support/Confined.h"
#include "support/Doubles.h"
#include "support/Files.h"

#include <cerrno>
#include <csignal>
#include <cstring>
#include <fcntl.h>
#include <filesystem>
#include <functional>
#include <gtest/gtest.h>
#include <sys/file.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <sys/xattr.h>
#include <unistd.h>

namespace {

namespace fs = std::filesystem;

platform::Result<> Replace(const std::string& folder, const std::string& name,
                           const std::string& bytes) {
    platform::Result<platform::FolderLock> lock = platform::FolderLock::Take(folder);
    if (!lock) {
        return lock.Error();
    }
    return platform::ReplaceFile(*lock, name, bytes);
}

class ReplaceFile : public ::testing::Test {
protected:
    std::string Path(const std::string& name) const { return services.folder + "/" + name; }
    TestServices services;
};

TEST_F(ReplaceFile, KeepsTheOldFilesMode) {
    for (const mode_t mode : {0600, 0640, 0604, 0664}) {
        ASSERT_TRUE(WriteBytes(Path("list"), "old"));
        ASSERT_EQ(::chmod(Path("list").c_str(), mode), 0);
        ASSERT_TRUE(Replace(services.folder, "list", "new"));
        EXPECT_EQ(FileBytes(Path("list")), "new");
        EXPECT_EQ(ModeOf(Path("list")), mode) << std::oct << mode;
    }
}

// The mask is the process's, shared by all its threads, so a save never sets it, not even to
// read it: a child that calls umask at all is ended.
TEST_F(ReplaceFile, ANewFileTakesTheModeTheUmaskGivesAndTheMaskIsNeverSet) {
    const struct {
        mode_t mask;
        mode_t mode;
    } cases[] = {{027, 0640}, {077, 0600}, {002, 0664}};
    for (const auto& c : cases) {
        fs::remove(Path("list"));
        const mode_t before = ::umask(c.mask);
        const Confined outcome = Forbidding(SYS_umask, [&] {
            return Replace(services.folder, "list", "new") && ModeOf(Path("list")) == c.mode;
        });
        ::umask(before);
        if (outcome == Confined::Unavailable) {
            GTEST_SKIP() << "no system call can be forbidden here";
        }
        EXPECT_EQ(outcome, Confined::Held) << std::oct << c.mask;
    }
}

// A change of owner clears the set-user and set-group bits, so the mode comes after it.
TEST_F(ReplaceFile, KeepsTheOldFilesOwnerWhereAllowed) {
    if (::getuid() != 0) {
        GTEST_SKIP() << "only root may give a file to another user";
    }
    for (const mode_t mode : {0600, 04755, 02770}) {
        ASSERT_TRUE(WriteBytes(Path("list"), "old"));
        ASSERT_EQ(::chown(Path("list").c_str(), 65534, 65534), 0);
        ASSERT_EQ(::chmod(Path("list").c_str(), mode), 0);
        ASSERT_TRUE(Replace(services.folder, "list", "new"));
        struct stat found {};
        ASSERT_EQ(::stat(Path("list").c_str(), &found), 0);
        EXPECT_EQ(found.st_uid, 65534U);
        EXPECT_EQ(found.st_gid, 65534U);
        EXPECT_EQ(found.st_mode & 07777, mode) << std::oct << mode;
    }
}

// Two players in one group take turns saving a list the group shares: a player may not give
// the new file to the other, only to the group, and that is what keeps it readable and
// writable for both.
TEST_F(ReplaceFile, AListSharedByAGroupStaysSharedWhoeverSaves) {
    constexpr gid_t kGames = 60100;
    constexpr uid_t kAlice = 60101;
    constexpr uid_t kBob = 60102;
    ASSERT_EQ(::chown(services.folder.c_str(), 0, kGames), 0);
    ASSERT_EQ(::chmod(services.folder.c_str(), 0775), 0);
    for (const mode_t mode : {0664, 0660}) {
        std::string bytes = "alice's first";
        ASSERT_TRUE(WriteBytes(Path("list"), bytes));
        ASSERT_EQ(::chown(Path("list").c_str(), kAlice, kGames), 0);
        ASSERT_EQ(::chmod(Path("list").c_str(), mode), 0);
        for (const uid_t player : {kBob, kAlice, kBob}) {
            const std::string saved = "saved by " + std::to_string(player);
            const Confined outcome = AsUser(player, player, {player, kGames}, [&] {
                return FileBytes(Path("list")) == bytes && Replace(services.folder, "list", saved);
            });
            if (outcome == Confined::Unavailable) {
                GTEST_SKIP() << "needs root to switch to an ordinary user";
            }
            ASSERT_EQ(outcome, Confined::Held) << std::oct << mode << std::dec << " " << saved;
            bytes = saved;
            struct stat found {};
            ASSERT_EQ(::stat(Path("list").c_str(), &found), 0);
            EXPECT_EQ(found.st_uid, player);
            EXPECT_EQ(found.st_gid, kGames) << saved;
            EXPECT_EQ(found.st_mode & 07777, mode) << saved;
        }
    }
}

// A player who may give the new file neither the old owner nor the old group still saves a
// list open to everyone; it stays open to everyone.
TEST_F(ReplaceFile, AListOpenToEveryoneIsSavedByAnyone) {
    fs::permissions(services.folder, fs::perms::all);
    ASSERT_TRUE(WriteBytes(Path("list"), "old"));
    ASSERT_EQ(::chmod(Path("list").c_str(), 0666), 0);
    const Confined outcome =
        AsOrdinaryUser([&] { return static_cast<bool>(Replace(services.folder, "list", "new")); });
    if (outcome == Confined::Unavailable) {
        GTEST_SKIP() << "needs root to switch to an ordinary user";
    }
    EXPECT_EQ(outcome, Confined::Held);
    EXPECT_EQ(FileBytes(Path("list")), "new");
    EXPECT_EQ(ModeOf(Path("list")), 0666);
}

constexpr gid_t kGames = 60100;
constexpr uid_t kAlice = 60101;
constexpr uid_t kBob = 60102;
constexpr uid_t kEve = 60103;
constexpr uid_t kCarol = 60104; // in the games group, like Alice

// A list whose access ACL lets Bob write it while its owning group may only read it, as
// `setfacl -m u:bob:rw-` on a list of mode 640 leaves it: the mode shows the mask, rw-.
constexpr const char* kBobsAcl = "u::rw-,u:60102:rw-,g::r--,m::rw-,o::---";

// Whether this file system keeps ACLs and user attributes, tried on `path`.
bool KeepsAclsAndAttributes(const std::string& path) {
    return SetAcl(path, AclOf(path)) && SetAttribute(path, "user.probe", "x") &&
           ::removexattr(path.c_str(), "user.probe") == 0;
}

// Alice saves a list she shares with Bob by its ACL and that a backup tool marked; then Bob
// saves it. The ACL, the owning group's own bits and the mark are the old ones each time, so
// Bob may still write it after Alice's save.
TEST_F(ReplaceFile, KeepsTheAccessAclAndExtendedAttributes) {
    fs::permissions(services.folder, fs::perms::all);
    ASSERT_TRUE(WriteBytes(Path("list"), "old"));
    if (!KeepsAclsAndAttributes(Path("list"))) {
        GTEST_SKIP() << "this file system keeps no ACLs or user attributes";
    }
    ASSERT_EQ(::chown(Path("list").c_str(), kAlice, kGames), 0);
    ASSERT_TRUE(SetAcl(Path("list"), kBobsAcl));
    ASSERT_TRUE(SetAttribute(Path("list"), "user.backup", "done 2026-12-01"));
    ASSERT_TRUE(SetAttribute(Path("list"), "user.sync", std::string(3000, 's')));
    for (const auto& [player, groups] : {std::pair{kAlice, std::vector<gid_t>{kAlice, kGames}},
                                         std::pair{kBob, std::vector<gid_t>{kBob}}}) {
        const std::string saved = "saved by " + std::to_string(player);
        const Confined outcome = AsUser(player, player, groups, [&] {
            return static_cast<bool>(Replace(services.folder, "list", saved));
        });
        if (outcome == Confined::Unavailable) {
            GTEST_SKIP() << "needs root to switch to an ordinary user";
        }
        ASSERT_EQ(outcome, Confined::Held) << saved;
        EXPECT_EQ(FileBytes(Path("list")), saved);
        EXPECT_EQ(AclOf(Path("list")), kBobsAcl) << saved;
        EXPECT_EQ(ModeOf(Path("list")), 0660) << saved;
        EXPECT_EQ(AttributeOf(Path("list"), "user.backup"), "done 2026-12-01") << saved;
        EXPECT_EQ(AttributeOf(Path("list"), "user.sync"), std::string(3000, 's')) << saved;
    }
}

// What a user may do with a file: "r", "w", both or neither.
struct User {
    uid_t uid;
    std::vector<gid_t> groups;
};

std::string Rights(const std::string& path, const User& user) {
    std::string rights;
    for (const auto& [sign, flags] : {std::pair{"r", O_RDONLY}, std::pair{"w", O_WRONLY}}) {
        const Confined opened = AsUser(user.uid, user.groups.front(), user.groups, [&] {
            return platform::FileDescriptor(::open(path.c_str(), flags | O_CLOEXEC)).IsOpen();
        });
        rights += opened == Confined::Held ? sign : "";
    }
    return rights;
}

// A save killed at any step leaves its new file no more open to anyone than the old one: not
// to a user whom only the folder's default ACL names, nor to the owning group beyond its own
// bits, nor to anyone else. Neither is the file a whole save leaves.
TEST_F(ReplaceFile, NeverOpensTheNewFileToAnyoneTheOldOneWasClosedTo) {
    if (::getuid() != 0) {
        GTEST_SKIP() << "needs root to switch to ordinary users";
    }
    ASSERT_EQ(::chmod(services.folder.c_str(), 0755), 0);
    if (!KeepsAclsAndAttributes(services.folder) ||
        !SetAcl(services.folder, "u::rwx,u:60103:rw-,g::rwx,m::rwx,o::r-x", true)) {
        GTEST_SKIP() << "this file system keeps no ACLs or user attributes";
    }
    const std::vector<User> users = {
        {kBob, {kBob}}, {kEve, {kEve}}, {kCarol, {kCarol, kGames}}, {65534, {65534}}};
    const struct {
        const char* title;
        const char* acl; // none: the mode alone
    } olds[] = {{"a list of mode 640", nullptr}, {"a list Bob may write by its ACL", kBobsAcl}};
    const struct {
        const char* step;
        long call; // 0: none, the save runs to its end
    } kills[] = {{"dropping the folder's ACL", SYS_fremovexattr},
                 {"copying the attributes", SYS_fsetxattr},
                 {"giving the owner", SYS_fchown},
                 {"giving the mode", SYS_fchmod},
                 {"renaming", SYS_renameat},
                 {"nowhere", 0}};
    for (const auto& old : olds) {
        for (const auto& kill : kills) {
            fs::remove_all(services.folder);
            fs::create_directory(services.folder);
            ASSERT_TRUE(SetAcl(services.folder, "u::rwx,u:60103:rw-,g::rwx,m::rwx,o::r-x", true));
            ASSERT_TRUE(WriteBytes(Path("list"), "old"));
            ASSERT_EQ(::chown(Path("list").c_str(), kAlice, kGames), 0);
            ASSERT_TRUE(old.acl != nullptr ? SetAcl(Path("list"), old.acl)
                                           : SetAcl(Path("list"), "u::rw-,g::r--,o::---"));
            ASSERT_TRUE(SetAttribute(Path("list"), "user.backup", "done"));
            std::vector<std::string> before;
            for (const User& user : users) {
                before.push_back(Rights(Path("list"), user));
            }
            const auto save = [&] {
                return static_cast<bool>(Replace(services.folder, "list", "new"));
            };
            const Confined outcome =
                kill.call == 0 ? AsUser(0, 0, {0}, save) : Forbidding(kill.call, save);
            // A step the save does not take leaves it whole.
            ASSERT_NE(outcome, kill.call == 0 ? Confined::Failed : Confined::Unavailable)
                << old.title << ", killed " << kill.step;
            for (const std::string& name : NamesUnder(services.folder)) {
                for (std::size_t u = 0; u < users.size(); ++u) {
                    const std::string rights = Rights(Path(name), users[u]);
                    EXPECT_TRUE(before[u].find(rights) != std::string::npos || rights.empty())
                        << old.title << ", killed " << kill.step << ": " << name << " gives "
                        << users[u].uid << " \"" << rights << "\", the old list \"" << before[u]
                        << "\"";
                }
            }
        }
    }
}

// An attribute the system does not let the player set (a namespace of another user's, a
// security label, a file system without them) is passed over and the save goes on; the group
// then gets no bits from the old mode, which were the ACL's mask. Any other error fails the
// save and leaves the old file.
TEST_F(ReplaceFile, AttributesTheSystemRefusesArePassedOverWithoutOpeningTheFile) {
    ASSERT_TRUE(WriteBytes(Path("list"), "old"));
    if (!KeepsAclsAndAttributes(Path("list"))) {
        GTEST_SKIP() << "this file system keeps no ACLs or user attributes";
    }
    const struct {
        int error;
        const char* reason; // of a failed save; none: the save works
    } cases[] = {{EPERM, nullptr},
                 {EACCES, nullptr},
                 {ENOTSUP, nullptr},
                 {ENOSPC, "No space left on device"},
                 {EIO, "Input/output error"}};
    for (const auto& c : cases) {
        ASSERT_TRUE(WriteBytes(Path("list"), "old"));
        ASSERT_TRUE(SetAcl(Path("list"), "u::rw-,u:60102:rw-,g::r--,m::rw-,o::r--"));
        ASSERT_TRUE(SetAttribute(Path("list"), "user.backup", "done"));
        const Confined outcome = Refusing(SYS_fsetxattr, c.error, [&] {
            const platform::Result<> saved = Replace(services.folder, "list", "new");
            return c.reason == nullptr ? static_cast<bool>(saved)
                                       : !saved && saved.Reason() == c.reason;
        });
        if (outcome == Confined::Unavailable) {
            GTEST_SKIP() << "no system call can be refused here";
        }
        ASSERT_EQ(outcome, Confined::Held) << std::strerror(c.error);
        EXPECT_EQ(NamesUnder(services.folder), std::vector<std::string>{"list"});
        if (c.reason == nullptr) {
            EXPECT_EQ(FileBytes(Path("list")), "new");
            EXPECT_EQ(AclOf(Path("list")), "u::rw-,g::---,o::r--") << std::strerror(c.error);
            EXPECT_EQ(AttributeOf(Path("list"), "user.backup"), "");
        } else {
            EXPECT_EQ(FileBytes(Path("list")), "old");
            EXPECT_EQ(AttributeOf(Path("list"), "user.backup"), "done");
        }
    }
}

// A save makes its new file under a hidden name: the list's, a marker and twelve random signs.
// What a killed save left under such a name goes; everything else stays, however much it looks
// like one, for it may be the player's own.
TEST_F(ReplaceFile, RemovesOnlyWhatKilledSavesOfTheSameFileLeft) {
    const std::string list = "VOKSKF03.HGH";
    const std::string leftover = "." + list + ".~saving~";
    const std::vector<std::string> kept = {
        list,
        list + ".new-backup",
        list + ".new-abc123.keep",
        list + ".new-Ab12Cd",
        leftover + "Ab12Cd-_34X",
        leftover + "Ab12Cd-_34XyZ",
        leftover + "Ab12Cd-_34X!",
        leftover + "Ab12Cd-_34Xy.keep",
        "x" + leftover + "Ab12Cd-_34Xy",
        ".VokSkf.ini.~saving~Ab12Cd-_34Xy",
        "VokSkf.ini.new-backup",
    };
    for (const std::string& name : kept) {
        ASSERT_TRUE(WriteBytes(Path(name), "x"));
    }
    ASSERT_TRUE(WriteBytes(Path(leftover + "Ab12Cd-_34Xy"), "x"));
    ASSERT_TRUE(Replace(services.folder, list, "new"));
    std::vector<std::string> expected = kept;
    std::sort(expected.begin(), expected.end());
    EXPECT_EQ(NamesUnder(services.folder), expected);
}

// Each way a save can fail leaves the old file whole, nothing beside it, and says why.
TEST_F(ReplaceFile, AFailureLeavesTheOldFileAsItWas) {
    struct Case {
        const char* title;
        std::function<platform::Result<>()> save;
        const char* reason;
    };
    const std::string old(5000, 'o');
    const std::string bigger(20000, 'n');
    const Case cases[] = {
        {"the file-size limit",
         [&] {
             // As the game does at start: the limit gives an error, not the end of the program.
             std::signal(SIGXFSZ, SIG_IGN);
             const rlimit small{4096, RLIM_INFINITY};
             ::setrlimit(RLIMIT_FSIZE, &small);
             return Replace(services.folder, "list", bigger);
         },
         "File too large"},
        {"a folder in place of the file",
         [&] {
             fs::remove(Path("list"));
             fs::create_directory(Path("list"));
             return Replace(services.folder, "list", bigger);
         },
         "Is a directory"},
    };
    for (const Case& c : cases) {
        fs::remove_all(Path("list"));
        ASSERT_TRUE(WriteBytes(Path("list"), old));
        const pid_t child = ::fork();
        if (child == 0) {
            const platform::Result<> saved = c.save();
            ::_exit(!saved && saved.Reason() == c.reason ? 0 : 1);
        }
        int status = 0;
        ASSERT_EQ(::waitpid(child, &status, 0), child);
        EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << c.title;
        if (!fs::is_directory(Path("list"))) {
            EXPECT_EQ(FileBytes(Path("list")), old) << c.title;
        }
        EXPECT_EQ(NamesUnder(services.folder), std::vector<std::string>{"list"}) << c.title;
    }
}

TEST_F(ReplaceFile, AFullDiskLeavesTheOldFileAsItWas) {
    const std::string disk = Path("disk");
    fs::create_directory(disk);
    const Confined outcome = OnSmallDisk(disk, 64 * 1024, [&] {
        if (!WriteBytes(disk + "/list", "old")) {
            return false;
        }
        FillDisk(disk);
        const platform::Result<> saved = Replace(disk, "list", "new and longer");
        return !saved && saved.Reason() == "No space left on device" &&
               FileBytes(disk + "/list") == "old" &&
               NamesUnder(disk) == std::vector<std::string>{"filler", "list"};
    });
    if (outcome == Confined::Unavailable) {
        GTEST_SKIP() << "no disk of its own can be mounted here";
    }
    EXPECT_EQ(outcome, Confined::Held);
}

TEST_F(ReplaceFile, AFileThePlayerMayNotWriteIsNotReplaced) {
    fs::permissions(services.folder, fs::perms::all);
    ASSERT_TRUE(WriteBytes(Path("list"), "old"));
    ASSERT_EQ(::chmod(Path("list").c_str(), 0644), 0);
    const Confined outcome = AsOrdinaryUser([&] {
        const platform::Result<> saved = Replace(services.folder, "list", "new");
        return !saved && saved.Reason() == "Permission denied";
    });
    if (outcome == Confined::Unavailable) {
        GTEST_SKIP() << "needs root to switch to an ordinary user";
    }
    EXPECT_EQ(outcome, Confined::Held);
    EXPECT_EQ(FileBytes(Path("list")), "old");
    EXPECT_EQ(NamesUnder(services.folder), std::vector<std::string>{"list"});
}

// A child holding the folder's lock until told to let go (by closing `release`), or killed.
pid_t HoldLock(const std::string& folder, int ready[2], int release[2]) {
    const pid_t child = ::fork();
    if (child == 0) {
        ::alarm(20); // gone even if the test fails before it lets go
        platform::Result<platform::FolderLock> lock = platform::FolderLock::Take(folder);
        char byte = lock ? 'y' : 'n';
        (void)!::write(ready[1], &byte, 1);
        (void)!::read(release[0], &byte, 1);
        ::_exit(0);
    }
    char byte = 0;
    EXPECT_EQ(::read(ready[0], &byte, 1), 1);
    EXPECT_EQ(byte, 'y');
    return child;
}

TEST_F(ReplaceFile, TheLockOfAnotherSaveIsWaitedForOnlyUpToItsBound) {
    int ready[2];
    int release[2];
    ASSERT_EQ(::pipe(ready), 0);
    ASSERT_EQ(::pipe(release), 0);
    const pid_t holder = HoldLock(services.folder, ready, release);
    const platform::Result<platform::FolderLock> refused =
        platform::FolderLock::Take(services.folder, 100);
    ASSERT_FALSE(refused);
    EXPECT_EQ(refused.Reason(), "another copy of the game is saving there");

    // A holder that ends, however it ends, leaves the lock free at once.
    ::kill(holder, SIGKILL);
    ::waitpid(holder, nullptr, 0);
    EXPECT_TRUE(platform::FolderLock::Take(services.folder, 0));
    for (const int fd : {ready[0], ready[1], release[0], release[1]}) {
        ::close(fd);
    }
}

} // namespace
