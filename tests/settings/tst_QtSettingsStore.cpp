// The settings file on disk: all six values in one write that replaces the file whole, keeps
// what else it holds, its mode and the link the player made to it, never waits long on
// another save, and says truly whether it worked.
#include "platform/ReplaceFile.h"
#include "platform/qt/QtSettingsStore.h"
#include "support/Confined.h"
#include "support/TimeLimit.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>
#include <csignal>
#include <functional>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/time.h>
#include <sys/wait.h>

namespace {

const platform::SettingsStore::Values kSix = {
    {"FromLanguage", "5"}, {"ToLanguage", "1"}, {"Skin", "3"},
    {"GameType", "3"},     {"Difficulty", "4"}, {"Sound", "0"},
};

QByteArray FileText(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

void WriteText(const QString& path, const QByteArray& text) {
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    QCOMPARE(file.write(text), text.size());
}

mode_t ModeOf(const QString& path) {
    struct stat found {};
    ::stat(QFile::encodeName(path).constData(), &found);
    return found.st_mode & 07777;
}

bool HoldsAllSix(const QByteArray& text) {
    for (const auto& [key, value] : kSix) {
        if (!text.contains(QByteArray::fromStdString(key + "=" + value))) {
            return false;
        }
    }
    return text.contains("[Settings]");
}

// A save that must fail for `reason` and leave the file as it was.
bool RefusedFor(const std::string& reason, int lockWaitMs = 200) {
    QtSettingsStore store(lockWaitMs);
    const platform::Result<> saved = store.SaveValues("VokSkf", "Settings", kSix);
    if (saved) {
        return false;
    }
    if (saved.Reason() != reason) {
        qWarning("refused for \"%s\"", saved.Reason().c_str());
        return false;
    }
    return true;
}

} // namespace

class tst_QtSettingsStore : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void initTestCase() {
        QVERIFY(config.isValid());
        qputenv("XDG_CONFIG_HOME", QFile::encodeName(config.path()));
        iniPath = config.path() + QStringLiteral("/VokSkf.ini");
    }

    void init() {
        QDir folder(config.path());
        folder.removeRecursively();
        QVERIFY(QDir().mkpath(config.path()));
    }

    void savesAllSixInOneFile() {
        QtSettingsStore store(200);
        QVERIFY(store.SaveValues("VokSkf", "Settings", kSix));
        QVERIFY2(HoldsAllSix(FileText(iniPath)), FileText(iniPath).constData());
        QCOMPARE(store.GetSetting("VokSkf", "Settings", "Difficulty", "2"), std::string("4"));
        QCOMPARE(store.FileName("VokSkf"), iniPath.toStdString());
        QCOMPARE(QDir(config.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot),
                 QStringList{QStringLiteral("VokSkf.ini")});
    }

    // What else the file holds is kept, and a file QSettings finds odd (a byte-order mark) is
    // still saved, and said to be.
    void keepsWhatElseTheFileHolds() {
        WriteText(iniPath, "\xEF\xBB\xBF[Other]\r\nx=1\r\n[Settings]\r\nSkin=1\r\nMine=yes\r\n");
        QtSettingsStore store(200);
        QVERIFY(store.SaveValues("VokSkf", "Settings", kSix));
        const QByteArray text = FileText(iniPath);
        QVERIFY2(HoldsAllSix(text), text.constData());
        QVERIFY2(text.contains("[Other]") && text.contains("x=1") && text.contains("Mine=yes"),
                 text.constData());
        QCOMPARE(store.GetSetting("VokSkf", "Settings", "Skin", "2"), std::string("3"));
    }

    void keepsTheFilesMode() {
        WriteText(iniPath, "[Settings]\nSkin=1\n");
        QCOMPARE(::chmod(QFile::encodeName(iniPath).constData(), 0640), 0);
        QVERIFY(QtSettingsStore(200).SaveValues("VokSkf", "Settings", kSix));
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
        QVERIFY(QDir(config.path()).mkdir(QStringLiteral("dotfiles")));
        const QString target = config.path() + QStringLiteral("/dotfiles/VokSkf.ini");
        WriteText(target, "[Other]\nx=1\n");
        QCOMPARE(::chmod(QFile::encodeName(target).constData(), 0600), 0);
        QVERIFY(QFile::link(relative ? QStringLiteral("dotfiles/VokSkf.ini") : target, iniPath));
        QVERIFY(QtSettingsStore(200).SaveValues("VokSkf", "Settings", kSix));
        QVERIFY(QFileInfo(iniPath).isSymLink());
        QVERIFY2(HoldsAllSix(FileText(target)), FileText(target).constData());
        QVERIFY(FileText(target).contains("x=1"));
        QCOMPARE(ModeOf(target), mode_t{0600});
        QCOMPARE(QDir(config.path() + QStringLiteral("/dotfiles")).entryList(QDir::Files),
                 QStringList{QStringLiteral("VokSkf.ini")});
    }

