/*
 * Makes a copy of the font one pixel smaller at a time, measuring the text each step, until it
 * fits or reaches SmallestFittedPixels.
 */
#include "platform/FittedFont.h"

#include <QFontInfo>
#include <QFontMetrics>

namespace pellora {

QFont FittedFont(const QFont& font, const QString& text, int width) {
    QFont fitted = font;
    int pixels = QFontInfo(font).pixelSize();
    while (QFontMetrics(fitted).horizontalAdvance(text) > width && pixels > SmallestFittedPixels) {
        fitted.setPixelSize(--pixels);
    }
    return fitted;
}

} // namespace pellora
