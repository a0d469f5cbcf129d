// The settings file on disk: all six values in one edit of the file that keeps every other
// byte, its mode and the links the player made to it, found where the system finds it, never
// waiting long on another save, and saying truly whether it worked and, if not, why.
#include "platform/ReplaceFile.h"
#include "settings/IniText.h"
#include "settings/SettingsFile.h"
#include "support/Confined.h"
#include "support/TimeLimit.h"

#include <QtTest>
#include <csignal>
#include <cstdlib>
#include <fcntl.h>
#include <filesystem>
#include <functional>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/time.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

const platform::SettingsStore::Values kSix = {
    {"FromLanguage", "5"}, {"ToLanguage", "1"}, {"Skin", "3"},
    {"GameType", "3"},     {"Difficulty", "4"}, {"Sound", "0"},
};

// The six values' lines as a save writes them into a section of its own.
const QByteArray kSixLines =
    "FromLanguage=5\nToLanguage=1\nSkin=3\nGameType=3\nDifficulty=4\nSound=0\n";

// Paths are bytes here, as they are in the store: some of them are not UTF-8.
QByteArray FileText(const std::string& path) {
    const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    QByteArray text;
    char chunk[65536];
    for (ssize_t got = 0; fd >= 0 && (got = ::read(fd, chunk, sizeof chunk)) > 0;) {
        text.append(chunk, got);
    }
    if (fd >= 0) {
        ::close(fd);
    }
    return text;
}

bool WriteText(const std::string& path, const QByteArray& text) {
    const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    const bool wrote = fd >= 0 && ::write(fd, text.constData(), text.size()) == text.size();
    return ::close(fd) == 0 && wrote;
}

mode_t ModeOf(const std::string& path) {
    struct stat found {};
    ::stat(path.c_str(), &found);
    return found.st_mode & 07777;
}

bool IsLink(const std::string& path) {
    struct stat found {};
    return ::lstat(path.c_str(), &found) == 0 && S_ISLNK(found.st_mode);
}

// Every name under `folder`, links not followed, relative to it.
QStringList NamesUnder(const std::string& folder) {
    QStringList names;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(folder)) {
        names << QString::fromLatin1(entry.path().lexically_relative(folder).native());
    }
    names.sort();
    return names;
}

QStringList Names(std::initializer_list<const char*> names) {
    QStringList list;
    for (const char* name : names) {
        list << QString::fromLatin1(name);
    }
    list.sort();
    return list;
}

bool HoldsAllSix(const QByteArray& text) {
    for (const auto& [key, value] : kSix) {
        if (!text.contains(QByteArray::fromStdString("\n" + key + "=" + value + "\n"))) {
            return false;
        }
    }
    return text.contains("[Settings]");
}

platform::Result<> Save(int lockWaitMs = 200) {
    return SettingsFileStore(lockWaitMs).SaveValues("VokSkf", "Settings", kSix);
}

