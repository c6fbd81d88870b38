// Text in a place of fixed width: the font a text needs to fit it whole.
#pragma once

#include <QFont>
#include <QString>

namespace pellora {

// The smallest size a fitted text is ever drawn at: below it, words are no longer read.
inline constexpr int SmallestFittedPixels = 7;

// `font`, made smaller one pixel at a time until `text` takes at most `width` pixels on one line, or
// SmallestFittedPixels is reached. A text that fits already keeps `font` exactly.
QFont FittedFont(const QFont& font, const QString& text, int width);

} // namespace pellora
