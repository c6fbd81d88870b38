// The pictures of the side windows: the logo, the tutorial and the game-over picture, with their
// words in any language.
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

// Where each text goes: the room its letters have, and where the English is centred. The gold titles
// keep their outline's width clear of the picture's frame.
constexpr TextFrame HintFrame{{8, 223, 304, 13}, {SplashWidth / 2.0, SplashHeight - 10.5}};
// Shared by all three pictures; it sits inside the hint band drawn by drawClickHint.
constexpr TextStyle HintStyle{Face::Text, QFont::Bold, 10};
// From y 3 to 27, just above the panels, which start at y 29.
constexpr TextFrame TutorialTitleFrame{{9, 3, 302, 24}, {160, 15}};
constexpr TextStyle TutorialTitleStyle{Face::Title, QFont::DemiBold, 21};
constexpr TextStyle CaptionStyle{Face::Text, QFont::Bold, 10.5};
// Above the crown of the mascot below.
constexpr TextFrame GameOverTitleFrame{{13, 7, 294, 66}, {160, 40}};
// Drawn with its own six-pixel outline and offset shadow in RenderGameOver rather than through
// DrawLettering.
constexpr TextStyle GameOverTitleStyle{Face::Title, QFont::DemiBold, 50};

// The tutorial's four panels.
constexpr std::array<QRectF, 4> Panels{QRectF(8, 29, 149, 90), QRectF(163, 29, 149, 90), QRectF(8, 124, 149, 90),
                                       QRectF(163, 124, 149, 90)};

// A panel's caption: right of its numbered badge, above its little board; one line is centred on the
// badge's height, 8 pixels right of the panel's middle.
TextFrame captionFrame(const QRectF& panel) {
    // For the first panel at (8, 29) the frame spans x 28 to 153 and y 31 to 53.5, with the
    // one-line centre at (90.5, 40), level with the badge centre at top + 11.
    constexpr double BadgeRoom = 20;
    constexpr double Width = 125;
    constexpr double Height = 22.5;
    return {{panel.left() + BadgeRoom, panel.top() + 2, Width, Height},
            {panel.center().x() + 8, panel.top() + 11}};
}

// Filled only, with no outline.
void drawCaption(QPainter& painter, const FittedText& caption) {
    painter.save();
    painter.setPen(Qt::NoPen);
    painter.setBrush(Colour(Ink));
    painter.drawPath(caption.path);
    painter.restore();
}

// A small board of tiles, `columns` × `rows` cells of `size` pixels from `topLeft`.
QPointF cellCentre(QPointF topLeft, double size, int column, int row) {
    // Cells step by size + 1 like DrawTileRow: with size 18, cell (1, 1) is centred 28 pixels
    // right and down of topLeft.
    return topLeft + QPointF((size + 1) * column + size / 2, (size + 1) * row + size / 2);
}

void drawMiniBoard(QPainter& painter, QPointF topLeft, int columns, int rows, double size) {
    // The grey ground reaches one pixel past the tiles on every side so the gaps between tiles
    // read as a grey grid; four cells of 18 give 19 × 4 + 1 = 77 pixels.
    painter.fillRect(QRectF(topLeft - QPointF(1, 1), QSizeF((size + 1) * columns + 1, (size + 1) * rows + 1)),
                     QColor(192, 192, 192));
    for (int row = 0; row < rows; ++row) {
        DrawTileRow(painter, topLeft + QPointF(0, (size + 1) * row), columns, size);
    }
}

void drawMiniBall(QPainter& painter, int colour, QPointF centre, double size, double glow = 0.0) {
    // The ball is sized as 0.38 of the cell, and glow is passed on as the last field, zero unless
    // given.
    DrawBall(painter, BallStyles[static_cast<std::size_t>(colour)], {centre, size * 0.38, 1.0, 0.0, glow});
}

