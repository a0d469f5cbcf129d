// The main window's layout at the sizes the game meets, and its background crop.
#include "window/frmMain.h"

#include <QtTest>

namespace {

// A background whose every pixel tells its own position.
QImage PositionPicture(int width, int height) {
    // Each pixel encodes its own position: red holds the low byte of x, green the low byte of y,
    // and blue holds x's high bits shifted left by four, combined with y's high bits. For example,
    // (300, 1000) gives red 44, green 232 and blue (1 << 4) | 3 = 19. Every pixel of a 1280 by
    // 1024 picture is therefore distinct, so any shown pixel points back to exactly one background
    // pixel.
    QImage picture(width, height, QImage::Format_RGB32);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            picture.setPixel(x, y, qRgb(x & 0xFF, y & 0xFF, ((x >> 8) << 4) | (y >> 8)));
        }
    }
    return picture;
}

// A uniform picture of a given size, used where the layout reads only the picture's dimensions.
QImage Sized(int width, int height) {
    QImage picture(width, height, QImage::Format_RGB32);
    picture.fill(Qt::darkGreen);
    return picture;
}

// The window's face as it paints itself, with its controls.
QImage Shown(frmMain& window) {
    // The grab includes child controls. Converting to RGB32 puts the result in the same format as
    // the background, so pixel values compare directly.
    return window.grab().toImage().convertToFormat(QImage::Format_RGB32);
}

// Showing the window and flushing posted events lets the resize and layout finish before any
// assertion. The size check confirms the window really has the requested size, because every
// expected offset below is derived from it.
void LayOut(frmMain& window, int width, int height) {
    window.resize(width, height);
    window.show();
    QCoreApplication::sendPostedEvents();
    QCOMPARE(window.size(), QSize(width, height));
}

} // namespace

