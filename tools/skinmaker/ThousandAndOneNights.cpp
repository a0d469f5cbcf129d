// Skin 3, "Thousand And One Nights": a starry desert night over domes and minarets, gold
// ornaments, and blocks cut like jewels.
#include "Layout.h"
#include "Paint.h"
#include "SkinArtist.h"

#include <QLinearGradient>
#include <QRadialGradient>
#include <cmath>

namespace {

// Block fills every cell with this colour before drawing, so the one-pixel margin round each tile
// or gem matches the top of the board backdrop that Frame paints from kPanelTop to kPanelBottom.
const QColor kPanelTop(20, 12, 50);
const QColor kPanelBottom(32, 16, 68);
// Plate() returns this, and ScorePlate fills both the cartouche and the area round the score box
// with it, so digit cells the caller fills with Plate() show no seam.
const QColor kPlate(20, 8, 38);
const QColor kShadow(14, 4, 26);
const QColor kCity(24, 9, 38);
// Window sets this as the brush and leaves it set, so Palace resets its brush to kCity after each
// window.
const QColor kLamp(255, 196, 92);
// Turquoise, emerald, saffron, rose and amethyst, light enough for black words.
const QColor kJewels[] = {QColor(70, 206, 200), QColor(104, 200, 112), QColor(248, 190, 64),
                          QColor(240, 112, 132), QColor(180, 140, 240)};

// The colour dips to a dark seam between 0.45 and 0.55 and turns bright again, giving a metal band
// along the from-to line. Callers pass the edges of the shape being filled so the band spans that
// shape.
QLinearGradient Gold(const QPointF& from, const QPointF& to) {
    QLinearGradient gold(from, to);
    gold.setColorAt(0, QColor(255, 238, 164));
    gold.setColorAt(0.45, QColor(226, 174, 72));
    gold.setColorAt(0.55, QColor(188, 128, 40));
    gold.setColorAt(1, QColor(250, 212, 122));
    return gold;
}

// A band with pointed ends, the shape of the title, the buttons and the score plate.
QPainterPath Cartouche(const QRectF& area, double point) {
    // Six points: a tip at each end on the middle line and flat top and bottom edges inset by
    // `point`. For the title, band (380, 128, 520, 62) with point 34 has tips at x 380 and 900 on
    // y 159 and flat edges from 414 to 866.
    QPainterPath path;
    const double middle = area.center().y();
    path.moveTo(area.left(), middle);
    path.lineTo(area.left() + point, area.top());
    path.lineTo(area.right() - point, area.top());
    path.lineTo(area.right(), middle);
    path.lineTo(area.right() - point, area.bottom());
    path.lineTo(area.left() + point, area.bottom());
    path.closeSubpath();
    return path;
}

// An eight-pointed star of two squares, the lattice's motif.
QPainterPath Khatam(const QPointF& centre, double radius) {
    // A square of side 2 * radius centred on `centre`; the star's points reach radius times the
    // square root of 2, about 9.9 for radius 7.
    QPainterPath square;
    square.addRect(QRectF(-radius, -radius, 2 * radius, 2 * radius).translated(centre));
    // Moving the centre to the origin, turning 45 degrees and moving back turns the copy about
    // `centre` rather than about (0, 0).
    QTransform turn;
    turn.translate(centre.x(), centre.y());
    turn.rotate(45);
    turn.translate(-centre.x(), -centre.y());
    // The union turns the overlap of the two squares into one outline, so a stroked star shows no
    // inner square edges.
    return square.united(turn.map(square));
}

// An onion dome on a drum, its base centred at x on the line y.
QPainterPath Dome(double x, double y, double width, double height) {
    // The curves swell to 1.25 times the half-width before narrowing to the tip at `height` above
    // the base. Negative y is up, so the dome rises from line y.
    QPainterPath path;
    const double half = width / 2;
    path.moveTo(x - half, y);
    path.cubicTo(x - half * 1.25, y - height * 0.45, x - half * 0.2, y - height * 0.7, x,
                 y - height);
    path.cubicTo(x + half * 0.2, y - height * 0.7, x + half * 1.25, y - height * 0.45, x + half, y);
    path.closeSubpath();
    return path;
}

// Removing a disk 0.92 times the size, moved right by `bite` and up by 0.35 times `bite`, leaves
// the left limb. For the moon (radius 44, bite 20 at (180, 120)) the shade is centred at (200,
// 113) with radius 40.48.
QPainterPath Crescent(const QPointF& centre, double radius, double bite) {
    QPainterPath moon;
    moon.addEllipse(centre, radius, radius);
    QPainterPath shade;
    shade.addEllipse(centre + QPointF(bite, -bite * 0.35), radius * 0.92, radius * 0.92);
    return moon.subtracted(shade);
}

// A lit window with a pointed top.
void Window(QPainter& painter, double x, double y, double width, double height) {
    // The pointed arch starts width/2 below y and peaks at width * 0.3 above y, so the window's
    // tip rises above `y`.
    QPainterPath path;
    path.moveTo(x, y + height);
    path.lineTo(x, y + width / 2);
    path.quadTo(x, y, x + width / 2, y - width * 0.3);
    path.quadTo(x + width, y, x + width, y + width / 2);
    path.lineTo(x + width, y + height);
    path.closeSubpath();
    painter.setBrush(kLamp);
    painter.drawPath(path);
}

// A palace: a hall with a big dome and two small ones.
void Palace(QPainter& painter, double x, double ground, double width, double height) {
    // Every part of a palace uses kCity, so where buildings overlap the drawing order only decides
    // which lit windows a later shape covers.
    painter.setBrush(kCity);
    painter.drawRect(QRectF(x - width / 2, ground - height, width, height));
    // The main dome is 0.62 of the hall's width and 0.55 of it tall. For Palace(640, 1024, 220,
    // 120) the hall spans x 530 to 750 with its roof at 904, and the dome's tip reaches y 783.
    painter.drawPath(Dome(x, ground - height, width * 0.62, width * 0.55));
    // The spire starts 12 pixels above the dome's tip and is 14 tall, so it sinks 2 pixels into
    // the dome and no gap shows.
    painter.drawRect(QRectF(x - 1, ground - height - width * 0.55 - 12, 2, 14));
    // Side domes sit at 0.36 of the width either side of the centre, each on a drum 0.18 of the
    // width wide.
    for (double side : {-0.36, 0.36}) {
        painter.drawRect(QRectF(x + side * width - width * 0.09, ground - height - width * 0.12,
                                width * 0.18, width * 0.13));
        painter.drawPath(
            Dome(x + side * width, ground - height - width * 0.11, width * 0.2, width * 0.2));
    }
    // Five windows, 0.17 of the width apart; the -3 centres each 6-pixel window on its spot. The
    // palace at 640 gets windows centred at 640, 640 ± 37.4 and 640 ± 74.8.
    for (int i = -2; i <= 2; ++i) {
        Window(painter, x + i * width * 0.17 - 3, ground - height * 0.62, 6, 12);
        painter.setBrush(kCity);
    }
}

// A minaret: a slender tower with a balcony and a small dome.
void Minaret(QPainter& painter, double x, double ground, double height, double width) {
    // The balcony is a 5-pixel band 1.6 times the shaft's width at 78 percent of the height. For
    // Minaret(70, 1024, 300, 16) the shaft spans x 62 to 78 from y 724, and the balcony sits at y
    // 790.
    painter.setBrush(kCity);
    painter.drawRect(QRectF(x - width / 2, ground - height, width, height));
    painter.drawRect(QRectF(x - width * 0.8, ground - height * 0.78, width * 1.6, 5));
    painter.drawRect(QRectF(x - width * 0.7, ground - height - 4, width * 1.4, 5));
    painter.drawPath(Dome(x, ground - height - 3, width * 1.1, width * 1.5));
    // The spire's bottom sits 3 pixels below the dome's tip, which is 3 plus width * 1.5 above the
    // shaft's top, so the two overlap.
    painter.drawRect(QRectF(x - 0.75, ground - height - width * 1.5 - 10, 1.5, 10));
    // Drawn last, so the window's kLamp brush covers no later part of this minaret.
    Window(painter, x - 2, ground - height * 0.6, 4, 9);
}

// Background paints its layers in order, each covering the ones before it; the board backdrop and
// the score plate come last, so neither is covered.
class ThousandAndOneNights : public SkinArtist {
public:
    QImage Background() const override {
        QImage picture(layout::kBackground, QImage::Format_ARGB32_Premultiplied);
        QPainter painter(&picture);
        painter.setRenderHint(QPainter::Antialiasing);
        const QRectF whole(picture.rect());
        const QRectF board(layout::kUnderBoard);

        QLinearGradient sky(0, 0, 0, whole.height());
        sky.setColorAt(0, QColor(10, 6, 34));
        sky.setColorAt(0.5, QColor(30, 14, 68));
        sky.setColorAt(0.76, QColor(66, 24, 86));
        sky.setColorAt(0.88, QColor(140, 58, 90));
        sky.setColorAt(1, QColor(196, 104, 84));
        painter.fillRect(whole, sky);
        Stars(painter, QRectF(0, 0, 1280, 860), board.adjusted(-30, -30, 30, 90), 340,
              QColor(255, 240, 200), 1001);
        Moon(painter);
        // The town comes after the stars and moon, so the skyline covers any sky detail beneath
        // it.
        City(painter);
        Title(painter);
        // Frame fills the board area itself at the end, covering whatever the sky, stars and town
        // left there.
        Frame(painter, board);
        ScorePlate(painter);
        return picture;
    }

