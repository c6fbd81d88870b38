/*
 * Draws focus outlines in two ways. InvertFocusRect XORs the colour bits of every other edge pixel
 * of a 32-bit image, with each logical dot scaled by the device pixel ratio. PaintFocusFrame
 * paints a two-pixel chequered frame through a painter. InvertFocusRect walks the top and bottom
 * rows, then the side columns without their corners.
 */
#include "platform/FocusRect.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace pellora {

namespace {

// Flips the three colour bytes and leaves the top eight bits as they are; XOR makes a second
// inversion restore the pixel.
constexpr std::uint32_t ColourBits = 0x00FFFFFFu;

void invertDot(QImage& surface, QPoint dot) {
    const qreal ratio = surface.devicePixelRatio();
    // With ratio 1.5, logical dot 3 spans device pixels floor(4.5)=4 up to floor(6)=6 exclusive,
    // so pixels 4 and 5, and dot 2 gets pixel 3 alone: neighbouring dots never share a pixel.
    const int left = static_cast<int>(std::floor(dot.x() * ratio));
    const int top = static_cast<int>(std::floor(dot.y() * ratio));
    const int right = static_cast<int>(std::floor((dot.x() + 1) * ratio));
    const int bottom = static_cast<int>(std::floor((dot.y() + 1) * ratio));
    // Clamped to the surface, so a rectangle reaching past the image edge inverts only what lies
    // inside.
    for (int y = std::max(top, 0); y < std::min(bottom, surface.height()); ++y) {
        auto* line = reinterpret_cast<std::uint32_t*>(surface.scanLine(y));
        for (int x = std::max(left, 0); x < std::min(right, surface.width()); ++x) {
            line[x] ^= ColourBits;
        }
    }
}

void invertIfDotted(QImage& surface, int x, int y, const QRegion& clip) {
    if ((x + y) % 2 == 0 && clip.contains(QPoint(x, y))) {
        invertDot(surface, QPoint(x, y));
    }
}

} // namespace

void InvertFocusRect(QImage& surface, const QRect& rect, const QRegion& clip) {
    // Scan lines are read as 32-bit words, so any other depth is left untouched.
    if (rect.isEmpty() || surface.depth() != 32) {
        return;
    }
    // Each edge pixel exactly once: a corner inverted twice would vanish.
    for (int x = rect.left(); x <= rect.right(); ++x) {
        invertIfDotted(surface, x, rect.top(), clip);
        // A one-row rectangle has only one row to invert.
        if (rect.bottom() != rect.top()) {
            invertIfDotted(surface, x, rect.bottom(), clip);
        }
    }
    for (int y = rect.top() + 1; y < rect.bottom(); ++y) {
        invertIfDotted(surface, rect.left(), y, clip);
        if (rect.right() != rect.left()) {
            invertIfDotted(surface, rect.right(), y, clip);
        }
    }
}

// The inner rectangle shrinks by FocusFrameWidth on each side; when the rectangle is four pixels
// or less across, the inner one is invalid and contains() is false everywhere, so every pixel is
// painted.
void PaintFocusFrame(QPainter& painter, const QRect& rect) {
    const QRect inner = rect.adjusted(FocusFrameWidth, FocusFrameWidth, -FocusFrameWidth, -FocusFrameWidth);
    for (int y = rect.top(); y <= rect.bottom(); ++y) {
        for (int x = rect.left(); x <= rect.right(); ++x) {
            if (!inner.contains(x, y)) {
                painter.fillRect(x, y, 1, 1, (x + y) % 2 == 0 ? Qt::black : Qt::white);
            }
        }
    }
}

} // namespace pellora
