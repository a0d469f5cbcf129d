// Painting helpers the skins share: colour mixing, centred text outlines, glows, stars.
#pragma once

#include <QColor>
#include <QFont>
#include <QPainter>
#include <QPainterPath>
#include <QRectF>
#include <cstdint>
#include <random>

// a when t is 0, b when t is 1.
QColor Mix(const QColor& a, const QColor& b, double t);
// The colour with its alpha replaced.
QColor WithAlpha(QColor colour, int alpha);

// A font of the given family and pixel size.
QFont PixelFont(const QString& family, int pixelSize, bool bold, double letterSpacing = 0);
// The outline of a text centred in `area`: its ink across, its capitals down.
QPainterPath CentredText(const QString& text, const QFont& font, const QRectF& area);

// A soft halo: the path stroked ever thinner in a faint colour.
void Glow(QPainter& painter, const QPainterPath& path, const QColor& colour, double width,
          int steps);

// A star of `points` tips around `centre`.
QPainterPath StarPath(const QPointF& centre, double outer, double inner, int points,
                      double turn = 0);

// Random numbers that are the same on every build.
class Dice {
public:
    explicit Dice(uint32_t seed) : engine_(seed) {}
    // Uniform in [low, high).
    double Between(double low, double high) {
        return low + (high - low) * static_cast<double>(engine_() >> 8) / 16777216.0;
    }

private:
    std::mt19937 engine_;
};

// Faint lines between the board's rows, one every 32 pixels: calm behind the blocks and
// right for the cells of every game.
void RowLines(QPainter& painter, const QRectF& board, const QColor& colour);

// The word "SCORE" in `family`, filled with `colour`, in a band `height` high just under the
// score box.
void ScoreLabel(QPainter& painter, const QRectF& box, const QString& family, double height,
                const QColor& colour);

// Small stars scattered over `area`, none inside `keepClear`.
void Stars(QPainter& painter, const QRectF& area, const QRectF& keepClear, int count,
           const QColor& colour, uint32_t seed);