    void Button(QPainter& painter, const QRectF& area, const QString& caption) const override {
        // The 2.2-wide pen straddles the outline, so the 1.5 and 2.5 insets keep the whole gold
        // edge inside `area`.
        const QRectF body = area.adjusted(1.5, 2.5, -1.5, -2.5);
        const QPainterPath outline = Cartouche(body, 14);
        QLinearGradient velvet(body.topLeft(), body.bottomLeft());
        velvet.setColorAt(0, QColor(150, 30, 76));
        velvet.setColorAt(1, QColor(72, 10, 44));
        painter.setPen(QPen(QBrush(Gold(body.topLeft(), body.bottomLeft())), 2.2));
        painter.setBrush(velvet);
        painter.drawPath(outline);
        painter.setPen(QPen(QColor(240, 200, 110, 150), 0.8));
        painter.setBrush(Qt::NoBrush);
        // A second, thinner outline 4 pixels in forms the inner line of a double border.
        painter.drawPath(Cartouche(body.adjusted(4, 3.5, -4, -3.5), 11));
        // The caption becomes a path so it can be filled with a gradient and drawn twice, once as
        // a shadow and once in gold.
        const QPainterPath text = CentredText(caption, PixelFont("DejaVu Serif", 16, true), body);
        painter.setPen(Qt::NoPen);
        painter.setBrush(kShadow);
        painter.drawPath(text.translated(1, 1.2));
        // The gradient runs 10 pixels in from the top and bottom, so its dark seam falls across
        // the letters and not across the whole button.
        painter.setBrush(Gold(body.topLeft() + QPointF(0, 10), body.bottomLeft() - QPointF(0, 10)));
        painter.drawPath(text);
    }

