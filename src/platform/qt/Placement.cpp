// Floating-point control geometry and its whole-pixel display.
#include "platform/qt/Placement.h"

#include <cmath>

// 2.5 shows at 3, 2.49 at 2, and -2.5 at -2.
int Placement::ShownPixel(float value) {
    return static_cast<int>(std::floor(value + 0.5F));
}

void Placement::SetLeft(float left) {
    left_ = left;
    Apply();
}

void Placement::SetTop(float top) {
    top_ = top;
    Apply();
}

void Placement::SetWidth(float width) {
    width_ = width;
    Apply();
    // Called after Apply, once the widget already has its new geometry, and even when the shown
    // size did not change.
    Resized(ShownPixel(width_), ShownPixel(height_));
}

void Placement::SetHeight(float height) {
    height_ = height;
    Apply();
    Resized(ShownPixel(width_), ShownPixel(height_));
}

void Placement::Apply() {
    widget_->setGeometry(ShownPixel(left_), ShownPixel(top_), ShownPixel(width_),
                         ShownPixel(height_));
}
