// The main window's skin: a skin read whole from its folder and put into the controls, the
// board geometry of its strip, and what the window does when no skin can be read whole.
#include "vocabulary/basCommon.h"
#include "window/frmMain.h"

#include <QFile>
#include <string>

namespace {

constexpr int16_t kShippedSkins = 3;
constexpr int32_t kStripCells = 12;
constexpr int32_t kBoardColumns = 7;
// The board surface's width as a fixed number; it is not read from the surface.
constexpr int32_t kSurfaceWidth = 700;

// Gives a control its picture; a picture that could not be read leaves the control's own.
void SetPicture(PictureBox& control, const QImage& picture) {
    if (!picture.isNull()) {
        control.SetPicture(picture);
    }
}

// A window button without any picture is drawn plainly with its caption, so that Settings
// and Exit stay within reach.
void SetButton(PictureBox& control, const QImage& picture, const char* caption) {
    SetPicture(control, picture);
    if (control.Image().isNull()) {
        control.ShowPlainButton(QString::fromLatin1(caption));
    }
}

} // namespace

bool frmMain::LoadSkin(const int16_t& intSkin) {
    SkinRead read = ReadSkin(intSkin);
    if (read.Whole()) {
        skinInUse_ = std::move(read);
        ShowSkin(skinInUse_->pictures);
        return true;
    }
    if (skinInUse_) {
        // The skin in use is held whole, so a new game's strip comes from it all the same.
        platform::ShowMessage(WhatIsMissing(read) + " The game keeps the skin \"" +
                              SkinName(skinInUse_->skin) + "\".");
        ShowSkin(skinInUse_->pictures);
        return false;
    }
    ShowWhatLoads(read);
    return false;
}

void frmMain::LoadStartSkin() {
    SkinRead stored = ReadSkin(Skin);
    if (stored.Whole()) {
        skinInUse_ = std::move(stored);
        ShowSkin(skinInUse_->pictures);
        return;
    }
    for (int16_t other = 1; other <= kShippedSkins; ++other) {
        if (other == Skin) {
            continue;
        }
        SkinRead fallback = ReadSkin(other);
        if (fallback.Whole()) {
            platform::ShowMessage(WhatIsMissing(stored) + " The game uses the skin \"" +
                                  SkinName(other) + "\" instead.");
            Skin = other;
            skinInUse_ = std::move(fallback);
            ShowSkin(skinInUse_->pictures);
            return;
        }
    }
    ShowWhatLoads(stored);
}

void frmMain::ShowWhatLoads(const SkinRead& read) {
    // A board needs only a strip: one from any skin will do.
    SkinPictures pictures = read.pictures;
    for (int16_t gameType = 1; gameType <= 3; ++gameType) {
        for (int16_t other = 1; other <= kShippedSkins && pictures.strips[gameType].isNull();
             ++other) {
            pictures.strips[gameType] = ReadStrip(other, gameType);
        }
    }
    ShowSkin(pictures);
    platform::ShowMessage(BoardDrawable() ? WhatIsMissing(read) +
                                                " No skin could be loaded whole: the game shows "
                                                "what it could load."
                                          : NoBoardMessage());
}

bool frmMain::BoardDrawable() const {
    return picButtons->Width() >= kStripCells;
}

std::string frmMain::NoBoardMessage() {
    const std::string folder =
        QFile::decodeName(QByteArray::fromStdString(platform::services().programFolder))
            .toStdString();
    return "The board cannot be drawn: no skin folder in \"" + folder +
           "\" holds a usable block strip for this game. Please put the folders Skin1, Skin2 "
           "and Skin3 back there.";
}

void frmMain::ShowSkin(const SkinPictures& pictures) {
    Form_Resize();

    SetButton(*imgExit, pictures.exit, "Exit");
    SetButton(*imgAbout, pictures.about, "About");
    SetButton(*imgSettings, pictures.settings, "Settings");
    SetButton(*imgStart, pictures.start, "Start");

    // The bars stand beside the colour game's narrow board only; another game type takes no
    // strip and leaves the bars as they are.
    const int16_t gameType = GameBoard.GameType;
    if (gameType >= 1 && gameType <= 3) {
        SetPicture(*picButtons, pictures.strips[gameType]);
        imgLine1->setVisible(gameType == 3);
        imgLine2->setVisible(gameType == 3);
    }

    SetPicture(*picBG2, pictures.background);
    SetPicture(*picNumbers, pictures.numbers);
    SetPicture(*imgLine1, pictures.line);
    imgLine2->SetPicture(imgLine1->Image());

    PaintBackdrop();

    GameBoard.CellWidth = picButtons->Width() / kStripCells;
    GameBoard.CellHeight = picButtons->Height();
    GameBoard.BoardLeft = (kSurfaceWidth - kBoardColumns * GameBoard.CellWidth) / 2;

    Form_Resize();
}
