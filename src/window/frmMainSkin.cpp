// The main window's skin: pictures from a skin folder and the board geometry of its strip.
#include "vocabulary/basCommon.h"
#include "window/frmMain.h"

#include <string>

namespace {

constexpr int32_t kStripCells = 12;
constexpr int32_t kBoardColumns = 7;
// The board surface's width as a fixed number; it is not read from the surface.
constexpr int32_t kSurfaceWidth = 700;
// Where the board's backdrop lies on the background picture.

// Loads one picture of the skin folder into a control. A file that is missing or cannot be
// read leaves the control's picture as it was and says so; the skin goes on loading.
void LoadSkinPicture(PictureBox& control, const std::string& folder, const std::string& file) {
    const std::string path = platform::ProgramPath(folder + "/" + file);
    const QString error = control.LoadPicture(QString::fromStdString(path));
    if (!error.isEmpty()) {
        platform::ShowMessage("The skin picture \"" + path + "\" could not be loaded (" +
                              error.toStdString() + ").");
    }
}

} // namespace

void frmMain::LoadSkin(const int16_t& intSkin) {
    const std::string folder = "Skin" + std::to_string(intSkin);
    Form_Resize();

    LoadSkinPicture(*imgExit, folder, "buttonexit.gif");
    LoadSkinPicture(*imgAbout, folder, "Buttonabout.gif");
    LoadSkinPicture(*imgSettings, folder, "buttonsettings.gif");
    LoadSkinPicture(*imgStart, folder, "buttonstart.gif");

    // The bars stand beside the colour game's narrow board only.
    if (GameBoard.GameType == 3) {
        LoadSkinPicture(*picButtons, folder, "buttons.gif");
        imgLine1->show();
        imgLine2->show();
    } else if (GameBoard.GameType == 2) {
        LoadSkinPicture(*picButtons, folder, "buttonsart.gif");
        imgLine1->hide();
        imgLine2->hide();
    } else if (GameBoard.GameType == 1) {
        LoadSkinPicture(*picButtons, folder, "buttonsbig.gif");
        imgLine1->hide();
        imgLine2->hide();
    }

    LoadSkinPicture(*picBG2, folder, "BG2.gif");
    LoadSkinPicture(*picNumbers, folder, "numbers.gif");
    LoadSkinPicture(*imgLine1, folder, "line.gif");
    imgLine2->SetPicture(imgLine1->Image());

    PaintBackdrop();

    GameBoard.CellWidth = picButtons->Width() / kStripCells;
    GameBoard.CellHeight = picButtons->Height();
    GameBoard.BoardLeft = (kSurfaceWidth - kBoardColumns * GameBoard.CellWidth) / 2;

    Form_Resize();
}
