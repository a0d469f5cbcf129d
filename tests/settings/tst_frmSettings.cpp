// The settings window over a playable main window: its controls, what it shows, and what its
// close image applies, refuses, restarts and stores, also while the game goes on behind it.
#include "board/basBoard.h"
#include "highscores/window/frmHighScores.h"
#include "settings/window/frmSettings.h"
#include "vocabulary/basCommon.h"
#include "window/GameFixture.h"

#include <QFontInfo>
#include <QScreen>
#include <QtTest>
#include <filesystem>
#include <functional>
#include <map>

namespace {
// Exact text of the refusal shown when both language lists hold the same entry. It is compared
// whole against the single message recorded when an apply is refused.
const std::string kSameLanguages =
    "The language you speak and the language you want to learn cannot be the same. Please "
    "select another language.";
// Refusal expected after "Restart game?" in the data row that asks for the article game with
// English as the language to learn.
const std::string kEnglishRefusal =
    "The English language has no articles. Please click the SETTINGS button and select "
    "another game or another language.";
// Refusal expected after "Restart game?" in the data row that picks English to German, the word
// game and Difficult.
const std::string kNoWords =
    "The dictionary has no words for this game: none of its words in the chosen languages and "
    "difficulty fits a block. Please click the SETTINGS button and choose other languages, "
    "another game or another difficulty.";

// Opens the settings window with the main window's Settings button, runs `whileOpen` inside
// its modal loop and returns once the window has closed. A window left open is closed after
// five seconds and counts as a failure.
void WithOpenWindow(GameFixture& game, const std::function<void(frmSettings&)>& whileOpen) {
    // Set only by the queued callback. The check after the click fails the test if the Settings
    // button opened no window and the body never ran.
    bool ran = false;
    // A zero-delay single shot fires only once an event loop spins, here the settings window's
    // modal loop, so the window is already up when the body runs. A failed QVERIFY inside leaves
    // only this lambda, but QTest still records the failure.
    QTimer::singleShot(0, [&] {
        ran = true;
        frmSettings* window = frmSettings::Current();
        QVERIFY(window != nullptr);
        QVERIFY(window->isVisible());
        whileOpen(*window);
    });
    bool leftOpen = false;
    // Local rescue timer: if the body leaves the window open, it marks the failure and closes the
    // window so the modal loop ends instead of hanging the run.
    QTimer rescue;
    rescue.setSingleShot(true);
    QObject::connect(&rescue, &QTimer::timeout, [&] {
        leftOpen = true;
        frmSettings::CloseIfOpen();
    });
    rescue.start(5000);
    // Blocks until the settings window's modal loop has ended; both the queued body and any rescue
    // run inside this call.
    game.form->imgSettings_Click();
    QVERIFY(ran);
    QVERIFY2(!leftOpen, "the settings window stayed open");
    // Once closed, the window no longer reports itself as current, so a later Settings click opens
    // a fresh one.
    QVERIFY(frmSettings::Current() == nullptr);
}

// The values as the settings hold them, in the store's order.
std::map<std::string, std::string> InForce() {
    // Each value is turned into decimal text, the form the store holds, so the map can be compared
    // straight with Stored. For example, Difficulty 2 becomes "2". std::map sorts by key, so
    // insertion order does not matter.
    return {{"FromLanguage", std::to_string(FromLanguage)},
            {"ToLanguage", std::to_string(ToLanguage)},
            {"Skin", std::to_string(Skin)},
            {"GameType", std::to_string(GameBoard.GameType)},
            {"Difficulty", std::to_string(GameBoard.Difficulty)},
            {"Sound", std::to_string(Sound)}};
}

// What the settings store holds, keyed by value name.
std::map<std::string, std::string> Stored(const GameFixture& game) {
    // An empty result means nothing was written under the settings prefix; the tests use that to
    // show an apply was refused or skipped.
    std::map<std::string, std::string> stored;
    const std::string prefix = "VokSkf/Settings/";
    for (const auto& [key, value] : game.services.settings.values) {
        // rfind from position 0 is a starts-with test. "VokSkf/Settings/Skin" keeps the name
        // "Skin", and keys outside the prefix are ignored.
        if (key.rfind(prefix, 0) == 0) {
            stored[key.substr(prefix.size())] = value;
        }
    }
    return stored;
}

// Loads a file from the Skin<n> subfolder of the fixture's folder. For example, skin 3 and
// "buttons.gif" read "<folder>/Skin3/buttons.gif". The result is converted to RGB32 before being
// compared with the form's pictures.
QImage SkinFile(const GameFixture& game, int skin, const char* file) {
    const QString path =
        QString::fromStdString(game.services.folder) + QStringLiteral("/Skin%1/").arg(skin) + file;
    return QImage(path).convertToFormat(QImage::Format_RGB32);
}

// Whether every landed block and every empty cell of the board surface shows the picture of
// the block strip and background now loaded (cells under the falling piece are left out).
bool BoardShowsLoadedSkin(const frmMain& form) {
    const QImage shown = form.Picture1->Image();
    const int32_t w = GameBoard.CellWidth;
    const int32_t h = GameBoard.CellHeight;
    // The board is 7 columns by 16 rows, both counted from 1.
    for (int16_t c = 1; c <= 7; ++c) {
        for (int16_t r = 1; r <= 16; ++r) {
            // The falling piece covers its column from row Y through Y + PieceSize - 1. For
            // example, Y = 5 with PieceSize 3 skips rows 5, 6 and 7, which are drawn from the
            // piece, not from the cells.
            const bool underPiece = c == GameBoard.Piece.X && r >= GameBoard.Piece.Y &&
                                    r < GameBoard.Piece.Y + PieceSize;
            if (underPiece) {
                continue;
            }
            const Cell& cell = GameBoard.Cells(c, r);
            // Cell (c, r) starts at x = (c - 1) * w + BoardLeft and y = (r - 1) * h. Column 3
            // therefore starts two cell widths right of BoardLeft.
            const int32_t x = (c - 1) * w + GameBoard.BoardLeft;
            const int32_t y = (r - 1) * h;
            // An empty cell must match the background at offset (290, 219), the same offset that
            // shows a whole empty board elsewhere. A landed block must match its colour's tile in
            // the strip: colour 1 at x 0, colour 2 at 2w, each tile two cell widths after the one
            // before.
            const QImage expected =
                cell.IsEmpty ? form.picBG2->Image().copy(x + 290, y + 219, w, h)
                             : form.picButtons->Image().copy((cell.Colour - 1) * 2 * w, 0, w, h);
            if (shown.copy(x, y, w, h) != expected) {
                // Only the first mismatch is reported, so the warning names the cell to look at.
                qWarning("cell %d,%d does not show the loaded skin", c, r);
                return false;
            }
        }
    }
    return true;
}

// The control the Tab key moves to from `from`.
QWidget* NextByTab(QWidget* from) {
    // Walks the focus chain, skipping widgets that do not take Tab focus. If it comes back to
    // `from` without finding one, it stops there and returns `from`, so the loop always ends.
    QWidget* next = from->nextInFocusChain();
    while (next != from && (next->focusPolicy() & Qt::TabFocus) == 0) {
        next = next->nextInFocusChain();
    }
    return next;
}

// True as soon as any of the 7 by 16 cells holds a block. False means the board is reset or
// nothing has landed yet.
bool AnyBlockLanded() {
    for (int16_t c = 1; c <= 7; ++c) {
        for (int16_t r = 1; r <= 16; ++r) {
            if (!GameBoard.Cells(c, r).IsEmpty) {
                return true;
            }
        }
    }
    return false;
}

// Substring search over column 1 of entries 1 to WordCount, so "Hund" matches any entry containing
// it. With WordCount 0 the answer is false.
bool LearntListHolds(const std::string& word) {
    for (int16_t i = 1; i <= WordCount; ++i) {
        if (GetWord(i, 1).find(word) != std::string::npos) {
            return true;
        }
    }
    return false;
}

// Lets the flash of a landing run at once, as the fixture's pump does.
void StepFlash(GameFixture& game) {
    // Runs the animation handler only while its timer is on with a positive interval, meaning a
    // flash is waiting. Pump hooks call this so landings finish without real timer delays.
    if (game.form->tmrAnimation->Enabled() && game.form->tmrAnimation->Interval() > 0) {
        game.form->tmrAnimation_Timer();
    }
}

// Closes the high-score window a lost game opened.
void CloseHighScores() {
    // Loaded() is null when no high-score list is open, and then nothing happens.
    if (frmHighScores* list = frmHighScores::Loaded()) {
        list->imgClose_Click();
    }
}

// Message boxes that answer OK and run `onQuestion` while "Restart game?" is up.
class QuestionMessages : public platform::MessageBoxes {
public:
    // Every text is recorded. onQuestion runs only for the restart question and only when set, and
    // every box answers Ok, so the restart is accepted after whatever the hook did.
    platform::MsgResult Show(const std::string& text, platform::MsgButtons /*buttons*/) override {
        shown.push_back(text);
        if (text == "Restart game?" && onQuestion) {
            onQuestion();
        }
        return platform::MsgResult::Ok;
    }
    std::vector<std::string> shown;
    std::function<void()> onQuestion;
};
} // namespace

