// The windows' own pictures, drawn at run time so that no file is needed for them.
#include "platform/qt/WindowArt.h"

#include <QFont>
#include <QLinearGradient>
#include <QPainter>
#include <QPixmap>

QImage FramedBackground(int width, int height) {
    QImage picture(width, height, QImage::Format_RGB32);
    picture.fill(Qt::white);
    QPainter painter(&picture);
    painter.setPen(Qt::black);
    painter.drawRect(0, 0, width - 1, height - 1);
    return picture;
}

QImage PictureButton(int width, int height, const QString& caption) {
    QImage picture(width, height, QImage::Format_RGB32);
    QPainter painter(&picture);
    QLinearGradient shade(0, 0, 0, height);
    shade.setColorAt(0, QColor(238, 238, 238));
    shade.setColorAt(1, QColor(206, 206, 206));
    painter.fillRect(picture.rect(), shade);
    painter.setPen(Qt::black);
    painter.drawRect(0, 0, width - 1, height - 1);
    painter.setPen(QColor(255, 255, 255));
    painter.drawLine(1, 1, width - 2, 1);
    QFont font(QStringLiteral("Verdana"));
    font.setBold(true);
    font.setPixelSize(height * 2 / 5);
    painter.setFont(font);
    painter.setPen(QColor(64, 64, 64));
    painter.setRenderHint(QPainter::TextAntialiasing);
    painter.drawText(picture.rect(), Qt::AlignCenter, caption);
    return picture;
}

QImage AboutBanner(int width, int height) {
    QImage picture(width, height, QImage::Format_RGB32);
    QPainter painter(&picture);
    painter.setRenderHint(QPainter::Antialiasing);
    QLinearGradient shade(0, 0, width, 0);
    shade.setColorAt(0, QColor(22, 44, 110));
    shade.setColorAt(1, QColor(60, 110, 190));
    painter.fillRect(picture.rect(), shade);
    QFont font(QStringLiteral("Verdana"));
    font.setBold(true);
    font.setPixelSize(height / 2);
    font.setLetterSpacing(QFont::AbsoluteSpacing, height / 6.0);
    painter.setFont(font);
    painter.setPen(Qt::white);
    painter.drawText(picture.rect(), Qt::AlignCenter, QStringLiteral("ROVUZU RIVAZADUZ"));
    return picture;
}

QIcon ProgramIcon() {
    QPixmap icon(32, 32);
    icon.fill(Qt::transparent);
    QPainter painter(&icon);
    const QColor colours[] = {QColor(220, 60, 60), QColor(240, 200, 40), QColor(60, 150, 230)};
    for (int i = 0; i < 3; ++i) {
        painter.fillRect(QRect(10, 1 + i * 10, 12, 10), colours[i]);
        painter.setPen(Qt::black);
        painter.drawRect(QRect(10, 1 + i * 10, 11, 9));
    }
    return QIcon(icon);
}
