// Control geometry as the layout works it out: floating-point left, top, width and height,
// shown on screen at whole pixels.
#pragma once

#include <QWidget>

class Placement {
public:
    explicit Placement(QWidget* widget) : widget_(widget) {}
    virtual ~Placement() = default;

    float Left() const { return left_; }
    float Top() const { return top_; }
    float WidthF() const { return width_; }
    float HeightF() const { return height_; }
    void SetLeft(float left);
    void SetTop(float top);
    void SetWidth(float width);
    void SetHeight(float height);

    // Where a floating-point position is shown: the nearest pixel, halves upwards.
    static int ShownPixel(float value);

protected:
    // Called after the width or height changed, with the whole-pixel size.
    virtual void Resized(int /*width*/, int /*height*/) {}

private:
    void Apply();

    QWidget* widget_;
    float left_ = 0;
    float top_ = 0;
    float width_ = 0;
    float height_ = 0;
};
