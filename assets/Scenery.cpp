/*
 * Draws scenery pieces shared by several pictures with QPainter: a gradient stage with blurred
 * coloured glows, a metal-looking frame, a row of tiles and a four-pointed sparkle. DrawStage,
 * DrawFrame and DrawSparkle wrap their pen, brush and clip changes in save and restore, so the
 * caller's painter is left as it was. DrawTileRow leaves each tile to DrawTile.
 */
#include "assets/Scenery.h"

#include <QLinearGradient>
#include <QRadialGradient>
#include <algorithm>
#include <array>

namespace pellora::art {

namespace {

constexpr QRgb StageTop = qRgb(24, 30, 72);
constexpr QRgb StageBottom = qRgb(52, 70, 130);
constexpr QRgb StageLight = qRgb(120, 150, 230);
constexpr QRgb FrameLight = qRgb(250, 210, 120);
constexpr QRgb FrameBase = qRgb(190, 130, 50);
constexpr QRgb FrameDark = qRgb(90, 50, 15);

} // namespace

void DrawStage(QPainter& painter, const QRectF& area) {
    QLinearGradient sky(area.topLeft(), area.bottomLeft());
    sky.setColorAt(0.0, Colour(StageTop));
    sky.setColorAt(1.0, Colour(StageBottom));
    painter.fillRect(area, sky);
    // The spot sits 45% of the way down with a radius of 60% of the width, fading from alpha 0.45
    // to nothing.
    QRadialGradient spot(QPointF(area.center().x(), area.top() + 0.45 * area.height()), 0.6 * area.width());
    spot.setColorAt(0.0, Colour(StageLight, 0.45));
    spot.setColorAt(1.0, Colour(StageLight, 0.0));
    painter.fillRect(area, spot);
    // Out-of-focus balls far behind give the stage some depth.
    struct Glow {
        double x, y, size;
        int colour;
    };
    // x and y are fractions of the area, size a fraction of its shorter side, colour an index into
    // BallStyles.
    constexpr std::array<Glow, 5> Glows{{
        {0.12, 0.18, 0.16, 0},
        {0.86, 0.12, 0.12, 2},
        {0.9, 0.62, 0.2, 6},
        {0.07, 0.7, 0.12, 3},
        {0.55, 0.08, 0.09, 4},
    }};
    painter.save();
    // The clip keeps glows near the edge from spilling outside the area.
    painter.setClipRect(area);
    painter.setPen(Qt::NoPen);
    const double unit = std::min(area.width(), area.height());
    for (const Glow& glow : Glows) {
        const QPointF at(area.left() + glow.x * area.width(), area.top() + glow.y * area.height());
        // For a 320 × 240 area the first glow sits at (38.4, 43.2) with radius 0.16 × 240 = 38.4.
        const double r = glow.size * unit;
        QRadialGradient blur(at, r);
        const QRgb tint = BallStyles[static_cast<std::size_t>(glow.colour)].light;
        blur.setColorAt(0.0, Colour(tint, 0.22));
        blur.setColorAt(0.7, Colour(tint, 0.14));
        blur.setColorAt(1.0, Colour(tint, 0.0));
        painter.setBrush(blur);
        painter.drawEllipse(at, r, r);
    }
    painter.restore();
}

void DrawFrame(QPainter& painter, const QRectF& area, double width) {
    painter.save();
    painter.setBrush(Qt::NoBrush);
    // A pen is centred on its path, so a band inset by half the width puts the stroke's outer edge
    // on the area's edge: width 4 strokes pixels 0 to 4.
    const double half = width / 2;
    const QRectF band = area.adjusted(half, half, -half, -half);
    QLinearGradient metal(area.topLeft(), area.bottomRight());
    metal.setColorAt(0.0, Colour(FrameLight));
    metal.setColorAt(0.5, Colour(FrameBase));
    metal.setColorAt(1.0, Colour(FrameDark));
    // Square caps and mitre joins keep the frame's corners sharp.
    painter.setPen(QPen(QBrush(metal), width, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
    painter.drawRect(band);
    painter.setPen(QPen(Colour(FrameDark, 0.8), 1.0));
    // Centres the one-pixel dark line on the band's innermost pixel: with width 4 it lies at 3.5
    // and covers pixels 3 to 4.
    painter.drawRect(area.adjusted(width - 0.5, width - 0.5, -width + 0.5, -width + 0.5));
    painter.restore();
}

void DrawTileRow(QPainter& painter, QPointF topLeft, int count, double size) {
    for (int i = 0; i < count; ++i) {
        // Each step is size + 1, leaving a one-pixel gap between tiles where the ground beneath
        // shows through.
        DrawTile(painter, QRectF(topLeft.x() + i * (size + 1), topLeft.y(), size, size));
    }
}

void DrawSparkle(QPainter& painter, QPointF centre, double size, QColor colour) {
    QPainterPath star;
    const double s = size / 2;
    // The four points lie s from the centre; curves bent towards points only w = 22% of s out give
    // concave sides, so size 16 gives s = 8 and w = 1.76.
    const double w = s * 0.22;
    star.moveTo(centre.x(), centre.y() - s);
    star.quadTo(centre.x() + w, centre.y() - w, centre.x() + s, centre.y());
    star.quadTo(centre.x() + w, centre.y() + w, centre.x(), centre.y() + s);
    star.quadTo(centre.x() - w, centre.y() + w, centre.x() - s, centre.y());
    star.quadTo(centre.x() - w, centre.y() - w, centre.x(), centre.y() - s);
    painter.save();
    painter.setPen(Qt::NoPen);
    painter.setBrush(colour);
    painter.drawPath(star);
    painter.restore();
}

} // namespace pellora::art
