// The high-score window's controls, placement, keys and closing.
#include "highscores/window/frmHighScores.h"

#include "highscores/HighScoreFile.h"
#include "highscores/window/basHighScore.h"
#include "platform/Cp1252.h"
#include "platform/RuntimeError.h"
#include "platform/qt/QtServices.h"
#include "platform/qt/WindowArt.h"

#include <QCloseEvent>
#include <QFocusEvent>
#include <QFont>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QPainter>
#include <QScreen>
#include <QValidator>

namespace {

constexpr int kWidth = 406;
constexpr int kHeight = 339;

int RowTop(int16_t place) {
    return 17 + 24 * (place - 1);
}

QFont Verdana(double points, bool bold) {
    QFont font(QStringLiteral("Verdana"));
    font.setPointSizeF(points);
    font.setBold(bold);
    return font;
}

QLabel* MakeLabel(QWidget* parent, const QString& caption, const QRect& place, const QFont& font) {
    auto* label = new QLabel(caption, parent);
    label->setTextFormat(Qt::PlainText);
    label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    label->setFont(font);
    label->setGeometry(place);
    return label;
}

// Keeps in the name box only what the list can store, so that the box shows the name the list
// will hold. Every way text enters the box (typing, pasting, dropping, an input method) passes
// here; what Windows-1252 lacks is left out, not the whole input refused, so a paste keeps its
// storable part.
class StorableName : public QValidator {
public:
    using QValidator::QValidator;

    State validate(QString& input, int& pos) const override {
        // A kept character is one QChar, so the cursor stays behind the ones kept before it.
        pos = static_cast<int>(Stored(input.left(pos)).size());
        input = Stored(input);
        return Acceptable;
    }

private:
    static QString Stored(const QString& text) {
        return QString::fromStdString(Cp1252ToUtf8(Utf8ToCp1252(text.toStdString())));
    }
};

} // namespace

frmHighScores* frmHighScores::loaded_ = nullptr;

frmHighScores::frmHighScores()
    : QWidget(nullptr, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                           Qt::WindowCloseButtonHint) {
    setWindowTitle(QStringLiteral("High scores"));
    setFixedSize(kWidth, kHeight);
    setAttribute(Qt::WA_OpaquePaintEvent);
    background_ = FramedBackground(kWidth, kHeight);
    QPalette colours = palette();
    colours.setColor(QPalette::Window, Qt::white);
    colours.setColor(QPalette::WindowText, Qt::black);
    setPalette(colours);

    const QFont bold = Verdana(9.75, true);
    const QFont regular = Verdana(9.75, false);
    for (int16_t i = 0; i <= 9; ++i) {
        c_[i] = MakeLabel(this, QString::number(i + 1), QRect(12, RowTop(i + 1), 27, 25), bold);
    }
    for (int16_t k = 1; k <= kHighScorePlaces; ++k) {
        lblScore_[k] = MakeLabel(this, QString::fromLatin1(kNeverSetScore),
                                 QRect(k == 1 ? 323 : 324, RowTop(k), 67, 25), bold);
        lblName_[k] = MakeLabel(this, QString::fromLatin1(kNeverSetName),
                                QRect(55, RowTop(k), 268, 21), regular);
    }

    txtAddName = new QLineEdit(this);
    txtAddName->setGeometry(170, 173, 77, 24);
    txtAddName->setFont(Verdana(8.25, true));
    txtAddName->setMaxLength(static_cast<int>(kMaxHighScoreLine));
    txtAddName->setValidator(new StorableName(txtAddName));
    QPalette box = txtAddName->palette();
    box.setColor(QPalette::Base, Qt::white);
    box.setColor(QPalette::Text, Qt::black);
    txtAddName->setPalette(box);
    txtAddName->hide();

    txtFilename = new QLineEdit(this);
    txtFilename->hide();

    imgClose = new PictureBox(this, true, Qt::white);
    imgClose->SetPicture(PictureButton(387, 44, QStringLiteral("OK")));
    imgClose->SetLeft(9);
    imgClose->SetTop(278);
    imgClose->setCursor(HandCursor());
    connect(imgClose, &PictureBox::Click, this, &frmHighScores::imgClose_Click);

    // Key preview: the window sees each key before the control that has the focus.
    for (QWidget* child : findChildren<QWidget*>()) {
        child->installEventFilter(this);
    }
    // Installed last, so it looks at each key first: what it swallows is neither previewed
    // nor typed.
    keys_ = new KeyGate(this);
}

