// The About window's controls at their places, and its three handlers.
#include "about/frmAbout.h"

#include "platform/Platform.h"
#include "platform/qt/QtServices.h"
#include "platform/qt/WindowArt.h"

#include <QApplication>
#include <QFont>
#include <QGuiApplication>
#include <QPalette>
#include <QPointer>
#include <QScreen>

namespace {
// The dialog's fixed size in pixels; the background picture is built at this size so that it fills
// the whole frameless window.
constexpr int kWidth = 664;
constexpr int kHeight = 372;

// The box is parented to `parent`, so it is deleted along with that widget and its dialog.
PictureBox* MakePicture(QWidget* parent, const QImage& picture, int left, int top) {
    auto* box = new PictureBox(parent, true);
    box->SetPicture(picture);
    box->SetLeft(static_cast<float>(left));
    box->SetTop(static_cast<float>(top));
    return box;
}

PictureBox* MakeButton(QWidget* parent, const QImage& picture, int left, int top) {
    PictureBox* button = MakePicture(parent, picture, left, top);
    button->setCursor(HandCursor());
    return button;
}

// A black rule one pixel thick from (x1, y1) to (x2, y2), both ends included.
QFrame* MakeLine(QWidget* parent, int x1, int y1, int x2, int y2) {
    auto* line = new QFrame(parent);
    // QRect built from two corner points includes both of them: (70, 127) to (593, 127) gives a
    // rule 524 pixels wide and 1 high.
    line->setGeometry(QRect(QPoint(x1, y1), QPoint(x2, y2)));
    QPalette black = line->palette();
    black.setColor(QPalette::Window, Qt::black);
    line->setPalette(black);
    // Without auto-fill, the black Window colour set above is never painted and the frame stays
    // invisible.
    line->setAutoFillBackground(true);
    return line;
}

QLabel* MakeVersionLabel(QWidget* parent) {
    auto* label = new QLabel(parent);
    // The label spans x 71 to 585, and the version text is centred in that span.
    label->setGeometry(71, 76, 515, 20);
    label->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    QFont font(QStringLiteral("Arial"));
    font.setPointSizeF(9.75);
    font.setBold(true);
    label->setFont(font);
    return label;
}
} // namespace

// The one open About window; ShowModal sets it and the destructor clears it.
frmAbout* frmAbout::current_ = nullptr;

// Members are initialised in the header's declaration order, so Picture2 exists before the later
// children are parented to it; moving it down would pass a null or stale parent.
frmAbout::frmAbout(QWidget* parent)
    : QDialog(parent, Qt::FramelessWindowHint),
      Picture2(MakePicture(this, FramedBackground(kWidth, kHeight), 0, 0)),
      Image2(MakePicture(Picture2, AboutBanner(569, 47), 48, 24)),
      lblVersion(MakeVersionLabel(Picture2)), Line4(MakeLine(Picture2, 70, 127, 593, 127)),
      Line3(MakeLine(Picture2, 71, 214, 594, 214)),
      cmdWebSite(
          MakeButton(Picture2, PictureButton(254, 37, QStringLiteral("VISIT WEB SITE")), 71, 293)),
      Line1(MakeLine(Picture2, 336, 293, 336, 329)),
      cmdOK(MakeButton(Picture2, PictureButton(253, 37, QStringLiteral("OK")), 348, 293)) {
    setWindowTitle(QStringLiteral("About Rovuzu Rivazaduz"));
    setModal(true);
    setFixedSize(kWidth, kHeight);
    // With `this` as the context object, these connections end when the dialog is destroyed.
    connect(cmdWebSite, &PictureBox::Click, this, [this] { cmdWebSite_Click(); });
    connect(cmdOK, &PictureBox::Click, this, [this] { cmdOK_Click(); });
}

frmAbout::~frmAbout() {
    if (current_ == this) {
        current_ = nullptr;
    }
}

void frmAbout::ShowModal() {
    // A second request while the window is open raises the existing one instead, which keeps the
    // window open at most once.
    if (current_ != nullptr) {
        current_->raise();
        current_->activateWindow();
        return;
    }
    // The window that owns the dialog may go first (the program ending); the guard then
    // knows the dialog has gone with it.
    QPointer<frmAbout> window = new frmAbout(QApplication::activeWindow());
    // current_ is set before exec, so Current and CloseIfOpen see the window for as long as it
    // runs.
    current_ = window;
    window->Form_Load();
    window->exec();
    // Deleting through the QPointer does nothing if the owner already destroyed the dialog;
    // otherwise the destructor clears current_.
    delete window;
}

void frmAbout::CloseIfOpen() {
    if (current_ != nullptr) {
        // Closing hides the dialog, which ends exec inside ShowModal, and ShowModal then deletes
        // it.
        current_->close();
    }
}

frmAbout* frmAbout::Current() {
    return current_;
}

void frmAbout::Form_Load() {
    // With no primary screen, the window keeps its default position. On a 1920 by 1080 screen at
    // (0, 0) it moves to ((1920-664)/2, (1080-372)/2) = (628, 354).
    if (const QScreen* screen = QGuiApplication::primaryScreen()) {
        const QRect area = screen->geometry();
        move(area.x() + (area.width() - width()) / 2, area.y() + (area.height() - height()) / 2);
    }
    lblVersion->setText(QStringLiteral("Version 1.1"));
}

void frmAbout::cmdOK_Click() {
    // This ends the exec call in ShowModal.
    close();
}

void frmAbout::cmdWebSite_Click() {
    // Whether the page opened or not, the player is told nothing and the window stays.
    try {
        // With no web service registered, the click does nothing.
        if (platform::WebBrowser* web = platform::services().web) {
            web->OpenUrl(kMakerWebPage);
        }
    } catch (...) {
    }
}
