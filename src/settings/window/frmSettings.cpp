// The settings window's controls, its loading and the applying of a choice.
#include "settings/window/frmSettings.h"

#include "board/basBoard.h"
#include "drawing/basDrawBoard.h"
#include "platform/Platform.h"
#include "platform/qt/QtServices.h"
#include "platform/qt/WindowArt.h"
#include "settings/Settings.h"
#include "vocabulary/basCommon.h"
#include "window/SkinPictures.h"
#include "window/frmMain.h"

#include <QGuiApplication>
#include <QPainter>
#include <QScreen>

namespace {
// The window has a fixed size of kWidth by kHeight, and every list gets the same width,
// kListWidth.
constexpr int kWidth = 400;
constexpr int kHeight = 289;
constexpr int kListWidth = 233;

// Makes a label 25 pixels tall with its text aligned top-left. The label is a child of `parent`,
// so Qt deletes it with the window.
QLabel* MakeLabel(QWidget* parent, const char* text, int left, int top, int width) {
    auto* label = new QLabel(QString::fromUtf8(text), parent);
    label->setGeometry(left, top, width, 25);
    label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    return label;
}

// The height comes from the list's size hint when it is made, which still uses the default font;
// the constructor sizes every list again after setting the window font.
QComboBox* MakeList(QWidget* parent, int left, int top) {
    auto* list = new QComboBox(parent);
    list->setEditable(false);
    list->move(left, top);
    list->resize(kListWidth, list->sizeHint().height());
    return list;
}
} // namespace

// Points to the window only while it is open. ApplySettings and ApplyChoice compare it with their
// window to find out whether the window was closed while events ran.
frmSettings* frmSettings::current_ = nullptr;

// The dialog becomes a child of the main window only when that window exists. It has no system
// frame; paintEvent draws the whole surface instead.
frmSettings::frmSettings()
    : QDialog(frmMain::Exists() ? &frmMain::Instance() : nullptr, Qt::FramelessWindowHint),
      Label1(MakeLabel(this, "Game:", 17, 21, 65)), cboGameType(MakeList(this, 151, 19)),
      Label2(MakeLabel(this, "Skin:", 18, 54, 65)), cboSkin(MakeList(this, 151, 52)),
      Label3(MakeLabel(this, "I speak:", 17, 101, 65)), cboFromLanguage(MakeList(this, 150, 101)),
      Label4(MakeLabel(this, "I want to learn:", 17, 137, 136)),
      cboToLanguage(MakeList(this, 150, 136)), Label5(MakeLabel(this, "Difficulty:", 16, 168, 136)),
      cboDifficulty(MakeList(this, 150, 170)),
      chkSound(new QCheckBox(QStringLiteral("Sound"), this)), imgClose(new PictureBox(this, true)) {
    setWindowTitle(QStringLiteral("Settings"));
    setModal(true);
    setFixedSize(kWidth, kHeight);
    QFont font(QStringLiteral("Verdana"));
    font.setPointSizeF(9.75);
    setFont(font);
    // The heights are taken again here because the size hints from MakeList were computed before
    // the Verdana font was set.
    for (QComboBox* list : {cboGameType, cboSkin, cboFromLanguage, cboToLanguage, cboDifficulty}) {
        list->resize(kListWidth, list->sizeHint().height());
    }
    chkSound->setGeometry(150, 206, 107, 21);
    // A button fills with its button colour unless told to use the window's.
    chkSound->setBackgroundRole(QPalette::Window);
    // The checkbox fills its own background in the white window colour set below, so it does not
    // show through to the painted window background.
    chkSound->setAutoFillBackground(true);
    QPalette white = chkSound->palette();
    white.setColor(QPalette::Window, Qt::white);
    chkSound->setPalette(white);
    // The close image is an OK button picture 387 by 44 placed at 9, 234. Its Click is the only
    // place that starts ApplySettings.
    imgClose->SetPicture(PictureButton(387, 44, QStringLiteral("OK")));
    imgClose->SetLeft(9);
    imgClose->SetTop(234);
    imgClose->setCursor(HandCursor());
    connect(imgClose, &PictureBox::Click, this, [this] { imgClose_Click(); });
    // Tab moves through the lists from top to bottom and then to the checkbox. The close image is
    // not in the chain.
    setTabOrder(cboGameType, cboSkin);
    setTabOrder(cboSkin, cboFromLanguage);
    setTabOrder(cboFromLanguage, cboToLanguage);
    setTabOrder(cboToLanguage, cboDifficulty);
    setTabOrder(cboDifficulty, chkSound);
}

