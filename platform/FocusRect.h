// The focus rectangle: a dotted outline drawn by inverting pixels, so drawing it twice takes it away.
#pragma once

#include <QImage>
#include <QRect>
#include <QRegion>

namespace pellora {

// Inverts every other pixel along the inside edge of `rect` (logical pixels of `surface`, whose device
// pixel ratio scales each dot), the dots on pixels whose x + y is even. Only pixels inside `clip` change.
void InvertFocusRect(QImage& surface, const QRect& rect, const QRegion& clip);

} // namespace pellora