// A save that must fail for `reason`.
bool RefusedFor(const std::string& reason, int lockWaitMs = 200) {
    const platform::Result<> saved = Save(lockWaitMs);
    if (saved) {
        return false;
    }
    if (saved.Reason() != reason) {
        qWarning("refused for \"%s\"", saved.Reason().c_str());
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

} // namespace

class tst_SettingsFileStore : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void initTestCase() {
        QVERIFY(config.isValid());
        root = QFile::encodeName(config.path()).toStdString();
        iniPath = root + "/VokSkf.ini";
        home = qgetenv("HOME");
    }

    void init() {
        qputenv("XDG_CONFIG_HOME", QByteArray::fromStdString(root));
        qputenv("HOME", home);
        std::filesystem::remove_all(root);
        QVERIFY(std::filesystem::create_directory(root));
    }

    void cleanupTestCase() { qputenv("HOME", home); }

    void savesAllSixInOneFile() {
        SettingsFileStore store(200);
        QCOMPARE(store.GetSetting("VokSkf", "Settings", "Difficulty", "2"), std::string("2"));
        QVERIFY(store.SaveValues("VokSkf", "Settings", kSix));
        QCOMPARE(FileText(iniPath), "[Settings]\n" + kSixLines);
        for (const auto& [key, value] : kSix) {
            QCOMPARE(store.GetSetting("VokSkf", "Settings", key, "x"), value);
        }
        QCOMPARE(store.FileName("VokSkf"), iniPath);
        QCOMPARE(NamesUnder(root), Names({"VokSkf.ini"}));
    }

    // A file the player edited by hand is edited, not rewritten: what the toolkit's own
    // settings dropped or changed (comments, a ';' in a value, a key twice, a blank in a
    // section's name, bytes that are not UTF-8, the byte-order mark and CR LF) stays.
    void editsAHandEditedFileInPlace() {
        const QByteArray old = "\xEF\xBB\xBF; mine\r\n[My Section]\r\nraw=a;b\r\na=1\r\na=2\r\n"
                               "name=Gr\xFC\xDF\r\n[Settings]\r\nSkin=1\r\nMine=yes\r\n";
        QVERIFY(WriteText(iniPath, old));
        QVERIFY(Save());
        QCOMPARE(FileText(iniPath),
                 "\xEF\xBB\xBF; mine\r\n[My Section]\r\nraw=a;b\r\na=1\r\na=2\r\n"
                 "name=Gr\xFC\xDF\r\n[Settings]\r\nSkin=3\r\nMine=yes\r\nFromLanguage=5\r\n"
                 "ToLanguage=1\r\nGameType=3\r\nDifficulty=4\r\nSound=0\r\n");
        QCOMPARE(SettingsFileStore(200).GetSetting("VokSkf", "Settings", "Skin", "2"),
                 std::string("3"));
        QCOMPARE(SettingsFileStore(200).GetSetting("VokSkf", "My Section", "raw", ""),
                 std::string("a;b"));
    }

    void keepsTheFilesMode() {
        QVERIFY(WriteText(iniPath, "[Settings]\nSkin=1\n"));
        QCOMPARE(::chmod(iniPath.c_str(), 0640), 0);
        QVERIFY(Save());
        QCOMPARE(ModeOf(iniPath), mode_t{0640});
    }

    // A settings file that is a link is the player's own arrangement: the file it leads to is
    // replaced whole, and the link stays.
    void writesThroughALinkToItsTarget_data() {
        QTest::addColumn<bool>("relative");
        QTest::newRow("absolute") << false;
        QTest::newRow("relative") << true;
    }
    void writesThroughALinkToItsTarget() {
        QFETCH(bool, relative);
        QVERIFY(std::filesystem::create_directory(root + "/dotfiles"));
        const std::string target = root + "/dotfiles/VokSkf.ini";
        QVERIFY(WriteText(target, "[Other]\nx=1\n"));
        QCOMPARE(::chmod(target.c_str(), 0600), 0);
        QCOMPARE(::symlink(relative ? "dotfiles/VokSkf.ini" : target.c_str(), iniPath.c_str()), 0);
        QVERIFY(Save());
        QVERIFY(IsLink(iniPath));
        QCOMPARE(FileText(target), "[Other]\nx=1\n\n[Settings]\n" + kSixLines);
        QCOMPARE(ModeOf(target), mode_t{0600});
        QCOMPARE(NamesUnder(root), Names({"VokSkf.ini", "dotfiles", "dotfiles/VokSkf.ini"}));
    }

    // The file behind links is the one the system finds, whatever the names look like as
    // text: a ".." in a link leaves the folder the link really lies in, and names need not be
    // UTF-8. Nothing is made anywhere else, and the values read back through the same links.
    void findsTheFileWhereTheSystemDoes_data() {
        QTest::addColumn<QByteArray>("configHome"); // empty: $HOME/.config
        QTest::addColumn<QByteArrayList>("folders");
        QTest::addColumn<QByteArrayList>("links"); // where, what it holds, where, ...
        QTest::addColumn<QByteArray>("file");
        QTest::addColumn<bool>("hasOld");
        const QByteArrayList dotfolders = {"home", "home/dotfiles", "home/dotfiles/config",
                                           "home/dotfiles/shared"};
        const QByteArrayList dotlinks = {"home/.config", "dotfiles/config",
                                         "home/dotfiles/config/VokSkf.ini", "../shared/VokSkf.ini"};
        QTest::newRow("dotfiles: the configuration folder and the file are links")
            << QByteArray() << dotfolders << dotlinks
            << QByteArray("home/dotfiles/shared/VokSkf.ini") << true;
        QTest::newRow("dotfiles: the file the links lead to is not there yet")
            << QByteArray() << dotfolders << dotlinks
            << QByteArray("home/dotfiles/shared/VokSkf.ini") << false;
        QTest::newRow("a link into a folder whose name is not UTF-8")
            << QByteArray("xdg") << QByteArrayList{"xdg", "\xFF\xFE-shared"}
            << QByteArrayList{"xdg/VokSkf.ini", "../\xFF\xFE-shared/VokSkf.ini"}
            << QByteArray("\xFF\xFE-shared/VokSkf.ini") << true;
        QTest::newRow("a configuration folder whose name is not UTF-8")
            << QByteArray("conf\xE9") << QByteArrayList{"conf\xE9"} << QByteArrayList{}
            << QByteArray("conf\xE9/VokSkf.ini") << true;
    }
    void findsTheFileWhereTheSystemDoes() {
        QFETCH(QByteArray, configHome);
        QFETCH(QByteArrayList, folders);
        QFETCH(QByteArrayList, links);
        QFETCH(QByteArray, file);
        QFETCH(bool, hasOld);
        const auto at = [&](const QByteArray& name) { return root + "/" + name.toStdString(); };
        QStringList expected;
        for (const QByteArray& folder : folders) {
            QVERIFY(std::filesystem::create_directory(at(folder)));
            expected << QString::fromLatin1(folder);
        }
        for (qsizetype i = 0; i + 1 < links.size(); i += 2) {
            QCOMPARE(::symlink(links[i + 1].constData(), at(links[i]).c_str()), 0);
            expected << QString::fromLatin1(links[i]);
        }
        expected << QString::fromLatin1(file);
        expected.removeDuplicates();
        expected.sort();
        if (configHome.isEmpty()) {
            qunsetenv("XDG_CONFIG_HOME");
            qputenv("HOME", QByteArray::fromStdString(at("home")));
        } else {
            qputenv("XDG_CONFIG_HOME", QByteArray::fromStdString(at(configHome)));
        }
        if (hasOld) {
            QVERIFY(WriteText(at(file), "[Other]\nx=1\n"));
        }

        QVERIFY(Save());
        QCOMPARE(FileText(at(file)),
                 (hasOld ? "[Other]\nx=1\n\n[Settings]\n" : "[Settings]\n") + kSixLines);
        QCOMPARE(NamesUnder(root), expected);
        for (qsizetype i = 0; i + 1 < links.size(); i += 2) {
            QVERIFY(IsLink(at(links[i])));
        }
        QCOMPARE(SettingsFileStore(200).GetSetting("VokSkf", "Settings", "Difficulty", "2"),
                 std::string("4"));
    }

    // As the toolkit puts the user's configuration, but as bytes, and ignoring a relative
    // $XDG_CONFIG_HOME as the base directory rules ask.
    void namesTheFileInTheUsersConfigurationFolder_data() {
        QTest::addColumn<QByteArray>("configHome"); // "-": unset
        QTest::addColumn<QByteArray>("homeFolder"); // "-": unset
        QTest::addColumn<std::string>("name");
        QTest::newRow("$XDG_CONFIG_HOME")
            << QByteArray("/x/conf") << QByteArray("/h") << std::string("/x/conf/VokSkf.ini");
        QTest::newRow("$XDG_CONFIG_HOME not UTF-8, with a slash at its end")
            << QByteArray("/x/\xFF/") << QByteArray("/h") << std::string("/x/\xFF/VokSkf.ini");
        QTest::newRow("a relative $XDG_CONFIG_HOME")
            << QByteArray("conf") << QByteArray("/h/") << std::string("/h/.config/VokSkf.ini");
        QTest::newRow("an empty $XDG_CONFIG_HOME")
            << QByteArray("") << QByteArray("/h") << std::string("/h/.config/VokSkf.ini");
        QTest::newRow("neither $XDG_CONFIG_HOME nor $HOME")
            << QByteArray("-") << QByteArray("-") << std::string("/.config/VokSkf.ini");
    }
    void namesTheFileInTheUsersConfigurationFolder() {
        QFETCH(QByteArray, configHome);
        QFETCH(QByteArray, homeFolder);
        QFETCH(std::string, name);
        for (const auto& [variable, value] :
             {std::pair{"XDG_CONFIG_HOME", configHome}, std::pair{"HOME", homeFolder}}) {
            if (value == "-") {
                qunsetenv(variable);
            } else {
                qputenv(variable, value);
            }
        }
        QCOMPARE(SettingsFileStore(200).FileName("VokSkf"), name);
    }

    // A new user's first save makes the folders it needs, open to the user alone.
    void theFirstSaveMakesTheConfigurationFolder() {
        const std::string folder = root + "/new/config";
        qputenv("XDG_CONFIG_HOME", QByteArray::fromStdString(folder));
        QVERIFY(Save());
        QCOMPARE(FileText(folder + "/VokSkf.ini"), "[Settings]\n" + kSixLines);
        QCOMPARE(ModeOf(folder), mode_t{0700});
        QCOMPARE(NamesUnder(root), Names({"new", "new/config", "new/config/VokSkf.ini"}));
    }

    // Where the player may not write, the save says what the system said, and nothing is
    // read or made.
    void aFolderThePlayerMayNotWriteIsPermissionDenied_data() {
        QTest::addColumn<bool>("configThere");
        QTest::newRow("a HOME without .config") << false;
        QTest::newRow("a .config of someone else") << true;
    }
    void aFolderThePlayerMayNotWriteIsPermissionDenied() {
        QFETCH(bool, configThere);
        const std::string homeFolder = root + "/home";
        QVERIFY(std::filesystem::create_directory(homeFolder));
        if (configThere) {
            QVERIFY(std::filesystem::create_directory(homeFolder + "/.config"));
            QVERIFY(WriteText(homeFolder + "/.config/VokSkf.ini", "[Settings]\nSkin=1\n"));
        }
        qunsetenv("XDG_CONFIG_HOME");
        qputenv("HOME", QByteArray::fromStdString(homeFolder));
        const Confined outcome = AsOrdinaryUser([] { return RefusedFor("Permission denied"); });
        if (outcome == Confined::Unavailable) {
            QSKIP("needs root to switch to an ordinary user");
        }
        QCOMPARE(outcome, Confined::Held);
        QCOMPARE(NamesUnder(homeFolder),
                 configThere ? Names({".config", ".config/VokSkf.ini"}) : QStringList());
    }

    // Another copy of the game saving at the same moment is waited for, but never for long.
    void anotherSaveHoldsTheLockOnlyUpToTheBound() {
        QVERIFY(WriteText(iniPath, "[Settings]\nSkin=1\n"));
        int ready[2];
        QCOMPARE(::pipe(ready), 0);
        const pid_t holder = ::fork();
        if (holder == 0) {
            ::alarm(20); // gone even if the test fails before it kills the holder
            platform::Result<platform::FolderLock> lock = platform::FolderLock::Take(root);
            (void)!::write(ready[1], lock ? "y" : "n", 1);
            ::pause();
            ::_exit(0);
        }
        char byte = 0;
        QCOMPARE(::read(ready[0], &byte, 1), 1);
        QCOMPARE(byte, 'y');
        const bool refused =
            HoldsWithin(10, [] { return RefusedFor("another copy of the game is saving there"); });
        ::kill(holder, SIGKILL);
        ::waitpid(holder, nullptr, 0);
        ::close(ready[0]);
        ::close(ready[1]);
        QVERIFY(refused);
        QCOMPARE(FileText(iniPath), QByteArray("[Settings]\nSkin=1\n"));
        // The holder is gone: its lock with it.
        QVERIFY(HoldsWithin(10, [] { return !RefusedFor("", 0); }));
        QVERIFY(HoldsAllSix(FileText(iniPath)));
    }

    // Eight copies of the game saving at once each wait for the one before: the file is whole,
    // holds one save's six values (not a mixture), keeps what else it held, and nothing else is
    // left in the folder.
    void eightSavesAtOnceKeepAWholeFile() {
        const QByteArray old = "; mine\n[Other]\nx=1\n[Settings]\nSkin=1\nMine=yes\n";
        QVERIFY(WriteText(iniPath, old));
        const auto valuesOf = [](int copy) {
            platform::SettingsStore::Values values = kSix;
            for (auto& pair : values) {
                pair.second = std::to_string(10 + copy);
            }
            return values;
        };
        int start[2];
        QCOMPARE(::pipe(start), 0);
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
        QCOMPARE(savedCount, 8);
        const QByteArray text = FileText(iniPath);
        bool oneSave = false;
        for (int copy = 0; copy < 8; ++copy) {
            oneSave = oneSave || text.toStdString() ==
                                     EditIniValues(old.toStdString(), "Settings", valuesOf(copy));
        }
        QVERIFY2(oneSave, text.constData());
        QCOMPARE(NamesUnder(root), Names({"VokSkf.ini"}));
    }

    // Lock files that another program (or an older build) left by the settings file are no
    // lock of ours: none of them delays a save.
    void leftLockFilesNeverDelayASave_data() {
        QTest::addColumn<int>("kind");
        QTest::newRow("an empty lock file") << 0;
        QTest::newRow("a lock that is a dangling link, two hours old") << 1;
        QTest::newRow("a folder named as the lock") << 2;
    }
    void leftLockFilesNeverDelayASave() {
        QFETCH(int, kind);
        const std::string lock = iniPath + ".lock";
        if (kind == 0) {
            QVERIFY(WriteText(lock, ""));
        } else if (kind == 1) {
            QCOMPARE(::symlink((root + "/gone").c_str(), lock.c_str()), 0);
            const timeval twoHoursAgo[2] = {{time(nullptr) - 7200, 0}, {time(nullptr) - 7200, 0}};
            QCOMPARE(::lutimes(lock.c_str(), twoHoursAgo), 0);
        } else {
            QVERIFY(std::filesystem::create_directory(lock));
        }
        QVERIFY(HoldsWithin(10, [] { return !RefusedFor("", 60000); }));
        QVERIFY(HoldsAllSix(FileText(iniPath)));
    }

    // A pipe would hold a reader for good; a file larger than any settings file is not read:
    // none is read or replaced, the values read as their defaults and the save names the
    // reason.
    void aSettingsFileThatIsNoFileIsLeftAlone_data() {
        QTest::addColumn<int>("kind");
        QTest::addColumn<std::string>("reason");
        QTest::newRow("a pipe") << 0 << std::string("Not a regular file");
        QTest::newRow("a folder") << 1 << std::string("Is a directory");
        QTest::newRow("larger than a megabyte") << 2 << std::string("File too large");
    }
    void aSettingsFileThatIsNoFileIsLeftAlone() {
        QFETCH(int, kind);
        QFETCH(std::string, reason);
        const QByteArray huge = "[Settings]\nDifficulty=4\n" + QByteArray(1024 * 1024, ';');
        if (kind == 0) {
            QCOMPARE(::mkfifo(iniPath.c_str(), 0600), 0);
        } else if (kind == 1) {
            QVERIFY(std::filesystem::create_directory(iniPath));
        } else {
            QVERIFY(WriteText(iniPath, huge));
        }
        QVERIFY(HoldsWithin(10, [&] {
            return SettingsFileStore(200).GetSetting("VokSkf", "Settings", "Difficulty", "2") ==
                       "2" &&
                   RefusedFor(reason);
        }));
        QCOMPARE(std::filesystem::is_directory(iniPath), kind == 1);
        if (kind == 2) {
            QVERIFY(FileText(iniPath) == huge);
        }
    }

    // A file just under the limit whose save would take it past it is not written: the reader
    // would refuse it, and every setting in it would be lost.
    void aSaveNeverWritesAFileTooLargeToRead() {
        const QByteArray old = "[Settings]\n" + QByteArray(1024 * 1024 - 11, ';');
        QVERIFY(WriteText(iniPath, old));
        QVERIFY(RefusedFor("File too large"));
        QVERIFY(FileText(iniPath) == old);
    }

    // A full disk or the file-size limit: the old file stays byte for byte, nothing else is
    // left beside it, the program goes on and the save says why it failed.
    void aWriteThatCannotBeDoneLeavesTheOldFile() {
        const QByteArray old = "[Settings]\nSkin=1\nGameType=2\n";
        QVERIFY(WriteText(iniPath, old));
        QVERIFY(HoldsWithin(10, [] {
            std::signal(SIGXFSZ, SIG_IGN);
            const rlimit small{8, RLIM_INFINITY};
            ::setrlimit(RLIMIT_FSIZE, &small);
            return RefusedFor("File too large");
        }));
        QCOMPARE(FileText(iniPath), old);

        const Confined full = OnSmallDisk(root, 64 * 1024, [&] {
            if (!WriteText(iniPath, old)) {
                return false;
            }
            FillDisk(root);
            return RefusedFor("No space left on device") && FileText(iniPath) == old &&
                   NamesUnder(root) == Names({"VokSkf.ini", "filler"});
        });
        if (full == Confined::Unavailable) {
            QSKIP("no disk of its own can be mounted here");
        }
        QCOMPARE(full, Confined::Held);
        QCOMPARE(NamesUnder(root), Names({"VokSkf.ini"}));
    }

    // A save needs room for its one new file and nothing more: one page is plenty.
    void onePageFreeIsRoomForASmallSave() {
        const Confined saved = OnSmallDisk(root, 64 * 1024, [&] {
            const std::string spare = root + "/spare";
            if (!WriteText(iniPath, "[Settings]\nSkin=1\n") ||
                !WriteText(spare, QByteArray(4096, 's'))) {
                return false;
            }
            FillDisk(root);
            ::unlink(spare.c_str());
            return Save() && FileText(iniPath) ==
                                 "[Settings]\nSkin=3\nFromLanguage=5\nToLanguage=1\n"
                                 "GameType=3\nDifficulty=4\nSound=0\n";
        });
        if (saved == Confined::Unavailable) {
            QSKIP("no disk of its own can be mounted here");
        }
        QCOMPARE(saved, Confined::Held);
    }

    // Where there truly is no room, the save says what the system said, whatever limits are
    // set besides, and the old file stays byte for byte with nothing left beside it.
    void noRoomGivesTheSystemsOwnReason_data() {
        QTest::addColumn<bool>("inodesOnly");
        QTest::addColumn<rlim_t>("fileSizeLimit");
        QTest::newRow("no free inodes") << true << RLIM_INFINITY;
        QTest::newRow("100 KB free for a 300 KB file") << false << RLIM_INFINITY;
        QTest::newRow("100 KB free for a 300 KB file, under a 1 MB file-size limit")
            << false << rlim_t{1024 * 1024};
    }
    void noRoomGivesTheSystemsOwnReason() {
        QFETCH(bool, inodesOnly);
        QFETCH(rlim_t, fileSizeLimit);
        const QByteArray old = "[Settings]\nSkin=1\n" + QByteArray(300 * 1024, '#') + "\n";
        const std::size_t disk = inodesOnly ? 1024 * 1024 : 512 * 1024;
        const std::size_t inodes = inodesOnly ? 16 : 0;
        const Confined outcome = OnSmallDisk(
            root, disk,
            [&] {
                const std::string spare = root + "/spare";
                if (!WriteText(iniPath, old)) {
                    return false;
                }
                if (inodesOnly) {
                    FillInodes(root);
                } else {
                    if (!WriteText(spare, QByteArray(100 * 1024, 's'))) {
                        return false;
                    }
                    FillDisk(root);
                    ::unlink(spare.c_str());
                }
                const QStringList before = NamesUnder(root);
                std::signal(SIGXFSZ, SIG_IGN);
                const rlimit limit{fileSizeLimit, RLIM_INFINITY};
                ::setrlimit(RLIMIT_FSIZE, &limit);
                return RefusedFor("No space left on device") && FileText(iniPath) == old &&
                       NamesUnder(root) == before;
            },
            inodes);
        if (outcome == Confined::Unavailable) {
            QSKIP("no disk of its own can be mounted here");
        }
        QCOMPARE(outcome, Confined::Held);
    }

private:
    QTemporaryDir config;
    std::string root;
    std::string iniPath;
    QByteArray home;
};

QTEST_GUILESS_MAIN(tst_SettingsFileStore)
#include "SettingsFileTest.moc"
