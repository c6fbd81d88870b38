// The pictures stored inside the program: the wall behind the main window, the command pictures,
// the icon and the help window's picture.
#include "assets/Pictures.h"
#include "assets/Scenery.h"

#include <QLinearGradient>
#include <QRadialGradient>
#include <cmath>

namespace pellora::art {

namespace {

// The background is 500 by 339 canvas units, with wall stones of size 34. WallSeed is the one seed
// shared by DrawStoneWall, AddRoughness and AddGrain in RenderBackground.
constexpr int BackgroundWidth = 500;
constexpr int BackgroundHeight = 339;
constexpr double WallStone = 34.0;
constexpr std::uint64_t WallSeed = 0x9e11;

// Icons up to this size are drawn in the simple style that survives sixteen colours.
constexpr int SmallIconLimit = 48;

// The flat colours of the small icon.
struct IconInk {
    QRgb outline = Mascot.outline;
    QRgb body = Mascot.body;
    QRgb shine = Mascot.bodyLight;
    QRgb belly = Mascot.belly;
    QRgb eye = qRgb(255, 255, 255);
    QRgb pupil = Mascot.pupil;
    QRgb mouth = Mascot.mouth;
    QRgb crown = Mascot.crown;
    QRgb crownEdge = qRgb(115, 70, 5);
    QRgb gem = Mascot.gemRed;
};
constexpr IconInk SmallIconInk{};

// Converts degrees to radians for std::cos and std::sin in the palette of RenderAbout.
constexpr double Degree = 3.14159265358979323846 / 180.0;

// Command pictures are 60 square, with a mascot of radius 14 and the alcove floor starting at y
// 51.
constexpr int CommandSize = 60;
constexpr double CommandMascot = 14.0;
constexpr double CommandFloor = 51.0;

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

// A warm alcove in the wall, lit from above: the ground of every command picture.
QImage commandCanvas(int scale) {
    // Three layers are painted in order: a vertical brown gradient, a warm lamp glow centred at
    // (30, 18) fading from alpha 70 to clear over radius 34, then the floor band from y 51 to 60
    // with a one-unit lighter edge on its top.
    QImage image = NewCanvas(CommandSize, CommandSize, Colour(AlcoveTop), scale);
    QPainter painter(&image);
    PrepareForArt(painter);
    QLinearGradient fill(0, 0, 0, CommandSize);
    fill.setColorAt(0.0, Colour(AlcoveTop));
    fill.setColorAt(1.0, Colour(AlcoveBottom));
    painter.fillRect(QRectF(0, 0, CommandSize, CommandSize), fill);
    QRadialGradient lamp(QPointF(30, 18), 34);
    lamp.setColorAt(0.0, QColor(255, 200, 120, 70));
    lamp.setColorAt(1.0, QColor(255, 200, 120, 0));
    painter.fillRect(QRectF(0, 0, CommandSize, CommandSize), lamp);
    painter.fillRect(QRectF(0, CommandFloor, CommandSize, CommandSize - CommandFloor), QColor(70, 44, 30));
    painter.fillRect(QRectF(0, CommandFloor, CommandSize, 1), QColor(150, 100, 62));
    return image;
}

void finishCommand(QPainter& painter) {
    // Each Render function for a command calls this last, so the two-unit frame is drawn over
    // everything else.
    DrawFrame(painter, QRectF(0, 0, CommandSize, CommandSize), 2.0);
}

MascotPose commandMascot(double x) {
    // The centre y is 51 + 3 − 14.7 = 39.3, so the body's lower edge at 53.3 sits 2.3 below the
    // floor line. The caller sets every other field of the pose.
    MascotPose pose;
    pose.radius = CommandMascot;
    pose.centre = QPointF(x, CommandFloor + 3 - 1.05 * CommandMascot);
    return pose;
}

} // namespace

QImage RenderBackground(int scale) {
    QImage image = NewCanvas(BackgroundWidth, BackgroundHeight, Colour(Stone.mortar), scale);
    {
        QPainter painter(&image);
        PrepareForArt(painter);
        DrawStoneWall(painter, QRectF(0, 0, BackgroundWidth, BackgroundHeight), WallStone, WallSeed);
        // Dimmed a little overall, and more towards the edges, so the wall stays behind the board and
        // the side column.
        painter.fillRect(image.rect(), QColor(20, 8, 0, 40));
        // The vignette is centred at (250, 169.5) with radius 310. It stays clear out to 155, then
        // darkens towards alpha 120; the corners, about 302 from the centre, come close to the
        // full darkening.
        QRadialGradient vignette(QPointF(BackgroundWidth / 2.0, BackgroundHeight / 2.0),
                                 BackgroundWidth * 0.62);
        vignette.setColorAt(0.5, QColor(0, 0, 0, 0));
        vignette.setColorAt(1.0, QColor(20, 5, 0, 120));
        painter.fillRect(image.rect(), vignette);
    }
    AddRoughness(image, 9.0, 0.22, WallSeed);
    AddGrain(image, 5, WallSeed);
    return image;
}

QImage RenderRestart(int scale) {
    QImage image = commandCanvas(scale);
    QPainter painter(&image);
    PrepareForArt(painter);
    // The green box with its restart arrow.
    const QRectF box(33, 25, 23, 26);
    QLinearGradient metal(box.topLeft(), box.bottomRight());
    metal.setColorAt(0.0, Colour(BoxGreenLight));
    metal.setColorAt(0.4, Colour(BoxGreen));
    metal.setColorAt(1.0, Colour(BoxGreenDark));
    painter.setPen(QPen(Colour(BoxGreenDark).darker(150), 1.2));
    painter.setBrush(metal);
    painter.drawRoundedRect(box, 3, 3);
    painter.setPen(QPen(Qt::white, 2.6, Qt::SolidLine, Qt::FlatCap));
    painter.setBrush(Qt::NoBrush);
    const QPointF middle = box.center() + QPointF(0, 1);
    // Qt measures arc angles in sixteenths of a degree. Starting at 110° and sweeping 290°
    // anticlockwise, the circle of radius 6.5 ends at 40°, leaving a gap near the top where the
    // white triangle head sits.
    painter.drawArc(QRectF(middle - QPointF(6.5, 6.5), QSizeF(13, 13)), 110 * 16, 290 * 16);
    QPainterPath head;
    head.moveTo(middle + QPointF(-5, -11));
    head.lineTo(middle + QPointF(2.5, -6.8));
    head.lineTo(middle + QPointF(-4, -2));
    head.closeSubpath();
    painter.setPen(Qt::NoPen);
    painter.setBrush(Qt::white);
    painter.drawPath(head);

    // The mascot leans back, hauling on a lever that pivots on the box's side.
    MascotPose pose = commandMascot(15);
    pose.gaze = QPointF(0.8, -0.4);
    pose.mouth = Mouth::Grin;
    pose.lean = -7;
    pose.crownTilt = -6;
    pose.drawArms = false;
    constexpr double GripAngle = 150;
    const QPointF pivot(35, 45);
    const QPointF grip = MascotHand(pose, false, GripAngle);
    // The knob extends past the hand by 55% of the pivot-to-hand distance, so the lever sticks out
    // beyond the grip.
    const QPointF knob = grip + (grip - pivot) * 0.55;
    // The arm at angle 20 is drawn before the body, so the body covers it.
    DrawMascotArm(painter, pose, true, 20);
    DrawMascot(painter, pose);
    // The lever is stroked twice, first a wide iron line and then a thin light line along its
    // middle as a highlight. Next come the pivot stud and the red knob.
    painter.setPen(QPen(Colour(Iron), 3.2, Qt::SolidLine, Qt::RoundCap));
    painter.drawLine(pivot, knob);
    painter.setPen(QPen(QColor(170, 170, 180), 1.4, Qt::SolidLine, Qt::RoundCap));
    painter.drawLine(pivot, knob);
    painter.setPen(QPen(Colour(Iron).lighter(160), 1.0));
    painter.setBrush(Colour(Iron));
    painter.drawEllipse(pivot, 2.4, 2.4);
    painter.setPen(QPen(QColor(110, 10, 20), 1.0));
    painter.setBrush(QColor(235, 45, 55));
    painter.drawEllipse(knob, 3.4, 3.4);
    // Drawn after the lever, with the same side and angle passed to MascotHand, so this hand is
    // painted over the lever.
    DrawMascotArm(painter, pose, false, GripAngle);
    finishCommand(painter);
    return image;
}

QImage RenderHelp(int scale) {
    QImage image = commandCanvas(scale);
    QPainter painter(&image);
    PrepareForArt(painter);
    MascotPose pose = commandMascot(30);
    // Lifted 8 to a centre y of 31.3, so the mascot's head rises above the book that comes next.
    pose.centre.ry() -= 8;
    pose.gaze = QPointF(0.3, 0.9);
    pose.drawArms = false;
    DrawMascot(painter, pose);
    // A big book held open in front of the mascot.
    constexpr double Spine = 30;
    constexpr double Top = 34;
    constexpr double Half = 25;
    QPainterPath cover;
    cover.moveTo(Spine - Half, Top + 3);
    cover.quadTo(Spine - 10, Top - 2, Spine, Top + 3);
    cover.quadTo(Spine + 10, Top - 2, Spine + Half, Top + 3);
    cover.lineTo(Spine + Half, Top + 20);
    cover.quadTo(Spine + 10, Top + 15, Spine, Top + 22);
    cover.quadTo(Spine - 10, Top + 15, Spine - Half, Top + 20);
    cover.closeSubpath();
    painter.setPen(QPen(Colour(Cover).darker(170), 1.0));
    painter.setBrush(Colour(Cover));
    painter.drawPath(cover);
    // One pass per side mirrors the page about the spine. Each page stops 2 short of the cover's
    // outer edge, and its horizontal gradient runs from shaded at the spine to light from 35% of
    // the way out.
    for (const double side : {-1.0, 1.0}) {
        QPainterPath page;
        page.moveTo(Spine, Top + 3);
        page.quadTo(Spine + side * 10, Top - 3, Spine + side * (Half - 2), Top + 1);
        page.lineTo(Spine + side * (Half - 2), Top + 17);
        page.quadTo(Spine + side * 10, Top + 13, Spine, Top + 19);
        page.closeSubpath();
        QLinearGradient paper(QPointF(Spine, 0), QPointF(Spine + side * Half, 0));
        paper.setColorAt(0.0, Colour(PageShade));
        paper.setColorAt(0.35, Colour(PageLight));
        painter.setPen(QPen(Colour(PageShade).darker(130), 0.8));
        painter.setBrush(paper);
        painter.drawPath(page);
    }
    painter.setPen(QPen(QColor(130, 118, 105), 1.0));
    // Four text lines on the left page only, at y 39, 42, 45 and 48, from x 11 to 25, each
    // dropping 0.6 across its length.
    for (int line = 0; line < 4; ++line) {
        const double y = Top + 5 + 3 * line;
        painter.drawLine(QPointF(Spine - 19, y), QPointF(Spine - 5, y + 0.6));
    }
    painter.setPen(Qt::NoPen);
    painter.setBrush(Colour(Cover));
    // The question mark is filled without a pen on the right page, at (42, 43).
    painter.drawPath(TextPath("?", TextFamily, 13, QFont::Bold, QPointF(Spine + 12, Top + 9)));
    // Both arms at angle 70 are drawn after the book, so the hands lie over its edges.
    DrawMascotArm(painter, pose, true, 70);
    DrawMascotArm(painter, pose, false, 70);
    finishCommand(painter);
    return image;
}

QImage RenderQuit(int scale) {
    QImage image = commandCanvas(scale);
    QPainter painter(&image);
    PrepareForArt(painter);
    // A closed wooden door with an arched top, set into the wall.
    const QRectF frame(25, 5, 30, CommandFloor - 5);
    QPainterPath door;
    door.moveTo(frame.left(), frame.bottom());
    door.lineTo(frame.left(), frame.top() + 15);
    // Sweeping −180° from 180° goes clockwise over the top of a 30-wide box, a semicircle of
    // radius 15 that meets the straight sides at y 20.
    door.arcTo(QRectF(frame.left(), frame.top(), frame.width(), 30), 180, -180);
    door.lineTo(frame.right(), frame.bottom());
    door.closeSubpath();
    // The outline is stroked 4 wide first, and the pen-less fill that follows covers its inner
    // half. Only the outer two units show, as the door's jamb.
    painter.setPen(QPen(QColor(40, 24, 14), 4.0));
    painter.setBrush(Qt::NoBrush);
    painter.drawPath(door);
    QLinearGradient planks(frame.topLeft(), frame.topRight());
    planks.setColorAt(0.0, Colour(WoodLight));
    planks.setColorAt(0.5, Colour(Wood));
    planks.setColorAt(1.0, Colour(WoodDark));
    painter.setPen(Qt::NoPen);
    painter.setBrush(planks);
    painter.drawPath(door);
    painter.save();
    // The clip keeps the plank seams at x 32.5, 40 and 47.5 and the iron bands at y 19 and 41
    // inside the arch. The band at 19 is cut by the curve just above where the sides start.
    // restore then removes the clip for the handle ring.
    painter.setClipPath(door);
    painter.setPen(QPen(Colour(WoodDark), 1.0));
    for (int i = 1; i < 4; ++i) {
        const double x = frame.left() + i * 7.5;
        painter.drawLine(QPointF(x, frame.top()), QPointF(x, frame.bottom()));
    }
    painter.setPen(QPen(Colour(Iron), 2.4));
    painter.drawLine(QPointF(frame.left(), 19), QPointF(frame.right(), 19));
    painter.drawLine(QPointF(frame.left(), 41), QPointF(frame.right(), 41));
    painter.restore();
    painter.setPen(QPen(QColor(230, 190, 90), 1.5));
    painter.setBrush(Qt::NoBrush);
    painter.drawEllipse(QPointF(48, 30), 2.6, 2.6);

    // The mascot stands before it and waves goodbye.
    MascotPose pose = commandMascot(17);
    pose.gaze = QPointF(-0.2, 0.1);
    pose.mouth = Mouth::Smile;
    // With eyesClosed set, the gaze above may have no visible effect.
    pose.eyesClosed = true;
    pose.leftArm = 20;
    pose.rightArm = 160;
    DrawMascot(painter, pose);
    finishCommand(painter);
    return image;
}

QImage RenderIcon(int size, int scale) {
    QImage image = NewCanvas(size, size, Qt::transparent, scale);
    QPainter painter(&image);
    PrepareForArt(painter);
    if (size > SmallIconLimit) {
        MascotPose pose;
        // The mascot is sized from the icon; for size 64 the radius is 23.68 and the centre is
        // (32, 37.44).
        pose.radius = size * 0.37;
        pose.centre = QPointF(size * 0.5, size * 0.585);
        pose.mouth = Mouth::Grin;
        pose.drawArms = false;
        DrawMascot(painter, pose);
        return image;
    }
    // A small icon has a few flat colours and bold shapes: gradients would only turn to mud in
    // sixteen colours at this size.
    painter.scale(size / 32.0, size / 32.0);
    const QColor outline = Colour(SmallIconInk.outline);
    painter.setPen(QPen(outline, 1.4));
    painter.setBrush(Colour(SmallIconInk.body));
    painter.drawEllipse(QPointF(16, 19.5), 12.5, 11.5);
    painter.setPen(Qt::NoPen);
    painter.setBrush(Colour(SmallIconInk.shine));
    painter.drawEllipse(QPointF(10.5, 13.5), 3.0, 2.2);
    painter.setBrush(Colour(SmallIconInk.belly));
    painter.drawEllipse(QPointF(16, 25.5), 6.5, 4.0);
    for (const double x : {11.0, 21.0}) {
        painter.setBrush(Colour(SmallIconInk.eye));
        painter.drawEllipse(QPointF(x, 17.5), 3.2, 4.0);
        painter.setBrush(Colour(SmallIconInk.pupil));
        painter.drawEllipse(QPointF(x + 0.6, 18.3), 1.9, 2.5);
    }
    painter.setPen(QPen(Colour(SmallIconInk.mouth), 1.2, Qt::SolidLine, Qt::RoundCap));
    painter.setBrush(Qt::NoBrush);
    // The arc runs from 200° to 340°, the lower part of a 6 by 3.6 ellipse, which curves the mouth
    // upward at both ends.
    painter.drawArc(QRectF(13, 20.5, 6, 3.6), 200 * 16, 140 * 16);
    QPainterPath crown;
    // Seven points trace a three-pronged crown, with its middle point at the top, y 1, and its
    // base at y 11, just above the eyes.
    crown.moveTo(8.5, 11);
    crown.lineTo(7, 2.5);
    crown.lineTo(12, 6.5);
    crown.lineTo(16, 1);
    crown.lineTo(20, 6.5);
    crown.lineTo(25, 2.5);
    crown.lineTo(23.5, 11);
    crown.closeSubpath();
    painter.setPen(QPen(Colour(SmallIconInk.crownEdge), 1.1, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    painter.setBrush(Colour(SmallIconInk.crown));
    painter.drawPath(crown);
    painter.setPen(Qt::NoPen);
    painter.setBrush(Colour(SmallIconInk.gem));
    painter.drawEllipse(QPointF(16, 8), 1.6, 1.6);
    return image;
}

std::vector<QRgb> SmallIconColours() {
    // The order here is fixed and holds each of the ten inks once; it must change together with
    // IconInk and the small-icon drawing.
    return {SmallIconInk.outline,   SmallIconInk.body,  SmallIconInk.shine, SmallIconInk.belly,
            SmallIconInk.eye,       SmallIconInk.pupil, SmallIconInk.mouth, SmallIconInk.crown,
            SmallIconInk.crownEdge, SmallIconInk.gem};
}

QImage RenderAbout() {
    constexpr int Width = 120;
    constexpr int Height = 138;
    constexpr double Floor = 114;
    // Unlike the other pictures, this canvas is made without a scale argument.
    QImage image = NewCanvas(Width, Height, Qt::black);
    QPainter painter(&image);
    PrepareForArt(painter);
    DrawStage(painter, QRectF(0, 0, Width, Floor));
    QLinearGradient boards(0, Floor, 0, Height);
    boards.setColorAt(0.0, Colour(Wood));
    boards.setColorAt(1.0, Colour(WoodDark));
    painter.fillRect(QRectF(0, Floor, Width, Height - Floor), boards);
    painter.setPen(QPen(Colour(WoodDark), 1.0));
    for (const double y : {Floor + 7.5, Floor + 16.5}) {
        painter.drawLine(QPointF(0, y), QPointF(Width, y));
    }

    // The easel, and on it a freshly painted ball.
    painter.setPen(QPen(Colour(WoodDark), 3, Qt::SolidLine, Qt::RoundCap));
    // Two splayed easel legs run from the top at y 24 down to 6 below the floor, and a third rear
    // leg starts at y 40.
    painter.drawLine(QPointF(80, 24), QPointF(66, Floor + 6));
    painter.drawLine(QPointF(94, 24), QPointF(110, Floor + 6));
    painter.drawLine(QPointF(87, 40), QPointF(90, Floor + 2));
    const QRectF canvas(62, 18, 50, 52);
    painter.setPen(QPen(QColor(160, 140, 110), 1.5));
    painter.setBrush(QColor(252, 248, 236));
    painter.drawRect(canvas);
    // The canvas centre (87, 44) is shifted to (89, 43) for a ball of radius 15.
    const QPointF ballAt = canvas.center() + QPointF(2, -1);
    DrawBall(painter, BallStyles[4], {ballAt, 15});
    // A lighter ledge is drawn across the canvas's lower edge at y 70, where the 52-high canvas
    // ends.
    painter.fillRect(QRectF(58, 70, 58, 4), Colour(WoodLight));

    MascotPose pose;
    pose.radius = 23;
    // The centre y is 114 + 4 − 24.15 = 93.85, the same standing rule as the other pictures scaled
    // to radius 23.
    pose.centre = QPointF(36, Floor + 4 - 1.05 * pose.radius);
    pose.gaze = QPointF(1, -0.5);
    pose.mouth = Mouth::Smile;
    pose.drawArms = false;
    DrawMascot(painter, pose);

    // A palette of the seven ball colours in the left hand.
    const QPointF palm = MascotHand(pose, true, 35);
    QPainterPath board;
    // The board is a 12 by 8 ellipse centred 3 right of and 4 below the palm, with a small thumb
    // hole cut out of it.
    board.addEllipse(palm + QPointF(3, 4), 12, 8);
    QPainterPath thumbHole;
    thumbHole.addEllipse(palm + QPointF(-2, 2), 2.2, 1.8);
    board = board.subtracted(thumbHole);
    painter.setPen(QPen(Colour(WoodDark), 1.0));
    painter.setBrush(Colour(WoodLight));
    painter.drawPath(board);
    painter.setPen(Qt::NoPen);
    for (int colour = 0; colour < ColourCount; ++colour) {
        // The dabs are spaced 40° apart on an 8 by 5 ellipse inside the board. With seven colours
        // the angles run from −40° to 200°, leaving the thumb side bare.
        const double angle = -40.0 + 40.0 * colour;
        const QPointF dab =
            palm + QPointF(3, 4) + QPointF(8.0 * std::cos(angle * Degree), 5.0 * std::sin(angle * Degree));
        painter.setBrush(Colour(BallStyles[static_cast<std::size_t>(colour)].base));
        painter.drawEllipse(dab, 2.0, 1.7);
    }
    // Drawn after the board and dabs, so the hand covers the palette's edge.
    DrawMascotArm(painter, pose, true, 35);

    // The brush, its tip on the canvas where the ball is still unpainted.
    constexpr double BrushAngle = 125;
    const QPointF hand = MascotHand(pose, false, BrushAngle);
    // The tip at (77, 53) is about 15.6 from the ball's centre, just outside its radius of 15.
    const QPointF tip(ballAt.x() - 12, ballAt.y() + 10);
    // The handle runs from 15% past the hand down to the ferrule, which starts 22% of the way from
    // tip to hand. The metal covers the next 35% towards the tip, and bristles in the ball's
    // colour run from 40% to the tip.
    const QPointF ferrule = tip + (hand - tip) * 0.22;
    painter.setPen(QPen(QColor(150, 40, 40), 2.4, Qt::SolidLine, Qt::RoundCap));
    painter.drawLine(hand + (hand - tip) * 0.15, ferrule);
    painter.setPen(QPen(QColor(190, 190, 200), 2.6, Qt::SolidLine, Qt::FlatCap));
    painter.drawLine(ferrule, ferrule + (tip - ferrule) * 0.35);
    painter.setPen(QPen(Colour(BallStyles[4].base), 2.4, Qt::SolidLine, Qt::RoundCap));
    painter.drawLine(ferrule + (tip - ferrule) * 0.4, tip);
    // The right arm is drawn after the brush, so the hand sits over the handle.
    DrawMascotArm(painter, pose, false, BrushAngle);
    DrawFrame(painter, QRectF(0, 0, Width, Height), 3);
    return image;
}

} // namespace pellora::art
