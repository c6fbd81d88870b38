#include "assets/Scenery.h"

#include <QLinearGradient>
#include <QRadialGradient>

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
    QRadialGradient spot(QPointF(area.center().x(), area.top() + 0.45 * area.height()), 0.6 * area.width());
    spot.setColorAt(0.0, Colour(StageLight, 0.45));
    spot.setColorAt(1.0, Colour(StageLight, 0.0));
    painter.fillRect(area, spot);
}

void DrawFrame(QPainter& painter, const QRectF& area, double width) {
    painter.save();
    painter.setBrush(Qt::NoBrush);
    const double half = width / 2;
    const QRectF band = area.adjusted(half, half, -half, -half);
    QLinearGradient metal(area.topLeft(), area.bottomRight());
    metal.setColorAt(0.0, Colour(FrameLight));
    metal.setColorAt(0.5, Colour(FrameBase));
    metal.setColorAt(1.0, Colour(FrameDark));
    painter.setPen(QPen(QBrush(metal), width, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
    painter.drawRect(band);
    painter.setPen(QPen(Colour(FrameDark, 0.8), 1.0));
    painter.drawRect(area.adjusted(width - 0.5, width - 0.5, -width + 0.5, -width + 0.5));
    painter.restore();
}

void DrawTileRow(QPainter& painter, QPointF topLeft, int count, double size) {
    for (int i = 0; i < count; ++i) {
        DrawTile(painter, QRectF(topLeft.x() + i * (size + 1), topLeft.y(), size, size));
    }
}

void DrawSparkle(QPainter& painter, QPointF centre, double size, QColor colour) {
    QPainterPath star;
    const double s = size / 2;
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