    void Block(QPainter& painter, const QRectF& cell, int image) const override {
        // This fill clears the cell first, so the one-pixel inset below and the rounded corners
        // show the backdrop colour.
        painter.fillRect(cell, kPanelTop);
        const bool flash = image == 6;
        // Images 1 to 5 index kJewels from 0 to 4. Tile ignores the base colour when flashing, but
        // Gem still shades its facets from this near-white colour.
        const QColor base = flash ? QColor(255, 246, 214) : kJewels[image - 1];
        // Word cells are wider than they are tall and get a flat tile; any other cell, square ones
        // included, gets a cut gem.
        if (cell.width() > cell.height()) {
            Tile(painter, cell.adjusted(1, 1, -1, -1), base, flash);
        } else {
            Gem(painter, cell.adjusted(1, 1, -1, -1), base, flash);
        }
    }

    QColor Plate() const override { return kPlate; }

    void Digit(QPainter& painter, const QRectF& cell, int digit) const override {
        const QPainterPath text =
            CentredText(QString::number(digit), PixelFont("DejaVu Serif", 21, true), cell);
        // The outline is stroked first and the fill is painted over it, so only the outer half of
        // the 2.5-wide stroke shows, as a 1.25-pixel dark rim.
        painter.setPen(QPen(kShadow, 2.5));
        painter.setBrush(Qt::NoBrush);
        painter.drawPath(text);
        QLinearGradient gold(cell.topLeft() + QPointF(0, 4), cell.bottomLeft() - QPointF(0, 4));
        gold.setColorAt(0, QColor(255, 244, 190));
        gold.setColorAt(1, QColor(236, 176, 64));
        painter.setPen(Qt::NoPen);
        painter.setBrush(gold);
        painter.drawPath(text);
    }

