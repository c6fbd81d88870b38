// The focus rectangle: a dotted outline drawn by inverting pixels, so drawing it twice takes it away;
// and the focus frame of a control that is painted whole at every paint.
#pragma once

#include <QImage>
#include <QPainter>
#include <QRect>
#include <QRegion>

namespace pellora {

// Inverts every other pixel along the inside edge of `rect` (logical pixels of `surface`, whose device
// pixel ratio scales each dot), the dots on pixels whose x + y is even. Only pixels inside `clip` change.
void InvertFocusRect(QImage& surface, const QRect& rect, const QRegion& clip);

// Paints a frame FocusFrameWidth pixels wide along the inside edge of `rect`, in black and white
// squares of one pixel like a chessboard's, which shows on any picture.
inline constexpr int FocusFrameWidth = 2;
void PaintFocusFrame(QPainter& painter, const QRect& rect);

} // namespace pellora
