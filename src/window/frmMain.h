// The play window: the board surface, the four buttons, the score box, the hidden pictures
// of the skin and the three timers, laid out around the 700 by 513 board.
#pragma once

#include "platform/qt/PictureBox.h"
#include "platform/qt/QtTimer.h"
#include "settings/window/frmSettings.h"
#include "window/Margins.h"
#include "window/SkinPictures.h"

#include <QImage>
#include <QWidget>
#include <optional>
#include <string>
#include <utility>

class frmMain : public QWidget {
    Q_OBJECT
public:
    explicit frmMain(QWidget* parent = nullptr);
    ~frmMain() override;

    // The one main window of the run, created on first use.
    static frmMain& Instance();
    // Whether the one main window exists.
    static bool Exists() { return instance_ != nullptr; }

    // Prepares the first idle state: generator, position, board, skin, layout, maximized.
    void Form_Load();

    // Starts a new game.
    void StartGame();
    // Ends a lost game: the message and the high-score list.
    void DoGameOver();
    // Puts skin `intSkin` into the controls and works out the board's geometry, when the skin
    // can be read whole; otherwise says what is missing, keeps the skin in use and gives false.
    bool LoadSkin(const int16_t& intSkin);
    // The skin of the settings at start-up, or the first shipped skin that can be read whole in
    // its place (Skin then names it), with at most one message.
    void LoadStartSkin();
    // Whether the block strip in use can draw the board.
    bool BoardDrawable() const;
    // Why no game can start without a block strip.
    static std::string NoBoardMessage();
    // Lays the window out at its present size and paints its background.
    void Form_Resize();

    // The window's handlers, public so that tests can drive the window as the player would.
    void imgStart_Click();
    void imgSettings_Click();
    void imgAbout_Click();
    void imgExit_Click();
    void picScore_Click();
    void Form_KeyDown(int16_t keyCode, int16_t shift);
    void Timer1_Timer();
    void tmrAnimation_Timer();
    void tmrScore_Timer();

    // Landings since the game started or since the last rising noun row.
    int16_t intPieceCount = 0;
    // The game tick in milliseconds.
    int16_t intInterval = 500;
    // True from the first step of a landing to its last.
    bool Landing() const { return landing_; }
    // Refuses the article game for English, which has no articles, with a message.
    bool RefusedArticleGame();
    // Takes over a settings choice once the landing under way has ended.
    void ApplyAfterLanding(const SettingsChoice& choice, bool changed);

    PictureBox* Picture1;
    PictureBox* picScore;
    PictureBox* imgStart;
    PictureBox* imgSettings;
    PictureBox* imgAbout;
    PictureBox* imgExit;
    PictureBox* imgLine1;
    PictureBox* imgLine2;
    PictureBox* picButtons;
    PictureBox* picNumbers;
    PictureBox* picBG2;
    QtTimer* Timer1;
    QtTimer* tmrScore;
    QtTimer* tmrAnimation;

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void DrawScore(const int32_t& score);
    // The rest of a landing after the piece froze; false when the game ended in it.
    bool HandleLanding();
    // True once the program is ending.
    static bool ProgramClosing();
    // Runs what was asked for while a landing was under way.
    void AfterLanding();
    // Where the window's top left corner lies on the background picture, which the window
    // shows centred.
    QPoint BackgroundOffset() const;
    // Paints the whole board surface with the board's backdrop.
    void PaintBackdrop();
    // Paints the score box with the background under it, and wakes the score timer to draw
    // the digits again.
    void WipeScore();
    // True when the dictionary has words for the chosen game; otherwise says so.
    bool WordsForGame();
    // Puts the pictures of a skin into the controls (one that is null leaves the control's own)
    // and works out the geometry of the strip.
    void ShowSkin(const SkinPictures& pictures);
    // With no skin whole: what loads of this one, a strip from any skin, and one message.
    void ShowWhatLoads(const SkinRead& read);

    static frmMain* instance_;
    // The colours beside, above and below the background.
    Margins margins_;
    // The skin the controls show, held whole.
    std::optional<SkinRead> skinInUse_;
    // The digits the score box shows; empty once the box is wiped.
    std::string shownDigits_;
    bool landing_ = false;
    bool startAfterLanding_ = false;
    bool pauseAfterLanding_ = false;
    std::optional<std::pair<SettingsChoice, bool>> choiceAfterLanding_;
};

// The key code of a Qt key press: the keyboard's virtual-key numbering, keypad digits as
// 96 + digit; 0 for keys without one.
int16_t VirtualKeyCode(int qtKey, Qt::KeyboardModifiers modifiers);

// The light grey behind everything the background picture does not cover.
inline const QColor kWindowGrey(224, 224, 224);
