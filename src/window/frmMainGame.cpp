// The game loop of the main window: starting a game, the game tick with its landing, the
// flash and score timers.
#include "board/basBoard.h"
#include "drawing/basDrawBoard.h"
#include "drawing/basGraphics.h"
#include "drawing/basSound.h"
#include "platform/Platform.h"
#include "vocabulary/basCommon.h"
#include "window/frmMain.h"

#include <QApplication>
#include <algorithm>

namespace {
constexpr int16_t kFirstInterval = 500;
constexpr int16_t kFastestInterval = 1;
constexpr int16_t kLandingsPerRow = 4;

const char* const kNoArticlesInEnglish =
    "The English language has no articles. Please click the SETTINGS button and select "
    "another game or another language.";
const char* const kNoWords =
    "The dictionary has no words for this game: none of its words in the chosen languages and "
    "difficulty fits a block. Please click the SETTINGS button and choose other languages, "
    "another game or another difficulty.";
} // namespace

void frmMain::imgStart_Click() {
    if (Busy) {
        return;
    }
    // A new game never resets the board under a landing: it waits for the landing's end.
    if (landing_) {
        startAfterLanding_ = true;
        return;
    }
    Busy = true;
    setCursor(Qt::WaitCursor);
    if (!RefusedArticleGame()) {
        StartGame();
        WipeScore();
    }
    unsetCursor();
    Busy = false;
}

bool frmMain::ProgramClosing() {
    const platform::EventPump* pump = platform::services().pump;
    return pump != nullptr && pump->Closing();
}

bool frmMain::RefusedArticleGame() {
    if (ToLanguage == 2 && GameBoard.GameType == 2) {
        platform::ShowMessage(kNoArticlesInEnglish);
        return true;
    }
    return false;
}

void frmMain::StartGame() {
    Timer1->SetEnabled(false);
    if (!BoardDrawable()) {
        platform::ShowMessage(NoBoardMessage());
        return;
    }
    WordCount = 0;
    LoadDictionaries();
    PaintBackdrop();
    InitBoard(GameBoard);
    tmrScore->Wake();
    pauseAfterLanding_ = false;
    if (!WordsForGame()) {
        return;
    }
    GameBoard.GameOver = false;
    if (GameBoard.GameType == 2) {
        AddBottomRow(GameBoard, *Picture1);
        DrawBoard(GameBoard, *Picture1, false);
    }
    intPieceCount = 0;
    NewPiece(GameBoard, *Picture1);
    Picture1->setFocus();
    intInterval = kFirstInterval;
    // A window closed while the dictionary was read starts no game behind its back.
    Timer1->SetEnabled(!ProgramClosing());
    Timer1->SetInterval(intInterval);
}

bool frmMain::WordsForGame() {
    const bool hasWords =
        GameBoard.GameType == 1   ? AnyWordQualifies(GameBoard.Difficulty, *Picture1)
        : GameBoard.GameType == 2 ? AnyNounQualifies(GameBoard.Difficulty, ToLanguage, *Picture1)
                                  : true;
    if (hasWords) {
        return true;
    }
    // Without its dictionary no setting can help: say which file the game needs.
    platform::ShowMessage(UnreadDictionary.empty()
                              ? std::string(kNoWords)
                              : "This game needs its dictionary file, and " + UnreadDictionary +
                                    " could not be read. Please put the dictionary file there, "
                                    "or name another one on the command line.");
    return false;
}

void frmMain::Timer1_Timer() {
    // A tick with no game (a timer switched on by other means) has nothing to move.
    if (GameBoard.GameOver) {
        Timer1->SetEnabled(false);
        return;
    }
    if (FallPiece(GameBoard, *Picture1)) {
        return;
    }
    landing_ = true;
    const bool goesOn = HandleLanding();
    landing_ = false;
    // A game lost after its window was closed ends there, as a closed window's game does.
    if (!goesOn && !ProgramClosing()) {
        pauseAfterLanding_ = false;
        DoGameOver();
    }
    AfterLanding();
}

bool frmMain::HandleLanding() {
    Timer1->SetInterval(0);
    Timer1->SetEnabled(false);
    if (GameBoard.GameOver) {
        return false;
    }
    NewPiece(GameBoard, *Picture1);
    DrawBoard(GameBoard, *Picture1, false);
    platform::DoEvents();
    if (!CheckBoard(GameBoard, *Picture1)) {
        PlaySound("sound.wav");
    }
    DrawBoard(GameBoard, *Picture1, false);
    platform::DoEvents();
    NewPiece(GameBoard, *Picture1);
    ++intPieceCount;
    if (GameBoard.GameType == 2 && intPieceCount >= kLandingsPerRow) {
        intPieceCount = 0;
        DrawBoard(GameBoard, *Picture1, false);
        if (!AddBottomRow(GameBoard, *Picture1)) {
            GameBoard.GameOver = true;
            return false;
        }
        DrawBoard(GameBoard, *Picture1, true);
    }
    // The tick shrinks by a millisecond a landing down to the fastest one, and stays there.
    intInterval = std::max(kFastestInterval, static_cast<int16_t>(intInterval - 1));
    Timer1->SetInterval(intInterval);
    // A window closed during the landing ends the game with it.
    Timer1->SetEnabled(!ProgramClosing());
    return true;
}

void frmMain::AfterLanding() {
    if (ProgramClosing()) {
        return;
    }
    if (pauseAfterLanding_) {
        pauseAfterLanding_ = false;
        Timer1->SetEnabled(false);
    }
    if (choiceAfterLanding_) {
        const auto [choice, changed] = *choiceAfterLanding_;
        choiceAfterLanding_.reset();
        ApplyChoice(choice, changed, nullptr);
    }
    if (startAfterLanding_) {
        startAfterLanding_ = false;
        imgStart_Click();
    }
}

void frmMain::ApplyAfterLanding(const SettingsChoice& choice, bool changed) {
    choiceAfterLanding_ = std::make_pair(choice, changed);
}

void frmMain::tmrAnimation_Timer() {
    FlashCells(GameBoard, *Picture1);
}

void frmMain::tmrScore_Timer() {
    DrawScore(GameBoard.Score);
    // Through a game and its landings the score changes, and the timer keeps ticking. Once no
    // game ticks (paused, or over after its last landing) the score stays as drawn and the
    // timer sleeps; a new game (StartGame), the P key and a wiped box (WipeScore: a resize, a
    // new skin, the Start button) wake it.
    if (!Timer1->Enabled() && !landing_) {
        tmrScore->Sleep();
    }
}

void frmMain::DrawScore(const int32_t& score) {
    // The timer ticks ten times a second through a game: the box is drawn only when its digits
    // change or it was wiped, so that it is not repainted for nothing.
    const std::string digits = std::to_string(score);
    if (digits == shownDigits_) {
        return;
    }
    DrawNumber(*picNumbers, *picScore, digits);
    shownDigits_ = digits;
}
