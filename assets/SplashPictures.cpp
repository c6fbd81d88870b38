// The pictures of the side windows: the logo, the tutorial and the game-over picture.
#include "assets/Pictures.h"
#include "assets/Scenery.h"

#include <QLinearGradient>
#include <QRadialGradient>
#include <cmath>

namespace pellora::art {

namespace {

constexpr int SplashWidth = 320;
constexpr int SplashHeight = 240;
constexpr QRgb Ink = qRgb(60, 35, 20);
constexpr QRgb Paper = qRgb(250, 238, 210);
constexpr QRgb PaperEdge = qRgb(215, 190, 150);
constexpr QRgb Gold = qRgb(255, 214, 90);
constexpr QRgb GoldLight = qRgb(255, 248, 200);
constexpr QRgb GoldDark = qRgb(205, 120, 20);
constexpr QRgb TitleOutline = qRgb(70, 30, 10);

QLinearGradient goldFill(const QRectF& box) {
    QLinearGradient fill(box.topLeft(), box.bottomLeft());
    fill.setColorAt(0.0, Colour(GoldLight));
    fill.setColorAt(0.45, Colour(Gold));
    fill.setColorAt(1.0, Colour(GoldDark));
    return fill;
}

void drawCaption(QPainter& painter, const QString& text, QPointF centre, double size) {
    painter.save();
    painter.setPen(Qt::NoPen);
    painter.setBrush(Colour(Ink));
    painter.drawPath(TextPath(text, TextFamily, size, QFont::Bold, centre));
    painter.restore();
}

// A small board of tiles, `columns` × `rows` cells of `size` pixels from `topLeft`.
QPointF cellCentre(QPointF topLeft, double size, int column, int row) {
    return topLeft + QPointF((size + 1) * column + size / 2, (size + 1) * row + size / 2);
}

void drawMiniBoard(QPainter& painter, QPointF topLeft, int columns, int rows, double size) {
    painter.fillRect(QRectF(topLeft - QPointF(1, 1), QSizeF((size + 1) * columns + 1, (size + 1) * rows + 1)),
                     QColor(192, 192, 192));
    for (int row = 0; row < rows; ++row) {
        DrawTileRow(painter, topLeft + QPointF(0, (size + 1) * row), columns, size);
    }
}

void drawMiniBall(QPainter& painter, int colour, QPointF centre, double size, double glow = 0.0) {
    DrawBall(painter, BallStyles[static_cast<std::size_t>(colour)], {centre, size * 0.38, 1.0, 0.0, glow});
}

void drawPointer(QPainter& painter, QPointF tip, double size) {
    QPainterPath arrow;
    arrow.moveTo(0, 0);
    arrow.lineTo(0, 1.0);
    arrow.lineTo(0.26, 0.78);
    arrow.lineTo(0.42, 1.1);
    arrow.lineTo(0.56, 1.03);
    arrow.lineTo(0.4, 0.72);
    arrow.lineTo(0.72, 0.7);
    arrow.closeSubpath();
    painter.save();
    painter.translate(tip);
    painter.scale(size, size);
    painter.setPen(QPen(QColor(20, 20, 20), 1.6 / size, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    painter.setBrush(Qt::white);
    painter.drawPath(arrow);
    painter.restore();
}

void drawPanel(QPainter& painter, const QRectF& box, int number, const QString& caption) {
    painter.save();
    painter.setPen(QPen(Colour(PaperEdge), 1.5));
    painter.setBrush(Colour(Paper));
    painter.drawRoundedRect(box, 7, 7);
    const QPointF badge(box.left() + 11, box.top() + 11);
    painter.setPen(QPen(Colour(TitleOutline), 1.2));
    painter.setBrush(Colour(Gold));
    painter.drawEllipse(badge, 8.0, 8.0);
    painter.setPen(Qt::NoPen);
    painter.setBrush(Colour(TitleOutline));
    painter.drawPath(TextPath(QString::number(number), TextFamily, 11, QFont::Bold, badge));
    painter.restore();
    drawCaption(painter, caption, QPointF(box.center().x() + 8, box.top() + 11), 10.5);
}

} // namespace

QImage RenderLogo() {
    QImage image = NewCanvas(SplashWidth, SplashHeight, Qt::black);
    QPainter painter(&image);
    PrepareForArt(painter);
    DrawStage(painter, QRectF(0, 0, SplashWidth, SplashHeight));

    // Rays behind the mascot.
    painter.save();
    painter.translate(160, 150);
    painter.setPen(Qt::NoPen);
    for (int i = 0; i < 16; ++i) {
        painter.setBrush(QColor(255, 230, 160, i % 2 == 0 ? 26 : 12));
        QPainterPath ray;
        ray.moveTo(0, 0);
        ray.arcTo(QRectF(-260, -260, 520, 520), i * 22.5, 11.25);
        ray.closeSubpath();
        painter.drawPath(ray);
    }
    painter.restore();

    const double floor = 196;
    painter.fillRect(QRectF(0, floor, SplashWidth, SplashHeight - floor), QColor(150, 150, 150));
    DrawTileRow(painter, QPointF(-6, floor + 1), 9, 36);

    MascotPose pose;
    pose.centre = QPointF(160, floor + 12 - 1.05 * 44);
    pose.radius = 44;
    pose.gaze = QPointF(0, 0.3);
    pose.mouth = Mouth::Grin;
    pose.leftArm = 140;
    pose.rightArm = 35;
    DrawMascot(painter, pose);

    const std::array<std::pair<int, QPointF>, 6> balls{{
        {1, QPointF(52, floor + 4)},
        {0, QPointF(88, floor + 10)},
        {2, QPointF(236, floor + 8)},
        {3, QPointF(270, floor + 4)},
        {6, QPointF(24, floor + 14)},
        {4, QPointF(300, floor + 14)},
    }};
    for (const auto& [colour, at] : balls) {
        DrawBall(painter, BallStyles[static_cast<std::size_t>(colour)], {at - QPointF(0, 14), 15});
    }
    DrawBall(painter, BallStyles[5], {QPointF(216, 118), 11, 1.0, 0, 0.6});

    const QPainterPath title = TextPath("Pellora", TitleFamily, 66, QFont::DemiBold, QPointF(160, 50));
    DrawLettering(painter, title, goldFill(title.boundingRect()), Colour(TitleOutline), 3.0);
    DrawSparkle(painter, QPointF(48, 22), 14, QColor(255, 255, 230));
    DrawSparkle(painter, QPointF(283, 72), 10, QColor(255, 255, 230));
    DrawFrame(painter, QRectF(0, 0, SplashWidth, SplashHeight), 4);
    return image;
}

QImage RenderTutorial() {
    QImage image = NewCanvas(SplashWidth, SplashHeight, Colour(PaperEdge));
    QPainter painter(&image);
    PrepareForArt(painter);
    DrawStage(painter, QRectF(0, 0, SplashWidth, SplashHeight));
    const QPainterPath title = TextPath("How to play", TitleFamily, 22, QFont::DemiBold, QPointF(160, 17));
    DrawLettering(painter, title, goldFill(title.boundingRect()), Colour(TitleOutline), 1.5);

    constexpr double Cell = 18;
    const QRectF one(8, 32, 148, 96);
    const QRectF two(164, 32, 148, 96);
    const QRectF three(8, 134, 148, 92);
    const QRectF four(164, 134, 148, 92);

    // 1: pick a ball.
    drawPanel(painter, one, 1, "Click a ball");
    {
        const QPointF board(one.left() + 36, one.top() + 28);
        drawMiniBoard(painter, board, 4, 3, Cell);
        drawMiniBall(painter, 0, cellCentre(board, Cell, 0, 2), Cell);
        drawMiniBall(painter, 1, cellCentre(board, Cell, 1, 1), Cell, 1.0);
        drawMiniBall(painter, 2, cellCentre(board, Cell, 3, 0), Cell);
        drawPointer(painter, cellCentre(board, Cell, 1, 1) + QPointF(3, 3), 18);
    }

    // 2: pick a cell; the ball walks there around the others.
    drawPanel(painter, two, 2, "Click a cell: it goes");
    {
        const QPointF board(two.left() + 36, two.top() + 28);
        drawMiniBoard(painter, board, 4, 3, Cell);
        drawMiniBall(painter, 3, cellCentre(board, Cell, 2, 0), Cell);
        drawMiniBall(painter, 3, cellCentre(board, Cell, 2, 1), Cell);
        drawMiniBall(painter, 1, cellCentre(board, Cell, 0, 0), Cell, 0.8);
        painter.setPen(QPen(QColor(255, 220, 70), 2.2, Qt::DotLine, Qt::RoundCap, Qt::RoundJoin));
        QPainterPath route;
        route.moveTo(cellCentre(board, Cell, 0, 0) + QPointF(0, 8));
        route.lineTo(cellCentre(board, Cell, 0, 2));
        route.lineTo(cellCentre(board, Cell, 3, 2));
        route.lineTo(cellCentre(board, Cell, 3, 1) + QPointF(0, 4));
        painter.drawPath(route);
        painter.setPen(QPen(QColor(255, 220, 70), 1.8, Qt::DashLine));
        painter.setBrush(Qt::NoBrush);
        painter.drawEllipse(cellCentre(board, Cell, 3, 0), 6.5, 6.5);
        drawPointer(painter, cellCentre(board, Cell, 3, 0) + QPointF(3, 3), 18);
    }

    // 3: five in a row leave and score.
    drawPanel(painter, three, 3, "Five in a row: score!");
    {
        const QPointF board(three.left() + 9, three.top() + 32);
        drawMiniBoard(painter, board, 7, 1, Cell);
        for (int column = 1; column <= 5; ++column) {
            drawMiniBall(painter, 2, cellCentre(board, Cell, column, 0), Cell, 0.7);
        }
        for (int column = 1; column <= 5; ++column) {
            DrawSparkle(painter, cellCentre(board, Cell, column, 0) + QPointF(5, -11), 8, QColor(255, 250, 210));
        }
        const QPainterPath points = TextPath("+10", TitleFamily, 20, QFont::DemiBold,
                                             QPointF(three.center().x(), three.bottom() - 16));
        DrawLettering(painter, points, goldFill(points.boundingRect()), Colour(TitleOutline), 1.5);
    }

    // 4: no line: three new balls.
    drawPanel(painter, four, 4, "No line? 3 new balls");
    {
        const QPointF board(four.left() + 27, four.top() + 28);
        drawMiniBoard(painter, board, 5, 3, Cell);
        drawMiniBall(painter, 0, cellCentre(board, Cell, 0, 0), Cell);
        drawMiniBall(painter, 3, cellCentre(board, Cell, 2, 2), Cell);
        const std::array<std::pair<int, std::pair<int, int>>, 3> fresh{{{6, {1, 1}}, {4, {3, 0}}, {5, {4, 2}}}};
        for (const auto& [colour, cell] : fresh) {
            const QPointF at = cellCentre(board, Cell, cell.first, cell.second);
            drawMiniBall(painter, colour, at, Cell);
            DrawSparkle(painter, at + QPointF(7, -7), 7, QColor(255, 250, 200));
        }
    }
    DrawFrame(painter, QRectF(0, 0, SplashWidth, SplashHeight), 3);
    return image;
}

QImage RenderGameOver() {
    // Flat colours on purpose: this picture is stored run-length encoded.
    constexpr QRgb Backdrop = qRgb(70, 20, 40);
    constexpr QRgb Stripe = qRgb(84, 28, 50);
    QImage image = NewCanvas(SplashWidth, SplashHeight, Colour(Backdrop));
    QPainter painter(&image);
    PrepareForArt(painter);
    painter.setPen(Qt::NoPen);
    painter.setBrush(Colour(Stripe));
    for (int i = -6; i < 16; ++i) {
        QPolygonF stripe;
        stripe << QPointF(i * 40, 0) << QPointF(i * 40 + 20, 0) << QPointF(i * 40 + 20 + 120, 240)
               << QPointF(i * 40 + 120, 240);
        painter.drawPolygon(stripe);
    }

    const QPainterPath title = TextPath("Game over", TitleFamily, 50, QFont::DemiBold, QPointF(160, 44));
    painter.setPen(QPen(Colour(TitleOutline), 6, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    painter.setBrush(Colour(TitleOutline));
    painter.drawPath(title.translated(2, 3));
    painter.drawPath(title);
    painter.setPen(Qt::NoPen);
    painter.setBrush(Colour(Gold));
    painter.drawPath(title);

    painter.setBrush(QColor(40, 10, 25));
    painter.drawEllipse(QPointF(160, 214), 80.0, 9.0);
    MascotPose pose;
    pose.centre = QPointF(160, 214 - 1.05 * 42);
    pose.radius = 42;
    pose.gaze = QPointF(0, 0.7);
    pose.mouth = Mouth::Sad;
    pose.leftArm = 15;
    pose.rightArm = 15;
    pose.crownTilt = 24;
    pose.eyesClosed = false;
    DrawMascot(painter, pose);

    const std::array<std::pair<int, QPointF>, 4> balls{
        {{1, QPointF(70, 204)}, {4, QPointF(98, 210)}, {2, QPointF(228, 208)}, {6, QPointF(256, 201)}}};
    for (const auto& [colour, at] : balls) {
        DrawBall(painter, BallStyles[static_cast<std::size_t>(colour)], {at, 13});
    }
    DrawFrame(painter, QRectF(0, 0, SplashWidth, SplashHeight), 4);
    return image;
}

} // namespace pellora::art
