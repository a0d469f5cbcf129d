// Margin colours from the background picture's edges, and their painting.
#include "window/Margins.h"

#include <algorithm>
#include <array>
#include <numeric>

namespace {

// How deep into the background picture the colour of a margin row or column is taken from.
constexpr int kEdgeDepth = 48;

// The colour of the margin beside the picture's line of pixels that runs in from its edge at
// `from`, one `step` at a time: each channel's mean over the middle third of its values. The
// mean smooths the picture's dithering into an even colour; leaving out the brightest and the
// darkest third keeps a star or a lit window near the edge from drawing a streak across the
// margin, while a stripe that runs along the whole line keeps its colour.
QColor EdgeColour(const QImage& picture, QPoint from, QPoint step) {
    const int count = std::min(kEdgeDepth, step.x() != 0 ? picture.width() : picture.height());
    std::array<std::array<int, kEdgeDepth>, 3> channels{};
    for (int i = 0; i < count; ++i) {
        const QRgb pixel = picture.pixel(from + i * step);
        channels[0][i] = qRed(pixel);
        channels[1][i] = qGreen(pixel);
        channels[2][i] = qBlue(pixel);
    }
    const int third = count / 3;
    std::array<int, 3> mean{};
    for (std::size_t c = 0; c < channels.size(); ++c) {
        const auto values = channels[c].begin();
        std::sort(values, values + count);
        mean[c] = std::accumulate(values + third, values + count - third, 0) / (count - 2 * third);
    }
    return {mean[0], mean[1], mean[2]};
}

} // namespace

void Margins::Measure(const QImage& picture) {
    if (measured_ == picture.cacheKey()) {
        return;
    }
    measured_ = picture.cacheKey();
    const QPoint inward(1, 0);
    const QPoint downward(0, 1);
    const int lastRow = picture.height() - 1;
    const int lastColumn = picture.width() - 1;
    left_.clear();
    right_.clear();
    for (int row = 0; row <= lastRow; ++row) {
        left_.push_back(EdgeColour(picture, {0, row}, inward));
        right_.push_back(EdgeColour(picture, {lastColumn, row}, -inward));
    }
    top_.clear();
    bottom_.clear();
    for (int column = 0; column <= lastColumn; ++column) {
        top_.push_back(EdgeColour(picture, {column, 0}, downward));
        bottom_.push_back(EdgeColour(picture, {column, lastRow}, -downward));
    }
}

void Margins::Paint(QPainter& painter, const QImage& picture, const QRect& placed,
                    const QRect& area) {
    Measure(picture);
    const int lastRow = picture.height() - 1;
    for (int y = area.top(); y <= area.bottom(); ++y) {
        const auto row = static_cast<std::size_t>(std::clamp(y - placed.top(), 0, lastRow));
        const QRect left(area.left(), y, placed.left() - area.left(), 1);
        const QRect right(placed.right() + 1, y, area.right() - placed.right(), 1);
        if (!left.isEmpty()) {
            painter.fillRect(left, left_[row]);
        }
        if (!right.isEmpty()) {
            painter.fillRect(right, right_[row]);
        }
    }
    const int lastX = std::min(area.right(), placed.right());
    for (int x = std::max(area.left(), placed.left()); x <= lastX; ++x) {
        const auto column = static_cast<std::size_t>(x - placed.left());
        const QRect above(x, area.top(), 1, placed.top() - area.top());
        const QRect below(x, placed.bottom() + 1, 1, area.bottom() - placed.bottom());
        if (!above.isEmpty()) {
            painter.fillRect(above, top_[column]);
        }
        if (!below.isEmpty()) {
            painter.fillRect(below, bottom_[column]);
        }
    }
}
