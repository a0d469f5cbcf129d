// Event pump, message boxes, sound, settings store and web browser on Qt.
#include "platform/qt/QtServices.h"

#include <QApplication>
#include <QDesktopServices>
#include <QFileInfo>
#include <QFont>
#include <QMessageBox>
#include <QPainter>
#include <QPainterPath>
#include <QPixmap>
#include <QSettings>
#include <QUrl>

void QtEventPump::DoEvents() {
    QCoreApplication::processEvents(QEventLoop::AllEvents);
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
    return box.exec() == QMessageBox::Ok ? platform::MsgResult::Ok : platform::MsgResult::Cancel;
}

void QtSoundPlayer::Play(const std::string& path) {
    const QString file = QString::fromStdString(path);
    if (!QFileInfo::exists(file)) {
        return;
    }
    std::shared_ptr<QSoundEffect>& effect = effects_[file];
    if (!effect) {
        effect = std::make_shared<QSoundEffect>();
        effect->setSource(QUrl::fromLocalFile(QFileInfo(file).absoluteFilePath()));
    }
    effect->play();
}

std::string QtSettingsStore::GetSetting(const std::string& app, const std::string& section,
                                        const std::string& key, const std::string& defaultText) {
    QSettings store(QSettings::IniFormat, QSettings::UserScope, QString::fromStdString(app));
    store.beginGroup(QString::fromStdString(section));
    return store.value(QString::fromStdString(key), QString::fromStdString(defaultText))
        .toString()
        .toStdString();
}

bool QtSettingsStore::SaveSetting(const std::string& app, const std::string& section,
                                  const std::string& key, const std::string& value) {
    QSettings store(QSettings::IniFormat, QSettings::UserScope, QString::fromStdString(app));
    if (!store.isWritable()) {
        return false;
    }
    store.beginGroup(QString::fromStdString(section));
    store.setValue(QString::fromStdString(key), QString::fromStdString(value));
    store.endGroup();
    store.sync();
    return store.status() == QSettings::NoError;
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

QCursor HandCursor() {
    QPixmap hand(32, 32);
    hand.fill(Qt::transparent);
    QPainter painter(&hand);
    painter.setRenderHint(QPainter::Antialiasing);
    QPainterPath outline;
    // The index finger points up with its tip at (12, 1); three bent fingers and the thumb
    // make up the fist below it.
    outline.addRoundedRect(QRectF(9.5, 1, 5, 17), 2.5, 2.5);
    outline.addRoundedRect(QRectF(14, 10, 4.5, 9), 2, 2);
    outline.addRoundedRect(QRectF(18, 11, 4.5, 9), 2, 2);
    outline.addRoundedRect(QRectF(22, 12, 4.5, 9), 2, 2);
    outline.addRoundedRect(QRectF(9.5, 14, 17, 12), 4, 4);
    outline.addRoundedRect(QRectF(4, 13, 7, 5), 2.5, 2.5);
    painter.setPen(QPen(Qt::black, 1.2));
    painter.setBrush(Qt::white);
    painter.drawPath(outline.simplified());
    painter.end();
    return QCursor(hand, 12, 1);
}
