// Skin 1, "Dark Blue": a deep blue night of glass, glowing edges and glossy blocks.
#include "Layout.h"
#include "Paint.h"
#include "SkinArtist.h"

#include <QLinearGradient>
#include <QRadialGradient>

namespace {

// The sky runs from kTop to kBottom down the picture. The board's backdrop runs from kPanelTop to
// kPanelBottom. kEdge strokes the glass edges, and kPlate fills the score box.
const QColor kTop(14, 28, 70);
const QColor kBottom(4, 10, 32);
const QColor kPanelTop(6, 13, 40);
const QColor kPanelBottom(11, 26, 68);
const QColor kEdge(120, 185, 255);
const QColor kPlate(5, 12, 36);
// Light enough for black words, far enough apart to tell at a glance.
const QColor kBlocks[] = {QColor(96, 178, 255), QColor(112, 214, 118), QColor(255, 214, 72),
                          QColor(255, 124, 44), QColor(236, 128, 214)};

// A rounded panel is filled with a top-to-bottom gradient and edged with a 1-pixel pen. A
// translucent white gloss is then laid over its upper half. The painter is left with no pen and
// the gloss brush, so every caller sets its own pen and brush before drawing again.
void GlassPanel(QPainter& painter, const QRectF& area, double radius, const QColor& top,
                const QColor& bottom, const QColor& edge) {
    QLinearGradient fill(area.topLeft(), area.bottomLeft());
    fill.setColorAt(0, top);
    fill.setColorAt(1, bottom);
    painter.setPen(QPen(edge, 1));
    painter.setBrush(fill);
    painter.drawRoundedRect(area, radius, radius);
    // The gloss on the upper half.
    QLinearGradient gloss(area.topLeft(), QPointF(area.left(), area.center().y()));
    gloss.setColorAt(0, QColor(255, 255, 255, 90));
    gloss.setColorAt(1, QColor(255, 255, 255, 12));
    painter.setPen(Qt::NoPen);
    painter.setBrush(gloss);
    // The gloss is inset 2 pixels at each side and 1.5 at the top so the edge stays visible, and
    // it ends at the panel's centre line. For a 100 by 40 panel at the origin it is (2, 1.5, 96,
    // 18.5), ending at y = 20.
    const QRectF upper(area.left() + 2, area.top() + 1.5, area.width() - 4,
                       area.height() / 2 - 1.5);
    painter.drawRoundedRect(upper, radius - 1, radius - 1);
}

// A square block with bevelled edges and a shine, for the colour game's small cells.
void Cube(QPainter& painter, const QRectF& body, const QColor& base) {
    // The face is inset 4 pixels on every side, so a 30 by 30 body has a 22 by 22 face. The four
    // trapezoids between the face and the body form the bevel.
    const double bevel = 4;
    const QRectF face = body.adjusted(bevel, bevel, -bevel, -bevel);
    const auto side = [&](QPointF a, QPointF b, QPointF c, QPointF d, const QColor& colour) {
        painter.setPen(Qt::NoPen);
        painter.setBrush(colour);
        painter.drawPolygon(QPolygonF({a, b, c, d}));
    };
    // Light falls from the top left: the top bevel is lightest (150) and the left is lighter
    // (118). The right is darker (130) and the bottom darkest (160).
    side(body.topLeft(), body.topRight(), face.topRight(), face.topLeft(), base.lighter(150));
    side(body.topLeft(), face.topLeft(), face.bottomLeft(), body.bottomLeft(), base.lighter(118));
    side(body.topRight(), body.bottomRight(), face.bottomRight(), face.topRight(),
         base.darker(130));
    side(body.bottomLeft(), face.bottomLeft(), face.bottomRight(), body.bottomRight(),
         base.darker(160));
    QLinearGradient fill(face.topLeft(), face.bottomRight());
    fill.setColorAt(0, base.lighter(118));
    fill.setColorAt(1, base.darker(108));
    painter.setBrush(fill);
    painter.drawRect(face);
    painter.setBrush(QColor(255, 255, 255, 150));
    painter.drawEllipse(QPointF(face.left() + 5, face.top() + 4.5), 3.2, 2.2);
    painter.setPen(QPen(base.darker(200), 1));
    painter.setBrush(Qt::NoBrush);
    // The outline is inset half a pixel so the 1-pixel pen stays inside the body.
    painter.drawRect(body.adjusted(0.5, 0.5, -0.5, -0.5));
}

class DarkBlue : public SkinArtist {
public:
    QImage Background() const override {
        QImage picture(layout::kBackground, QImage::Format_ARGB32_Premultiplied);
        QPainter painter(&picture);
        painter.setRenderHint(QPainter::Antialiasing);
        const QRectF whole(picture.rect());

        QLinearGradient sky(0, 0, 0, whole.height());
        sky.setColorAt(0, kTop);
        sky.setColorAt(1, kBottom);
        painter.fillRect(whole, sky);
        // The halo is centred at (640, 470) with radius 640. It fades to full transparency at its
        // rim, so it blends into the sky without an edge.
        QRadialGradient halo(QPointF(640, 470), 640);
        halo.setColorAt(0, QColor(50, 100, 210, 120));
        halo.setColorAt(0.6, QColor(30, 70, 170, 40));
        halo.setColorAt(1, QColor(30, 70, 170, 0));
        painter.fillRect(whole, halo);
        // Fine diagonal lines give the glass some grain.
        painter.setPen(QPen(QColor(140, 190, 255, 9), 1));
        // Each line rises at 45 degrees from (x, 1024) to (x + 1024, 0). Starting at x = -1024
        // makes the first line end at the top-left corner, so the grain covers the whole 1280-wide
        // picture at 14-pixel spacing.
        for (int x = -1024; x < 1280; x += 14) {
            painter.drawLine(QPointF(x, 1024), QPointF(x + 1024, 0));
        }
        const QRectF board(layout::kUnderBoard);
        // The rectangle handed to Stars widens the board by 40 on three sides and reaches 100
        // below it, to y = 834. That takes in the button row at 751 and the score plate.
        Stars(painter, whole, board.adjusted(-40, -40, 40, 100), 260, QColor(200, 225, 255), 11);

        // These are painted after the sky and the stars, so they cover whatever lies under them.
        Title(painter);
        Frame(painter, board);
        ScorePlate(painter);
        return picture;
    }

