// The settings file on disk: all six values in one write, and a save that never waits long
// on a lock, whatever stands in the lock's place, and says which file failed and why.
#include "platform/qt/QtServices.h"
#include "support/TimeLimit.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>
#include <functional>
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
