// Painting helpers the skins share.
#include "Paint.h"

#include <QFontMetricsF>
#include <cmath>
#include <numbers>

QColor Mix(const QColor& a, const QColor& b, double t) {
    const auto blend = [t](double x, double y) {
        // Each channel moves from a toward b by the share t and rounds to the nearest integer, so
        // t = 0.25 between a red of 0 and a red of 200 gives 50.
        return static_cast<int>(std::lround(x + (y - x) * t));
    };
    return QColor(blend(a.red(), b.red()), blend(a.green(), b.green()), blend(a.blue(), b.blue()),
                  blend(a.alpha(), b.alpha()));
}

QColor WithAlpha(QColor colour, int alpha) {
    colour.setAlpha(alpha);
    return colour;
}

QFont PixelFont(const QString& family, int pixelSize, bool bold, double letterSpacing) {
    QFont font(family);
    font.setPixelSize(pixelSize);
    font.setBold(bold);
    // The glyph outlines keep their scaled shapes instead of being snapped to the pixel grid.
    font.setHintingPreference(QFont::PreferNoHinting);
    // A spacing of zero keeps the font's own spacing; any other value adds that many pixels
    // between letters.
    if (letterSpacing != 0) {
        font.setLetterSpacing(QFont::AbsoluteSpacing, letterSpacing);
    }
    return font;
}

QPainterPath CentredText(const QString& text, const QFont& font, const QRectF& area) {
    QPainterPath path;
    // The text is laid out with its baseline at y = 0, so the capitals sit above zero.
    path.addText(0, 0, font, text);
    // Across by the ink; down by the capitals, so that descenders do not lift a word.
    const double capitals = QFontMetricsF(font).capHeight();
    // The ink's centre moves to the area's centre. The baseline goes to the centre plus half the
    // cap height, so the capitals span the middle: in an area from 0 to 64 with a cap height of
    // 28, the baseline lands at 46 and the capitals run from 18 to 46.
    path.translate(area.center().x() - path.boundingRect().center().x(),
                   area.center().y() + capitals / 2);
    return path;
}

void Glow(QPainter& painter, const QPainterPath& path, const QColor& colour, double width,
          int steps) {
    painter.save();
    painter.setBrush(Qt::NoBrush);
    // The strokes go from widest to narrowest, so a translucent colour builds up toward the path:
    // with width 9 and 3 steps the pens are 9, 6 and 3. Zero steps draws nothing.
    for (int i = steps; i >= 1; --i) {
        QPen pen(colour, width * i / steps, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
        painter.setPen(pen);
        painter.drawPath(path);
    }
    painter.restore();
}

QPainterPath StarPath(const QPointF& centre, double outer, double inner, int points, double turn) {
    QPainterPath path;
    for (int i = 0; i < 2 * points; ++i) {
        // There are 2 × points vertices, each pi / points apart, alternating outer and inner
        // radii. The -pi/2 puts the first outer tip straight up, since y grows downward; with 4
        // points the vertices are 45° apart.
        const double angle = turn + std::numbers::pi * i / points - std::numbers::pi / 2;
        const double radius = (i % 2) == 0 ? outer : inner;
        const QPointF tip(centre.x() + radius * std::cos(angle),
                          centre.y() + radius * std::sin(angle));
        if (i == 0) {
            path.moveTo(tip);
        } else {
            path.lineTo(tip);
        }
    }
    path.closeSubpath();
    return path;
}

void Stars(QPainter& painter, const QRectF& area, const QRectF& keepClear, int count,
           const QColor& colour, uint32_t seed) {
    // The same seed always scatters the same stars.
    Dice dice(seed);
    painter.save();
    painter.setPen(Qt::NoPen);
    for (int i = 0; i < count; ++i) {
        const QPointF at(dice.Between(area.left(), area.right()),
                         dice.Between(area.top(), area.bottom()));
        // All four numbers are drawn before the keepClear test, so a skipped star still uses its
        // draws and the stars after it do not move when keepClear changes.
        const double size = dice.Between(0.4, 1.0);
        const double bright = dice.Between(0.25, 1.0);
        // The clear area is grown by 4 pixels on every side.
        if (keepClear.adjusted(-4, -4, 4, 4).contains(at)) {
            continue;
        }
        // Squaring the brightness favours faint stars: bright 0.5 gives alpha 63, since the cast
        // truncates 63.75.
        painter.setBrush(WithAlpha(colour, static_cast<int>(255 * bright * bright)));
        // Size is uniform in [0.4, 1.0), so about one star in nine passes 0.93 and gets a
        // four-point star with outer radius 5 × size under its dot.
        if (size > 0.93) {
            // A few bright ones twinkle.
            painter.drawPath(StarPath(at, 5 * size, 0.9, 4));
        }
        painter.drawEllipse(at, size * 1.3, size * 1.3);
    }
    painter.restore();
}

void RowLines(QPainter& painter, const QRectF& board, const QColor& colour) {
    painter.setPen(QPen(colour, 1));
    // The half-pixel offset centres the 1-pixel pen on a pixel row, so each line falls 31 pixels
    // below the top of its row of 32.
    for (double y = board.top() + 31.5; y < board.bottom(); y += 32) {
        painter.drawLine(QPointF(board.left(), y), QPointF(board.right(), y));
    }
}

void ScoreLabel(QPainter& painter, const QRectF& box, const QString& family, double height,
                const QColor& colour) {
    // The band starts 3 pixels under the box's bottom edge and is as wide as the box; the text is
    // 10 pixels, bold, with 2 pixels between letters.
    const QPainterPath label =
        CentredText(QStringLiteral("SCORE"), PixelFont(family, 10, true, 2),
                    QRectF(box.left(), box.bottom() + 3, box.width(), height));
    painter.setPen(Qt::NoPen);
    painter.setBrush(colour);
    painter.drawPath(label);
}