class tst_frmSettings : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void controlsLieWhereTheLayoutPutsThem() {
        GameFixture game;
        WithOpenWindow(game, [](frmSettings& window) {
            // The fixed face size; the frame checks below use its last pixel, (399, 288).
            QCOMPARE(window.size(), QSize(400, 289));
            QVERIFY(window.windowFlags().testFlag(Qt::FramelessWindowHint));
            QVERIFY(window.isModal());
            QCOMPARE(window.windowTitle(), QStringLiteral("Settings"));
            const QRect screen = QGuiApplication::primaryScreen()->geometry();
            // Centred on the primary screen with integer division. A 1920 by 1080 screen gives
            // (760, 395).
            QCOMPARE(window.pos(), QPoint((screen.width() - 400) / 2, (screen.height() - 289) / 2));

            const struct {
                QLabel* label;
                QRect place;
                const char* text;
            } labels[] = {{window.Label1, {17, 21, 65, 25}, "Game:"},
                          {window.Label2, {18, 54, 65, 25}, "Skin:"},
                          {window.Label3, {17, 101, 65, 25}, "I speak:"},
                          {window.Label4, {17, 137, 136, 25}, "I want to learn:"},
                          {window.Label5, {16, 168, 136, 25}, "Difficulty:"}};
            for (const auto& [label, place, text] : labels) {
                QCOMPARE(label->geometry(), place);
                QCOMPARE(label->text(), QString::fromUtf8(text));
                QVERIFY(!label->autoFillBackground());
            }
            const struct {
                QComboBox* list;
                QPoint place;
            } lists[] = {{window.cboGameType, {151, 19}},
                         {window.cboSkin, {151, 52}},
                         {window.cboFromLanguage, {150, 101}},
                         {window.cboToLanguage, {150, 136}},
                         {window.cboDifficulty, {150, 170}}};
            for (const auto& [list, place] : lists) {
                QCOMPARE(list->pos(), place);
                QCOMPARE(list->width(), 233);
                QVERIFY(!list->isEditable());
            }
            QCOMPARE(window.chkSound->geometry(), QRect(150, 206, 107, 21));
            QCOMPARE(window.chkSound->text(), QStringLiteral("Sound"));
            QCOMPARE(window.imgClose->geometry(), QRect(9, 234, 387, 44));
            // The close image carries its own bitmap cursor; the refusal test also checks that its
            // hotspot survives a refused apply.
            QCOMPARE(window.imgClose->cursor().shape(), Qt::BitmapCursor);

            // Verdana at 9.75 points, regular, for every list, label and the check box.
            for (QWidget* control :
                 std::initializer_list<QWidget*>{window.Label1, window.cboGameType, window.Label5,
                                                 window.cboDifficulty, window.chkSound}) {
                QCOMPARE(control->font().family(), QStringLiteral("Verdana"));
                QCOMPARE(control->font().pointSizeF(), 9.75);
                QVERIFY(!control->font().bold());
            }

            // The keyboard walks the lists from top to bottom, then the check box.
            const QList<QWidget*> order = {window.cboGameType,     window.cboSkin,
                                           window.cboFromLanguage, window.cboToLanguage,
                                           window.cboDifficulty,   window.chkSound};
            for (qsizetype i = 0; i < order.size(); ++i) {
                // The index wraps with % so the check box must lead back to the game list, closing
                // the Tab order into a ring.
                QCOMPARE(NextByTab(order[i]), order[(i + 1) % order.size()]);
            }

            // White with a one-pixel black frame.
            const QImage face = window.grab().toImage();
            // Three points on the frame: two opposite corners and the middle of the top edge.
            QCOMPARE(face.pixelColor(0, 0), QColor(Qt::black));
            QCOMPARE(face.pixelColor(399, 288), QColor(Qt::black));
            QCOMPARE(face.pixelColor(200, 0), QColor(Qt::black));
            QCOMPARE(face.pixelColor(1, 1), QColor(Qt::white));
            QCOMPARE(face.pixelColor(100, 90), QColor(Qt::white));
            QCOMPARE(face.pixelColor(254, 224), QColor(Qt::white)); // the check box's own
            // Closes without applying so the modal loop ends. Without it, the rescue timer would
            // fire after five seconds and fail the test.
            window.reject();
        });
    }

    void listsHoldTheirEntriesInOrder() {
        GameFixture game;
        WithOpenWindow(game, [](frmSettings& window) {
            const auto entries = [](const QComboBox* list) {
                QStringList all;
                for (int i = 0; i < list->count(); ++i) {
                    all << list->itemText(i);
                }
                return all;
            };
            // List order matters: each entry's index is its stored value minus one, as the next
            // test checks.
            const QStringList languages = {"Swedish", "English", "German", "French", "Spanish"};
            QCOMPARE(entries(window.cboFromLanguage), languages);
            QCOMPARE(entries(window.cboToLanguage), languages);
            QCOMPARE(entries(window.cboGameType),
                     QStringList({"Rovuzu Rivazaduz, Words", "Rovuzu Rivazaduz, Articles",
                                  "Original Rivazaduz"}));
            QCOMPARE(entries(window.cboDifficulty), QStringList({"Easy", "Difficult"}));
            QCOMPARE(entries(window.cboSkin),
                     QStringList({"Dark Blue", "Red And White", "Thousand And One Nights"}));
            window.reject();
        });
    }

    void theWindowShowsTheValuesInForce_data() {
        QTest::addColumn<int>("from");
        QTest::addColumn<int>("to");
        QTest::addColumn<int>("gameType");
        QTest::addColumn<int>("difficulty");
        QTest::addColumn<int>("skin");
        QTest::addColumn<int>("sound");
        // Difficulty is compared as text because more values than entries are shown. In these rows
        // 2 shows Easy, while 3 and 4 both show Difficult. Sound 1 is checked; 0 and 2 are not.
        QTest::addColumn<QString>("difficultyShown");
        QTest::addColumn<bool>("soundChecked");
        QTest::newRow("first run") << 2 << 3 << 1 << 2 << 2 << 1 << "Easy" << true;
        QTest::newRow("all last") << 5 << 4 << 3 << 4 << 3 << 0 << "Difficult" << false;
        QTest::newRow("all first") << 1 << 5 << 2 << 2 << 1 << 1 << "Easy" << true;
        QTest::newRow("stored 3 and 2") << 3 << 1 << 1 << 3 << 2 << 2 << "Difficult" << false;
    }
    void theWindowShowsTheValuesInForce() {
        QFETCH(int, from);
        QFETCH(int, to);
        QFETCH(int, gameType);
        QFETCH(int, difficulty);
        QFETCH(int, skin);
        QFETCH(int, sound);
        QFETCH(QString, difficultyShown);
        QFETCH(bool, soundChecked);
        GameFixture game;
        FromLanguage = static_cast<int16_t>(from);
        ToLanguage = static_cast<int16_t>(to);
        GameBoard.GameType = static_cast<int16_t>(gameType);
        GameBoard.Difficulty = difficulty;
        Skin = static_cast<int16_t>(skin);
        Sound = static_cast<int16_t>(sound);
        WithOpenWindow(game, [&](frmSettings& window) {
            // Each index is the stored value minus one. FromLanguage 2 selects index 1, "English".
            QCOMPARE(window.cboFromLanguage->currentIndex(), from - 1);
            QCOMPARE(window.cboToLanguage->currentIndex(), to - 1);
            QCOMPARE(window.cboGameType->currentIndex(), gameType - 1);
            QCOMPARE(window.cboSkin->currentIndex(), skin - 1);
            QCOMPARE(window.cboDifficulty->currentText(), difficultyShown);
            QCOMPARE(window.chkSound->isChecked(), soundChecked);
            window.reject();
        });
    }

    void equalLanguagesAreRefusedAndTheWindowStays() {
        GameFixture game;
        game.form->imgStart_Click();
        const std::map<std::string, std::string> before = InForce();
        WithOpenWindow(game, [&](frmSettings& window) {
            // The skin is changed as well, so the test can show that nothing of a refused apply is
            // taken, not even the part that was valid.
            window.cboSkin->setCurrentIndex(2);
            // Makes the language to learn equal to the language spoken, which triggers the
            // refusal.
            window.cboToLanguage->setCurrentIndex(window.cboFromLanguage->currentIndex());
            window.imgClose_Click();
            QCOMPARE(game.services.messages.shown, std::vector<std::string>{kSameLanguages});
            QVERIFY(frmSettings::Current() == &window);
            QVERIFY(window.isVisible());
            QCOMPARE(window.cboSkin->currentIndex(), 2);
            // The choices stay in the window for the player to correct. Index 1 is where the
            // spoken-language list stood, since the learnt language was copied from it.
            QCOMPARE(window.cboToLanguage->currentIndex(), 1);
            QCOMPARE(window.imgClose->cursor().shape(), Qt::BitmapCursor);
            QCOMPARE(window.imgClose->cursor().hotSpot(), QPoint(12, 1));
            QCOMPARE(InForce(), before);
            QVERIFY(Stored(game).empty());
            // Only an accepted apply sets SlashMode; a refusal leaves it at 0.
            QCOMPARE(SlashMode, int16_t{0});
            window.reject();
        });
        QCOMPARE(InForce(), before);
        QVERIFY(Stored(game).empty());
        QVERIFY(!GameBoard.GameOver);
    }

    void onlyTheSkinChangedRedrawsTheRunningGame() {
        GameFixture game(3);
        game.form->imgStart_Click();
        for (int landing = 0; landing < 3; ++landing) {
            game.PlayOneLanding();
        }
        QVERIFY(AnyBlockLanded());
        const int32_t pieces = GameBoard.PieceCount;
        const int32_t score = GameBoard.Score;
        // Restarts the pump count so that only the pumps of this apply are counted.
        game.services.pump.calls = 0;
        bool loadedWhileOpen = false;
        game.services.pump.onDoEvents = [&] {
            // At the second pump the new strip must already be loaded while the window is still
            // open and visible. The skin is therefore applied before the window closes, not after.
            if (game.services.pump.calls == 2) {
                loadedWhileOpen =
                    frmSettings::Current() != nullptr && frmSettings::Current()->isVisible() &&
                    game.form->picButtons->Image() == SkinFile(game, 3, "buttons.gif");
            }
            StepFlash(game);
        };
        WithOpenWindow(game, [](frmSettings& window) {
            window.cboSkin->setCurrentIndex(2);
            window.imgClose_Click();
        });
        QVERIFY(game.services.messages.shown.empty());
        QVERIFY(loadedWhileOpen);
        // A skin-only change pumps exactly twice; the other tests use that count to place a loss
        // before or after loading.
        QCOMPARE(game.services.pump.calls, 2);
        QCOMPARE(Skin, int16_t{3});
        QCOMPARE(game.form->picButtons->Image(), SkinFile(game, 3, "buttons.gif"));
        QCOMPARE(game.form->picBG2->Image(), SkinFile(game, 3, "BG2.gif"));
        QVERIFY(BoardShowsLoadedSkin(*game.form));
        // The game goes on where it was.
        QVERIFY(!GameBoard.GameOver);
        QVERIFY(game.form->Timer1->Enabled());
        QCOMPARE(GameBoard.PieceCount, pieces);
        QCOMPARE(GameBoard.Score, score);
        // One more landing adds one piece, proving the game really goes on after the redraw.
        game.PlayOneLanding();
        QCOMPARE(GameBoard.PieceCount, pieces + 1);
        // All six values are stored even though only the skin changed.
        const std::map<std::string, std::string> six = {{"FromLanguage", "2"}, {"ToLanguage", "3"},
                                                        {"Skin", "3"},         {"GameType", "3"},
                                                        {"Difficulty", "2"},   {"Sound", "1"}};
        QCOMPARE(Stored(game), six);
    }

    // A skin whose folder is gone: one message, the skin in use stays on the board and in the
    // store, and the game goes on.
    void aSkinThatCannotBeLoadedIsNeitherShownNorStored() {
        GameFixture game(3);
        game.form->imgStart_Click();
        game.PlayOneLanding();
        // With the Skin3 folder removed, loading skin 3 cannot succeed.
        std::filesystem::remove(game.services.folder + "/Skin3");
        game.services.pump.onDoEvents = [&] { StepFlash(game); };
        WithOpenWindow(game, [](frmSettings& window) {
            // Index 2 is skin 3, the folder just removed.
            window.cboSkin->setCurrentIndex(2);
            window.imgClose_Click();
        });
        QCOMPARE(game.services.messages.shown.size(), std::size_t{1});
        // On failure, the message actually shown is printed.
        QVERIFY2(game.services.messages.shown[0].find("keeps the skin \"Dark Blue\"") !=
                     std::string::npos,
                 game.services.messages.shown[0].c_str());
        QCOMPARE(Skin, int16_t{1});
        QCOMPARE(game.form->picButtons->Image(), SkinFile(game, 1, "buttons.gif"));
        QVERIFY(BoardShowsLoadedSkin(*game.form));
        QCOMPARE(Stored(game).at("Skin"), std::string("1"));
        QVERIFY(!GameBoard.GameOver);
    }

    void onlyTheSoundChangedAsksNothingAndDrawsNothing() {
        GameFixture game(3);
        game.form->imgStart_Click();
        game.PlayOneLanding();
        const QImage board = game.form->Picture1->Image();
        // Pumps counted before the apply; an unchanged count below shows that a sound-only change
        // draws nothing.
        const int pumps = game.services.pump.calls;
        WithOpenWindow(game, [](frmSettings& window) {
            window.chkSound->setChecked(false);
            window.imgClose_Click();
        });
        QVERIFY(game.services.messages.shown.empty());
        QCOMPARE(game.services.pump.calls, pumps);
        QCOMPARE(game.form->Picture1->Image(), board);
        QCOMPARE(Sound, int16_t{0});
        QCOMPARE(Stored(game).at("Sound"), std::string("0"));
        QVERIFY(!GameBoard.GameOver);
        QVERIFY(game.form->Timer1->Enabled());
    }

    void aNewGameTypeWithNoGameResetsTheBoardAndStartsNothing() {
        GameFixture game(3);
        game.form->imgStart_Click();
        // The game is lost first, so the new game type meets no running game and asks no question.
        game.PlayUntilOver();
        // Closes the list the loss opened so it does not remain open during the next window.
        CloseHighScores();
        // A score above zero makes the reset back to 0 visible.
        QVERIFY(GameBoard.Score > 0);
        game.services.messages.shown.clear();
        WithOpenWindow(game, [](frmSettings& window) {
            // Index 1 is game type 2, the article game, whose pieces have size 1.
            window.cboGameType->setCurrentIndex(1);
            window.imgClose_Click();
        });
        QVERIFY(game.services.messages.shown.empty());
        QCOMPARE(GameBoard.GameType, int16_t{2});
        QCOMPARE(PieceSize, int16_t{1});
        QCOMPARE(GameBoard.Score, 0);
        QVERIFY(!AnyBlockLanded());
        // The article game draws its blocks from buttonsart.gif in skin 1.
        QCOMPARE(game.form->picButtons->Image(), SkinFile(game, 1, "buttonsart.gif"));
        // The whole board shows the background region of 700 by 513 at offset (290, 219), that is,
        // an empty board.
        QCOMPARE(game.form->Picture1->Image(),
                 SkinFile(game, 1, "BG2.gif").copy(290, 219, 700, 513));
        QVERIFY(GameBoard.GameOver);
        QVERIFY(!game.form->Timer1->Enabled());
        QVERIFY(!Busy);
        QCOMPARE(Stored(game).at("GameType"), std::string("2"));
    }

    void aNewLanguageRestartsTheGameWhenThePlayerAgrees() {
        GameFixture game(1);
        game.form->imgStart_Click();
        game.PlayOneLanding();
        // After one landing the learnt list holds the German word. The switch to French below must
        // replace it with "chien".
        QVERIFY(LearntListHolds("Hund"));
        WithOpenWindow(game, [](frmSettings& window) {
            // Index 3 sets ToLanguage to 4, French.
            window.cboToLanguage->setCurrentIndex(3);
            window.imgClose_Click();
        });
        // No answer is queued, and the restart goes ahead, so the question counts as accepted.
        QCOMPARE(game.services.messages.shown, std::vector<std::string>{"Restart game?"});
        QCOMPARE(ToLanguage, int16_t{4});
        // A new game with the French words.
        QVERIFY(!GameBoard.GameOver);
        QCOMPARE(GameBoard.PieceCount, 0);
        QCOMPARE(GameBoard.Score, 0);
        QVERIFY(game.form->Timer1->Enabled());
        QCOMPARE(game.form->Timer1->Interval(), 500);
        QVERIFY(LearntListHolds("chien"));
        QVERIFY(!LearntListHolds("Hund"));
        // Each block of the new piece points into the new word list, from 1 to WordCount.
        for (int j = 1; j <= PieceSize; ++j) {
            const Cell& block = GameBoard.Piece.Blocks(j);
            QVERIFY(block.WordIndex >= 1 && block.WordIndex <= WordCount);
        }
        QVERIFY(!Busy);
        QCOMPARE(SlashMode, int16_t{1});
        const std::map<std::string, std::string> six = {{"FromLanguage", "2"}, {"ToLanguage", "4"},
                                                        {"Skin", "1"},         {"GameType", "1"},
                                                        {"Difficulty", "2"},   {"Sound", "1"}};
        QCOMPARE(Stored(game), six);
    }

    void cancellingTheRestartKeepsEverything() {
        GameFixture game(1);
        game.form->imgStart_Click();
        game.PlayOneLanding();
        const std::map<std::string, std::string> before = InForce();
        const int32_t pieces = GameBoard.PieceCount;
        const int16_t x = GameBoard.Piece.X;
        const int16_t y = GameBoard.Piece.Y;
        const QImage board = game.form->Picture1->Image();
        // The restart question is answered with Cancel. That answer throws away every change in
        // the window, including the skin and sound changes that need no restart.
        game.services.messages.answers.push_back(platform::MsgResult::Cancel);
        WithOpenWindow(game, [](frmSettings& window) {
            window.cboToLanguage->setCurrentIndex(3);
            window.cboSkin->setCurrentIndex(2);
            window.chkSound->setChecked(false);
            window.imgClose_Click();
        });
        QCOMPARE(game.services.messages.shown, std::vector<std::string>{"Restart game?"});
        QCOMPARE(InForce(), before);
        QVERIFY(Stored(game).empty());
        QCOMPARE(SlashMode, int16_t{0});
        // Game type 1 draws from buttonsbig.gif, so the strip still shows skin 1.
        QCOMPARE(game.form->picButtons->Image(), SkinFile(game, 1, "buttonsbig.gif"));
        QCOMPARE(game.form->Picture1->Image(), board);
        QVERIFY(!GameBoard.GameOver);
        QVERIFY(game.form->Timer1->Enabled());
        QCOMPARE(GameBoard.PieceCount, pieces);
        QCOMPARE(GameBoard.Piece.X, x);
        QCOMPARE(GameBoard.Piece.Y, y);
    }

    void closingByThePlatformAppliesNothing() {
        GameFixture game(3);
        const std::map<std::string, std::string> before = InForce();
        WithOpenWindow(game, [](frmSettings& window) {
            window.cboGameType->setCurrentIndex(0);
            window.cboSkin->setCurrentIndex(1);
            // Escape closes the window without using the close image, and nothing is applied.
            QTest::keyClick(&window, Qt::Key_Escape);
        });
        QCOMPARE(InForce(), before);
        QVERIFY(Stored(game).empty());
        QCOMPARE(SlashMode, int16_t{0});
    }

    void storedDifficultyThreeShowsDifficultAndCountsAsAChange() {
        GameFixture game(3);
        // Difficulty 3 has no entry of its own. The window shows it as Difficult, and applying
        // stores Difficult as 4, which differs from 3. An untouched window therefore counts as a
        // change and asks to restart.
        GameBoard.Difficulty = 3;
        game.form->imgStart_Click();
        game.PlayOneLanding();
        WithOpenWindow(game, [](frmSettings& window) {
            QCOMPARE(window.cboDifficulty->currentIndex(), 1);
            window.imgClose_Click();
        });
        QCOMPARE(game.services.messages.shown, std::vector<std::string>{"Restart game?"});
        QCOMPARE(GameBoard.Difficulty, 4);
        QCOMPARE(GameBoard.PieceCount, 0);
        QVERIFY(!GameBoard.GameOver);
        QCOMPARE(Stored(game).at("Difficulty"), std::string("4"));
    }

    void storedSoundTwoShowsUncheckedAndIsStoredOff() {
        GameFixture game(3);
        // Sound 2 shows unchecked, and applying stores it as 0. A sound change alone asks no
        // question.
        Sound = 2;
        game.form->imgStart_Click();
        WithOpenWindow(game, [](frmSettings& window) {
            QVERIFY(!window.chkSound->isChecked());
            window.imgClose_Click();
        });
        QVERIFY(game.services.messages.shown.empty());
        QCOMPARE(Sound, int16_t{0});
        QCOMPARE(Stored(game).at("Sound"), std::string("0"));
        QVERIFY(!GameBoard.GameOver);
    }

    void anApplyWithNothingChangedSetsSlashModeAndStoresAllSix() {
        GameFixture game(3);
        const std::map<std::string, std::string> before = InForce();
        // Nothing changed and no game runs: no message, yet all six values are stored and
        // SlashMode turns to 1.
        WithOpenWindow(game, [](frmSettings& window) { window.imgClose_Click(); });
        QVERIFY(game.services.messages.shown.empty());
        QCOMPARE(SlashMode, int16_t{1});
        QCOMPARE(Stored(game), before);
        // It stays 1 through later applies.
        WithOpenWindow(game, [](frmSettings& window) {
            // Index 0 is game type 1. With no game running this asks nothing, and SlashMode stays
            // 1.
            window.cboGameType->setCurrentIndex(0);
            window.imgClose_Click();
        });
        QCOMPARE(SlashMode, int16_t{1});
    }

    void aRestartThatCannotStartIsRefusedLikeTheStartButton_data() {
        QTest::addColumn<int>("from");
        QTest::addColumn<int>("to");
        QTest::addColumn<int>("gameType");
        QTest::addColumn<int>("difficulty");
        QTest::addColumn<QString>("message");
        // Zero-based indexes: Swedish to English, the article game, Easy.
        QTest::newRow("English article game")
            << 0 << 1 << 1 << 0 << QString::fromStdString(kEnglishRefusal);
        // English to German, the word game, Difficult.
        QTest::newRow("no word of the difficulty")
            << 1 << 2 << 0 << 1 << QString::fromStdString(kNoWords);
    }
    void aRestartThatCannotStartIsRefusedLikeTheStartButton() {
        QFETCH(int, from);
        QFETCH(int, to);
        QFETCH(int, gameType);
        QFETCH(int, difficulty);
        QFETCH(QString, message);
        GameFixture game(1);
        game.form->imgStart_Click();
        game.PlayOneLanding();
        WithOpenWindow(game, [&](frmSettings& window) {
            window.cboFromLanguage->setCurrentIndex(from);
            window.cboToLanguage->setCurrentIndex(to);
            window.cboGameType->setCurrentIndex(gameType);
            window.cboDifficulty->setCurrentIndex(difficulty);
            window.imgClose_Click();
        });
        // The restart is accepted first. Only the new game's start refuses, with the same text the
        // Start button shows.
        const std::vector<std::string> shown = {"Restart game?", message.toStdString()};
        QCOMPARE(game.services.messages.shown, shown);
        // The board is reset and no game runs; the choice itself is taken and stored.
        QVERIFY(GameBoard.GameOver);
        QVERIFY(!game.form->Timer1->Enabled());
        QVERIFY(!AnyBlockLanded());
        QCOMPARE(GameBoard.Score, 0);
        QVERIFY(!Busy);
        // The refused choice is still taken: the game type in force is the chosen index plus one,
        // and the learnt language is stored as its index plus one, so index 1 becomes "2".
        QCOMPARE(GameBoard.GameType, static_cast<int16_t>(gameType + 1));
        QCOMPARE(Stored(game).at("ToLanguage"), std::to_string(to + 1));
        // Keys move nothing now.
        game.form->Form_KeyDown(80, 0);
        QVERIFY(!game.form->Timer1->Enabled());
    }

    void aLostGameClosesTheWindowWithoutApplying() {
        GameFixture game(3);
        game.form->imgStart_Click();
        const std::map<std::string, std::string> before = InForce();
        WithOpenWindow(game, [&](frmSettings& window) {
            window.cboGameType->setCurrentIndex(0);
            window.cboSkin->setCurrentIndex(2);
            window.chkSound->setChecked(false);
            // The game is lost inside the window's modal loop. The window hides itself, so
            // WithOpenWindow returns without any click.
            game.PlayUntilOver();
            QVERIFY(!window.isVisible());
        });
        CloseHighScores();
        // The loss is reported, and none of the choices still in the window are applied.
        QVERIFY(game.Messages().find("GAME OVER!") != std::string::npos);
        QCOMPARE(InForce(), before);
        QVERIFY(Stored(game).empty());
        QCOMPARE(SlashMode, int16_t{0});
        QCOMPARE(game.form->picButtons->Image(), SkinFile(game, 1, "buttons.gif"));
    }

    void aGameLostDuringTheSkinChangeUndoesIt_data() {
        QTest::addColumn<int>("losingPump");
        // Pump 1 comes before the new skin's strip is loaded.
        QTest::newRow("before the skin loads") << 1;
        // Pump 2 comes after the strip is loaded, as the skin-change test shows.
        QTest::newRow("after the skin loaded") << 2;
    }
    void aGameLostDuringTheSkinChangeUndoesIt() {
        QFETCH(int, losingPump);
        GameFixture game(3);
        game.form->imgStart_Click();
        const std::map<std::string, std::string> before = InForce();
        game.services.pump.calls = 0;
        bool lost = false;
        game.services.pump.onDoEvents = [&] {
            // The flag keeps PlayUntilOver to a single run, since pumps go on after the loss.
            if (!lost && game.services.pump.calls == losingPump) {
                lost = true;
                game.PlayUntilOver();
            }
            StepFlash(game);
        };
        WithOpenWindow(game, [](frmSettings& window) {
            window.cboSkin->setCurrentIndex(2);
            window.cboGameType->setCurrentIndex(0);
            window.imgClose_Click();
        });
        CloseHighScores();
        QVERIFY(lost);
        QCOMPARE(InForce(), before);
        QVERIFY(Stored(game).empty());
        QCOMPARE(SlashMode, int16_t{0});
        // Whichever pump the loss came on, skin 1 is back in the strip and drawn on every cell.
        QCOMPARE(game.form->picButtons->Image(), SkinFile(game, 1, "buttons.gif"));
        QVERIFY(BoardShowsLoadedSkin(*game.form));
    }

    void aGameLostWhileTheRestartQuestionIsUpAppliesNothing() {
        GameFixture game(3);
        QuestionMessages messages;
        // The game's message boxes are swapped for ones that can lose the game while the restart
        // question is up.
        platform::services().messages = &messages;
        game.form->imgStart_Click();
        const std::map<std::string, std::string> before = InForce();
        // The game is lost during the question. The Ok that follows must then apply nothing.
        messages.onQuestion = [&] { game.PlayUntilOver(); };
        WithOpenWindow(game, [](frmSettings& window) {
            window.cboGameType->setCurrentIndex(0);
            window.chkSound->setChecked(false);
            window.imgClose_Click();
        });
        CloseHighScores();
        QCOMPARE(messages.shown.front(), std::string("Restart game?"));
        // The loss report is the last message; nothing is shown after the accepted question.
        QCOMPARE(messages.shown.back(), std::string("GAME OVER!"));
        QCOMPARE(InForce(), before);
        QVERIFY(Stored(game).empty());
        // The lost game's board stays as it was left.
        QVERIFY(AnyBlockLanded());
    }

    void aSecondClickWhileApplyingDoesNothing() {
        GameFixture game(3);
        int clicks = 0;
        game.services.pump.onDoEvents = [&] {
            // While applying, each pump clicks the close image again, up to two times. The count
            // stays at two pumps and skin 2 is loaded once, so these extra clicks change nothing.
            if (frmSettings* window = frmSettings::Current(); window != nullptr && clicks < 2) {
                ++clicks;
                window->imgClose_Click();
            }
        };
        WithOpenWindow(game, [](frmSettings& window) {
            // Index 1 is skin 2.
            window.cboSkin->setCurrentIndex(1);
            window.imgClose_Click();
        });
        QCOMPARE(clicks, 2);
        QCOMPARE(game.services.pump.calls, 2);
        QCOMPARE(Skin, int16_t{2});
        QCOMPARE(game.form->picButtons->Image(), SkinFile(game, 2, "buttons.gif"));
    }

    void aChoiceMadeDuringALandingWaitsForItsEnd() {
        GameFixture game(1);
        game.form->imgStart_Click();
        game.PlayOneLanding();
        bool chosen = false;
        game.services.pump.onDoEvents = [&] {
            // On the first pump inside a landing, the window is opened and applied from within
            // that landing.
            if (game.form->Landing() && !chosen) {
                chosen = true;
                WithOpenWindow(game, [](frmSettings& window) {
                    window.cboToLanguage->setCurrentIndex(3);
                    window.cboSkin->setCurrentIndex(1);
                    window.imgClose_Click();
                });
                // Nothing is reset or reloaded under the landing.
                QVERIFY(!GameBoard.GameOver);
                QVERIFY(GameBoard.PieceCount > 0);
                QCOMPARE(ToLanguage, int16_t{3});
                QCOMPARE(Skin, int16_t{1});
                QVERIFY(Stored(game).empty());
            }
            StepFlash(game);
        };
        // This landing's pumps run the hook above. When it ends, the waiting choice is applied.
        game.PlayOneLanding();
        QVERIFY(chosen);
        QCOMPARE(game.services.messages.shown, std::vector<std::string>{"Restart game?"});
        // Once the landing ended: the new game in French, in the new skin, all stored.
        QCOMPARE(ToLanguage, int16_t{4});
        QCOMPARE(Skin, int16_t{2});
        // Skin 2 with game type 1 draws from buttonsbig.gif.
        QCOMPARE(game.form->picButtons->Image(), SkinFile(game, 2, "buttonsbig.gif"));
        QVERIFY(!GameBoard.GameOver);
        QCOMPARE(GameBoard.PieceCount, 0);
        QVERIFY(LearntListHolds("chien"));
        QVERIFY(game.form->Timer1->Enabled());
        QCOMPARE(game.form->Timer1->Interval(), 500);
        QCOMPARE(Stored(game).at("ToLanguage"), std::string("4"));
        QCOMPARE(Stored(game).at("Skin"), std::string("2"));
    }

    void theSettingsButtonWaitsWhileAGameIsBeingStarted() {
        GameFixture game(1);
        bool tried = false;
        bool opened = false;
        game.services.pump.onDoEvents = [&] {
            // Busy is set while the game is being started. The Settings click made then must open
            // nothing.
            if (Busy && !tried) {
                tried = true;
                // Queued before the click, so if a window did open, this records it and closes it.
                // The processEvents after the click runs this callback in either case.
                QTimer::singleShot(0, [&] {
                    opened = frmSettings::Current() != nullptr;
                    frmSettings::CloseIfOpen();
                });
                game.form->imgSettings_Click();
                QCoreApplication::processEvents();
            }
        };
        game.form->imgStart_Click();
        QVERIFY(tried);
        QVERIFY(!opened);
        QVERIFY(!GameBoard.GameOver);
        // The start is undisturbed: the German words are loaded as usual.
        QVERIFY(LearntListHolds("Hund"));
    }
};

QTEST_MAIN(tst_frmSettings)
#include "tst_frmSettings.moc"