void drawPointer(QPainter& painter, QPointF tip, double size) {
    QPainterPath arrow;
    // The arrow is drawn in unit coordinates with its tip at the origin, then translated and
    // scaled.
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
    // The pen width is divided by size so the outline stays 1.6 pixels after scaling.
    painter.setPen(QPen(QColor(20, 20, 20), 1.6 / size, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    painter.setBrush(Qt::white);
    painter.drawPath(arrow);
    painter.restore();
}

// Paper first, then the gold badge 11 pixels in from the corner with its number, then the caption
// after restore, so the caption is drawn over the panel.
void drawPanel(QPainter& painter, const QRectF& box, int number, const FittedText& caption) {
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
    drawCaption(painter, caption);
}

// A quiet line of small text on a dark band along the picture's foot: what a click does next.
void drawClickHint(QPainter& painter, const FittedText& hint) {
    // The band runs from y 222 to 237, centred at 229.5, the same height as the centre HintFrame
    // gives the English.
    constexpr double BandHeight = 15;
    painter.fillRect(QRectF(0, SplashHeight - BandHeight - 3, SplashWidth, BandHeight),
                     QColor(10, 12, 30, 150));
    painter.save();
    painter.setPen(Qt::NoPen);
    painter.setBrush(Colour(Paper));
    painter.drawPath(hint.path);
    painter.restore();
}

} // namespace

// RenderLogo reads this as lettering[0].
std::vector<FittedText> LogoLettering(const Language& language) {
    return {FitText(language.words.logoHint, HintStyle, HintFrame, language.faces)};
}

// The order fixes the indices RenderTutorial uses: 0 the title, 1 to 4 the steps matched to Panels
// by position, 5 the hint.
std::vector<FittedText> TutorialLettering(const Language& language) {
    const PictureWords& words = language.words;
    std::vector<FittedText> lettering{
        FitText(words.tutorialTitle, TutorialTitleStyle, TutorialTitleFrame, language.faces)};
    for (std::size_t step = 0; step < Panels.size(); ++step) {
        lettering.push_back(
            FitText(words.tutorialSteps[step], CaptionStyle, captionFrame(Panels[step]), language.faces));
    }
    lettering.push_back(FitText(words.tutorialHint, HintStyle, HintFrame, language.faces));
    return lettering;
}

// Index 0 is the title and 1 the hint.
std::vector<FittedText> GameOverLettering(const Language& language) {
    return {FitText(language.words.gameOverTitle, GameOverTitleStyle, GameOverTitleFrame, language.faces),
            FitText(language.words.gameOverHint, HintStyle, HintFrame, language.faces)};
}

QImage RenderLogo(int scale, const Language& language) {
    // Fitting the words comes first, so a text that fits nowhere throws before anything is drawn.
    const std::vector<FittedText> lettering = LogoLettering(language);
    QImage image = NewCanvas(SplashWidth, SplashHeight, Qt::black, scale);
    QPainter painter(&image);
    PrepareForArt(painter);
    DrawStage(painter, QRectF(0, 0, SplashWidth, SplashHeight));

    // Rays behind the mascot.
    const QPointF heart(160, 150);
    painter.save();
    painter.translate(heart);
    painter.setPen(Qt::NoPen);
    // Sixteen rays every 22.5°, each 11.25° wide so bright and faint wedges alternate; radius 260
    // reaches past every corner, the farthest of which is about 219 pixels from (160, 150).
    for (int i = 0; i < 16; ++i) {
        painter.setBrush(QColor(255, 230, 160, i % 2 == 0 ? 28 : 12));
        QPainterPath ray;
        ray.moveTo(0, 0);
        ray.arcTo(QRectF(-260, -260, 520, 520), i * 22.5, 11.25);
        ray.closeSubpath();
        painter.drawPath(ray);
    }
    painter.restore();
    // A soft halo of radius 90 around the same point.
    QRadialGradient halo(heart, 90);
    halo.setColorAt(0.0, QColor(255, 225, 150, 90));
    halo.setColorAt(1.0, QColor(255, 225, 150, 0));
    painter.fillRect(QRectF(0, 0, SplashWidth, SplashHeight), halo);

    constexpr double Floor = 190;
    constexpr double Tile = 36;
    // The grey floor fills from y 190 to the picture's foot.
    painter.fillRect(QRectF(0, Floor, SplashWidth, SplashHeight - Floor), QColor(192, 192, 192));
    constexpr int Tiles = 9;
    // Nine tiles of 37 pixels need 332, so FirstTile is (320 − 332) / 2 = −6 and the end tiles are
    // cut by the picture's edges.
    constexpr double FirstTile = (SplashWidth - (Tiles * (Tile + 1) - 1)) / 2.0;
    DrawTileRow(painter, QPointF(FirstTile, Floor + 1), Tiles, Tile);
    const auto tileCentre = [&](int i) {
        return QPointF(FirstTile + i * (Tile + 1) + Tile / 2, Floor + 1 + Tile / 2);
    };

    MascotPose pose;
    pose.radius = 42;
    // Centre y is 190 + 14 − 44.1 = 159.9.
    pose.centre = QPointF(160, Floor + 14 - 1.05 * pose.radius);
    pose.gaze = QPointF(0, 0.3);
    pose.mouth = Mouth::Grin;
    pose.leftArm = 145;
    pose.rightArm = 40;
    DrawMascot(painter, pose);

    // Balls resting on the tiles to either side, one held up in greeting.
    const std::array<std::pair<int, int>, 6> balls{{{6, 0}, {1, 1}, {0, 2}, {2, 6}, {3, 7}, {4, 8}}};
    // Each pair is a colour and a tile index; tiles 3 to 5 under the mascot stay empty.
    for (const auto& [colour, tile] : balls) {
        DrawBall(painter, BallStyles[static_cast<std::size_t>(colour)], {tileCentre(tile), 14.5});
    }
    // The hand is found with the same 145 as pose.leftArm; the ball is drawn before the arm, so
    // the arm is painted over it.
    const QPointF hand = MascotHand(pose, true, 145);
    DrawBall(painter, BallStyles[5], {hand + QPointF(-2, -13), 11, 1.0, 0, 0.7});
    DrawMascotArm(painter, pose, true, 145);

    // The title comes from pictures::LogoTitle rather than from language, so every language shares
    // it.
    const QPainterPath title = TextPath(QString::fromLatin1(pictures::LogoTitle.data(), static_cast<qsizetype>(pictures::LogoTitle.size())), TitleFamily, 68, QFont::DemiBold, QPointF(160, 48));
    DrawLettering(painter, title, goldFill(title.boundingRect()), Colour(TitleOutline), 3.0,
                  QColor(255, 240, 200));
    DrawSparkle(painter, QPointF(44, 20), 16, QColor(255, 255, 235));
    DrawSparkle(painter, QPointF(287, 70), 11, QColor(255, 255, 235));
    DrawSparkle(painter, QPointF(262, 14), 8, QColor(255, 255, 235));
    // The frame comes last so it lies over everything at the edges.
    drawClickHint(painter, lettering[0]);
    DrawFrame(painter, QRectF(0, 0, SplashWidth, SplashHeight), 4);
    return image;
}

QImage RenderTutorial(int scale, const Language& language) {
    const std::vector<FittedText> lettering = TutorialLettering(language);
    // The stage covers the whole canvas straight after, so the PaperEdge ground is hidden.
    QImage image = NewCanvas(SplashWidth, SplashHeight, Colour(PaperEdge), scale);
    QPainter painter(&image);
    PrepareForArt(painter);
    DrawStage(painter, QRectF(0, 0, SplashWidth, SplashHeight));
    const QPainterPath& title = lettering[0].path;
    // A thinner outline than the logo's 3.0, for the smaller title.
    DrawLettering(painter, title, goldFill(title.boundingRect()), Colour(TitleOutline), 1.5,
                  QColor(255, 240, 200));

    constexpr double Cell = 18;
    const auto& [one, two, three, four] = Panels;
    const QColor route(255, 200, 40);
    // The ball the first two panels follow: cyan, the brightest on the slate.
    constexpr int Picked = 4;

    // 1: pick a ball; it starts to bounce.
    drawPanel(painter, one, 1, lettering[1]);
    {
        // Four cells of 18 from x 46 end at 122, inside the panel's right edge at 157.
        const QPointF board(one.left() + 38, one.top() + 26);
        drawMiniBoard(painter, board, 4, 3, Cell);
        drawMiniBall(painter, 0, cellCentre(board, Cell, 0, 2), Cell);
        drawMiniBall(painter, Picked, cellCentre(board, Cell, 1, 1), Cell, 1.0);
        drawMiniBall(painter, 2, cellCentre(board, Cell, 3, 0), Cell);
        // The pointer's tip sits 3 pixels right and below the picked ball's centre.
        drawPointer(painter, cellCentre(board, Cell, 1, 1) + QPointF(3, 3), 18);
    }

    // 2: pick an empty cell; the ball walks there the short way round the others.
    drawPanel(painter, two, 2, lettering[2]);
    {
        const QPointF board(two.left() + 38, two.top() + 26);
        drawMiniBoard(painter, board, 4, 3, Cell);
        drawMiniBall(painter, 3, cellCentre(board, Cell, 1, 0), Cell);
        drawMiniBall(painter, 3, cellCentre(board, Cell, 1, 1), Cell);
        const std::array<std::pair<int, int>, 6> path{{{0, 0}, {0, 1}, {0, 2}, {1, 2}, {2, 2}, {2, 1}}};
        painter.setPen(QPen(route, 2.2, Qt::DotLine, Qt::RoundCap, Qt::RoundJoin));
        painter.setBrush(Qt::NoBrush);
        // The route starts at cell (0, 0), runs down and round the two balls in column 1, and ends
        // at the goal (2, 0), which path itself does not list.
        QPainterPath line;
        line.moveTo(cellCentre(board, Cell, 0, 0));
        for (const auto& [column, row] : path) {
            line.lineTo(cellCentre(board, Cell, column, row));
        }
        line.lineTo(cellCentre(board, Cell, 2, 0));
        painter.drawPath(line);
        // Where it has been: faint copies along the way, clearer as it nears the goal.
        for (std::size_t i = 0; i < path.size(); i += 2) {
            // Copies at steps 0, 2 and 4 get opacity 0.3, 0.54 and 0.78; only the first is full
            // size, the others 0.8 of it.
            painter.setOpacity(0.3 + 0.12 * static_cast<double>(i));
            drawMiniBall(painter, Picked, cellCentre(board, Cell, path[i].first, path[i].second),
                         Cell * (i == 0 ? 1.0 : 0.8));
        }
        // Opacity is reset before the goal is drawn, or the goal ball would be faint too.
        painter.setOpacity(1.0);
        painter.setPen(QPen(route, 1.8, Qt::DashLine));
        painter.drawEllipse(cellCentre(board, Cell, 2, 0), 8.5, 8.5);
        drawMiniBall(painter, Picked, cellCentre(board, Cell, 2, 0), Cell);
        drawPointer(painter, cellCentre(board, Cell, 2, 0) + QPointF(3, 3), 18);
    }

    // 3: five in a row leave the board and score.
    drawPanel(painter, three, 3, lettering[3]);
    {
        const QPointF board(three.left() + 9, three.top() + 28);
        drawMiniBoard(painter, board, 7, 1, Cell);
        // The band spans cells 1 to 5 with one pixel to spare on each side.
        const QRectF band(cellCentre(board, Cell, 1, 0) - QPointF(Cell / 2 + 1, Cell / 2 + 1),
                          cellCentre(board, Cell, 5, 0) + QPointF(Cell / 2 + 1, Cell / 2 + 1));
        painter.setPen(QPen(route, 2.0));
        painter.setBrush(QColor(255, 220, 100, 70));
        painter.drawRoundedRect(band, 5, 5);
        for (int column = 1; column <= 5; ++column) {
            drawMiniBall(painter, 2, cellCentre(board, Cell, column, 0), Cell, 0.5);
        }
        // A ball of another colour in cell 6 shows the line stops at five.
        drawMiniBall(painter, 5, cellCentre(board, Cell, 6, 0), Cell);
        for (int column = 1; column <= 5; ++column) {
            DrawSparkle(painter, cellCentre(board, Cell, column, 0) + QPointF(6, -10), 9,
                        QColor(255, 252, 215));
        }
        // "+10" is fixed and not taken from language.
        const QPainterPath points = TextPath("+10", TitleFamily, 22, QFont::DemiBold,
                                             QPointF(three.center().x(), three.bottom() - 17));
        DrawLettering(painter, points, goldFill(points.boundingRect()), Colour(TitleOutline), 1.5);
    }

    // 4: a move that scores nothing brings three new balls.
    drawPanel(painter, four, 4, lettering[4]);
    {
        const QPointF board(four.left() + 28, four.top() + 26);
        drawMiniBoard(painter, board, 5, 3, Cell);
        drawMiniBall(painter, 0, cellCentre(board, Cell, 0, 0), Cell);
        drawMiniBall(painter, 3, cellCentre(board, Cell, 2, 2), Cell);
        drawMiniBall(painter, 1, cellCentre(board, Cell, 4, 1), Cell);
        // Each entry is a colour and a (column, row) cell; these get a glow and a sparkle to mark
        // them as new.
        const std::array<std::pair<int, std::pair<int, int>>, 3> fresh{
            {{6, {1, 1}}, {4, {3, 0}}, {5, {3, 2}}}};
        for (const auto& [colour, cell] : fresh) {
            const QPointF at = cellCentre(board, Cell, cell.first, cell.second);
            QRadialGradient glow(at, Cell * 0.75);
            glow.setColorAt(0.0, QColor(255, 250, 200, 200));
            glow.setColorAt(1.0, QColor(255, 250, 200, 0));
            painter.setPen(Qt::NoPen);
            painter.setBrush(glow);
            painter.drawEllipse(at, Cell * 0.75, Cell * 0.75);
            drawMiniBall(painter, colour, at, Cell);
            DrawSparkle(painter, at + QPointF(7, -7), 8, QColor(255, 252, 215));
        }
    }
    // lettering[5] is the hint; the frame is 3 wide here against 4 on the other pictures.
    drawClickHint(painter, lettering[5]);
    DrawFrame(painter, QRectF(0, 0, SplashWidth, SplashHeight), 3);
    return image;
}

QImage RenderGameOver(int scale, const Language& language) {
    const std::vector<FittedText> lettering = GameOverLettering(language);
    // Flat colours on purpose: this picture is stored run-length encoded.
    constexpr QRgb Backdrop = qRgb(70, 20, 40);
    constexpr QRgb Stripe = qRgb(84, 28, 50);
    constexpr QRgb Tear = qRgb(150, 210, 255);
    QImage image = NewCanvas(SplashWidth, SplashHeight, Colour(Backdrop), scale);
    QPainter painter(&image);
    PrepareForArt(painter);
    painter.setPen(Qt::NoPen);
    painter.setBrush(Colour(Stripe));
    for (int i = -6; i < 16; ++i) {
        QPolygonF stripe;
        // Stripes 20 wide every 40 pixels, each leaning 120 pixels right over the 240 rows; the
        // range of i starts and ends beyond the canvas so the slant leaves no bare corner.
        stripe << QPointF(i * 40, 0) << QPointF(i * 40 + 20, 0) << QPointF(i * 40 + 20 + 120, 240)
               << QPointF(i * 40 + 120, 240);
        painter.drawPolygon(stripe);
    }

    const QPainterPath& title = lettering[0].path;
    // The outline is drawn twice, offset by (2, 3) as a shadow and then in place, with a six-pixel
    // round pen; the gold fill without a pen then leaves about three pixels of outline around the
    // letters.
    painter.setPen(QPen(Colour(TitleOutline), 6, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    painter.setBrush(Colour(TitleOutline));
    painter.drawPath(title.translated(2, 3));
    painter.drawPath(title);
    painter.setPen(Qt::NoPen);
    painter.setBrush(Colour(Gold));
    painter.drawPath(title);

    // A full board: not one cell left for the next three balls.
    constexpr double Tile = 28;
    constexpr int Tiles = 11;
    constexpr double Row = 182;
    // Eleven tiles of 29 need 318 pixels, so FirstTile is (320 − 318) / 2 = 1.
    constexpr double FirstTile = (SplashWidth - (Tiles * (Tile + 1) - 1)) / 2.0;
    // The grey ground runs from x 0 to 320 and y 181 to 211, one pixel around the tiles.
    painter.fillRect(QRectF(FirstTile - 1, Row - 1, Tiles * (Tile + 1) + 1, Tile + 2), QColor(192, 192, 192));
    DrawTileRow(painter, QPointF(FirstTile, Row), Tiles, Tile);
    // One colour per tile, so no cell is left empty.
    constexpr std::array<int, Tiles> Fill{2, 5, 1, 1, 3, 6, 0, 4, 2, 6, 1};
    for (int i = 0; i < Tiles; ++i) {
        DrawBall(painter, BallStyles[static_cast<std::size_t>(Fill[static_cast<std::size_t>(i)])],
                 {QPointF(FirstTile + i * (Tile + 1) + Tile / 2, Row + Tile / 2), 10.5});
    }

    MascotPose pose;
    pose.radius = 40;
    // Centre y is 182 + 6 − 42 = 146.
    pose.centre = QPointF(160, Row + 6 - 1.05 * pose.radius);
    pose.gaze = QPointF(-0.2, 0.8);
    pose.mouth = Mouth::Sad;
    pose.leftArm = 12;
    pose.rightArm = 12;
    pose.crownTilt = 26;
    DrawMascot(painter, pose);
    QPainterPath drop;
    // The tear sits left of and below the face's centre, scaled by the mascot's radius.
    const QPointF tear = pose.centre + QPointF(-0.47 * pose.radius, 0.24 * pose.radius);
    drop.moveTo(tear + QPointF(0, -6));
    drop.cubicTo(tear + QPointF(2, -2), tear + QPointF(4, 1), tear + QPointF(0, 3.5));
    drop.cubicTo(tear + QPointF(-4, 1), tear + QPointF(-2, -2), tear + QPointF(0, -6));
    painter.setPen(QPen(QColor(40, 90, 160), 0.8));
    painter.setBrush(Colour(Tear));
    painter.drawPath(drop);

    // lettering[1] is the hint, drawn over the stripes before the frame.
    drawClickHint(painter, lettering[1]);
    DrawFrame(painter, QRectF(0, 0, SplashWidth, SplashHeight), 4);
    return image;
}

} // namespace pellora::art
