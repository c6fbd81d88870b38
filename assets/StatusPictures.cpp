// The three status pictures: the mascot waiting for a ball, walking, and pointing at the board.
#include "assets/Pictures.h"
#include "assets/Scenery.h"

#include <QLinearGradient>
#include <QRadialGradient>

namespace pellora::art {

namespace {

constexpr int StatusSize = 150;
constexpr double FloorTop = 112.0;
constexpr double FloorTile = 36.0;
constexpr double MascotRadius = 33.0;
constexpr double FrameWidth = 3.0;

// Draws the ground shared by the three status pictures: the stage above FloorTop, a grey band 38
// units deep below it, and a row of five floor tiles whose start is shifted 12 units left of the
// canvas. This painter ends when the function returns, so RenderStatus opens a fresh painter on
// the returned image.
QImage stageWithFloor(int scale) {
    QImage image = NewCanvas(StatusSize, StatusSize, Qt::black, scale);
    QPainter painter(&image);
    PrepareForArt(painter);
    DrawStage(painter, QRectF(0, 0, StatusSize, FloorTop));
    painter.fillRect(QRectF(0, FloorTop, StatusSize, StatusSize - FloorTop), QColor(150, 150, 150));
    DrawTileRow(painter, QPointF(-12, FloorTop + 1), 5, FloorTile);
    return image;
}

// Called last in RenderStatus, so the frame is painted over the mascot and all props.
void finish(QPainter& painter) {
    DrawFrame(painter, QRectF(0, 0, StatusSize, StatusSize), FrameWidth);
}

// The feet of a mascot standing on the floor tiles.
QPointF standing(double x) {
    // With the radius of 33 the centre sits at 112 + 10 − 34.65 = 87.35, so the body's lower edge
    // at 120.35 falls 8.35 below FloorTop, among the tiles.
    return QPointF(x, FloorTop + 10 - 1.05 * MascotRadius);
}

// save and restore keep this pen and brush out of the caller's later drawing. For radius 25 at
// (112, 34) the main bubble is 28.75 by 25, and the two trailing puffs sit at (89.5, 60.25) and
// (82, 69), shrinking as they step down and to the left.
void drawThoughtBubble(QPainter& painter, QPointF centre, double radius) {
    painter.save();
    painter.setPen(QPen(QColor(60, 60, 90), 1.5));
    painter.setBrush(QColor(255, 255, 255, 235));
    painter.drawEllipse(centre, radius * 1.15, radius);
    painter.drawEllipse(centre + QPointF(-radius * 0.9, radius * 1.05), radius * 0.2, radius * 0.18);
    painter.drawEllipse(centre + QPointF(-radius * 1.2, radius * 1.4), radius * 0.12, radius * 0.11);
    painter.restore();
}

} // namespace

// Each kind starts from the same floored stage and ends with the same frame; a kind outside the
// three cases gets only those two.
QImage RenderStatus(StatusKind kind, int scale) {
    QImage image = stageWithFloor(scale);
    QPainter painter(&image);
    PrepareForArt(painter);
    switch (kind) {
    case StatusKind::Pick: {
        // Waiting for the player: looking up at a thought of balls, one hand on the chin.
        MascotPose pose;
        pose.centre = standing(56);
        pose.radius = MascotRadius;
        pose.gaze = QPointF(0.8, -0.8);
        pose.mouth = Mouth::Oh;
        pose.leftArm = 30;
        pose.rightArm = 160;
        pose.crownTilt = -8;
        DrawMascot(painter, pose);
        drawThoughtBubble(painter, QPointF(112, 34), 25);
        DrawBall(painter, BallStyles[0], {QPointF(99, 30), 8.5});
        DrawBall(painter, BallStyles[1], {QPointF(117, 23), 8.5});
        DrawBall(painter, BallStyles[2], {QPointF(121, 44), 8.5});
        QPainterPath mark = TextPath("?", TitleFamily, 26, QFont::DemiBold, QPointF(101, 48));
        DrawLettering(painter, mark, QColor(250, 200, 60), QColor(90, 50, 10), 1.2);
        break;
    }
    case StatusKind::Going: {
        // On the way: leaning into the walk, the picked ball rolling ahead.
        painter.setPen(Qt::NoPen);
        // Three footprints behind the mascot, fading from alpha 120 to 60 and alternating in
        // height: centres (24, 122), (10, 128) and (−4, 122), the last partly past the left edge.
        for (int i = 0; i < 3; ++i) {
            painter.setBrush(QColor(20, 18, 24, 120 - 30 * i));
            painter.drawEllipse(QPointF(24 - 14 * i, FloorTop + 10 + (i % 2) * 6), 4.5, 2.2);
        }
        MascotPose pose;
        pose.centre = standing(64);
        // Raised 3 above standing height, to 84.35.
        pose.centre.ry() -= 3;
        pose.radius = MascotRadius;
        pose.gaze = QPointF(1, 0.1);
        pose.mouth = Mouth::Grin;
        pose.leftArm = 60;
        pose.rightArm = -20;
        pose.lean = 11;
        pose.leftFootLift = 0.0;
        pose.rightFootLift = 0.4;
        pose.crownTilt = -8;
        DrawMascot(painter, pose);
        // The ball's centre lies just below FloorTop, at (124, 113).
        DrawBall(painter, BallStyles[3], {QPointF(124, FloorTop + 1), 12});
        // Two faint trails behind the ball, at FloorTop − 6 and FloorTop + 1, both ending at x
        // 108.
        painter.setPen(QPen(QColor(255, 255, 255, 130), 1.6, Qt::SolidLine, Qt::RoundCap));
        painter.drawLine(QPointF(100, FloorTop - 6), QPointF(108, FloorTop - 6));
        painter.drawLine(QPointF(98, FloorTop + 1), QPointF(108, FloorTop + 1));
        painter.setPen(QPen(QColor(255, 255, 255, 160), 2.2, Qt::SolidLine, Qt::RoundCap));
        // Speed lines at y 50, 64 and 78, each 16 long and each stepped 3 further left than the
        // one above.
        for (int i = 0; i < 3; ++i) {
            const double y = 50 + 14 * i;
            painter.drawLine(QPointF(12 - 3 * i, y), QPointF(28 - 3 * i, y));
        }
        painter.setPen(Qt::NoPen);
        // Dust puffs behind the mascot, centred at (34, 116), (25, 112) and (16, 108), shrinking
        // from 5.5 by 4 to 3.5 by 2.4 and fading from alpha 120 to 60.
        for (int i = 0; i < 3; ++i) {
            painter.setBrush(QColor(230, 220, 200, 120 - 30 * i));
            painter.drawEllipse(QPointF(34 - 9 * i, FloorTop + 4 - 4 * i), 5.5 - i, 4.0 - 0.8 * i);
        }
        break;
    }
    case StatusKind::Picked: {
        // A ball in hand, pointing: now choose where it goes.
        MascotPose pose;
        pose.centre = standing(48);
        pose.radius = MascotRadius;
        pose.gaze = QPointF(1, 0.6);
        pose.mouth = Mouth::Smile;
        pose.leftArm = 150;
        pose.rightArm = 70;
        DrawMascot(painter, pose);
        // The angle 150 matches pose.leftArm, and the ball is then placed 11 above the returned
        // point.
        const QPointF hand = MascotHand(pose, true, 150);
        DrawBall(painter, BallStyles[1], {hand + QPointF(0, -11), 10, 1.0, 0.0, 0.9});
        // The target tile has its top-left at (110, 113). Its centre (128, 131) anchors both a
        // glow that fades from alpha 160 to clear over radius 24 and a dashed ring of radius 12.
        const QRectF target(110, FloorTop + 1, FloorTile, FloorTile);
        QRadialGradient glow(target.center(), 24);
        glow.setColorAt(0.0, QColor(255, 240, 140, 160));
        glow.setColorAt(1.0, QColor(255, 240, 140, 0));
        painter.setPen(Qt::NoPen);
        painter.setBrush(glow);
        painter.drawEllipse(target.center(), 24.0, 24.0);
        painter.setPen(QPen(QColor(255, 230, 90), 2.2, Qt::DashLine, Qt::RoundCap));
        painter.setBrush(Qt::NoBrush);
        painter.drawEllipse(target.center(), 12.0, 12.0);
        painter.setPen(QPen(QColor(255, 230, 90), 2.5, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        // The arrow curves from (106, 78) down to (127, 104), and the open V head through (121,
        // 99), (127, 106) and (132, 98) points down onto the ring.
        QPainterPath arrow;
        arrow.moveTo(106, 78);
        arrow.quadTo(124, 80, 127, 104);
        painter.drawPath(arrow);
        QPainterPath head;
        head.moveTo(121, 99);
        head.lineTo(127, 106);
        head.lineTo(132, 98);
        painter.drawPath(head);
        break;
    }
    }
    finish(painter);
    return image;
}

} // namespace pellora::art
