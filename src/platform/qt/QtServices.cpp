// Event pump, message boxes and web browser on Qt, the toolkit's fonts and the hand pointer.
#include "platform/qt/QtServices.h"

#include "platform/qt/KeyGate.h"

#include <QApplication>
#include <QDesktopServices>
#include <QFont>
#include <QMessageBox>
#include <QPainter>
#include <QPainterPath>
#include <QPixmap>
#include <QUrl>

void QtEventPump::DoEvents() {
    QCoreApplication::processEvents(QEventLoop::AllEvents);
}

void QtEventPump::WaitForEvents() {
    QCoreApplication::processEvents(QEventLoop::AllEvents | QEventLoop::WaitForMoreEvents);
}

platform::MsgResult QtMessageBoxes::Show(const std::string& text, platform::MsgButtons buttons) {
    QMessageBox box(QApplication::activeWindow());
    box.setWindowTitle(QString::fromUtf8(kAppTitle));
    box.setText(QString::fromStdString(text));
    if (buttons == platform::MsgButtons::OkCancel) {
        box.setStandardButtons(QMessageBox::Ok | QMessageBox::Cancel);
    } else {
        box.setStandardButtons(QMessageBox::Ok);
    }
    box.setDefaultButton(QMessageBox::Ok);
    // A box opens when the game is lost, under a drop key that may still be down or repeating.
    new KeyGate(&box);
    return box.exec() == QMessageBox::Ok ? platform::MsgResult::Ok : platform::MsgResult::Cancel;
}

bool QtWebBrowser::OpenUrl(const std::string& url) {
    return QDesktopServices::openUrl(QUrl(QString::fromStdString(url)));
}

void InstallToolkitFonts() {
    QFont::insertSubstitution(QStringLiteral("Verdana"), QStringLiteral("DejaVu Sans"));
    QFont::insertSubstitution(QStringLiteral("Arial"), QStringLiteral("Liberation Sans"));
    // A fixed face and pixel size: which words fit a cell must not depend on the desktop.
    QFont board(QStringLiteral("DejaVu Sans"));
    board.setPixelSize(12);
    QApplication::setFont(board);
}

namespace {
QImage DrawHand() {
    QImage hand(32, 32, QImage::Format_ARGB32_Premultiplied);
    hand.fill(Qt::transparent);
    QPainter painter(&hand);
    painter.setRenderHint(QPainter::Antialiasing);
    const auto rounded = [](double x, double y, double w, double h, double r) {
        QPainterPath part;
        part.addRoundedRect(QRectF(x, y, w, h), r, r);
        return part;
    };
    // The index finger points up with its tip at (12, 1); three bent fingers, the thumb and
    // the palm make up the fist, above a short cuff.
    QPainterPath thumb = rounded(-2, -2.25, 9, 4.5, 2.25);
    QTransform lean;
    lean.translate(9, 18);
    lean.rotate(-140);
    thumb = lean.map(thumb);
    const QPainterPath fist = rounded(9.5, 0.5, 5, 18, 2.5)
                                  .united(rounded(14.5, 9.5, 4.5, 10, 2.2))
                                  .united(rounded(18.5, 10.5, 4.5, 10, 2.2))
                                  .united(rounded(22.5, 12, 4.5, 9, 2.2))
                                  .united(rounded(9.5, 15.5, 17.5, 11, 3.5))
                                  .united(thumb);
    painter.setPen(QPen(Qt::black, 1, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    painter.setBrush(Qt::white);
    painter.drawPath(fist);
    painter.drawRect(QRectF(11.5, 26.5, 14, 4));
    // Creases between the bent fingers.
    painter.drawLine(QPointF(14.5, 11), QPointF(14.5, 16));
    painter.drawLine(QPointF(18.5, 12), QPointF(18.5, 17));
    painter.drawLine(QPointF(22.5, 13.5), QPointF(22.5, 18));
    painter.end();
    return hand;
}
} // namespace

QCursor HandCursor() {
    // Drawn once: every clickable picture of every window shows it.
    static const QImage hand = DrawHand();
    return QCursor(QPixmap::fromImage(hand), 12, 1);
}
