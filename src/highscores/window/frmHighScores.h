// The high-score window: ten places of one list, a name box for a new entry and the OK
// picture that writes the list and closes the window. Modeless, and loaded at most once.
#pragma once

#include "platform/qt/KeyGate.h"
#include "platform/qt/PictureBox.h"

#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QWidget>
#include <array>
#include <cstdint>

class frmHighScores : public QWidget {
    Q_OBJECT
public:
    ~frmHighScores() override;

    // The loaded window, or null.
    static frmHighScores* Loaded();
    // The loaded window; a fresh one, centred and showing its design texts, when none is
    // loaded or the loaded one is closing.
    static frmHighScores& Load();

    // Place numbers, indices 0 to 9; score and name of the places 1 to 10.
    QLabel* c(int16_t index) const;
    QLabel* lblScore(int16_t index) const;
    QLabel* lblName(int16_t index) const;
    // The name box; its "Tag" property holds the number of the place it serves, as text. It
    // takes only characters Windows-1252 has, so that it shows what the list will keep.
    QLineEdit* txtAddName;
    // Never shown: the name of the list file the window shows.
    QLineEdit* txtFilename;
    // The place of the score entered since the list was read, 0 for none: the save puts that
    // entry into the list as it then stands on disk, and a list with none is not written.
    int16_t NewPlace = 0;
    PictureBox* imgClose;

    void Form_Load();
    // From now on only keys pressed after this call act: a key held down from the game is not
    // typed and does not close the window, and Enter and Space wait half a second. Runs by
    // itself whenever the window appears or becomes active.
    void TakeKeysFromNow() { keys_->TakeKeysFromNow(); }
    // Sees every character typed in the window before the focused control does; sets
    // `KeyAscii` to 0 when the key is spent.
    void Form_KeyPress(int16_t& KeyAscii);
    void imgClose_Click();
    void txtAddName_LostFocus();

protected:
    void paintEvent(QPaintEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    // A close asked for by the window's frame closes the way OK does.
    void closeEvent(QCloseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    frmHighScores();
    // Hands a key press to Form_KeyPress; true when it was spent there.
    bool PreviewKey(const QKeyEvent& key);
    void Unload();

    static frmHighScores* loaded_;
    std::array<QLabel*, 10> c_{};
    std::array<QLabel*, 11> lblScore_{}; // slot 0 unused
    std::array<QLabel*, 11> lblName_{};  // slot 0 unused
    QImage background_;
    bool unloading_ = false;
    KeyGate* keys_ = nullptr;
};

// The character code of a key press: 13 for Enter, the typed character otherwise; 0 for keys
// that type nothing.
int16_t CharacterCode(const QKeyEvent& key);
