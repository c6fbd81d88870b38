// Plain pictures that take the place of picture files that could not be loaded, so that a game with a
// broken Images folder can still be played.
#pragma once

#include "rules/Game.h"

#include <QColor>
#include <QImage>
#include <array>

namespace pellora {

// A plain dark square, 40 × 40.
inline constexpr QColor StandInClearColour{48, 46, 52};
// One flat colour for each ball colour 0..6, easy to tell apart on the dark square.
inline constexpr std::array<QColor, ColorCount> StandInBallColours{{
    {40, 130, 230},  // bl
    {205, 30, 30},   // red
    {245, 220, 40},  // yel
    {50, 170, 50},   // gr
    {110, 235, 235}, // ci
    {25, 40, 150},   // Blu
    {160, 60, 190},  // Vi
}};
// A plain panel for each status picture, in StatusPicture order, with the state's name on it.
inline constexpr std::array<QColor, 3> StandInStatusColours{{{70, 110, 70}, {110, 90, 50}, {70, 80, 130}}};

QImage StandInClear();
// A flat disc in the ball's colour on the dark square; its size swells with `frame` (0..2), so that
// a picked ball still visibly pulses.
QImage StandInBallFrame(int color, int frame);
QImage StandInStatus(StatusPicture status);

} // namespace pellora
