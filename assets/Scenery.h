// Pieces of scenery shared by several pictures: backdrops, frames, props.
#pragma once

#include "assets/Drawing.h"

namespace pellora::art {

// A deep blue stage lit from above, the ground of the mascot's scenes.
void DrawStage(QPainter& painter, const QRectF& area);
// A bevelled frame of `width` pixels just inside `area`, gold-brown like the crown's shadow side.
void DrawFrame(QPainter& painter, const QRectF& area, double width);
// A row of board tiles, each `size` pixels, starting at `topLeft`.
void DrawTileRow(QPainter& painter, QPointF topLeft, int count, double size);
// A small four-pointed sparkle.
void DrawSparkle(QPainter& painter, QPointF centre, double size, QColor colour);

} // namespace pellora::art
