// The game's sound player: the audio stack is loaded with the first sound that has a file,
// never before it; only the sound module of this build is used, found by the bytes of its
// folder's name; anything else in its place is never loaded and leaves the game silent,
// without blocking or crashing it.
#include "platform/qt/QtSoundModule.h"
#include "platform/qt/QtSoundPlayer.h"
#include "platform/qt/SoundFile.h"
#include "platform/qt/SoundModuleBuild.h"

#include <QFile>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <QtTest>
#include <array>
#include <cstddef>
#include <dlfcn.h>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <sys/inotify.h>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace {

QByteArray MemoryMap() {
    QFile maps(QStringLiteral("/proc/self/maps"));
    return maps.open(QIODevice::ReadOnly) ? maps.readAll() : QByteArray();
}

bool AudioStackLoaded() {
    return MemoryMap().contains("libQt6Multimedia");
}

// Whether a file under `path` is mapped into the program.
bool Mapped(const std::string& path) {
    return MemoryMap().contains(QByteArray::fromStdString(path));
}

std::string ProgramFile(const std::string& name) {
    return qgetenv("ROVUZU_PROGRAM_DIR").toStdString() + "/" + name;
}

// A library built for these tests only.
std::string TestModule(const std::string& name) {
    return qgetenv("ROVUZU_TEST_SOUND_MODULES").toStdString() + "/" + name + ".so";
}

// What the recording module at `path` was asked to play; nothing while it is not loaded.
std::optional<QStringList> Recorded(const std::string& path) {
    void* module = ::dlopen(path.c_str(), RTLD_NOW | RTLD_NOLOAD);
    if (module == nullptr) {
        return std::nullopt;
    }
    const auto recorded =
        reinterpret_cast<const std::vector<std::string>* (*)()>(::dlsym(module, "RecordedSounds"));
    QStringList played;
    for (const std::string& sound : *recorded()) {
        played.append(QString::fromStdString(sound));
    }
    ::dlclose(module);
    return played;
}

using Note = SoundModuleNote<sizeof kSoundModuleBuild>;

// The recording module, its note of this build changed by `change`.
QByteArray Renoted(void (*change)(Note&)) {
    QFile file(QString::fromStdString(TestModule("recording_sound_module")));
    if (!file.open(QIODevice::ReadOnly)) {
        qFatal("cannot read %s", qPrintable(file.fileName()));
    }
    QByteArray library = file.readAll();
    Note note = MakeSoundModuleNote(std::to_array(kSoundModuleBuild));
    const qsizetype at =
        library.indexOf(QByteArrayView(reinterpret_cast<const char*>(&note), sizeof note));
    if (at < 0) {
        qFatal("no note of this build in %s", qPrintable(file.fileName()));
    }
    change(note);
    return library.replace(at, sizeof note, reinterpret_cast<const char*>(&note), sizeof note);
}

// A file of `size` bytes that holds none: only its size is ever looked at.
void MakeSparseFile(const std::string& path, std::uintmax_t size) {
    std::ofstream{path};
    std::filesystem::resize_file(path, size);
}

// A folder holding a copy of the recording module as its sound module.
struct RecordingFolder {
    RecordingFolder() { std::filesystem::copy_file(TestModule("recording_sound_module"), module); }
    QTemporaryDir folder;
    std::string path = folder.path().toStdString();
    std::string module = path + "/" + kSoundModuleFile;
};

} // namespace

