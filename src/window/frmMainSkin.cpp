// The main window's skin: pictures from a skin folder and the board geometry of its strip.
#include "platform/qt/PictureFile.h"
#include "vocabulary/basCommon.h"
#include "window/frmMain.h"

#include <QFile>
#include <string>

namespace {

// A block strip narrower than this has a cell width of 0: it cannot show its blocks.
constexpr int32_t kStripCells = 12;
constexpr int32_t kBoardColumns = 7;
// The board surface's width as a fixed number; it is not read from the surface.
constexpr int32_t kSurfaceWidth = 700;

// Loads one picture of the skin folder into a control. A file that is missing, cannot be read
// or is narrower than `minimumWidth` leaves the control's picture as it was and says so; the
// skin goes on loading. False when the picture was not loaded.
bool LoadSkinPicture(PictureBox& control, const std::string& folder, const std::string& file,
                     int minimumWidth = 1) {
    const std::string path = platform::ProgramPath(folder + "/" + file);
    platform::Result<QImage> picture = LoadPictureFile(path);
    if (picture && picture->width() < minimumWidth) {
        picture = platform::Failure{"the picture is " + std::to_string(picture->width()) +
                                    " pixels wide, at least " + std::to_string(minimumWidth) +
                                    " are needed"};
    }
    if (!picture) {
        const std::string shown = QFile::decodeName(QByteArray::fromStdString(path)).toStdString();
        platform::ShowMessage("The skin picture \"" + shown + "\" could not be loaded (" +
                              picture.Reason() + ").");
        return false;
    }
    control.SetPicture(*picture);
    return true;
}

// A window button whose picture cannot be loaded and that has none from before is drawn
// plainly with its caption, so that Settings and Exit stay within reach.
void LoadButtonPicture(PictureBox& control, const std::string& folder, const std::string& file,
                       const char* caption) {
    if (!LoadSkinPicture(control, folder, file) && control.Image().isNull()) {
        control.ShowPlainButton(QString::fromLatin1(caption));
    }
}

} // namespace

void frmMain::LoadSkin(const int16_t& intSkin) {
    const std::string folder = "Skin" + std::to_string(intSkin);
    Form_Resize();

    LoadButtonPicture(*imgExit, folder, "buttonexit.gif", "Exit");
    LoadButtonPicture(*imgAbout, folder, "Buttonabout.gif", "About");
    LoadButtonPicture(*imgSettings, folder, "buttonsettings.gif", "Settings");
    LoadButtonPicture(*imgStart, folder, "buttonstart.gif", "Start");

    // The bars stand beside the colour game's narrow board only.
    if (GameBoard.GameType == 3) {
        LoadSkinPicture(*picButtons, folder, "buttons.gif", kStripCells);
        imgLine1->show();
        imgLine2->show();
    } else if (GameBoard.GameType == 2) {
        LoadSkinPicture(*picButtons, folder, "buttonsart.gif", kStripCells);
        imgLine1->hide();
        imgLine2->hide();
    } else if (GameBoard.GameType == 1) {
        LoadSkinPicture(*picButtons, folder, "buttonsbig.gif", kStripCells);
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
