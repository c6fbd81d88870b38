// The named colours and proportions every picture of Pellora is drawn from. Change a value here
// and all pictures that use it follow.
#pragma once

#include "main_window/PictureFiles.h"

#include <QRgb>
#include <array>
#include <string_view>

namespace pellora::art {

using MarkShape = pictures::BallMark;

struct BallStyle {
    QRgb light;             // the lit side, near the highlight
    QRgb base;              // the body colour
    QRgb dark;              // the rim turned away from the light
    QRgb mark;              // the symbol's colour: white on dark balls, a deep shade on light ones
    MarkShape shape;
};

inline constexpr int ColourCount = pictures::BallColours;
inline constexpr int FrameCount = pictures::FramesPerBall;

// In colour order 0..6, the order of the tokens in pictures::BallColourTokens. Lightness steps about
// ten L* apart, darkest to lightest: Blu, red, Vi, bl, gr, ci, yel, so red and green stay apart for
// red-green colour blindness too.
inline constexpr std::array<BallStyle, ColourCount> BallStyles{{
    {qRgb(130, 190, 255), qRgb(30, 120, 215), qRgb(5, 45, 110), qRgb(235, 245, 255), pictures::BallMarks[0]},
    {qRgb(200, 55, 52), qRgb(135, 8, 16), qRgb(48, 0, 8), qRgb(250, 175, 170), pictures::BallMarks[1]},
    {qRgb(255, 255, 230), qRgb(255, 238, 100), qRgb(215, 155, 0), qRgb(190, 120, 0), pictures::BallMarks[2]},
    {qRgb(165, 232, 130), qRgb(62, 165, 45), qRgb(15, 85, 20), qRgb(240, 255, 235), pictures::BallMarks[3]},
    {qRgb(230, 255, 253), qRgb(125, 238, 235), qRgb(25, 140, 150), qRgb(0, 110, 125),
     pictures::BallMarks[4]},
    {qRgb(65, 105, 215), qRgb(12, 35, 120), qRgb(3, 8, 45), qRgb(150, 180, 250), pictures::BallMarks[5]},
    {qRgb(215, 140, 240), qRgb(140, 45, 168), qRgb(60, 5, 80), qRgb(245, 215, 255),
     pictures::BallMarks[6]},
}};

// The empty cell: a tile of dark slate sunk into the board.
struct TileStyle {
    QRgb face = qRgb(68, 66, 74);
    QRgb faceCentre = qRgb(82, 79, 88);
    QRgb upperLip = qRgb(28, 26, 30);    // the shadowed inner edge on top and left
    QRgb lowerLip = qRgb(112, 108, 116); // the lit inner edge on bottom and right
    QRgb speckle = qRgb(96, 92, 100);
};
inline constexpr TileStyle Tile{};

inline constexpr int CellSize = pictures::CellPictureSize;
inline constexpr double BallRadius = 15.0;

// The mascot: a round, plump creature with a golden crown.
struct MascotStyle {
    QRgb bodyLight = qRgb(255, 170, 190);
    QRgb body = qRgb(232, 86, 128);
    QRgb bodyDark = qRgb(140, 30, 75);
    QRgb belly = qRgb(255, 214, 222);
    QRgb outline = qRgb(70, 18, 45);
    QRgb cheek = qRgb(255, 120, 140);
    QRgb eyeWhite = qRgb(255, 255, 255);
    QRgb pupil = qRgb(35, 20, 40);
    QRgb mouth = qRgb(120, 20, 50);
    QRgb crownLight = qRgb(255, 240, 150);
    QRgb crown = qRgb(245, 190, 40);
    QRgb crownDark = qRgb(170, 105, 10);
    QRgb gemRed = qRgb(220, 30, 60);
    QRgb gemBlue = qRgb(40, 120, 230);
    QRgb foot = qRgb(190, 55, 95);
};
inline constexpr MascotStyle Mascot{};

// The warm stone of the walls and frames.
struct StoneStyle {
    QRgb mortar = qRgb(40, 24, 16);
    std::array<QRgb, 7> stones{qRgb(104, 62, 38), qRgb(120, 74, 42), qRgb(96, 58, 36), qRgb(130, 82, 46),
                               qRgb(112, 62, 32), qRgb(138, 88, 50), qRgb(150, 84, 36)};
};
inline constexpr StoneStyle Stone{};

// Text on the splash and game-over pictures.
inline constexpr std::string_view TitleFamily = "URW Bookman";
inline constexpr std::string_view TextFamily = "DejaVu Sans";

} // namespace pellora::art
