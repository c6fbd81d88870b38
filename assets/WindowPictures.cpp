// The pictures stored inside the program: the wall behind the main window, the command pictures,
// the icon and the help window's picture.
#include "assets/Pictures.h"
#include "assets/Scenery.h"

#include <QLinearGradient>
#include <QRadialGradient>

namespace pellora::art {

namespace {

constexpr int BackgroundWidth = 500;
constexpr int BackgroundHeight = 339;
constexpr double WallStone = 34.0;
constexpr std::uint64_t WallSeed = 0x9e11;

constexpr int CommandSize = 60;
constexpr double CommandMascot = 13.0;

constexpr QRgb AlcoveTop = qRgb(60, 36, 26);
constexpr QRgb AlcoveBottom = qRgb(110, 70, 44);
constexpr QRgb BoxGreen = qRgb(60, 170, 70);
constexpr QRgb BoxGreenLight = qRgb(150, 230, 130);
constexpr QRgb BoxGreenDark = qRgb(20, 80, 30);
constexpr QRgb Wood = qRgb(150, 92, 45);
constexpr QRgb WoodLight = qRgb(200, 140, 80);
constexpr QRgb WoodDark = qRgb(80, 45, 20);
constexpr QRgb Iron = qRgb(55, 55, 60);
constexpr QRgb PageLight = qRgb(255, 252, 240);
constexpr QRgb PageShade = qRgb(220, 205, 170);
constexpr QRgb Cover = qRgb(150, 30, 40);

// A warm alcove in the wall: the ground of every command picture.
QImage commandCanvas() {
    QImage image = NewCanvas(CommandSize, CommandSize, Colour(AlcoveTop));
    QPainter painter(&image);
    PrepareForArt(painter);
    QLinearGradient fill(0, 0, 0, CommandSize);
    fill.setColorAt(0.0, Colour(AlcoveTop));
    fill.setColorAt(1.0, Colour(AlcoveBottom));
    painter.fillRect(QRectF(0, 0, CommandSize, CommandSize), fill);
    painter.fillRect(QRectF(0, 50, CommandSize, 10), QColor(70, 44, 30));
    painter.fillRect(QRectF(0, 50, CommandSize, 1), QColor(140, 95, 60));
    return image;
}

void finishCommand(QPainter& painter) { DrawFrame(painter, QRectF(0, 0, CommandSize, CommandSize), 2.0); }

MascotPose commandMascot(double x) {
    MascotPose pose;
    pose.radius = CommandMascot;
    pose.centre = QPointF(x, 53 - 1.05 * CommandMascot);
    return pose;
}

} // namespace

QImage RenderBackground() {
    QImage image = NewCanvas(BackgroundWidth, BackgroundHeight, Colour(Stone.mortar));
    {
        QPainter painter(&image);
        PrepareForArt(painter);
        DrawStoneWall(painter, QRectF(0, 0, BackgroundWidth, BackgroundHeight), WallStone, WallSeed);
        // A dim edge keeps the eye on the board and the side column.
        QRadialGradient vignette(QPointF(BackgroundWidth / 2.0, BackgroundHeight / 2.0), BackgroundWidth * 0.62);
        vignette.setColorAt(0.5, QColor(0, 0, 0, 0));
        vignette.setColorAt(1.0, QColor(20, 5, 0, 120));
        painter.fillRect(image.rect(), vignette);
    }
    AddGrain(image, 6, WallSeed);
    return image;
}

QImage RenderRestart() {
    QImage image = commandCanvas();
    QPainter painter(&image);
    PrepareForArt(painter);
    // The green box with its restart arrow.
    const QRectF box(30, 24, 25, 27);
    QLinearGradient metal(box.topLeft(), box.bottomRight());
    metal.setColorAt(0.0, Colour(BoxGreenLight));
    metal.setColorAt(0.4, Colour(BoxGreen));
    metal.setColorAt(1.0, Colour(BoxGreenDark));
    painter.setPen(QPen(Colour(BoxGreenDark).darker(150), 1.2));
    painter.setBrush(metal);
    painter.drawRoundedRect(box, 3, 3);
    painter.setPen(QPen(Qt::white, 2.4, Qt::SolidLine, Qt::RoundCap));
    painter.setBrush(Qt::NoBrush);
    const QPointF middle = box.center();
    painter.drawArc(QRectF(middle - QPointF(7, 7), QSizeF(14, 14)), 100 * 16, 280 * 16);
    QPainterPath head;
    head.moveTo(middle + QPointF(-3.5, -10.5));
    head.lineTo(middle + QPointF(1.5, -7));
    head.lineTo(middle + QPointF(-3.5, -3.5));
    painter.setPen(Qt::NoPen);
    painter.setBrush(Qt::white);
    painter.drawPath(head);
    // The lever rises from the box's side; the mascot hauls it.
    painter.setPen(QPen(Colour(Iron), 2.6, Qt::SolidLine, Qt::RoundCap));
    painter.drawLine(QPointF(31, 40), QPointF(22, 19));
    painter.setPen(QPen(QColor(120, 10, 20), 1.0));
    painter.setBrush(QColor(230, 40, 50));
    painter.drawEllipse(QPointF(22, 18), 3.6, 3.6);
    MascotPose pose = commandMascot(14);
    pose.gaze = QPointF(0.8, -0.3);
    pose.mouth = Mouth::Grin;
    pose.leftArm = 20;
    pose.lean = -6;
    pose.drawArms = false;
    DrawMascot(painter, pose);
    DrawMascotArm(painter, pose, true, 20);
    DrawMascotArm(painter, pose, false, 140);
    finishCommand(painter);
    return image;
}

QImage RenderHelp() {
    QImage image = commandCanvas();
    QPainter painter(&image);
    PrepareForArt(painter);
    MascotPose pose = commandMascot(30);
    pose.centre.ry() -= 6;
    pose.gaze = QPointF(0, 0.9);
    pose.drawArms = false;
    DrawMascot(painter, pose);
    // A big book held open in front of the mascot.
    QPainterPath cover;
    cover.moveTo(6, 38);
    cover.quadTo(30, 34, 30, 40);
    cover.quadTo(30, 34, 54, 38);
    cover.lineTo(54, 55);
    cover.quadTo(30, 51, 30, 57);
    cover.quadTo(30, 51, 6, 55);
    cover.closeSubpath();
    painter.setPen(QPen(Colour(Cover).darker(160), 1.0));
    painter.setBrush(Colour(Cover));
    painter.drawPath(cover);
    for (const double side : {-1.0, 1.0}) {
        QPainterPath page;
        page.moveTo(30, 38);
        page.quadTo(30 + side * 10, 32, 30 + side * 22, 35);
        page.lineTo(30 + side * 22, 52);
        page.quadTo(30 + side * 10, 49, 30, 54);
        page.closeSubpath();
        QLinearGradient paper(QPointF(30, 0), QPointF(30 + side * 22, 0));
        paper.setColorAt(0.0, Colour(PageShade));
        paper.setColorAt(0.3, Colour(PageLight));
        painter.setPen(QPen(Colour(PageShade).darker(130), 0.8));
        painter.setBrush(paper);
        painter.drawPath(page);
        painter.setPen(QPen(QColor(120, 110, 100), 0.9));
        for (int line = 0; line < 4; ++line) {
            const double y = 40 + 3 * line;
            painter.drawLine(QPointF(30 + side * 5, y), QPointF(30 + side * 18, y - 1.2));
        }
    }
    painter.setPen(Qt::NoPen);
    painter.setBrush(Colour(Cover));
    painter.drawPath(TextPath("?", TitleFamily, 11, QFont::DemiBold, QPointF(42, 45)));
    DrawMascotArm(painter, pose, true, 30);
    DrawMascotArm(painter, pose, false, 30);
    finishCommand(painter);
    return image;
}

QImage RenderQuit() {
    QImage image = commandCanvas();
    QPainter painter(&image);
    PrepareForArt(painter);
    // A closed wooden door with an arched top.
    QPainterPath door;
    const QRectF frame(22, 6, 30, 46);
    door.moveTo(frame.left(), frame.bottom());
    door.lineTo(frame.left(), frame.top() + 15);
    door.arcTo(QRectF(frame.left(), frame.top(), frame.width(), 30), 180, -180);
    door.lineTo(frame.right(), frame.bottom());
    door.closeSubpath();
    painter.setPen(QPen(Colour(Iron), 2.4));
    QLinearGradient planks(frame.topLeft(), frame.topRight());
    planks.setColorAt(0.0, Colour(WoodLight));
    planks.setColorAt(0.5, Colour(Wood));
    planks.setColorAt(1.0, Colour(WoodDark));
    painter.setBrush(planks);
    painter.drawPath(door);
    painter.save();
    painter.setClipPath(door);
    painter.setPen(QPen(Colour(WoodDark), 1.0));
    for (int i = 1; i < 4; ++i) {
        painter.drawLine(QPointF(frame.left() + i * 7.5, frame.top()), QPointF(frame.left() + i * 7.5, frame.bottom()));
    }
    painter.setPen(QPen(Colour(Iron), 2.2));
    painter.drawLine(QPointF(frame.left(), 20), QPointF(frame.right(), 20));
    painter.drawLine(QPointF(frame.left(), 42), QPointF(frame.right(), 42));
    painter.restore();
    painter.setPen(QPen(QColor(220, 180, 80), 1.4));
    painter.setBrush(Qt::NoBrush);
    painter.drawEllipse(QPointF(45, 32), 2.6, 2.6);

    MascotPose pose = commandMascot(13);
    pose.gaze = QPointF(0.9, -0.2);
    pose.mouth = Mouth::Smile;
    pose.leftArm = 150;
    pose.rightArm = 20;
    DrawMascot(painter, pose);
    finishCommand(painter);
    return image;
}

QImage RenderIcon(int size) {
    QImage image = NewCanvas(size, size);
    QPainter painter(&image);
    PrepareForArt(painter);
    MascotPose pose;
    pose.radius = size * 0.36;
    pose.centre = QPointF(size * 0.5, size * 0.6);
    pose.mouth = Mouth::Grin;
    pose.drawArms = false;
    DrawMascot(painter, pose);
    return image;
}

QImage RenderAbout() {
    constexpr int Width = 120;
    constexpr int Height = 138;
    QImage image = NewCanvas(Width, Height, Qt::black);
    QPainter painter(&image);
    PrepareForArt(painter);
    DrawStage(painter, QRectF(0, 0, Width, Height));
    painter.fillRect(QRectF(0, 112, Width, 26), QColor(90, 58, 36));
    // The easel and its canvas with a freshly painted ball.
    painter.setPen(QPen(Colour(WoodDark), 3, Qt::SolidLine, Qt::RoundCap));
    painter.drawLine(QPointF(80, 30), QPointF(66, 122));
    painter.drawLine(QPointF(92, 30), QPointF(108, 122));
    painter.drawLine(QPointF(86, 40), QPointF(90, 118));
    const QRectF canvas(62, 22, 50, 52);
    painter.setPen(QPen(QColor(160, 140, 110), 1.5));
    painter.setBrush(QColor(252, 248, 236));
    painter.drawRect(canvas);
    DrawBall(painter, BallStyles[4], {canvas.center() + QPointF(-2, 0), 14});
    painter.fillRect(QRectF(58, 74, 58, 4), Colour(Wood));

    MascotPose pose;
    pose.radius = 24;
    pose.centre = QPointF(34, 122 - 1.05 * 24);
    pose.gaze = QPointF(1, -0.4);
    pose.mouth = Mouth::Smile;
    pose.drawArms = false;
    DrawMascot(painter, pose);
    DrawMascotArm(painter, pose, true, 25);
    const QPointF hand = pose.centre + MascotHand(pose, false, 120);
    painter.setPen(QPen(Colour(Wood), 2.5, Qt::SolidLine, Qt::RoundCap));
    painter.drawLine(hand + QPointF(-4, 3), hand + QPointF(14, -12));
    painter.setPen(QPen(Colour(Iron), 2.5, Qt::SolidLine, Qt::FlatCap));
    painter.drawLine(hand + QPointF(14, -12), hand + QPointF(17, -14.5));
    painter.setPen(Qt::NoPen);
    painter.setBrush(Colour(BallStyles[4].base));
    painter.drawEllipse(hand + QPointF(19.5, -16.5), 2.5, 3.2);
    DrawMascotArm(painter, pose, false, 120);
    DrawFrame(painter, QRectF(0, 0, Width, Height), 3);
    return image;
}

} // namespace pellora::art