class tst_frmMainLayout : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void init() {
        window = std::make_unique<frmMain>();
        window->picBG2->SetPicture(PositionPicture(1280, 1024));
        window->imgStart->SetPicture(Sized(140, 50));
        window->imgSettings->SetPicture(Sized(140, 50));
        window->imgAbout->SetPicture(Sized(140, 50));
        window->imgExit->SetPicture(Sized(140, 50));
        window->imgLine1->SetPicture(Sized(40, 300));
        window->imgLine2->SetPicture(Sized(40, 300));
    }
    void cleanup() { window.reset(); }

    // The board's right edge is 290 + 700 = 990, and Exit ends there. The lines lie 120 either
    // side of the centre column 640, giving 520 and 760, and their top is 512 - 150 = 362.
    void fullBackgroundSize() {
        LayOut(*window, 1280, 1024);
        QCOMPARE(window->Picture1->Left(), 290.0F);
        QCOMPARE(window->Picture1->Top(), 220.5F);
        QCOMPARE(window->Picture1->Width(), 700);
        QCOMPARE(window->Picture1->Height(), 513);
        QCOMPARE(window->imgStart->Top(), 750.5F);
        QCOMPARE(window->imgStart->Left(), 290.0F);
        QCOMPARE(window->imgSettings->Left(), 440.0F);
        QCOMPARE(window->imgSettings->Top(), 750.5F);
        QCOMPARE(window->picScore->Left(), 587.5F);
        QCOMPARE(window->picScore->Top(), 750.5F);
        QCOMPARE(window->imgExit->Left() + window->imgExit->WidthF(), 990.0F);
        QCOMPARE(window->imgAbout->Left(), window->imgExit->Left() - 150);
        QCOMPARE(window->imgLine1->Left() + window->imgLine1->WidthF(), 520.0F);
        QCOMPARE(window->imgLine2->Left(), 760.0F);
        QCOMPARE(window->imgLine1->Top(), 362.0F);
        QCOMPARE(window->imgLine2->Top(), 362.0F);
        // dx = dy = 0: the face is the background itself.
        QCOMPARE(Shown(*window).pixel(1279, 1023), window->picBG2->Image().pixel(1279, 1023));
    }

    // A 1024 by 768 window crops (1280 - 1024) / 2 = 128 columns and (1024 - 768) / 2 = 128 rows.
    // Every full-size place therefore moves by 128: 290 becomes 162, 220.5 becomes 92.5, and 587.5
    // becomes 459.5.
    void smallScreenCropsTheCentre() {
        LayOut(*window, 1024, 768);
        QCOMPARE(window->Picture1->Left(), 162.0F);
        QCOMPARE(window->Picture1->Top(), 92.5F);
        QCOMPARE(window->imgStart->Top(), 622.5F);
        QCOMPARE(window->picScore->Left(), 459.5F);
        QCOMPARE(window->picScore->Top(), 622.5F);
        const QImage& background = window->picBG2->Image();
        const QImage face = Shown(*window);
        QCOMPARE(face.pixel(0, 0), background.pixel(128, 128));
        // The score box shows the background under the place where it is shown, so it
        // lines up with the window's face beside it.
        const QPoint shown = window->picScore->pos();
        QCOMPARE(face.pixel(shown.x() - 1, shown.y()),
                 background.pixel(shown.x() - 1 + 128, shown.y() + 128));
        // The score box's first pixel is the background pixel at its shown place plus the crop.
        // The next assertion requires the same pixel from its full-size place, so the box copies
        // the same background at any window size.
        QCOMPARE(window->picScore->Image().pixel(0, 0),
                 background.pixel(shown.x() + 128, shown.y() + 128));
        QCOMPARE(window->picScore->Image().pixel(0, 0),
                 background.pixel(Placement::ShownPixel(587.5F), Placement::ShownPixel(750.5F)));
    }

    // At width 1282 the offset is (1280 - 1282) / 2 = -1, so face column 1 shows background column
    // 0. At 1281, -0.5 truncates to 0, so column 0 shows column 0.
    void oddWidthsHalveTowardZero() {
        LayOut(*window, 1282, 1024);
        // dx = -1: column 0 lies left of the picture, in the margin.
        QCOMPARE(Shown(*window).pixel(1, 5), window->picBG2->Image().pixel(0, 5));
        LayOut(*window, 1281, 1024);
        QCOMPARE(Shown(*window).pixel(0, 5), window->picBG2->Image().pixel(0, 5));
    }

    // At 1600 by 1200 the offset is (-160, -88), so background (0, 0) appears at (160, 88) and its
    // last row at 88 + 1023 = 1111.
    void windowLargerThanBackgroundReadsNothingOutside() {
        LayOut(*window, 1600, 1200);
        const QImage face = Shown(*window);
        QCOMPARE(face.pixel(160, 88), window->picBG2->Image().pixel(0, 0));
        // The corners beyond the picture take the colour of the margin's nearest row beside it.
        QCOMPARE(face.pixel(0, 0), face.pixel(0, 88));
        QCOMPARE(face.pixel(1599, 1199), face.pixel(1599, 1111));
    }

    // With a 120-wide Exit, its left edge is 990 - 120 = 870, which is Picture1's 290 plus 580.
    // About sits 150 further left, at 720, which is 290 plus 430.
    void exitPictureWidthPlacesAboutAndExit() {
        window->imgExit->SetPicture(Sized(120, 50));
        LayOut(*window, 1280, 1024);
        QCOMPARE(window->imgExit->Left(), window->Picture1->Left() + 580);
        QCOMPARE(window->imgAbout->Left(), window->Picture1->Left() + 430);
    }

    // With no pictures set, the controls are still placed by the same offsets: 760 - 128 = 632 and
    // 362 - 128 = 234. The face shows the plain window colour.
    void firstLayoutWithoutBackgroundPlacesControlsOnly() {
        frmMain bare;
        LayOut(bare, 1024, 768);
        QCOMPARE(bare.Picture1->Left(), 162.0F);
        QCOMPARE(bare.imgLine2->Left(), 632.0F);
        QCOMPARE(bare.imgLine1->Top(), 234.0F);
        QCOMPARE(QColor(Shown(bare).pixel(500, 10)), kWindowGrey);
    }

    // A 10 by 10 patch is copied onto the board, and then the window is laid out again. The
    // board's image must come through unchanged.
    void layoutMovesTheBoardWithoutRedrawingIt() {
        LayOut(*window, 1280, 1024);
        window->Picture1->CopyRect(*window->picBG2, 0, 0, 10, 10, 0, 0);
        const QImage before = window->Picture1->Image();
        LayOut(*window, 1024, 768);
        QCOMPARE(window->Picture1->Image(), before);
    }

    // Arrows map from 37 upwards, and letters and top-row digits map to their character codes.
    // Keypad digits map to 96 plus the digit, so 5 gives 101 and 8 gives 104. Shift leaves an
    // arrow's code unchanged.
    void keyCodes() {
        QCOMPARE(VirtualKeyCode(Qt::Key_Left, Qt::NoModifier), int16_t{37});
        QCOMPARE(VirtualKeyCode(Qt::Key_Down, Qt::ShiftModifier), int16_t{40});
        QCOMPARE(VirtualKeyCode(Qt::Key_P, Qt::NoModifier), int16_t{80});
        QCOMPARE(VirtualKeyCode(Qt::Key_5, Qt::KeypadModifier), int16_t{101});
        QCOMPARE(VirtualKeyCode(Qt::Key_8, Qt::KeypadModifier), int16_t{104});
        QCOMPARE(VirtualKeyCode(Qt::Key_2, Qt::NoModifier), int16_t{50});
    }

private:
    // Created in init and released in cleanup, so no state carries from one test to the next.
    std::unique_ptr<frmMain> window;
};

QTEST_MAIN(tst_frmMainLayout)
#include "tst_frmMainLayout.moc"
