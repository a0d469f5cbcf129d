// The play window: the board surface, the four buttons, the score box, the hidden pictures
// of the skin and the three timers, laid out around the 700 by 513 board.
#pragma once

#include "platform/qt/PictureBox.h"
#include "platform/qt/QtTimer.h"

#include <QImage>
#include <QWidget>

class frmMain : public QWidget {
    Q_OBJECT
public:
    explicit frmMain(QWidget* parent = nullptr);
    ~frmMain() override;

    // Starts a new game.
    void StartGame();
    // Ends a lost game: the message and the high-score list.
    void DoGameOver();
    // Puts skin `intSkin` into the controls and works out the board's geometry.
    void LoadSkin(const int16_t& intSkin);
    // Lays the window out at its present size and paints its background.
    void Form_Resize();

    // The window's own face, kept between paints.
    const QImage& Face() const { return face_; }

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
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void Form_KeyDown(int16_t keyCode, int16_t shift);
    void tmrScore_Timer() {}
    void Timer1_Timer() {}
    void tmrAnimation_Timer() {}

    QImage face_;
};

// The key code of a Qt key press: the keyboard's virtual-key numbering, keypad digits as
// 96 + digit; 0 for keys without one.
int16_t VirtualKeyCode(int qtKey, Qt::KeyboardModifiers modifiers);

// The light grey behind everything the background picture does not cover.
inline const QColor kWindowGrey(224, 224, 224);
