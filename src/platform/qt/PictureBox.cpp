// The picture box: a retained image buffer, shown by paintEvent and drawn on by the core.
#include "platform/qt/PictureBox.h"

#include "platform/Cp1252.h"

#include <QFontMetricsF>
#include <QMouseEvent>
#include <QPainter>

namespace {
// Text from the core is in Windows-1252; it goes through UTF-8 to reach QString.
QString FromCp1252(const std::string& text) {
    return QString::fromStdString(Cp1252ToUtf8(text));
}

// The size of a plain drawn button.
constexpr int kPlainButtonWidth = 120;
constexpr int kPlainButtonHeight = 36;
} // namespace

QRect CopyClipped(QImage& target, const QImage& source, int sx, int sy, int w, int h, int dx,
                  int dy) {
    const QRect wanted(sx, sy, w, h);
    const QRect inside = wanted.intersected(source.rect());
    if (inside.isEmpty() || target.isNull()) {
        return {};
    }
    // Moves the destination by as much as clipping cut off the left or top: with sx = -5, w = 20
    // and dx = 10, inside starts at x 0 and lands at 15.
    const QPoint to(dx + inside.x() - sx, dy + inside.y() - sy);
    QPainter painter(&target);
    // Source mode replaces the target's pixels outright instead of blending them with what lies
    // beneath.
    painter.setCompositionMode(QPainter::CompositionMode_Source);
    painter.drawImage(to, source, inside);
    return QRect(to, inside.size()).intersected(target.rect());
}

PictureBox::PictureBox(QWidget* parent, bool autoSize, QColor background)
    : QWidget(parent), Placement(this), autoSize_(autoSize), background_(background) {
    // paintEvent fills the whole rectangle itself, so Qt need not erase it first.
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void PictureBox::ShowPlainButton(const QString& caption) {
    QImage button(kPlainButtonWidth, kPlainButtonHeight, QImage::Format_RGB32);
    button.fill(QColor(0xD4, 0xD0, 0xC8));
    QPainter painter(&button);
    // A QRect's right and bottom are its last pixels (119 and 35 here), so the edge lines are
    // drawn inside the image.
    const QRect edge = button.rect().adjusted(0, 0, -1, -1);
    painter.setPen(Qt::white);
    painter.drawLine(edge.topLeft(), edge.topRight());
    painter.drawLine(edge.topLeft(), edge.bottomLeft());
    painter.setPen(Qt::black);
    painter.drawLine(edge.bottomLeft(), edge.bottomRight());
    painter.drawLine(edge.topRight(), edge.bottomRight());
    painter.setFont(font());
    painter.drawText(button.rect(), Qt::AlignCenter, caption);
    painter.end();
    SetPicture(button);
}

void PictureBox::SetPicture(const QImage& picture) {
    // Every held picture is RGB32, whatever format it came in.
    image_ = picture.convertToFormat(QImage::Format_RGB32);
    if (autoSize_) {
        // Each of these setters calls Resized, which returns at once for an auto-sized box, so the
        // new picture is not replaced.
        SetWidth(static_cast<float>(image_.width()));
        SetHeight(static_cast<float>(image_.height()));
    }
    update();
}

void PictureBox::Resized(int width, int height) {
    // The old picture stays at the top left: a larger box shows the background beyond it and a
    // smaller one crops it. Zero or negative sizes keep the picture unchanged.
    if (autoSize_ || (width == image_.width() && height == image_.height()) || width <= 0 ||
        height <= 0) {
        return;
    }
    QImage grown(width, height, QImage::Format_RGB32);
    grown.fill(background_);
    if (!image_.isNull()) {
        CopyClipped(grown, image_, 0, 0, image_.width(), image_.height(), 0, 0);
    }
    image_ = grown;
    update();
}

void PictureBox::CopyRect(const platform::Picture& source, int32_t sx, int32_t sy, int32_t w,
                          int32_t h, int32_t dx, int32_t dy) {
    // A reference cast throws std::bad_cast when the source is not a PictureBox.
    const auto& box = dynamic_cast<const PictureBox&>(source);
    // Only the copied rectangle is shown again: a cell, a digit, not the whole box.
    update(CopyClipped(image_, box.image_, sx, sy, w, h, dx, dy));
}

double PictureBox::TextWidth(const std::string& text) {
    return QFontMetricsF(font()).horizontalAdvance(FromCp1252(text));
}

// One line's height for any text.
double PictureBox::TextHeight(const std::string& /*text*/) {
    return QFontMetricsF(font()).height();
}

void PictureBox::SetForeColor(uint32_t rgb) {
    foreColor_ = QColor::fromRgb(rgb);
}

void PictureBox::PrintText(float x, float y, const std::string& text) {
    if (image_.isNull()) {
        return;
    }
    QPainter painter(&image_);
    painter.setRenderHint(QPainter::TextAntialiasing);
    painter.setFont(font());
    painter.setPen(foreColor_);
    // y is the top of the text, while drawText takes the baseline, so the font's ascent is added.
    painter.drawText(QPointF(x, y + QFontMetricsF(font()).ascent()), FromCp1252(text));
    update();
}

void PictureBox::paintEvent(QPaintEvent* /*event*/) {
    QPainter painter(this);
    // The background covers whatever the picture does not, including the whole box before any
    // picture is given.
    painter.fillRect(rect(), background_);
    painter.drawImage(0, 0, image_);
}

void PictureBox::mousePressEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton) {
        leftPressed_ = true;
    }
}

void PictureBox::mouseReleaseEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton || !leftPressed_) {
        return;
    }
    // Cleared before the signal, so a release that follows is no click until a new press.
    leftPressed_ = false;
    // The handler may close the window that holds the box: nothing of it is touched after.
    if (rect().contains(event->position().toPoint())) {
        Q_EMIT Click();
    }
}

// Qt delivers the second press of a double click here and not to mousePressEvent, so leftPressed_
// stays false and that release emits nothing.
void PictureBox::mouseDoubleClickEvent(QMouseEvent* /*event*/) {}