    void Bar(QPainter& painter, const QRectF& area) const override {
        const double x = area.center().x();
        const double top = area.top();
        const double bottom = area.bottom();
        // Each gradient runs across a width centred on the column, so pale and dark bands run down
        // the parts and make them look rounded.
        const auto gold = [&](double width) {
            return Gold(QPointF(x - width / 2, 0), QPointF(x + width / 2, 0));
        };
        painter.setPen(QPen(kShadow, 0.8));
        // The shaft, with bands at even steps.
        painter.setBrush(gold(8));
        // The shaft runs from 34 below the top to 10 above the bottom, where the capital and base
        // cover its ends.
        painter.drawRect(QRectF(x - 4, top + 34, 8, bottom - top - 44));
        // The stars start 74 below the top and repeat every 52 pixels while they stay more than 40
        // above the bottom. For top 0 and bottom 400 they fall at 74, 126, 178, 230, 282 and 334.
        for (double y = top + 74; y < bottom - 40; y += 52) {
            painter.setBrush(gold(14));
            painter.drawPath(StarPath(QPointF(x, y), 7, 3.2, 4));
        }
        // Capital and base.
        painter.setBrush(gold(16));
        painter.drawRect(QRectF(x - 7, top + 28, 14, 7));
        painter.drawRect(QRectF(x - 8, bottom - 10, 16, 9.5));
        // The dome on top and its crescent finial.
        painter.setBrush(gold(16));
        // The dome stands on the capital, whose top is at top + 28. Its tip is at top + 11, and
        // the 7-pixel finial from top + 5 overlaps it by 1.
        painter.drawPath(Dome(x, top + 29, 15, 18));
        painter.drawRect(QRectF(x - 0.6, top + 5, 1.2, 7));
        // The crescent has no pen, so its 3.8 radius is not widened by the shadow stroke used for
        // the other parts.
        painter.setPen(Qt::NoPen);
        painter.setBrush(QColor(255, 232, 150));
        painter.drawPath(Crescent(QPointF(x, top + 4.5), 3.8, 2.2));
    }

private:
    // A word tile: the jewel colour in a thin gold frame with gold corners.
    static void Tile(QPainter& painter, const QRectF& body, const QColor& base, bool flash) {
        // The gold rounded rectangle shows as a 1.5-pixel frame round this inner area.
        const QRectF inner = body.adjusted(1.5, 1.5, -1.5, -1.5);
        painter.setPen(Qt::NoPen);
        painter.setBrush(Gold(body.topLeft(), body.bottomLeft()));
        painter.drawRoundedRect(body, 4, 4);
        if (flash) {
            // The flash tile glows from white at its centre to warm gold at a radius of half the
            // tile's width.
            QRadialGradient light(inner.center(), inner.width() / 2);
            light.setColorAt(0, QColor(255, 255, 255));
            light.setColorAt(0.6, QColor(255, 250, 226));
            light.setColorAt(1, QColor(255, 206, 96));
            painter.setBrush(light);
        } else {
            QLinearGradient fill(inner.topLeft(), inner.bottomLeft());
            fill.setColorAt(0, base.lighter(132));
            fill.setColorAt(0.45, base.lighter(110));
            fill.setColorAt(1, base.darker(112));
            painter.setBrush(fill);
        }
        painter.drawRoundedRect(inner, 3, 3);
        // Gold corners, clear of the word in the middle.
        painter.setBrush(Gold(body.topLeft(), body.bottomLeft()));
        const double c = 6;
        // The corners run top left, top right, bottom right, bottom left. `across` and `down` give
        // the signs that point each 6-pixel triangle inward from its corner.
        const QPointF corners[] = {inner.topLeft(), inner.topRight(), inner.bottomRight(),
                                   inner.bottomLeft()};
        const QPointF across[] = {{c, 0}, {-c, 0}, {-c, 0}, {c, 0}};
        const QPointF down[] = {{0, c}, {0, c}, {0, -c}, {0, -c}};
        for (int i = 0; i < 4; ++i) {
            painter.drawPolygon(
                QPolygonF({corners[i], corners[i] + across[i], corners[i] + down[i]}));
        }
        if (flash) {
            painter.setBrush(QColor(255, 255, 255));
            // Two white stars sit 40 percent of the width either side of the centre, clear of the
            // word.
            painter.drawPath(StarPath(inner.center() - QPointF(inner.width() * 0.4, 0), 5, 1.4, 4));
            painter.drawPath(StarPath(inner.center() + QPointF(inner.width() * 0.4, 0), 5, 1.4, 4));
        }
    }

