// Skin 2, "Red And White": a deep red field, white ribbons, a crisp white board.
#include "Layout.h"
#include "Paint.h"
#include "SkinArtist.h"

#include <QLinearGradient>
#include <QRadialGradient>

namespace {

const QColor kRed(200, 26, 38);
const QColor kDeepRed(128, 10, 22);
const QColor kInk(178, 16, 30);
const QColor kPaper(255, 255, 255);
const QColor kPanelBottom(243, 240, 240);
// The plate shares the board's white. DrawSkin keeps this colour exact in both the background and
// the digit strip, so the score box and the digit cells match.
const QColor kPlate = kPaper;
// Clear colours against the white board, each light enough for black words.
const QColor kBlocks[] = {QColor(240, 96, 92), QColor(250, 196, 58), QColor(90, 166, 238),
                          QColor(104, 196, 104), QColor(184, 134, 226)};

// A white surface with a soft top light and a thin border.
void Card(QPainter& painter, const QRectF& area, double radius, const QColor& border) {
    // Fades from white at the top to a light grey at the bottom.
    QLinearGradient fill(area.topLeft(), area.bottomLeft());
    fill.setColorAt(0, QColor(255, 255, 255));
    fill.setColorAt(1, QColor(226, 222, 222));
    painter.setPen(QPen(border, 1));
    painter.setBrush(fill);
    painter.drawRoundedRect(area, radius, radius);
}

// A white ribbon across the whole width, edged with thin lines.
void Ribbon(QPainter& painter, double top, double height) {
    // Every ribbon is 1280 pixels wide. Ribbon(128, 64) gives white from 128 to 192, red lines at
    // 131 and 187.5, and a shadow from 192 to 195.
    painter.fillRect(QRectF(0, top, 1280, height), QColor(252, 250, 250));
    painter.fillRect(QRectF(0, top + 3, 1280, 1.5), kInk);
    painter.fillRect(QRectF(0, top + height - 4.5, 1280, 1.5), kInk);
    painter.fillRect(QRectF(0, top + height, 1280, 3), QColor(60, 0, 8, 70));
}

class RedAndWhite : public SkinArtist {
public:
    QImage Background() const override {
        QImage picture(layout::kBackground, QImage::Format_ARGB32_Premultiplied);
        QPainter painter(&picture);
        painter.setRenderHint(QPainter::Antialiasing);
        const QRectF whole(picture.rect());

        // A bright red centre fades to a deep red over a radius of 900.
        QRadialGradient field(QPointF(640, 460), 900);
        field.setColorAt(0, kRed);
        field.setColorAt(1, kDeepRed);
        painter.fillRect(whole, field);
        // Broad diagonal stripes in a darker red.
        painter.setPen(Qt::NoPen);
        painter.setBrush(QColor(90, 0, 10, 34));
        // Each stripe is a slanted band 22 pixels wide whose top edge lies 1024 pixels right of
        // its bottom edge. Starting at -1100 puts the first band's top at -76, so the top left
        // corner is covered too.
        for (int x = -1100; x < 1280; x += 56) {
            painter.drawPolygon(QPolygonF({QPointF(x, 1024), QPointF(x + 22, 1024),
                                           QPointF(x + 22 + 1024, 0), QPointF(x + 1024, 0)}));
        }

        Ribbon(painter, 128, 64);
        Ribbon(painter, 884, 22);
        // The title is centred in the first ribbon's 64-pixel band.
        const QPainterPath title =
            CentredText(QStringLiteral("ROVUZU RIVAZADUZ"),
                        PixelFont("Liberation Sans", 40, true, 5), QRectF(0, 128, 1280, 64));
        // The pen is still off from the stripes, so the title and the diamonds are filled and not
        // outlined.
        painter.setBrush(kInk);
        painter.drawPath(title);
        // Three diamonds, growing toward the title, on either side of it.
        for (int i = 0; i < 3; ++i) {
            // Sizes 4, 6 and 8 sit 64, 44 and 24 pixels beyond the title's half width, so the
            // largest is nearest the text; y = 160 is the middle of the ribbon.
            const double size = 4 + 2 * i;
            for (double side : {-1.0, 1.0}) {
                const QPointF at(640 + side * (title.boundingRect().width() / 2 + 64 - 20 * i),
                                 160);
                painter.drawPolygon(QPolygonF({at + QPointF(0, -size), at + QPointF(size, 0),
                                               at + QPointF(0, size), at + QPointF(-size, 0)}));
            }
        }

        const QRectF board(layout::kUnderBoard);
        Frame(painter, board);
        ScorePlate(painter);
        return picture;
    }