    void Button(QPainter& painter, const QRectF& area, const QString& caption) const override {
        // The body is inset 1.5 pixels from the area. A dark translucent copy of the caption,
        // offset by (1, 1.5), is drawn before the white text as its shadow.
        const QRectF body = area.adjusted(1.5, 1.5, -1.5, -1.5);
        QPainterPath outline;
        outline.addRoundedRect(body, 12, 12);
        Glow(painter, outline, QColor(80, 160, 255, 40), 5, 3);
        GlassPanel(painter, body, 12, QColor(66, 128, 232), QColor(20, 52, 146), kEdge);
        const QPainterPath text =
            CentredText(caption, PixelFont("DejaVu Sans", 15, true, 1.2), body);
        painter.setPen(Qt::NoPen);
        painter.setBrush(QColor(0, 12, 50, 160));
        painter.drawPath(text.translated(1, 1.5));
        painter.setBrush(Qt::white);
        painter.drawPath(text);
    }

    // Images 1 to 5 take kBlocks[image - 1], and 6 is the flash. Wide cells (such as 100 by 32)
    // become glass panels and square cells (32 by 32) become cubes. The radius is a sixth of the
    // height, about 5.3 for 32.
    void Block(QPainter& painter, const QRectF& cell, int image) const override {
        // The cell is filled first so the 1-pixel margin around the body shows the backdrop
        // colour.
        painter.fillRect(cell, kPanelTop);
        const QRectF body = cell.adjusted(1, 1, -1, -1);
        const double radius = cell.height() / 6;
        // The flash is white-hot glass with a blue-white glow at its rim.
        const bool flash = image == 6;
        const QColor base = flash ? QColor(236, 250, 255) : kBlocks[image - 1];
        if (cell.width() > cell.height()) {
            GlassPanel(painter, body, radius, base.lighter(125), base.darker(118),
                       flash ? QColor(0, 210, 255) : base.darker(180));
        } else {
            Cube(painter, body, base);
        }
        if (flash) {
            painter.setBrush(Qt::NoBrush);
            painter.setPen(QPen(QColor(0, 200, 255), 2));
            // The flash rim follows the panel's rounding on wide cells and stays almost square on
            // cubes.
            const double corner = cell.width() > cell.height() ? radius : 1;
            painter.drawRoundedRect(body.adjusted(1, 1, -1, -1), corner, corner);
        }
    }

    QColor Plate() const override { return kPlate; }

    // The glow is drawn under the text. The fill goes from white at 20% to light blue at 80% down
    // the cell.
    void Digit(QPainter& painter, const QRectF& cell, int digit) const override {
        const QPainterPath text =
            CentredText(QString::number(digit), PixelFont("DejaVu Sans", 20, true), cell);
        Glow(painter, text, QColor(40, 140, 255, 60), 4, 2);
        QLinearGradient fill(cell.topLeft(), cell.bottomLeft());
        fill.setColorAt(0.2, QColor(255, 255, 255));
        fill.setColorAt(0.8, QColor(140, 205, 255));
        painter.setPen(Qt::NoPen);
        painter.setBrush(fill);
        painter.drawPath(text);
    }

