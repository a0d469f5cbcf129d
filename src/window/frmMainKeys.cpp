// The player's side of the main window: the keys, the window buttons, the score box, and the
// end of a lost game.
#include "about/frmAbout.h"
#include "board/basBoard.h"
#include "highscores/window/basHighScore.h"
#include "platform/Platform.h"
#include "settings/window/frmSettings.h"
#include "vocabulary/basCommon.h"
#include "window/frmMain.h"

#include <algorithm>
#include <cstdint>

namespace {
constexpr int16_t kKeyP = 80;
constexpr int16_t kDropInterval = 5;
constexpr int32_t kLargestListedScore = 32767;
} // namespace

void frmMain::Form_KeyDown(int16_t keyCode, int16_t /*shift*/) {
    // No key acts while no game runs or while one is being started.
    if (GameBoard.GameOver || Busy) {
        return;
    }
    // During a landing the piece keys do nothing, and a pause waits for the landing's end.
    if (landing_) {
        if (keyCode == kKeyP) {
            pauseAfterLanding_ = !pauseAfterLanding_;
        }
        return;
    }
    if (keyCode == kKeyP) {
        Timer1->SetEnabled(!Timer1->Enabled());
        tmrScore->Wake();
    }
    if (!Timer1->Enabled()) {
        return;
    }
    switch (keyCode) {
    case 100:
    case 37:
        MovePiece(GameBoard, -1, *Picture1);
        break;
    case 102:
    case 39:
        MovePiece(GameBoard, 1, *Picture1);
        break;
    case 101:
    case 38:
    case 104:
        RotatePiece(GameBoard, *Picture1);
        break;
    case 40:
    case 32:
    case 98:
        Timer1->SetEnabled(false);
        DropPiece(GameBoard);
        Timer1->SetInterval(kDropInterval);
        Timer1->SetEnabled(true);
        break;
    default:
        break;
    }
}

void frmMain::imgAbout_Click() {
    frmAbout::ShowModal();
}

void frmMain::imgSettings_Click() {
    // While a game is being started the dictionary is half read: a restart from the settings
    // window would read it again inside that read and mix the two choices' words.
    if (Busy) {
        return;
    }
    frmSettings::ShowModal();
}

void frmMain::imgExit_Click() {
    if (platform::services().endProgram != nullptr) {
        platform::services().endProgram();
    }
}

void frmMain::DoGameOver() {
    frmSettings::CloseIfOpen();
    frmAbout::CloseIfOpen();
    platform::ShowMessage("GAME OVER!");
    const std::string fileName = HighScoreFileName(GameBoard.GameType, ToLanguage);
    // The lists hold 16-bit scores: a longer game enters with the largest one they can hold.
    AddHighScore(static_cast<int16_t>(std::min(GameBoard.Score, kLargestListedScore)), fileName);
}

void frmMain::picScore_Click() {
    ShowHighScores(HighScoreFileName(GameBoard.GameType, ToLanguage));
}
