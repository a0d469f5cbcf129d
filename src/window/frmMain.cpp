// The play window's controls, its layout and its keyboard preview.
#include "window/frmMain.h"

#include "board/Rnd.h"
#include "board/basBoard.h"
#include "drawing/MainWindowParts.h"
#include "platform/qt/QtServices.h"
#include "platform/qt/WindowArt.h"
#include "vocabulary/basCommon.h"

#include <QApplication>
#include <QKeyEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QScreen>

namespace {
constexpr float kBoardWidth = 700;
constexpr float kBoardHeight = 513;
constexpr float kButtonBand = 70;
constexpr float kButtonGap = 17;
constexpr float kButtonStep = 150;
constexpr int kBackgroundWidth = 1280;
constexpr int kBackgroundHeight = 1024;
constexpr float kBarInset = 120;
constexpr float kBarRise = 150;

PictureBox* MakeButton(QWidget* parent) {
    auto* button = new PictureBox(parent, true);
    button->setCursor(HandCursor());
    return button;
}

PictureBox* MakeHidden(QWidget* parent, bool autoSize) {
    auto* box = new PictureBox(parent, autoSize);
    box->hide();
    return box;
}
} // namespace

frmMain::frmMain(QWidget* parent)
    : QWidget(parent), Picture1(new PictureBox(this, false, Qt::black)),
      picScore(new PictureBox(this, false, kWindowGrey)), imgStart(MakeButton(this)),
      imgSettings(MakeButton(this)), imgAbout(MakeButton(this)), imgExit(MakeButton(this)),
      imgLine1(new PictureBox(this, true)), imgLine2(new PictureBox(this, true)),
      picButtons(MakeHidden(this, true)), picNumbers(MakeHidden(this, true)),
      picBG2(MakeHidden(this, false)),
      Timer1(new QtTimer(this, false, 500, [this] { Timer1_Timer(); })),
      tmrScore(new QtTimer(this, true, 100, [this] { tmrScore_Timer(); })),
      tmrAnimation(new QtTimer(this, true, 0, [this] { tmrAnimation_Timer(); })) {
    instance_ = this;
    setWindowTitle(QString::fromUtf8(kAppTitle));
    setWindowIcon(ProgramIcon());
    setAttribute(Qt::WA_OpaquePaintEvent);
    resize(796, 580);

    picScore->SetWidth(105);
    picScore->SetHeight(26);
    picScore->setCursor(HandCursor());
    Picture1->setFocusPolicy(Qt::StrongFocus);

    connect(imgStart, &PictureBox::Click, this, [this] { imgStart_Click(); });
    connect(imgSettings, &PictureBox::Click, this, [this] { imgSettings_Click(); });
    connect(imgAbout, &PictureBox::Click, this, [this] { imgAbout_Click(); });
    connect(imgExit, &PictureBox::Click, this, [this] { imgExit_Click(); });
    connect(picScore, &PictureBox::Click, this, [this] { picScore_Click(); });

    MainWindow().picButtons = picButtons;
    MainWindow().picBG2 = picBG2;
    MainWindow().tmrAnimation = tmrAnimation;

    // The window sees every key before the control that has the focus.
    qApp->installEventFilter(this);
}

frmMain::~frmMain() {
    qApp->removeEventFilter(this);
    MainWindow() = MainWindowParts{};
    if (instance_ == this) {
        instance_ = nullptr;
    }
}

frmMain* frmMain::instance_ = nullptr;

frmMain& frmMain::Instance() {
    if (instance_ == nullptr) {
        new frmMain();
    }
    return *instance_;
}

void frmMain::Form_Load() {
    Randomize(ClockSeed());
    setWindowState(Qt::WindowNoState);
    if (const QScreen* screen = QGuiApplication::primaryScreen()) {
        const QSize outer = frameGeometry().size();
        const QRect area = screen->geometry();
        move(static_cast<int>((area.width() - outer.width()) / 2.0),
             static_cast<int>((area.height() - outer.height()) / 2.0));
    }
    InitBoard(GameBoard);
    LoadStartSkin();
    Form_Resize();
    // Without a window manager a maximized state is only a wish: take the screen's size too.
    if (const QScreen* screen = QGuiApplication::primaryScreen()) {
        setGeometry(screen->availableGeometry());
    }
    setWindowState(Qt::WindowMaximized);
}