    void Bar(QPainter& painter, const QRectF& area) const override {
        // The tube is inset 4 pixels at the sides and 1 at the ends, so an 18-wide bar gives a
        // 10-wide tube. Its radius of half the width rounds both ends fully. The across gradient
        // peaks at 0.45 for a cylindrical highlight.
        const QRectF tube = area.adjusted(4, 1, -4, -1);
        QPainterPath outline;
        outline.addRoundedRect(tube, tube.width() / 2, tube.width() / 2);
        Glow(painter, outline, QColor(60, 150, 255, 50), 6, 3);
        QLinearGradient across(tube.topLeft(), tube.topRight());
        across.setColorAt(0, QColor(20, 60, 150));
        across.setColorAt(0.45, QColor(150, 210, 255));
        across.setColorAt(1, QColor(16, 44, 120));
        painter.setPen(QPen(kEdge, 1));
        painter.setBrush(across);
        painter.drawPath(outline);
    }

    QString Caption(const QString& word) const override { return word.toUpper(); }

private:
    // The title is centred across the full 1280 width in the band from y 140 to 190. Its gradient
    // spans 150 to 185, white at the top and blue at the bottom, under a dark 1-pixel outline.
    static void Title(QPainter& painter) {
        const QPainterPath text =
            CentredText(QStringLiteral("ROVUZU RIVAZADUZ"), PixelFont("DejaVu Sans", 40, true, 6),
                        QRectF(0, 140, 1280, 50));
        Glow(painter, text, QColor(60, 140, 255, 30), 14, 5);
        QLinearGradient fill(0, 150, 0, 185);
        fill.setColorAt(0, QColor(255, 255, 255));
        fill.setColorAt(1, QColor(120, 185, 255));
        painter.setPen(QPen(QColor(10, 30, 90), 1));
        painter.setBrush(fill);
        painter.drawPath(text);
    }

    // The metal frame is 10 pixels larger than the board all round. The board is then refilled
    // with the backdrop gradient, which covers the metal inside it. The order matters: drawn the
    // other way round, the metal would hide the backdrop.
    static void Frame(QPainter& painter, const QRectF& board) {
        const QRectF outer = board.adjusted(-10, -10, 10, 10);
        QPainterPath outline;
        outline.addRoundedRect(outer, 10, 10);
        Glow(painter, outline, QColor(70, 150, 255, 24), 26, 6);
        QLinearGradient metal(outer.topLeft(), outer.bottomLeft());
        metal.setColorAt(0, QColor(110, 170, 240));
        metal.setColorAt(0.5, QColor(40, 80, 170));
        metal.setColorAt(1, QColor(90, 150, 225));
        painter.setPen(QPen(kEdge, 1));
        painter.setBrush(metal);
        painter.drawPath(outline);
        painter.setPen(QPen(QColor(2, 6, 24), 2));
        painter.setBrush(Qt::NoBrush);
        painter.drawRect(board.adjusted(-1, -1, 1, 1));

        // The backdrop: a calm deep blue with faint lines between the rows.
        QLinearGradient depth(board.topLeft(), board.bottomLeft());
        depth.setColorAt(0, kPanelTop);
        depth.setColorAt(1, kPanelBottom);
        painter.fillRect(board, depth);
        RowLines(painter, board, QColor(90, 150, 255, 14));
    }

    static void ScorePlate(QPainter& painter) {
        const QRectF box(layout::kScoreBox);
        // The plate reaches 6 pixels beyond the box on three sides and 20 below. For the box at
        // (588, 751), 105 by 26, it spans x 582 to 699 and y 745 to 797.
        const QRectF outer = box.adjusted(-6, -6, 6, 20);
        GlassPanel(painter, outer, 8, QColor(40, 90, 190), QColor(14, 36, 100), kEdge);
        painter.setPen(QPen(QColor(100, 170, 255), 1));
        painter.setBrush(kPlate);
        painter.drawRoundedRect(box.adjusted(-2.5, -2.5, 2.5, 2.5), 4, 4);
        // The outline is stroked 2.5 pixels outside the box. The fill then repaints everything
        // within 2 pixels of the box in kPlate, corners included.
        painter.fillRect(box.adjusted(-2, -2, 2, 2), kPlate);
        ScoreLabel(painter, box, QStringLiteral("DejaVu Sans"), 12, QColor(200, 228, 255));
    }
};

} // namespace

// Returns the skin through its SkinArtist interface.
std::unique_ptr<SkinArtist> MakeDarkBlue() {
    return std::make_unique<DarkBlue>();
}
