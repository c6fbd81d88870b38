// Every picture of Pellora, each drawn from the primitives of Drawing.h at its own size.
#pragma once

#include <QImage>
#include <vector>

namespace pellora::art {

// The empty cell, 40 × 40.
QImage RenderClear();
// One frame of a ball, 40 × 40: `colour` 0..6, `frame` 1..3 (1 resting, 2 rising, 3 landing).
QImage RenderBallFrame(int colour, int frame);

enum class StatusKind { Pick, Going, Picked };
// The mascot telling the player what the game waits for, 150 × 150.
QImage RenderStatus(StatusKind kind);

// The splash, tutorial and game-over pictures, 320 × 240.
QImage RenderLogo();
QImage RenderTutorial();
QImage RenderGameOver();

// The main window's stone wall, 500 × 339.
QImage RenderBackground();
// The command pictures, 60 × 60.
QImage RenderRestart();
QImage RenderHelp();
QImage RenderQuit();
// The mascot's head as an icon, `size` × `size`, on a transparent ground.
QImage RenderIcon(int size);
// The flat colours the small icon is drawn in, to be kept exactly when its colours are reduced.
std::vector<QRgb> SmallIconColours();
// The help window's picture, 120 × 138: the mascot painting.
QImage RenderAbout();

} // namespace pellora::art