    // A colour-game block: an eight-sided cut stone in a gold setting.
    static void Gem(QPainter& painter, const QRectF& body, const QColor& base, bool flash) {
        painter.setPen(Qt::NoPen);
        painter.setBrush(Gold(body.topLeft(), body.bottomRight()));
        painter.drawRoundedRect(body, 3, 3);
        // For a 40-pixel cell, Block passes a 38-pixel body, giving a 34-pixel stone and a
        // 21-pixel table.
        const QRectF stone = body.adjusted(2, 2, -2, -2);
        const QRectF table = stone.adjusted(6.5, 6.5, -6.5, -6.5);
        // The eight corners start at the left end of the top edge and run clockwise. Corner i
        // therefore matches between the stone and the table, and facet i joins edge i of both.
        const auto octagon = [](const QRectF& r, double cut) {
            return QPolygonF(
                {QPointF(r.left() + cut, r.top()), QPointF(r.right() - cut, r.top()),
                 QPointF(r.right(), r.top() + cut), QPointF(r.right(), r.bottom() - cut),
                 QPointF(r.right() - cut, r.bottom()), QPointF(r.left() + cut, r.bottom()),
                 QPointF(r.left(), r.bottom() - cut), QPointF(r.left(), r.top() + cut)});
        };
        const QPolygonF outer = octagon(stone, 6);
        const QPolygonF inner = octagon(table, 3);
        // Facets between the girdle and the table, lit from the top left.
        const int shades[] = {136, 122, 100, 88, 80, 92, 108, 128};
        for (int i = 0; i < 8; ++i) {
            const int j = (i + 1) % 8;
            const int shade = shades[i];
            // Shades of 100 and up lighten the base; lower ones darken it by 200 minus the shade,
            // so 88 becomes darker(112) and 80 becomes darker(120).
            painter.setBrush(shade >= 100 ? base.lighter(shade) : base.darker(200 - shade));
            painter.drawPolygon(QPolygonF({outer[i], outer[j], inner[j], inner[i]}));
        }
        QLinearGradient top(table.topLeft(), table.bottomRight());
        top.setColorAt(0, flash ? QColor(255, 255, 255) : base.lighter(140));
        top.setColorAt(1, flash ? QColor(255, 226, 140) : base);
        painter.setBrush(top);
        painter.drawPolygon(inner);
        painter.setPen(QPen(WithAlpha(kShadow, 150), 0.8));
        painter.setBrush(Qt::NoBrush);
        // The outline is drawn after the facets, so their antialiased edges get one crisp dark
        // rim.
        painter.drawPolygon(outer);
        painter.setPen(Qt::NoPen);
        painter.setBrush(QColor(255, 255, 255, flash ? 255 : 190));
        if (flash) {
            painter.drawPath(StarPath(table.center(), 11, 2, 4));
        } else {
            // Unlike the large centred star of a flash, a normal gem gets only a small glint 3
            // pixels inside the table's top-left corner.
            painter.drawPath(StarPath(table.topLeft() + QPointF(3, 3), 3.5, 1, 4));
        }
    }

