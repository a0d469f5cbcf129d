// The windows' own pictures, drawn at run time so that no file is needed for them.
#include "platform/qt/WindowArt.h"

#include <QFont>
#include <QLinearGradient>
#include <QPainter>
#include <QPen>
#include <QPixmap>

QImage FramedBackground(int width, int height) {
    QImage picture(width, height, QImage::Format_RGB32);
    picture.fill(Qt::white);
    QPainter painter(&picture);
    painter.setPen(Qt::black);
    // With a one-pixel pen and no antialiasing, a rectangle of width - 1 by height - 1 puts its
    // outline on the outermost pixels: for 100 by 40, on columns 0 and 99 and rows 0 and 39.
    painter.drawRect(0, 0, width - 1, height - 1);
    return picture;
}

namespace {

// A block of the game: a colour with a light top edge and a dark bottom edge.
void Block(QPainter& painter, const QRectF& area, const QColor& colour) {
    // The gradient runs from the block's top to its bottom, so the shading follows the block
    // wherever it sits; the outline is much darker than the fill so that stacked blocks stay
    // apart.
    QLinearGradient shade(area.topLeft(), area.bottomLeft());
    shade.setColorAt(0, colour.lighter(135));
    shade.setColorAt(1, colour.darker(115));
    painter.setPen(QPen(colour.darker(190), 1));
    painter.setBrush(shade);
    // The corner radius is a fifth of the height: 1.6 pixels for the icon's blocks, which are 8
    // high.
    painter.drawRoundedRect(area, area.height() / 5, area.height() / 5);
    painter.setPen(QPen(QColor(255, 255, 255, 150), 1));
    painter.drawLine(QPointF(area.left() + 2, area.top() + 1.5),
                     QPointF(area.right() - 2, area.top() + 1.5));
}

// Indexed by a block's place in a piece, top to bottom, so every piece shows the three colours in
// the same order.
const QColor kBlockColours[] = {QColor(232, 72, 64), QColor(246, 196, 44), QColor(70, 150, 235)};

} // namespace

QImage PictureButton(int width, int height, const QString& caption) {
    // Drawn for the windows' white backgrounds, so the rounded corners show white.
    QImage picture(width, height, QImage::Format_RGB32);
    picture.fill(Qt::white);
    QPainter painter(&picture);
    painter.setRenderHint(QPainter::Antialiasing);
    // The half-pixel inset puts the antialiased one-pixel outline on pixel centres, so it stays
    // sharp and lies wholly inside the image.
    const QRectF body = QRectF(picture.rect()).adjusted(0.5, 0.5, -0.5, -0.5);
    QLinearGradient shade(body.topLeft(), body.bottomLeft());
    shade.setColorAt(0, QColor(246, 246, 246));
    shade.setColorAt(0.5, QColor(228, 228, 228));
    shade.setColorAt(1, QColor(204, 204, 204));
    painter.setPen(QPen(QColor(96, 96, 96), 1));
    painter.setBrush(shade);
    painter.drawRoundedRect(body, 5, 5);
    painter.setPen(QPen(QColor(255, 255, 255, 200), 1));
    painter.setBrush(Qt::NoBrush);
    // A lighter rim one pixel inside the outline, drawn without a brush so the gradient below
    // still shows.
    painter.drawRoundedRect(body.adjusted(1, 1, -1, -1), 4, 4);
    QFont font(QStringLiteral("Verdana"));
    font.setBold(true);
    // The caption is two fifths of the height: 12 pixels on a 30-pixel button.
    font.setPixelSize(height * 2 / 5);
    font.setLetterSpacing(QFont::AbsoluteSpacing, 1);
    painter.setFont(font);
    painter.setPen(Qt::white);
    // The white copy, one pixel lower, must be drawn first: the dark caption drawn over it leaves
    // only a thin light edge below, which looks engraved.
    painter.drawText(picture.rect().translated(0, 1), Qt::AlignCenter, caption);
    painter.setPen(QColor(64, 64, 64));
    painter.drawText(picture.rect(), Qt::AlignCenter, caption);
    return picture;
}

