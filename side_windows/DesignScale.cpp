#include "side_windows/DesignScale.h"

#include <cstdint>

namespace pellora {

namespace {

// Integer arithmetic throughout: a ratio like 13/16 must give the same pixel on every machine.
int scaled(int value, int multiplier, int divisor) {
    const std::int64_t product = static_cast<std::int64_t>(value) * multiplier;
    const std::int64_t half = divisor / 2;
    const std::int64_t rounded = product >= 0 ? (product + half) / divisor : -((-product + half) / divisor);
    return static_cast<int>(rounded);
}

} // namespace

int ScaleFactor::Apply(int pixels) const {
    return scaled(pixels, multiplier, divisor);
}

QPoint ScaleFactor::Apply(QPoint place) const {
    return {Apply(place.x()), Apply(place.y())};
}

QSize ScaleFactor::Apply(QSize size) const {
    return {Apply(size.width()), Apply(size.height())};
}

QRect ScaleFactor::Apply(const QRect& rect) const {
    const int left = Apply(rect.x());
    const int top = Apply(rect.y());
    const int right = Apply(rect.x() + rect.width());
    const int bottom = Apply(rect.y() + rect.height());
    return {left, top, right - left, bottom - top};
}

int FontPixelsAt(int designPixels, int logicalDpi) {
    if (logicalDpi <= 0) {
        return designPixels;
    }
    return scaled(designPixels, logicalDpi, HelpDesignDpi);
}

ScaleFactor HelpWindowScale(int logicalDpi, int scaledTextHeight) {
    // A font that cannot be measured must not collapse the window to nothing.
    if (logicalDpi <= 0 || logicalDpi == HelpDesignDpi || scaledTextHeight <= 0) {
        return {};
    }
    return {scaledTextHeight, HelpDesignTextHeight};
}

} // namespace pellora
