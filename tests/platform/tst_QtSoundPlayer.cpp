// The game's sound player: the audio stack is loaded with the first sound that has a file,
// never before it, and a sound module that is missing or not a library leaves the game
// silent without blocking it.
#include "platform/qt/QtSoundModule.h"
#include "platform/qt/QtSoundPlayer.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>
#include <sys/stat.h>

namespace {

bool AudioStackLoaded() {
    QFile maps(QStringLiteral("/proc/self/maps"));
    return maps.open(QIODevice::ReadOnly) && maps.readAll().contains("libQt6Multimedia");
}

QString ProgramFile(const char* name) {
    return QDir(qEnvironmentVariable("ROVUZU_PROGRAM_DIR")).filePath(QString::fromUtf8(name));
}

} // namespace

class tst_QtSoundPlayer : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // Runs first: nothing before it may have loaded the audio stack.
    void aModuleThatCannotBeLoadedLeavesTheGameSilent_data() {
        QTest::addColumn<QString>("module");
        QTest::newRow("missing") << QStringLiteral("missing.so");
        QTest::newRow("a folder") << QStringLiteral("folder.so");
        QTest::newRow("a pipe") << QStringLiteral("pipe.so");
        QTest::newRow("not a library") << QStringLiteral("text.so");
    }
    void aModuleThatCannotBeLoadedLeavesTheGameSilent() {
        QFETCH(QString, module);
        QTemporaryDir folder;
        QVERIFY(QDir(folder.path()).mkdir(QStringLiteral("folder.so")));
        QVERIFY(mkfifo(QFile::encodeName(folder.filePath(QStringLiteral("pipe.so"))).constData(),
                       0600) == 0);
        QFile text(folder.filePath(QStringLiteral("text.so")));
        QVERIFY(text.open(QIODevice::WriteOnly));
        text.write("not a library\n");
        text.close();

        QtSoundPlayer player(folder.filePath(module));
        player.Play(ProgramFile("ding.wav").toStdString());
        player.Play(ProgramFile("ding.wav").toStdString());
        QVERIFY(!AudioStackLoaded());
    }

    void theAudioStackLoadsWithTheFirstSoundThatHasAFile() {
        QVERIFY(!AudioStackLoaded());
        QtSoundPlayer player(ProgramFile(kSoundModuleFile));
        player.Play(ProgramFile("no such sound.wav").toStdString());
        QVERIFY(!AudioStackLoaded());
        player.Play(ProgramFile("ding.wav").toStdString());
        QVERIFY(AudioStackLoaded());
        player.Play(ProgramFile("ding.wav").toStdString());
    }
};

QTEST_MAIN(tst_QtSoundPlayer)
#include "tst_QtSoundPlayer.moc"
