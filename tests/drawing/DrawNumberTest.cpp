// The score's digits: their images, their centring with its rounding, and what gets cut.
#include "drawing/basGraphics.h"
#include "platform/RuntimeError.h"
#include "support/Doubles.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {
using Ops = std::vector<DrawOp>;

Ops Drawn(int32_t stripWidth, int32_t stripHeight, int32_t boxWidth, int32_t boxHeight,
          const std::string& text) {
    const FakePicture digits("digits", stripWidth, stripHeight);
    RecordingSurface box(boxWidth, boxHeight, "box");
    DrawNumber(digits, box, text);
    return box.ops;
}
} // namespace

TEST(DrawNumber, DigitsComeFromTheirOwnImagesSideBySide) {
    // 330 / 11: images 30 wide; (150 - 90) / 2 = 30.
    EXPECT_EQ(Drawn(330, 26, 150, 26, "120"),
              (Ops{"copy digits 30,0 30x26 -> 30,0", "copy digits 60,0 30x26 -> 60,0",
                   "copy digits 0,0 30x26 -> 90,0"}));
    // The remainder of the strip's width is dropped: 340 / 11 is still 30.
    EXPECT_EQ(Drawn(340, 26, 150, 26, "9"), (Ops{"copy digits 270,0 30x26 -> 60,0"}));
}

TEST(DrawNumber, CentringRoundsHalvesToTheEvenNeighbour) {
    struct Case {
        int32_t boxWidth;
        int32_t x;
    };
    // Images 25 wide: (60 - 25) / 2 = 17.5, (62 - 25) / 2 = 18.5, (58 - 25) / 2 = 16.5.
    for (const Case& c : {Case{60, 18}, Case{62, 18}, Case{58, 16}, Case{61, 18}}) {
        SCOPED_TRACE("box " + std::to_string(c.boxWidth) + " wide");
        EXPECT_EQ(Drawn(275, 20, c.boxWidth, 20, "7"),
                  (Ops{"copy digits 175,0 25x20 -> " + std::to_string(c.x) + ",0"}));
    }
}

TEST(DrawNumber, HeightDifferenceIsHalvedTowardZero) {
    struct Case {
        int32_t boxHeight;
        int32_t y;
    };
    // A strip 40 high: a taller box centres it, a lower one cuts it at the top and bottom.
    for (const Case& c : {Case{47, 3}, Case{40, 0}, Case{26, -7}, Case{25, -7}}) {
        SCOPED_TRACE("box " + std::to_string(c.boxHeight) + " high");
        EXPECT_EQ(Drawn(330, 40, 30, c.boxHeight, "0"),
                  (Ops{"copy digits 0,0 30x40 -> 0," + std::to_string(c.y)}));
    }
}

TEST(DrawNumber, TextWiderThanTheBoxStartsLeftOfIt) {
    // Score box 105 wide, six images of 30: (105 - 180) / 2 = -37.5, which goes to -38.
    const Ops ops = Drawn(330, 26, 105, 26, "123456");
    ASSERT_EQ(ops.size(), 6U);
    EXPECT_EQ(ops.front(), "copy digits 30,0 30x26 -> -38,0");
    EXPECT_EQ(ops.back(), "copy digits 180,0 30x26 -> 112,0");
}

TEST(DrawNumber, AnyOtherCharacterShowsTheDigitZero) {
    EXPECT_EQ(Drawn(330, 26, 120, 26, "-5 x"),
              (Ops{"copy digits 0,0 30x26 -> 0,0", "copy digits 150,0 30x26 -> 30,0",
                   "copy digits 0,0 30x26 -> 60,0", "copy digits 0,0 30x26 -> 90,0"}));
}

TEST(DrawNumber, EmptyTextDrawsNothing) {
    EXPECT_TRUE(Drawn(330, 26, 105, 26, "").empty());
}

TEST(DrawNumber, StartBeyondSixteenBitsIsAnOverflow) {
    // 2200 images of 30: (105 - 66000) / 2 lies below -32768.
    const std::string huge(2200, '1');
    EXPECT_THROW(Drawn(330, 26, 105, 26, huge), RuntimeError);
    const std::string fits(2180, '1'); // (105 - 65400) / 2 = -32647.5
    EXPECT_EQ(Drawn(330, 26, 105, 26, fits).front(), "copy digits 30,0 30x26 -> -32648,0");
}