    static void Moon(QPainter& painter) {
        const QPainterPath moon = Crescent(QPointF(180, 120), 44, 20);
        Glow(painter, moon, QColor(255, 220, 140, 14), 40, 6);
        // The light is centred left of the moon's centre, where the crescent's lit limb lies, so
        // its brightest part falls on the visible moon.
        QRadialGradient light(QPointF(160, 125), 60);
        light.setColorAt(0, QColor(255, 248, 214));
        light.setColorAt(1, QColor(246, 206, 120));
        painter.setPen(Qt::NoPen);
        painter.setBrush(light);
        painter.drawPath(moon);
    }

    static void City(QPainter& painter) {
        const double ground = 1024;
        painter.setPen(Qt::NoPen);
        // Far hills first, then the town.
        painter.setBrush(QColor(54, 20, 56));
        QPainterPath dunes;
        // The dunes roll between y 850 and 930 across the full 1280 width and are filled down to
        // the bottom edge at 1024.
        dunes.moveTo(0, 900);
        dunes.cubicTo(300, 850, 500, 930, 760, 890);
        dunes.cubicTo(980, 860, 1120, 900, 1280, 870);
        dunes.lineTo(1280, 1024);
        dunes.lineTo(0, 1024);
        painter.drawPath(dunes);
        painter.setBrush(kCity);
        // A solid ground strip from y 952 joins the building bases, which all stand on y 1024.
        painter.drawRect(QRectF(0, 952, 1280, 72));
        Minaret(painter, 70, ground, 300, 16);
        Palace(painter, 170, ground, 150, 110);
        Minaret(painter, 262, ground, 240, 13);
        Palace(painter, 470, ground, 120, 80);
        Palace(painter, 640, ground, 220, 120);
        Minaret(painter, 520, ground, 190, 11);
        Minaret(painter, 760, ground, 190, 11);
        Palace(painter, 820, ground, 110, 74);
        Minaret(painter, 1018, ground, 250, 13);
        Palace(painter, 1110, ground, 150, 110);
        Minaret(painter, 1212, ground, 320, 16);
    }

    static void Title(QPainter& painter) {
        // The band is 520 wide from x 380, so it is centred on x 640, the middle of the 1280-pixel
        // background.
        const QRectF band(380, 128, 520, 62);
        const QPainterPath shape = Cartouche(band, 34);
        Glow(painter, shape, QColor(255, 200, 110, 18), 22, 5);
        painter.setPen(QPen(QBrush(Gold(band.topLeft(), band.bottomLeft())), 3));
        painter.setBrush(QColor(40, 12, 60));
        painter.drawPath(shape);
        painter.setPen(QPen(QColor(240, 200, 110, 160), 1));
        painter.setBrush(Qt::NoBrush);
        painter.drawPath(Cartouche(band.adjusted(7, 6, -7, -6), 28));
        const QPainterPath text = CentredText(QStringLiteral("Rovuzu Rivazaduz"),
                                              PixelFont("DejaVu Serif", 36, true, 1), band);
        painter.setPen(QPen(kShadow, 1));
        painter.setBrush(Gold(band.topLeft() + QPointF(0, 14), band.bottomLeft() - QPointF(0, 14)));
        painter.drawPath(text);
        painter.setPen(Qt::NoPen);
        painter.setBrush(Gold(band.topLeft(), band.bottomLeft()));
        // The two stars sit 18 pixels in from each tip, on the band's middle line at y 159.
        for (double x : {band.left() + 18.0, band.right() - 18.0}) {
            painter.drawPath(StarPath(QPointF(x, band.center().y()), 7, 3, 8));
        }
    }