    // Another copy of the game saving at the same moment is waited for, but never for long.
    void anotherSaveHoldsTheLockOnlyUpToTheBound() {
        WriteText(iniPath, "[Settings]\nSkin=1\n");
        int ready[2];
        QCOMPARE(::pipe(ready), 0);
        const pid_t holder = ::fork();
        if (holder == 0) {
            ::alarm(20); // gone even if the test fails before it kills the holder
            platform::Result<platform::FolderLock> lock =
                platform::FolderLock::Take(QFile::encodeName(config.path()).toStdString());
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
        const QString lock = iniPath + QStringLiteral(".lock");
        if (kind == 0) {
            WriteText(lock, "");
        } else if (kind == 1) {
            QVERIFY(QFile::link(config.path() + QStringLiteral("/gone"), lock));
            const QByteArray name = QFile::encodeName(lock);
            const timeval twoHoursAgo[2] = {{time(nullptr) - 7200, 0}, {time(nullptr) - 7200, 0}};
            QCOMPARE(::lutimes(name.constData(), twoHoursAgo), 0);
        } else {
            QVERIFY(QDir().mkpath(lock));
        }
        QVERIFY(HoldsWithin(10, [] { return !RefusedFor("", 60000); }));
        QVERIFY(HoldsAllSix(FileText(iniPath)));
    }

    // QSettings would wait for a writer on a pipe for good, and fail on a folder; a file larger
    // than any settings file is not parsed: none is read or replaced, the values read as their
    // defaults and the save names the reason.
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
        const QByteArray name = QFile::encodeName(iniPath);
        const QByteArray huge = "[Settings]\nDifficulty=4\n" + QByteArray(1024 * 1024, ';');
        if (kind == 0) {
            QCOMPARE(::mkfifo(name.constData(), 0600), 0);
        } else if (kind == 1) {
            QVERIFY(QDir().mkpath(iniPath));
        } else {
            WriteText(iniPath, huge);
        }
        QVERIFY(HoldsWithin(10, [&] {
            return QtSettingsStore(200).GetSetting("VokSkf", "Settings", "Difficulty", "2") ==
                       "2" &&
                   RefusedFor(reason);
        }));
        QCOMPARE(QFileInfo(iniPath).isDir(), kind == 1);
        if (kind == 2) {
            QVERIFY(FileText(iniPath) == huge);
        }
    }

    // A full disk or the file-size limit: the old file stays byte for byte, nothing else is
    // left beside it, the program goes on and the save says why it failed.
    void aWriteThatCannotBeDoneLeavesTheOldFile() {
        const QByteArray old = "[Settings]\nSkin=1\nGameType=2\n";
        WriteText(iniPath, old);
        QVERIFY(HoldsWithin(10, [] {
            std::signal(SIGXFSZ, SIG_IGN);
            const rlimit small{8, RLIM_INFINITY};
            ::setrlimit(RLIMIT_FSIZE, &small);
            return RefusedFor("File too large");
        }));
        QCOMPARE(FileText(iniPath), old);

        const std::string folder = QFile::encodeName(config.path()).toStdString();
        const Confined full = OnSmallDisk(folder, 64 * 1024, [&] {
            QFile file(iniPath);
            if (!file.open(QIODevice::WriteOnly) || file.write(old) != old.size()) {
                return false;
            }
            file.close();
            FillDisk(folder);
            return RefusedFor("No space left on device") && FileText(iniPath) == old &&
                   QDir(config.path()).entryList(QDir::Files).size() == 2;
        });
        if (full == Confined::Unavailable) {
            QSKIP("no disk of its own can be mounted here");
        }
        QCOMPARE(full, Confined::Held);
        QCOMPARE(QDir(config.path()).entryList(QDir::Files),
                 QStringList{QStringLiteral("VokSkf.ini")});
    }

    // With room for one page, QSettings' lock file takes it and its text is lost without a
    // word from it: the save must still say that it failed.
    void onePageFreeIsNoRoomForASave() {
        const std::string folder = QFile::encodeName(config.path()).toStdString();
        const Confined saved = OnSmallDisk(folder, 64 * 1024, [&] {
            WriteText(iniPath, "[Settings]\nSkin=1\n");
            const QString spare = config.path() + QStringLiteral("/spare");
            WriteText(spare, QByteArray(4096, 's'));
            FillDisk(folder);
            QFile::remove(spare);
            return RefusedFor("No space left on device") &&
                   FileText(iniPath) == "[Settings]\nSkin=1\n";
        });
        if (saved == Confined::Unavailable) {
            QSKIP("no disk of its own can be mounted here");
        }
        QCOMPARE(saved, Confined::Held);
    }

private:
    QTemporaryDir config;
    QString iniPath;
};

QTEST_GUILESS_MAIN(tst_QtSettingsStore)
#include "tst_QtSettingsStore.moc"