frmSettings::~frmSettings() {
    // The pointer is cleared only when it still names this window, so a window opened later is not
    // forgotten.
    if (current_ == this) {
        current_ = nullptr;
    }
}

// The window lives on the stack for one exec. current_ is set before Form_Load and exec, and done
// or the destructor clears it again before this returns.
void frmSettings::ShowModal() {
    frmSettings window;
    current_ = &window;
    window.Form_Load();
    window.exec();
}

// reject goes through done, which clears current_. Any apply still running then sees that its
// window has closed and stops.
void frmSettings::CloseIfOpen() {
    if (current_ != nullptr) {
        current_->reject();
    }
}

void frmSettings::Form_Load() {
    // Both language lists get Languages 1 to 5 in the same order, so a list index plus 1 is the
    // language number; entry 0 is not used.
    for (int language = 1; language <= 5; ++language) {
        const QString name = QString::fromStdString(Languages[static_cast<std::size_t>(language)]);
        cboToLanguage->addItem(name);
        cboFromLanguage->addItem(name);
    }
    // The list index plus 1 is GameType: the first item is 1 and "Original Rivazaduz" is 3.
    cboGameType->addItems({QStringLiteral("Rovuzu Rivazaduz, Words"),
                           QStringLiteral("Rovuzu Rivazaduz, Articles"),
                           QStringLiteral("Original Rivazaduz")});
    cboDifficulty->addItems({QStringLiteral("Easy"), QStringLiteral("Difficult")});
    // The settings count from 1 and the lists from 0, so ToLanguage 3 selects index 2.
    cboToLanguage->setCurrentIndex(ToLanguage - 1);
    cboFromLanguage->setCurrentIndex(FromLanguage - 1);
    cboGameType->setCurrentIndex(GameBoard.GameType - 1);
    cboDifficulty->setCurrentIndex(0);
    // Only Difficulty 2 shows Easy; any other stored value shows Difficult, which Choice turns
    // back into 4.
    cboDifficulty->setCurrentIndex(GameBoard.Difficulty == 2 ? 0 : 1);
    // The three skins are numbered 1 to 3, so index Skin - 1 selects the skin in use.
    for (int16_t skin = 1; skin <= 3; ++skin) {
        cboSkin->addItem(QString::fromStdString(SkinName(skin)));
    }
    cboSkin->setCurrentIndex(Skin - 1);
    chkSound->setChecked(Sound == 1);
    // The window is centred on the primary screen. On a 1920 by 1080 screen it moves to (760,
    // 395). It stays where it is when there is no primary screen.
    if (const QScreen* screen = QGuiApplication::primaryScreen()) {
        const QRect area = screen->geometry();
        move((area.width() - width()) / 2, (area.height() - height()) / 2);
    }
}

void frmSettings::imgClose_Click() {
    ApplySettings();
}

// Turns the list indexes back into the 1-based numbers the settings use, the same mapping
// Form_Load uses in reverse.
SettingsChoice frmSettings::Choice() const {
    SettingsChoice choice;
    choice.fromLanguage = static_cast<int16_t>(cboFromLanguage->currentIndex() + 1);
    choice.toLanguage = static_cast<int16_t>(cboToLanguage->currentIndex() + 1);
    choice.gameType = static_cast<int16_t>(cboGameType->currentIndex() + 1);
    // Easy is stored as 2 and Difficult as 4.
    choice.difficulty = cboDifficulty->currentIndex() == 0 ? 2 : 4;
    choice.skin = static_cast<int16_t>(cboSkin->currentIndex() + 1);
    choice.sound = chkSound->isChecked() ? 1 : 0;
    return choice;
}