    static void Frame(QPainter& painter, const QRectF& board) {
        // The frame reaches 13 pixels beyond the board on each side, and the corner rosettes use
        // the same 13-pixel radius.
        const QRectF outer = board.adjusted(-13, -13, 13, 13);
        painter.setPen(Qt::NoPen);
        painter.setBrush(QColor(0, 0, 0, 90));
        // The dark copy is moved 5 pixels down and painted first, so only a 5-pixel shadow strip
        // shows below the gold.
        painter.drawRect(outer.translated(0, 5));
        painter.setPen(QPen(kShadow, 1));
        painter.setBrush(Gold(outer.topLeft(), outer.bottomLeft()));
        painter.drawRect(outer);
        // A band of small dark diamonds runs round the frame.
        painter.setPen(Qt::NoPen);
        painter.setBrush(QColor(90, 40, 20, 150));
        const QRectF middle = board.adjusted(-7.5, -7.5, 7.5, 7.5);
        for (double x = middle.left() + 14; x < middle.right() - 8; x += 14) {
            for (double y : {middle.top(), middle.bottom()}) {
                painter.drawPath(StarPath(QPointF(x, y), 3.4, 1.4, 4));
            }
        }
        for (double y = middle.top() + 14; y < middle.bottom() - 8; y += 14) {
            for (double x : {middle.left(), middle.right()}) {
                painter.drawPath(StarPath(QPointF(x, y), 3.4, 1.4, 4));
            }
        }
        painter.setPen(QPen(kShadow, 2));
        painter.setBrush(Qt::NoBrush);
        // Both borders lie outside the board, so the backdrop filled later over the board leaves
        // them intact.
        painter.drawRect(board.adjusted(-2, -2, 2, 2));
        painter.setPen(QPen(QColor(255, 236, 170), 1));
        painter.drawRect(board.adjusted(-3.5, -3.5, 3.5, 3.5));
        // Rosettes on the corners.
        for (const QPointF& corner :
             {middle.topLeft(), middle.topRight(), middle.bottomLeft(), middle.bottomRight()}) {
            painter.setPen(QPen(kShadow, 1));
            painter.setBrush(Gold(corner - QPointF(0, 14), corner + QPointF(0, 14)));
            painter.drawEllipse(corner, 13, 13);
            painter.setBrush(QColor(150, 30, 76));
            painter.drawPath(Khatam(corner, 7));
            painter.setBrush(QColor(255, 238, 164));
            painter.drawEllipse(corner, 2.5, 2.5);
        }

        // The backdrop: deep night with a faint lattice of eight-pointed stars.
        QLinearGradient night(board.topLeft(), board.bottomLeft());
        night.setColorAt(0, kPanelTop);
        night.setColorAt(1, kPanelBottom);
        // This covers the gold that filled the frame's inside, leaving gold only round the board.
        painter.fillRect(board, night);
        painter.save();
        // Clipping keeps the lattice stars on the board edges from reaching the frame; save and
        // restore remove the clip afterwards.
        painter.setClipRect(board);
        painter.setPen(QPen(QColor(230, 190, 110, 13), 1));
        painter.setBrush(Qt::NoBrush);
        // The loops run up to 32 and 40 pixels past the bottom and right edges, so stars cut off
        // by the clip there are still drawn.
        for (double y = board.top() + 32; y < board.bottom() + 32; y += 64) {
            for (double x = board.left() + 30; x < board.right() + 40; x += 64) {
                painter.drawPath(Khatam(QPointF(x, y), 11));
            }
        }
        painter.restore();
    }

    static void ScorePlate(QPainter& painter) {
        const QRectF box(layout::kScoreBox);
        // The cartouche reaches 10 pixels beyond each end of the box, 3 above it and 19 below it,
        // so there is a strip under the digits.
        const QRectF outer = box.adjusted(-10, -3, 10, 19);
        painter.setPen(QPen(QBrush(Gold(outer.topLeft(), outer.bottomLeft())), 2.2));
        painter.setBrush(kPlate);
        painter.drawPath(Cartouche(outer, 9));
        // Clearing a 2-pixel margin round the box keeps the area under the digits plain kPlate.
        painter.fillRect(box.adjusted(-2, -2, 2, 2), kPlate);
        // A 1-pixel gold rule sits just below the box, inset 10 pixels at each end.
        painter.fillRect(QRectF(box.left() + 10, box.bottom() + 1, box.width() - 20, 1),
                         QColor(200, 150, 70));
        ScoreLabel(painter, box, QStringLiteral("DejaVu Serif"), 12, QColor(240, 204, 120));
    }
};

} // namespace

std::unique_ptr<SkinArtist> MakeThousandAndOneNights() {
    return std::make_unique<ThousandAndOneNights>();
}