frmHighScores::~frmHighScores() {
    if (loaded_ == this) {
        loaded_ = nullptr;
    }
}

frmHighScores* frmHighScores::Loaded() {
    return loaded_;
}

frmHighScores& frmHighScores::Load() {
    if (loaded_ == nullptr || loaded_->unloading_) {
        loaded_ = new frmHighScores();
        loaded_->Form_Load();
    }
    return *loaded_;
}

QLabel* frmHighScores::c(int16_t index) const {
    if (index < 0 || index > 9) {
        throw SubscriptOutOfRange();
    }
    return c_[index];
}

QLabel* frmHighScores::lblScore(int16_t index) const {
    if (index < 1 || index > kHighScorePlaces) {
        throw SubscriptOutOfRange();
    }
    return lblScore_[index];
}

QLabel* frmHighScores::lblName(int16_t index) const {
    if (index < 1 || index > kHighScorePlaces) {
        throw SubscriptOutOfRange();
    }
    return lblName_[index];
}

void frmHighScores::Form_Load() {
    const QScreen* screen = QGuiApplication::primaryScreen();
    if (screen == nullptr) {
        return;
    }
    const QRect area = screen->geometry();
    const QSize size = frameGeometry().size();
    move(area.left() + (area.width() - size.width()) / 2,
         area.top() + (area.height() - size.height()) / 2);
}

void frmHighScores::Form_KeyPress(int16_t& KeyAscii) {
    if (KeyAscii == 13 || KeyAscii == 32) {
        KeyAscii = 0;
        imgClose_Click();
    }
}

void frmHighScores::imgClose_Click() {
    if (unloading_) {
        return;
    }
    if (!txtAddName->isHidden()) {
        txtAddName_LostFocus();
    }
    // From here on a list shown elsewhere goes to a fresh window, even while a failure
    // message keeps this one waiting.
    unloading_ = true;
    SaveHighScores();
    Unload();
}

void frmHighScores::txtAddName_LostFocus() {
    const auto place = static_cast<int16_t>(txtAddName->property("Tag").toString().toInt());
    lblName(place)->setText(txtAddName->text());
    txtAddName->hide();
}

void frmHighScores::Unload() {
    close();
    if (loaded_ == this) {
        loaded_ = nullptr;
    }
    deleteLater();
}

void frmHighScores::paintEvent(QPaintEvent* /*event*/) {
    QPainter painter(this);
    painter.drawImage(0, 0, background_);
}

bool frmHighScores::PreviewKey(const QKeyEvent& key) {
    int16_t KeyAscii = CharacterCode(key);
    if (KeyAscii == 0) {
        return false;
    }
    Form_KeyPress(KeyAscii);
    return KeyAscii == 0;
}

void frmHighScores::keyPressEvent(QKeyEvent* event) {
    if (!PreviewKey(*event)) {
        QWidget::keyPressEvent(event);
    }
}

void frmHighScores::closeEvent(QCloseEvent* event) {
    // The close that Unload asks for inside this one is swallowed by the toolkit; accepting
    // this one hides the window.
    imgClose_Click();
    event->accept();
}

bool frmHighScores::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::KeyPress && PreviewKey(static_cast<QKeyEvent&>(*event))) {
        return true;
    }
    if (watched == txtAddName && event->type() == QEvent::FocusOut && !txtAddName->isHidden()) {
        // Another window taking the keyboard, or the box's own menu, leaves the name open.
        const Qt::FocusReason reason = static_cast<QFocusEvent&>(*event).reason();
        if (reason != Qt::ActiveWindowFocusReason && reason != Qt::PopupFocusReason) {
            txtAddName_LostFocus();
        }
    }
    return QWidget::eventFilter(watched, event);
}

int16_t CharacterCode(const QKeyEvent& key) {
    if (key.key() == Qt::Key_Return || key.key() == Qt::Key_Enter) {
        return 13;
    }
    const QString text = key.text();
    if (text.size() != 1 || text.at(0).unicode() > 0x7FFF) {
        return 0;
    }
    return static_cast<int16_t>(text.at(0).unicode());
}
