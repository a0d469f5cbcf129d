// The window's margins beside, above and below its background picture, painted in the colours
// of the picture's nearest edge so that the skin seems to go on.
#pragma once

#include <QColor>
#include <QImage>
#include <QPainter>
#include <QRect>
#include <vector>

class Margins {
public:
    // Paints the part of `area` outside `placed`, where `picture` lies: each row beside the
    // picture in the colour of its side at that row (the rows above and below it in that of
    // the nearest corner), each column above or below it in the colour of its top or bottom
    // at that column.
    void Paint(QPainter& painter, const QImage& picture, const QRect& placed, const QRect& area);

private:
    // The colours depend on the picture alone: they are worked out once for each picture
    // rather than at every paint (sorting some thousands of short runs of pixels). The
    // picture's cache key changes with every new or changed picture, which keeps them true.
    void Measure(const QImage& picture);

    qint64 measured_ = 0;
    std::vector<QColor> left_, right_, top_, bottom_; // by row, by row, by column, by column
};