class tst_QtSoundPlayer : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // Runs first: nothing before it may have loaded the audio stack.
    void aModuleThatIsNotThisBuildsLeavesTheGameSilent_data() {
        QTest::addColumn<QString>("module");
        QTest::newRow("missing") << QStringLiteral("missing.so");
        QTest::newRow("a folder") << QStringLiteral("folder.so");
        QTest::newRow("a pipe") << QStringLiteral("pipe.so");
        QTest::newRow("not a library") << QStringLiteral("text.so");
        QTest::newRow("cut in its ELF header") << QStringLiteral("cut32.so");
        QTest::newRow("cut in its program headers") << QStringLiteral("cut200.so");
        QTest::newRow("cut in its segments") << QStringLiteral("cut4096.so");
        QTest::newRow("an ELF header naming no segments") << QStringLiteral("segmentless.so");
        QTest::newRow("without a note") << QStringLiteral("unidentified.so");
        QTest::newRow("of another build") << QStringLiteral("foreign.so");
        // Its code ends the program as soon as it is loaded: only its bytes may be read.
        QTest::newRow("of another build, ending the program when loaded")
            << QStringLiteral("aborting.so");
        // The recording module, its note changed.
        QTest::newRow("its note claiming more than its segment holds")
            << QStringLiteral("overlong.so");
        QTest::newRow("this build's identity under another owner") << QStringLiteral("owner.so");
        QTest::newRow("this build's identity in a note of another type")
            << QStringLiteral("type.so");
    }
    void aModuleThatIsNotThisBuildsLeavesTheGameSilent() {
        QFETCH(QString, module);
        QTemporaryDir folder;
        const std::string path = folder.path().toStdString();
        QVERIFY(::mkdir((path + "/folder.so").c_str(), 0700) == 0);
        QVERIFY(::mkfifo((path + "/pipe.so").c_str(), 0600) == 0);
        QFile text(folder.filePath(QStringLiteral("text.so")));
        QVERIFY(text.open(QIODevice::WriteOnly));
        text.write("not a library\n");
        text.close();
        QFile real(QString::fromStdString(ProgramFile(kSoundModuleFile)));
        QVERIFY(real.open(QIODevice::ReadOnly));
        const QByteArray library = real.readAll();
        for (const int length : {32, 200, 4096}) {
            QFile cut(folder.filePath(QStringLiteral("cut%1.so").arg(length)));
            QVERIFY(cut.open(QIODevice::WriteOnly));
            cut.write(library.left(length));
        }
        QByteArray segmentless = library;
        const ElfW(Half) none = 0;
        segmentless.replace(offsetof(ElfW(Ehdr), e_phnum), sizeof none,
                            reinterpret_cast<const char*>(&none), sizeof none);
        QFile noSegments(folder.filePath(QStringLiteral("segmentless.so")));
        QVERIFY(noSegments.open(QIODevice::WriteOnly));
        noSegments.write(segmentless);
        std::filesystem::copy_file(TestModule("unidentified_sound_module"),
                                   path + "/unidentified.so");
        std::filesystem::copy_file(TestModule("foreign_sound_module"), path + "/foreign.so");
        std::filesystem::copy_file(TestModule("aborting_sound_module"), path + "/aborting.so");
        const std::pair<QString, QByteArray> renoted[] = {
            {QStringLiteral("overlong.so"),
             Renoted([](Note& note) { note.header.n_descsz = 0xFFFFFFF0; })},
            {QStringLiteral("owner.so"), Renoted([](Note& note) { note.owner[0] = 'r'; })},
            {QStringLiteral("type.so"), Renoted([](Note& note) { ++note.header.n_type; })},
        };
        for (const auto& [name, bytes] : renoted) {
            QFile file(folder.filePath(name));
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write(bytes);
        }

        QtSoundPlayer player(path + "/" + module.toStdString());
        player.Play(ProgramFile("ding.wav"));
        player.Play(ProgramFile("ding.wav"));
        QVERIFY(!AudioStackLoaded());
        // No refused library is loaded.
        QVERIFY(!Mapped(path));
    }

    void aModuleIsTriedOnce() {
        RecordingFolder recording;
        const std::string module = recording.path + "/later.so";
        QtSoundPlayer player(module);
        player.Play(ProgramFile("ding.wav"));
        std::filesystem::copy_file(recording.module, module);
        player.Play(ProgramFile("ding.wav"));
        QVERIFY(!Recorded(module));
    }

    void theAudioStackLoadsWithTheFirstSoundThatHasAFile() {
        QVERIFY(!AudioStackLoaded());
        QtSoundPlayer player(ProgramFile(kSoundModuleFile));
        player.Play(ProgramFile("no such sound.wav"));
        QVERIFY(!AudioStackLoaded());
        player.Play(ProgramFile("ding.wav"));
        QVERIFY(AudioStackLoaded());
        player.Play(ProgramFile("ding.wav"));
    }

    void aFolderNamedOutsideUtf8StillPlays() {
        QTemporaryDir temporary;
        const std::string folder = temporary.path().toStdString() + "/sons\xE9";
        QVERIFY(::mkdir(folder.c_str(), 0700) == 0);
        // QTemporaryDir cannot name what lies in this folder, so it goes by its bytes.
        const auto removeFolder = qScopeGuard([&folder] {
            std::error_code ignored;
            std::filesystem::remove_all(folder, ignored);
        });
        const std::string module = folder + "/" + kSoundModuleFile;
        const std::string sound = folder + "/ding.wav";
        std::filesystem::copy_file(ProgramFile(kSoundModuleFile), module);
        std::filesystem::copy_file(ProgramFile("ding.wav"), sound);
        const int watch = ::inotify_init1(IN_NONBLOCK | IN_CLOEXEC);
        QVERIFY(watch >= 0);
        const auto closeWatch = qScopeGuard([watch] { ::close(watch); });
        QVERIFY(::inotify_add_watch(watch, sound.c_str(), IN_ACCESS) >= 0);

        QtSoundPlayer player(module);
        player.Play(sound);
        QVERIFY(Mapped(module));
        // The audio stack reads the sound (asynchronously) from the file of that name. The
        // condition is asked again after it held, so it remembers the event it took.
        std::array<char, 4096> events{};
        bool seen = false;
        const auto soundRead = [&] {
            seen = seen || ::read(watch, events.data(), events.size()) > 0;
            return seen;
        };
        QTRY_VERIFY_WITH_TIMEOUT(soundRead(), 10000);
    }

    void aSoundIsPlayedOnlyFromARegularFileWithinTheLimit_data() {
        QTest::addColumn<QString>("sound");
        QTest::addColumn<bool>("played");
        QTest::newRow("at the limit") << QStringLiteral("limit.wav") << true;
        QTest::newRow("a byte over the limit") << QStringLiteral("over.wav") << false;
        QTest::newRow("missing") << QStringLiteral("missing.wav") << false;
        QTest::newRow("a folder") << QStringLiteral("folder.wav") << false;
        QTest::newRow("a pipe") << QStringLiteral("pipe.wav") << false;
    }
    void aSoundIsPlayedOnlyFromARegularFileWithinTheLimit() {
        QFETCH(QString, sound);
        QFETCH(bool, played);
        RecordingFolder recording;
        MakeSparseFile(recording.path + "/limit.wav", kMaxSoundFile);
        MakeSparseFile(recording.path + "/over.wav", kMaxSoundFile + 1);
        QVERIFY(::mkdir((recording.path + "/folder.wav").c_str(), 0700) == 0);
        QVERIFY(::mkfifo((recording.path + "/pipe.wav").c_str(), 0600) == 0);

        const std::string path = recording.path + "/" + sound.toStdString();
        QtSoundPlayer player(recording.module);
        player.Play(path);
        player.Play(ProgramFile("ding.wav"));
        QStringList expected{QString::fromStdString(ProgramFile("ding.wav"))};
        if (played) {
            expected.prepend(QString::fromStdString(path));
        }
        const std::optional<QStringList> recorded = Recorded(recording.module);
        QVERIFY(recorded);
        QCOMPARE(*recorded, expected);
    }

    void theModuleKeepsItsSymbolsToItself() {
        RecordingFolder recording;
        QtSoundPlayer player(recording.module);
        player.Play(ProgramFile("ding.wav"));
        QVERIFY(Recorded(recording.module));
        QCOMPARE(::dlsym(RTLD_DEFAULT, "RecordedSounds"), nullptr);
        QCOMPARE(::dlsym(RTLD_DEFAULT, kSoundModuleEntry), nullptr);
    }
};

QTEST_MAIN(tst_QtSoundPlayer)
#include "tst_QtSoundPlayer.moc"
