// The score's digits copied one by one out of the digit strip, centred in the score box.
#include "drawing/basGraphics.h"

#include "platform/RuntimeError.h"

#include <cmath>
#include <cstddef>
#include <limits>

namespace {
constexpr int32_t kDigitImages = 11;

// A position held in a 16-bit integer: the nearest whole number, halves to the even
// neighbour (the default rounding mode); one that does not fit is an overflow.
int16_t RoundToInt16(double value) {
    const double rounded = std::nearbyint(value);
    if (rounded < std::numeric_limits<int16_t>::min() ||
        rounded > std::numeric_limits<int16_t>::max()) {
        throw Overflow();
    }
    return static_cast<int16_t>(rounded);
}

// Digits show their own image; any other character shows the digit 0.
int32_t DigitValue(char ch) {
    return ch >= '0' && ch <= '9' ? ch - '0' : 0;
}
} // namespace

void DrawNumber(const platform::Picture& source, platform::Surface& destination,
                const std::string& text) {
    // Picture sizes are whole pixels already, so only the centring below has halves to round.
    const int32_t w = source.Width() / kDigitImages;
    const int32_t h = source.Height();
    const int16_t x0 = RoundToInt16(
        (static_cast<double>(destination.Width()) - static_cast<double>(text.size()) * w) / 2);
    // Integer division truncates toward zero: a box lower than the strip cuts the digits at
    // the top and at the bottom alike.
    const int32_t y = (destination.Height() - h) / 2;
    for (std::size_t i = 0; i < text.size(); ++i) {
        destination.CopyRect(source, DigitValue(text[i]) * w, 0, w, h,
                             x0 + static_cast<int32_t>(i) * w, y);
    }
}