void frmMain::Form_Resize() {
    const auto W = [this] { return static_cast<float>(width()); };
    const auto H = [this] { return static_cast<float>(height()); };

    Picture1->SetHeight(kBoardHeight);
    Picture1->SetWidth(kBoardWidth);
    Picture1->SetLeft((W() - kBoardWidth) / 2);
    Picture1->SetTop((H() - kBoardHeight - kButtonBand) / 2);
    imgStart->SetLeft(Picture1->Left());
    imgStart->SetTop(Picture1->Top() + kBoardHeight + kButtonGap);
    imgSettings->SetTop(imgStart->Top());
    imgSettings->SetLeft(imgStart->Left() + kButtonStep);
    picScore->SetTop(imgStart->Top());
    picScore->SetLeft(Picture1->Left() + kBoardWidth / 2 - picScore->WidthF() / 2);
    imgExit->SetTop(imgStart->Top());
    imgExit->SetLeft(Picture1->Left() + kBoardWidth - imgExit->WidthF());
    imgAbout->SetTop(imgStart->Top());
    imgAbout->SetLeft(imgExit->Left() - kButtonStep);

    // The face is painted anew from the background; from here on a step that cannot be done
    // is skipped.
    update();
    if (!picBG2->Image().isNull()) {
        WipeScore();
    }
    imgLine1->SetLeft(W() / 2 - kBarInset - imgLine1->WidthF());
    imgLine1->SetTop(H() / 2 - kBarRise);
    imgLine2->SetLeft(W() / 2 + kBarInset);
    imgLine2->SetTop(imgLine1->Top());
}

QPoint frmMain::BackgroundOffset() const {
    // Pixel counts are whole already, so the halving truncates toward zero as the layout
    // requires.
    return {(kBackgroundWidth - width()) / 2, (kBackgroundHeight - height()) / 2};
}

void frmMain::PaintBackdrop() {
    Picture1->CopyRect(*picBG2, kBackdropLeft, kBackdropTop, Picture1->Width(), Picture1->Height(),
                       0, 0);
}

void frmMain::WipeScore() {
    // The background under the box as the window shows it, so that the box lines up with it.
    const QPoint offset = BackgroundOffset();
    picScore->CopyRect(*picBG2, Placement::ShownPixel(picScore->Left()) + offset.x(),
                       Placement::ShownPixel(picScore->Top()) + offset.y(), picScore->Width(),
                       picScore->Height(), 0, 0);
    shownDigits_.clear();
    tmrScore->Wake();
}

void frmMain::paintEvent(QPaintEvent* event) {
    QPainter painter(this);
    const QImage& background = picBG2->Image();
    // Until a skin brings the background the face is the window's grey.
    if (background.isNull()) {
        painter.fillRect(event->rect(), kWindowGrey);
        return;
    }
    // The face is drawn straight from the background picture at every paint, so that no
    // second full-screen picture is kept for it.
    const QRect placed(-BackgroundOffset(), background.size());
    painter.drawImage(placed.topLeft(), background);
    margins_.Paint(painter, background, placed, event->rect());
}

void frmMain::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    Form_Resize();
}

void frmMain::closeEvent(QCloseEvent* event) {
    // Waits on events, such as a landing's flash, give up once the program is ending.
    if (platform::EventPump* pump = platform::services().pump) {
        pump->SetClosing();
    }
    // A game must not go on unseen behind a high-score window that is still open.
    Timer1->SetEnabled(false);
    tmrScore->SetEnabled(false);
    tmrAnimation->SetEnabled(false);
    QWidget::closeEvent(event);
}

bool frmMain::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::KeyPress) {
        auto* widget = qobject_cast<QWidget*>(watched);
        if (widget != nullptr && (widget == this || isAncestorOf(widget))) {
            const auto* key = static_cast<QKeyEvent*>(event);
            Form_KeyDown(VirtualKeyCode(key->key(), key->modifiers()), 0);
            return true;
        }
    }
    return QWidget::eventFilter(watched, event);
}

int16_t VirtualKeyCode(int qtKey, Qt::KeyboardModifiers modifiers) {
    if (modifiers.testFlag(Qt::KeypadModifier) && qtKey >= Qt::Key_0 && qtKey <= Qt::Key_9) {
        return static_cast<int16_t>(96 + (qtKey - Qt::Key_0));
    }
    // Without Num Lock the keypad's 4, 8, 6 and 2 are the arrows, which act alike; its 5 is
    // Clear, and rotates as with Num Lock.
    if (modifiers.testFlag(Qt::KeypadModifier) && qtKey == Qt::Key_Clear) {
        return 101;
    }
    switch (qtKey) {
    case Qt::Key_Left:
        return 37;
    case Qt::Key_Up:
        return 38;
    case Qt::Key_Right:
        return 39;
    case Qt::Key_Down:
        return 40;
    case Qt::Key_Space:
        return 32;
    case Qt::Key_Return:
    case Qt::Key_Enter:
        return 13;
    case Qt::Key_Escape:
        return 27;
    default:
        break;
    }
    if ((qtKey >= Qt::Key_A && qtKey <= Qt::Key_Z) || (qtKey >= Qt::Key_0 && qtKey <= Qt::Key_9)) {
        return static_cast<int16_t>(qtKey);
    }
    return 0;
}