    void Button(QPainter& painter, const QRectF& area, const QString& caption) const override {
        // The body is inset so the shadow, moved 1.5 pixels down, still fits inside the button's
        // picture.
        const QRectF body = area.adjusted(1.5, 1.5, -1.5, -2.5);
        painter.setPen(Qt::NoPen);
        painter.setBrush(QColor(50, 0, 6, 90));
        painter.drawRoundedRect(body.translated(0, 1.5), 8, 8);
        Card(painter, body, 8, QColor(110, 8, 18));
        painter.setPen(QPen(kInk, 1.5));
        painter.setBrush(Qt::NoBrush);
        painter.drawRoundedRect(body.adjusted(3, 3, -3, -3), 5.5, 5.5);
        const QPainterPath text =
            CentredText(caption, PixelFont("Liberation Sans", 16, true, 0.8), body);
        painter.setPen(Qt::NoPen);
        painter.setBrush(kInk);
        painter.drawPath(text);
    }

    void Block(QPainter& painter, const QRectF& cell, int image) const override {
        // Painting the cell white first makes the corners outside the rounded body match the white
        // board.
        painter.fillRect(cell, kPaper);
        const QRectF body = cell.adjusted(1, 1, -1, -1);
        // Wider cells get a slightly rounder corner.
        const double radius = cell.width() > cell.height() ? 6 : 5;
        if (image == 6) {
            // The flash: a white block ringed in bright red.
            painter.setPen(Qt::NoPen);
            painter.setBrush(QColor(255, 40, 50));
            painter.drawRoundedRect(body, radius, radius);
            QLinearGradient shine(body.topLeft(), body.bottomLeft());
            shine.setColorAt(0, QColor(255, 255, 255));
            shine.setColorAt(1, QColor(255, 232, 232));
            painter.setBrush(shine);
            // The pale face is inset 3 pixels, leaving a red ring about 3 pixels wide.
            painter.drawRoundedRect(body.adjusted(3, 3, -3, -3), radius - 2, radius - 2);
            return;
        }
        // Images 1 to 5 index the five block colours; image 6 returned above.
        const QColor base = kBlocks[image - 1];
        QLinearGradient fill(body.topLeft(), body.bottomLeft());
        fill.setColorAt(0, base.lighter(128));
        fill.setColorAt(0.5, base.lighter(108));
        fill.setColorAt(1, base.darker(110));
        painter.setPen(QPen(base.darker(165), 1));
        painter.setBrush(fill);
        // The half-pixel inset keeps the 1-pixel outline inside the body.
        painter.drawRoundedRect(body.adjusted(0.5, 0.5, -0.5, -0.5), radius, radius);
        painter.setPen(QPen(QColor(255, 255, 255, 150), 1));
        painter.setBrush(Qt::NoBrush);
        painter.drawRoundedRect(body.adjusted(1.5, 1.5, -1.5, -1.5), radius - 1, radius - 1);
        // A candy gloss over the upper half.
        const QRectF upper(body.left() + 3, body.top() + 2.5, body.width() - 6,
                           body.height() * 0.42);
        QLinearGradient gloss(upper.topLeft(), upper.bottomLeft());
        gloss.setColorAt(0, QColor(255, 255, 255, 150));
        gloss.setColorAt(1, QColor(255, 255, 255, 25));
        painter.setPen(Qt::NoPen);
        painter.setBrush(gloss);
        painter.drawRoundedRect(upper, radius - 2, radius - 2);
    }

    // Must match kPlate.
    QColor Plate() const override { return kPlate; }

    void Digit(QPainter& painter, const QRectF& cell, int digit) const override {
        const QPainterPath text =
            CentredText(QString::number(digit), PixelFont("Liberation Sans", 22, true), cell);
        painter.setPen(Qt::NoPen);
        painter.setBrush(kInk);
        painter.drawPath(text);
    }

