// The settings file on disk: all six values in one write, and a save that never waits long
// on a lock, whatever stands in the lock's place, and says which file failed and why.
#include "platform/qt/QtSettingsStore.h"
#include "support/TimeLimit.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>
#include <functional>
#include <sys/stat.h>
#include <sys/time.h>

namespace {

const platform::SettingsStore::Values kSix = {
    {"FromLanguage", "5"}, {"ToLanguage", "1"}, {"Skin", "3"},
    {"GameType", "3"},     {"Difficulty", "4"}, {"Sound", "0"},
};

QByteArray FileText(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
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
        QFile::remove(iniPath);
        QDir(iniPath + QStringLiteral(".lock")).removeRecursively();
        QFile::remove(iniPath + QStringLiteral(".lock"));
    }

    void savesAllSixInOneFile() {
        QtSettingsStore store(200);
        QVERIFY(!store.SaveValues("VokSkf", "Settings", kSix));
        const QByteArray text = FileText(iniPath);
        for (const auto& [key, value] : kSix) {
            QVERIFY2(text.contains(QByteArray::fromStdString(key + "=" + value)), text.constData());
        }
        QCOMPARE(store.GetSetting("VokSkf", "Settings", "Difficulty", "2"), std::string("4"));
    }

    void aHeldLockFailsTheSaveInTime_data() {
        QTest::addColumn<int>("kind");
        QTest::newRow("a folder named as the lock") << 0;
        QTest::newRow("a fresh lock file of unknown form") << 1;
    }

    void aHeldLockFailsTheSaveInTime() {
        QFETCH(int, kind);
        const QString lock = iniPath + QStringLiteral(".lock");
        if (kind == 0) {
            QVERIFY(QDir().mkpath(lock));
        } else {
            QFile file(lock);
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write("not a lock\n");
        }
        const std::string file = iniPath.toStdString();
        QVERIFY(HoldsWithin(10, [&] {
            QtSettingsStore store(200);
            const std::optional<platform::StoreFailure> failure =
                store.SaveValues("VokSkf", "Settings", kSix);
            return failure && failure->file == file &&
                   failure->reason == "it is locked by another program";
        }));
        QVERIFY(!FileText(iniPath).contains("Difficulty"));
    }

    // QSettings would wait for a writer on a pipe for good, and fail on a folder: neither is
    // read nor replaced, the values read as their defaults and the save names the reason.
    void aSettingsFileThatIsNoFileIsLeftAlone_data() {
        QTest::addColumn<bool>("pipe");
        QTest::addColumn<std::string>("reason");
        QTest::newRow("a pipe") << true << std::string("Not a regular file");
        QTest::newRow("a folder") << false << std::string("Is a directory");
    }

    void aSettingsFileThatIsNoFileIsLeftAlone() {
        QFETCH(bool, pipe);
        QFETCH(std::string, reason);
        const QByteArray name = QFile::encodeName(iniPath);
        QVERIFY(pipe ? ::mkfifo(name.constData(), 0600) == 0 : QDir().mkpath(iniPath));
        const std::string file = iniPath.toStdString();
        QVERIFY(HoldsWithin(10, [&] {
            QtSettingsStore store(200);
            const std::optional<platform::StoreFailure> failure =
                store.SaveValues("VokSkf", "Settings", kSix);
            return store.GetSetting("VokSkf", "Settings", "Difficulty", "2") == "2" && failure &&
                   failure->file == file && failure->reason == reason;
        }));
        QCOMPARE(QFileInfo(iniPath).isDir(), !pipe);
        if (!pipe) {
            QVERIFY(QDir(iniPath).removeRecursively());
        }
    }

    void anOldLockLeftBehindIsTakenOver() {
        const QString lock = iniPath + QStringLiteral(".lock");
        {
            QFile file(lock);
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write("not a lock\n");
        }
        const QByteArray name = QFile::encodeName(lock);
        const timeval hourAgo[2] = {{time(nullptr) - 3600, 0}, {time(nullptr) - 3600, 0}};
        QCOMPARE(::utimes(name.constData(), hourAgo), 0);
        QVERIFY(HoldsWithin(
            10, [] { return !QtSettingsStore(200).SaveValues("VokSkf", "Settings", kSix); }));
        QVERIFY(FileText(iniPath).contains("Difficulty=4"));
    }

private:
    QTemporaryDir config;
    QString iniPath;
};

QTEST_GUILESS_MAIN(tst_QtSettingsStore)
#include "tst_QtSettingsStore.moc"
