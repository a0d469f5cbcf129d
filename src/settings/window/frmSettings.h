// The settings window: languages, game, difficulty, skin and sound, applied by its close
// image, with a restart of a running game when the player agrees.
#pragma once

#include "platform/qt/PictureBox.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QLabel>
#include <cstdint>

// The values chosen in the window, as the settings hold them.
struct SettingsChoice {
    int16_t fromLanguage = 0;
    int16_t toLanguage = 0;
    int16_t gameType = 0;
    int32_t difficulty = 0;
    int16_t skin = 0;
    int16_t sound = 0;
};

class frmSettings : public QDialog {
    Q_OBJECT
public:
    // Opens the one settings window modally; returns when it has closed.
    static void ShowModal();
    // Closes the window without applying anything, if it is open.
    static void CloseIfOpen();
    // The open window, or null once it has closed.
    static frmSettings* Current() { return current_; }

    void Form_Load();
    void imgClose_Click();
    // Every way the window closes ends its being the open one, so an apply under way sees it.
    void done(int result) override;

    QLabel* Label1;
    QComboBox* cboGameType;
    QLabel* Label2;
    QComboBox* cboSkin;
    QLabel* Label3;
    QComboBox* cboFromLanguage;
    QLabel* Label4;
    QComboBox* cboToLanguage;
    QLabel* Label5;
    QComboBox* cboDifficulty;
    QCheckBox* chkSound;
    PictureBox* imgClose;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    frmSettings();
    ~frmSettings() override;

    void ApplySettings();
    SettingsChoice Choice() const;

    static frmSettings* current_;
    bool applying_ = false;
};

// Takes over a choice the player confirmed: the skin at once, the values, a reset or a new
// game when the languages, the game or the difficulty changed, and stores all six. `window`
// is the settings window while it is still open, else null.
void ApplyChoice(const SettingsChoice& choice, bool changed, frmSettings* window);
