// Fitting the help window's 120-dpi layout to other screens: the factor, the font size it starts
// from, and the rounding of places and sizes.
#include "side_windows/DesignScale.h"

#include <gtest/gtest.h>

namespace pellora {
namespace {

struct ScaleCase {
    const char* name;
    int logicalDpi;
    int scaledTextHeight;
    int multiplier;
    // multiplier over divisor is the factor expected from HelpWindowScale.
    int divisor;
};

// At 120 dpi the factor is 1 whatever the line measures. At other densities it is the line over
// 16, for example 13/16 at 96 dpi. A 16-pixel line at 110 dpi, a zero line or an unknown density
// all give 1.
const ScaleCase scaleCases[] = {
    {"the design density", 120, 16, 1, 1},
    {"the design density with a face of other metrics", 120, 18, 1, 1},
    {"96 dpi, the old face's 13-pixel line", 96, 13, 13, 16},
    {"96 dpi, a stand-in face's 14-pixel line", 96, 14, 14, 16},
    {"144 dpi", 144, 20, 20, 16},
    {"another density whose line is still 16", 110, 16, 1, 1},
    {"a font that measured nothing", 96, 0, 1, 1},
    {"an unknown density", 0, 13, 1, 1},
};

TEST(HelpWindowScale, IsTheMeasuredLineOverTheDesignLineOnAnotherDensity) {
    for (const ScaleCase& c : scaleCases) {
        SCOPED_TRACE(c.name);
        const ScaleFactor scale = HelpWindowScale(c.logicalDpi, c.scaledTextHeight);
        EXPECT_DOUBLE_EQ(scale.Value(), static_cast<double>(c.multiplier) / c.divisor);
        // Applied to the design's 16-pixel line, the factor must give back the measured line, for
        // example 16 × 13/16 = 13.
        EXPECT_EQ(scale.Apply(16), 16 * c.multiplier / c.divisor);
    }
}

TEST(FontPixelsAt, FollowsTheDensityRoundedToTheNearestPixel) {
    const struct {
        int logicalDpi;
        int pixels;
    } cases[] = {{120, 13}, {96, 10}, {144, 16}, {192, 21}, {72, 8}, {0, 13}, {-96, 13}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.logicalDpi);
        // The expected size is 13 × dpi / 120, rounded. For example, 96 gives 10.4 → 10, 144 gives
        // 15.6 → 16, 192 gives 20.8 → 21 and 72 gives 7.8 → 8. A zero or negative density leaves
        // 13 unchanged.
        EXPECT_EQ(FontPixelsAt(13, c.logicalDpi), c.pixels);
    }
}

TEST(ScaleFactor, RoundsHalvesAwayFromZero) {
    const ScaleFactor thirteenSixteenths{13, 16};
    // 8 · 13/16 = 6.5, −2 · 13/16 = −1.625, 4 · 13/16 = 3.25.
    EXPECT_EQ(thirteenSixteenths.Apply(8), 7);
    // −8 × 13/16 = −6.5, which rounds away from zero to −7.
    EXPECT_EQ(thirteenSixteenths.Apply(-8), -7);
    EXPECT_EQ(thirteenSixteenths.Apply(QPoint(4, -2)), QPoint(3, -2));
    // 350 × 13/16 = 284.375 and 422 × 13/16 = 342.875, which round to 284 and 343.
    EXPECT_EQ(thirteenSixteenths.Apply(QSize(350, 422)), QSize(284, 343));
    // The OK button's edges 119, 232 across and 392, 418 down become 96.7, 188.5, 318.5, 339.6.
    EXPECT_EQ(thirteenSixteenths.Apply(QRect(119, 392, 113, 26)), QRect(97, 319, 92, 21));
    // The default factor leaves a rectangle unchanged, negative top included.
    EXPECT_EQ(ScaleFactor{}.Apply(QRect(4, -2, 116, 21)), QRect(4, -2, 116, 21));
}

TEST(ScaleFactor, KeepsControlsThatTouchTouching) {
    for (const ScaleFactor scale : {ScaleFactor{13, 16}, ScaleFactor{14, 16}, ScaleFactor{20, 16}}) {
        for (int left = -3; left < 24; ++left) {
            for (int width = 0; width < 24; ++width) {
                // Rectangles are scaled by their edges. The first's right edge, left + width, and
                // the second's left edge are the same number, so they round to the same place for
                // every factor, left and width tried, zero widths included.
                const QRect first = scale.Apply(QRect(left, 0, width, 1));
                const QRect second = scale.Apply(QRect(left + width, 0, 5, 1));
                ASSERT_EQ(first.x() + first.width(), second.x())
                    << scale.multiplier << "/" << scale.divisor << " at " << left << " + " << width;
            }
        }
    }
}

} // namespace
} // namespace pellora