    void Bar(QPainter& painter, const QRectF& area) const override {
        // A red and white striped pole with rounded ends.
        const QRectF pole = area.adjusted(3.5, 0.5, -3.5, -0.5);
        QPainterPath outline;
        outline.addRoundedRect(pole, pole.width() / 2, pole.width() / 2);
        painter.save();
        painter.setClipPath(outline);
        painter.fillRect(pole, kPaper);
        painter.setPen(Qt::NoPen);
        painter.setBrush(kRed);
        // Each red band is 7 pixels tall and repeats every 16. It rises by the pole's width from
        // left to right, and starting one width above the top covers the first corner.
        for (double y = pole.top() - pole.width(); y < pole.bottom(); y += 16) {
            painter.drawPolygon(QPolygonF({QPointF(pole.left(), y + pole.width()),
                                           QPointF(pole.right(), y), QPointF(pole.right(), y + 7),
                                           QPointF(pole.left(), y + 7 + pole.width())}));
        }
        // Dark edges and a light band left of centre make the pole look round.
        QLinearGradient round(pole.topLeft(), pole.topRight());
        round.setColorAt(0, QColor(0, 0, 0, 40));
        round.setColorAt(0.35, QColor(255, 255, 255, 110));
        round.setColorAt(1, QColor(0, 0, 0, 60));
        painter.fillRect(pole, round);
        // The outline is drawn after the clip is removed, so its pen is not cut in half at the
        // edge.
        painter.restore();
        painter.setPen(QPen(kDeepRed, 1));
        painter.setBrush(Qt::NoBrush);
        painter.drawPath(outline);
    }

    // Captions are shown in capitals.
    QString Caption(const QString& word) const override { return word.toUpper(); }

private:
    // Draws a shadow 4 pixels down, then a white mat 12 pixels beyond the board and a red rule 5
    // pixels out. Last comes the paper backdrop inside the board, painted over the mat.
    static void Frame(QPainter& painter, const QRectF& board) {
        const QRectF outer = board.adjusted(-12, -12, 12, 12);
        painter.setPen(Qt::NoPen);
        painter.setBrush(QColor(50, 0, 6, 80));
        painter.drawRoundedRect(outer.translated(0, 4), 8, 8);
        painter.setBrush(kPaper);
        painter.drawRoundedRect(outer, 8, 8);
        painter.setPen(QPen(kInk, 2));
        painter.setBrush(Qt::NoBrush);
        painter.drawRect(board.adjusted(-5, -5, 5, 5));

        // The backdrop: plain white paper with faint lines between the rows.
        QLinearGradient paper(board.topLeft(), board.bottomLeft());
        paper.setColorAt(0, kPaper);
        paper.setColorAt(1, kPanelBottom);
        painter.fillRect(board, paper);
        RowLines(painter, board, QColor(200, 60, 60, 22));
    }

    static void ScorePlate(QPainter& painter) {
        const QRectF box(layout::kScoreBox);
        // The plate reaches 19 pixels below the box to hold the label, whose 11-pixel band starts
        // 3 pixels below the box and ends at 14.
        const QRectF outer = box.adjusted(-6, -5, 6, 19);
        painter.setPen(Qt::NoPen);
        painter.setBrush(QColor(50, 0, 6, 90));
        painter.drawRoundedRect(outer.translated(0, 1.5), 7, 7);
        painter.setBrush(kPaper);
        painter.drawRoundedRect(outer, 7, 7);
        painter.setPen(QPen(kInk, 1.5));
        painter.setBrush(Qt::NoBrush);
        painter.drawRoundedRect(outer.adjusted(2.5, 2.5, -2.5, -2.5), 5, 5);
        // Exactly the plate colour, with a 2-pixel margin around the box, matching the digit
        // cells' plate.
        painter.fillRect(box.adjusted(-2, -2, 2, 2), kPlate);
        // A one-pixel red rule sits one pixel below the box, above the label.
        painter.fillRect(QRectF(box.left(), box.bottom() + 1, box.width(), 1), kInk);
        ScoreLabel(painter, box, QStringLiteral("Liberation Sans"), 11, kInk);
    }
};

} // namespace

std::unique_ptr<SkinArtist> MakeRedAndWhite() {
    return std::make_unique<RedAndWhite>();
}
