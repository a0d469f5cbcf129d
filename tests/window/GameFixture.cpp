// The playable main window of the window tests.
#include "window/GameFixture.h"

#include "board/Rnd.h"
#include "board/basBoard.h"
#include "highscores/window/frmHighScores.h"
#include "platform/qt/QtServices.h"
#include "support/Files.h"
#include "vocabulary/VocabularyTable.h"
#include "vocabulary/basCommon.h"

#include <QtTest>
#include <filesystem>
#include <sstream>

// Tab-separated rows: two numbers, then the word in Swedish, English, German, French and Spanish,
// matching the order of the language names set in the constructor.
const char* const kSmallTable = "1\t2\ten hund\tdog\tder Hund\tchien (m)\tperro (m)\n"
                                "1\t2\ten katt\tcat\tdie Katze\tchat (m)\tgato (m)\n"
                                "1\t2\tett hus\thouse\tdas Haus\tmaison (f)\tcasa (f)\n"
                                "1\t2\tett bord\ttable\tder Tisch\ttable (f)\tmesa (f)\n"
                                "1\t2\ten bil\tcar\tdas Auto\tvoiture (f)\tcoche (m)\n"
                                "2\t2\tspringa\trun\tlaufen\tcourir\tcorrer\n"
                                "3\t2\tstor\tbig\tgroß\tgrand\tgrande\n"
                                "4\t2\tofta\toften\toft\tsouvent\ta menudo\n"
                                "5\t2\toch\tand\tund\tet\ty\n";

void LinkBuiltSkins(const std::string& folder) {
    namespace fs = std::filesystem;
    // An unset variable gives an empty path, so the links point at relative names;
    // create_directory_symlink throws if a link already exists, so the folder must be fresh.
    const fs::path built = qEnvironmentVariable("ROVUZU_PROGRAM_DIR").toStdString();
    for (const char* skin : {"Skin1", "Skin2", "Skin3"}) {
        fs::create_directory_symlink(built / skin, fs::path(folder) / skin);
    }
}

GameFixture::GameFixture(int16_t gameType, const std::string& table) {
    InstallToolkitFonts();
    LinkBuiltSkins(services.folder);
    if (!table.empty()) {
        std::istringstream source(table);
        if (!WriteBytes(services.folder + "/ROVUZU.DCT", DictionaryFromTable(source, true))) {
            qFatal("the dictionary cannot be written into %s", services.folder.c_str());
        }
    }
    // Runs the animation handler on every pump while its timer is enabled with a positive
    // interval, so the flash ends at once. The null check covers pumps before the window is made
    // below.
    services.pump.onDoEvents = [this] {
        if (form && form->tmrAnimation->Enabled() && form->tmrAnimation->Interval() > 0) {
            form->tmrAnimation_Timer();
        }
    };
    Languages = {"", "Swedish", "English", "German", "French", "Spanish"};
    Randomize(20261212);
    WordCount = 0;
    Busy = false;
    SlashMode = 0;
    // Indices into Languages: English to German.
    FromLanguage = 2;
    ToLanguage = 3;
    Skin = 1;
    Sound = 1;
    GameBoard.GameType = gameType;
    GameBoard.Difficulty = 2;
    form = std::make_unique<frmMain>();
    form->resize(1280, 1024);
    // LoadSkin follows InitBoard and the game type: it sets the board's cell size and left edge
    // from that type's strip.
    InitBoard(GameBoard);
    form->LoadSkin(Skin);
}

GameFixture::~GameFixture() {
    // A list window left open writes its list when it closes: it closes now, while the program
    // folder is still this test's, not later into whatever folder the run started in.
    if (frmHighScores* list = frmHighScores::Loaded()) {
        list->close();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    form.reset();
}

void GameFixture::Tick() {
    form->Timer1_Timer();
}

// Stops at game over or after maxTicks ticks, so maxTicks 0 returns 0 at once; qFail only records
// the failure, and the count is still returned.
int GameFixture::PlayUntilOver(int maxTicks) {
    int ticks = 0;
    while (!GameBoard.GameOver && ticks < maxTicks) {
        Tick();
        ++ticks;
    }
    if (!GameBoard.GameOver) {
        QTest::qFail("the game did not end", __FILE__, __LINE__);
    }
    return ticks;
}

void GameFixture::PlayOneLanding() {
    const int32_t frozen = GameBoard.PieceCount;
    // A landing shows as a change of PieceCount; after 100 ticks without one it gives up without
    // failing.
    for (int ticks = 0; ticks < 100 && GameBoard.PieceCount == frozen; ++ticks) {
        Tick();
    }
}

// Empty when nothing was shown; every message, the last included, ends with a newline.
std::string GameFixture::Messages() const {
    std::string all;
    for (const std::string& text : services.messages.shown) {
        all += text + "\n";
    }
    return all;
}
