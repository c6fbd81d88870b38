// The board's cell pictures: the empty tile and the three frames of each ball.
#include "assets/Drawing.h"
#include "assets/Pictures.h"

#include <stdexcept>

namespace pellora::art {

namespace {

// Each frame's pose. The selected ball cycles 2, 3, 1: it hops up, lands squashed and settles,
// while a halo marks it as the one picked.
struct FramePose {
    double stretch;
    double lift;
    double glow;
};
constexpr std::array<FramePose, FrameCount> FramePoses{{
    {1.0, 0.0, 0.0},
    {1.1, 3.5, 0.8},
    {0.86, 0.0, 1.0},
}};

// The ball sits a little below the tile's middle so its shadow fits on the tile.
constexpr double RestCentreX = 20.0;
constexpr double RestCentreY = 20.5;

} // namespace

QImage RenderClear(int scale) {
    QImage image = NewCanvas(CellSize, CellSize, Colour(Tile.face), scale);
    QPainter painter(&image);
    DrawTile(painter, QRectF(0, 0, CellSize, CellSize));
    return image;
}

QImage RenderBallFrame(int colour, int frame, int scale) {
    if (colour < 0 || colour >= ColourCount || frame < 1 || frame > FrameCount) {
        throw std::out_of_range("no such ball frame");
    }
    QImage image = RenderClear(scale);
    QPainter painter(&image);
    PrepareForArt(painter);
    const FramePose& pose = FramePoses[static_cast<std::size_t>(frame - 1)];
    DrawBall(painter, BallStyles[static_cast<std::size_t>(colour)],
             {QPointF(RestCentreX, RestCentreY), BallRadius, pose.stretch, pose.lift, pose.glow});
    return image;
}

} // namespace pellora::art