QImage AboutBanner(int width, int height) {
    // Drawn for the About window's white background, so the rounded corners show white.
    QImage picture(width, height, QImage::Format_RGB32);
    picture.fill(Qt::white);
    QPainter painter(&picture);
    painter.setRenderHint(QPainter::Antialiasing);
    const QRectF body = QRectF(picture.rect()).adjusted(0.5, 0.5, -0.5, -0.5);
    QLinearGradient shade(body.topLeft(), body.bottomLeft());
    shade.setColorAt(0, QColor(48, 86, 170));
    shade.setColorAt(1, QColor(14, 32, 92));
    painter.setPen(QPen(QColor(8, 20, 60), 1));
    painter.setBrush(shade);
    painter.drawRoundedRect(body, 6, 6);
    // The gloss fades over the top half only, from faintly white to nearly clear.
    QLinearGradient gloss(body.topLeft(), QPointF(body.left(), body.center().y()));
    gloss.setColorAt(0, QColor(255, 255, 255, 70));
    gloss.setColorAt(1, QColor(255, 255, 255, 8));
    painter.setPen(Qt::NoPen);
    painter.setBrush(gloss);
    painter.drawRoundedRect(
        QRectF(body.left() + 2, body.top() + 1.5, body.width() - 4, body.height() / 2 - 1.5), 5, 5);
    // A falling piece of three blocks at either end.
    const double block = (height - 10) / 3.0;
    // Pieces are 1.6 blocks wide, 12 pixels in from each side. For a 70-high, 400-wide banner the
    // blocks are 20 high and 32 wide, the right piece starts at 356, and the three blocks fill
    // rows 5 to 65.
    for (const double x : {12.0, width - 12.0 - block * 1.6}) {
        for (int i = 0; i < 3; ++i) {
            Block(painter, QRectF(x, 5 + i * block, block * 1.6, block), kBlockColours[i]);
        }
    }
    QFont font(QStringLiteral("Verdana"));
    font.setBold(true);
    font.setPixelSize(height / 2);
    // Both the size and the spacing follow the height: a 60-high banner gets 30-pixel letters
    // spaced 10 pixels apart.
    font.setLetterSpacing(QFont::AbsoluteSpacing, height / 6.0);
    painter.setFont(font);
    painter.setPen(QColor(4, 12, 40));
    // A dark shadow, 1 right and 2 down, drawn before the white text that covers most of it.
    painter.drawText(picture.rect().translated(1, 2), Qt::AlignCenter,
                     QStringLiteral("ROVUZU RIVAZADUZ"));
    painter.setPen(Qt::white);
    painter.drawText(picture.rect(), Qt::AlignCenter, QStringLiteral("ROVUZU RIVAZADUZ"));
    return picture;
}

QIcon ProgramIcon() {
    // A falling piece of three blocks in the game's colours, over a dark board.
    QPixmap icon(32, 32);
    // Unlike the RGB32 pictures, the pixmap starts transparent, so the icon's corners outside the
    // rounded board show what lies behind it.
    icon.fill(Qt::transparent);
    QPainter painter(&icon);
    painter.setRenderHint(QPainter::Antialiasing);
    QLinearGradient board(0, 0, 0, 32);
    board.setColorAt(0, QColor(36, 70, 150));
    board.setColorAt(1, QColor(10, 24, 70));
    painter.setPen(QPen(QColor(6, 14, 44), 1));
    painter.setBrush(board);
    painter.drawRoundedRect(QRectF(0.5, 0.5, 31, 31), 5, 5);
    for (int i = 0; i < 3; ++i) {
        // Blocks 19 wide and 8 high start at 3.5, 12 and 20.5, so the last ends at 28.5, inside
        // the 32-pixel board.
        Block(painter, QRectF(6.5, 3.5 + i * 8.5, 19, 8), kBlockColours[i]);
    }
    return QIcon(icon);
}