void frmSettings::ApplySettings() {
    // A second click while an apply is under way must not start it again.
    if (applying_) {
        return;
    }
    applying_ = true;
    imgClose->setCursor(Qt::WaitCursor);
    // Comparing indexes is enough because both lists hold the languages in the same order.
    if (cboFromLanguage->currentIndex() == cboToLanguage->currentIndex()) {
        platform::ShowMessage("The language you speak and the language you want to learn "
                              "cannot be the same. Please select another language.");
        imgClose->setCursor(HandCursor());
        applying_ = false;
        return;
    }
    const SettingsChoice choice = Choice();
    // Skin and sound are left out of this test: they take effect without resetting the board.
    const bool changed = FromLanguage != choice.fromLanguage || ToLanguage != choice.toLanguage ||
                         GameBoard.GameType != choice.gameType ||
                         GameBoard.Difficulty != choice.difficulty;
    // The question comes up only while a game runs and a value that resets the board has changed.
    // Any answer other than Ok closes the window and applies nothing, not even the skin or the
    // sound.
    if (!GameBoard.GameOver && changed &&
        platform::ShowMessage("Restart game?", platform::MsgButtons::OkCancel) !=
            platform::MsgResult::Ok) {
        reject();
        return;
    }
    // A game lost while the question was up has closed the window: nothing is applied.
    if (current_ != this) {
        return;
    }
    // Nothing resets the board under a landing: the choice waits for the landing's end.
    frmMain& form = frmMain::Instance();
    // accept goes through done, so current_ is already null when the main window later applies the
    // choice.
    if (form.Landing()) {
        form.ApplyAfterLanding(choice, changed);
        accept();
        return;
    }
    // Passing the window lets ApplyChoice see whether it closes during its event processing, and
    // lets it accept the window itself.
    ApplyChoice(choice, changed, this);
}

void frmSettings::paintEvent(QPaintEvent* /*event*/) {
    QPainter painter(this);
    // The window is painted entirely from the framed background image, sized to the window.
    painter.drawImage(0, 0, FramedBackground(width(), height()));
}

void frmSettings::done(int result) {
    // current_ is cleared before QDialog::done runs, so code that runs during the close already
    // sees no open window.
    if (current_ == this) {
        current_ = nullptr;
    }
    QDialog::done(result);
}

namespace {
// Puts a skin into the main window and redraws the whole board in it. A skin that cannot be
// read whole leaves the one in use, which stays the choice.
void ShowSkin(frmMain& form, int16_t skin) {
    if (form.LoadSkin(skin)) {
        Skin = skin;
    }
    DrawBoard(GameBoard, *form.Picture1, true);
}
} // namespace

// With a null window nothing can close the apply early, and nothing is accepted.
void ApplyChoice(const SettingsChoice& choice, bool changed, frmSettings* window) {
    frmMain& form = frmMain::Instance();
    // A game lost while events run closes the window, and the window closed that way applies
    // nothing: a skin already shown is taken back.
    const auto closedMeanwhile = [window] {
        return window != nullptr && frmSettings::Current() != window;
    };
    // The skin is applied first, with events processed before and after, so the wait cursor and
    // the redraw appear. Either DoEvents may run a game loss that closes the window.
    if (choice.skin != Skin) {
        const int16_t oldSkin = Skin;
        if (window != nullptr) {
            window->setCursor(Qt::WaitCursor);
        }
        platform::DoEvents();
        if (closedMeanwhile()) {
            return;
        }
        ShowSkin(form, choice.skin);
        if (window != nullptr) {
            window->unsetCursor();
        }
        platform::DoEvents();
        if (closedMeanwhile()) {
            // The window closed after the new skin was shown, so the old skin is loaded and drawn
            // again before returning.
            ShowSkin(form, oldSkin);
            return;
        }
    }
    Sound = choice.sound;
    FromLanguage = choice.fromLanguage;
    // With SlashMode 1, dictionary entries loaded afterwards keep the part of a spoken word after
    // its "/".
    SlashMode = 1;
    ToLanguage = choice.toLanguage;
    GameBoard.Difficulty = choice.difficulty;
    GameBoard.GameType = choice.gameType;
    if (window != nullptr) {
        // The window closes only after the values are stored, before the reset runs its own
        // events.
        window->accept();
    }
    // This is read before InitBoard, so whether a new game starts depends on whether a game was
    // running when the choice was made.
    const bool running = !GameBoard.GameOver;
    if (changed) {
        // Busy stays true from here until the reset's last round of events has run.
        Busy = true;
        platform::DoEvents();
        // The reset ends the game, so no tick may move a piece any more, even when no new game
        // follows.
        form.Timer1->SetEnabled(false);
        InitBoard(GameBoard);
        form.LoadSkin(Skin);
        if (running) {
            // The board is redrawn for a game that was running, even when no new game starts
            // because the article game was refused.
            if (!form.RefusedArticleGame()) {
                form.StartGame();
            }
            DrawBoard(GameBoard, *form.Picture1, true);
        }
        platform::DoEvents();
        Busy = false;
    }
    // The settings are saved on every path that gets this far, even when nothing changed.
    SaveSettings();
}
