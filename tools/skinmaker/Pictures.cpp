// Cuts the buttons and the bar out of the background they stand on, and lays out the block
// and digit strips.
#include "Pictures.h"

#include "Layout.h"

namespace {

QImage Canvas(QSize size, QColor fill) {
    QImage canvas(size, QImage::Format_ARGB32_Premultiplied);
    canvas.fill(fill);
    return canvas;
}

void Smooth(QPainter& painter) {
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::TextAntialiasing);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
}

QImage ButtonPicture(const SkinArtist& artist, const QImage& background, QPoint place,
                     const QString& word) {
    QImage picture = background.copy(QRect(place, layout::kButton))
                         .convertToFormat(QImage::Format_ARGB32_Premultiplied);
    QPainter painter(&picture);
    Smooth(painter);
    artist.Button(painter, QRectF(picture.rect()), artist.Caption(word));
    return picture;
}

// Twelve cells, the six images in the even slots; the odd slots are never shown.
QImage BlockStrip(const SkinArtist& artist, QSize cell) {
    QImage strip = Canvas(QSize(cell.width() * layout::kStripCells, cell.height()), Qt::black);
    QPainter painter(&strip);
    Smooth(painter);
    for (int image = 1; image <= 6; ++image) {
        const QRectF area((image - 1) * 2 * cell.width(), 0, cell.width(), cell.height());
        painter.save();
        painter.setClipRect(area);
        artist.Block(painter, area, image);
        painter.restore();
    }
    return strip;
}

QImage DigitStrip(const SkinArtist& artist) {
    const QSize cell = layout::kDigit;
    QImage strip = Canvas(QSize(cell.width() * layout::kDigitCells, cell.height()), artist.Plate());
    QPainter painter(&strip);
    Smooth(painter);
    for (int digit = 0; digit <= 9; ++digit) {
        const QRectF area(digit * cell.width(), 0, cell.width(), cell.height());
        painter.save();
        painter.setClipRect(area);
        artist.Digit(painter, area, digit);
        painter.restore();
    }
    return strip;
}

// The bar stands over the board surface, which shows the backdrop two rows lower than the
// window's background.
QImage BarPicture(const SkinArtist& artist, const QImage& background) {
    QImage picture =
        background.copy(QRect(layout::kLeftBar - QPoint(0, layout::kBoardShift), layout::kBar))
            .convertToFormat(QImage::Format_ARGB32_Premultiplied);
    QPainter painter(&picture);
    Smooth(painter);
    artist.Bar(painter, QRectF(picture.rect()));
    return picture;
}

} // namespace

std::vector<SkinPicture> DrawSkin(const SkinArtist& artist) {
    const QImage background = artist.Background();
    // The score box shows the background under it and the digits on their own cells: the
    // plate must be one colour on both pictures.
    const std::vector<QRgb> plate = {artist.Plate().rgb()};
    return {
        {"buttonstart.gif", ButtonPicture(artist, background, layout::kStart, "Start"), true},
        {"buttonsettings.gif", ButtonPicture(artist, background, layout::kSettings, "Settings"),
         true},
        {"Buttonabout.gif", ButtonPicture(artist, background, layout::kAbout, "About"), true},
        {"buttonexit.gif", ButtonPicture(artist, background, layout::kExit, "Exit"), true},
        {"buttonsbig.gif", BlockStrip(artist, layout::kWordCell), true},
        {"buttonsart.gif", BlockStrip(artist, layout::kWordCell), true},
        {"buttons.gif", BlockStrip(artist, layout::kColourCell), true},
        {"BG2.gif", background, true, plate},
        {"numbers.gif", DigitStrip(artist), false, plate},
        {"line.gif", BarPicture(artist, background), true},
    };
}
