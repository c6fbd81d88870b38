// Fitting the help window, laid out on a screen of 120 dots per inch, to the screen it opens on.
//
// At the design density the window font is 13 pixels high and a line of its text takes 16. On a
// screen of another density the font first grows or shrinks with the density; the height a line of
// text then measures in that font decides how much the rest of the window grows or shrinks.
#pragma once

#include <QPoint>
#include <QRect>
#include <QSize>

namespace pellora {

inline constexpr int HelpDesignDpi = 120;
inline constexpr int HelpDesignTextHeight = 16;

// An exact ratio, multiplier / divisor, with a positive divisor. Every result is rounded to the
// nearest whole pixel, halves away from zero.
struct ScaleFactor {
    int multiplier = 1;
    int divisor = 1;

    int Apply(int pixels) const;
    QPoint Apply(QPoint place) const;
    QSize Apply(QSize size) const;
    // Scales the rectangle's edges rather than its size, so controls that touch at the design
    // density still touch, and none grows apart from its neighbour by a rounding.
    QRect Apply(const QRect& rect) const;

    double Value() const { return static_cast<double>(multiplier) / divisor; }
};

// The window font's pixel size on a screen of `logicalDpi`, from its size at the design density.
// A density of 0 or less is unknown and leaves the size as designed.
int FontPixelsAt(int designPixels, int logicalDpi);

// The factor for the client area, every control's place and size, and the fonts that controls have
// of their own. `scaledTextHeight` is the line height measured in the window font after FontPixelsAt.
// It is 1 on a screen of the design density (or of unknown density), and 1 when the measured height
// is still 16 or could not be measured (0 or less); otherwise it is scaledTextHeight / 16.
ScaleFactor HelpWindowScale(int logicalDpi, int scaledTextHeight);

} // namespace pellora
