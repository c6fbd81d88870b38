// Every picture of Pellora, each drawn from the primitives of Drawing.h at its own size. Each takes a
// `scale`: the same picture drawn with `scale` pixels for each of its layout pixels, for screens of
// that density (its QImage::devicePixelRatio says which).
#pragma once

#include "assets/Lettering.h"

#include <QImage>
#include <vector>

namespace pellora::art {

// The empty cell, 40 × 40.
QImage RenderClear(int scale = 1);
// One frame of a ball, 40 × 40: `colour` 0..6, `frame` 1..3 (1 resting, 2 rising, 3 landing).
QImage RenderBallFrame(int colour, int frame, int scale = 1);

enum class StatusKind { Pick, Going, Picked };
// The mascot telling the player what the game waits for, 150 × 150.
QImage RenderStatus(StatusKind kind, int scale = 1);

// The splash, tutorial and game-over pictures, 320 × 240, with their words in `language`.
QImage RenderLogo(int scale = 1, const Language& language = English());
QImage RenderTutorial(int scale = 1, const Language& language = English());
QImage RenderGameOver(int scale = 1, const Language& language = English());
// Their words in `language`, each set in its frame, in the order they are drawn: the logo's hint; the
// tutorial's title, its four steps and its hint; the game-over title and its hint. Throws as FitText.
std::vector<FittedText> LogoLettering(const Language& language);
std::vector<FittedText> TutorialLettering(const Language& language);
std::vector<FittedText> GameOverLettering(const Language& language);

// The main window's stone wall, 500 × 339.
QImage RenderBackground(int scale = 1);
// The command pictures, 60 × 60.
QImage RenderRestart(int scale = 1);
QImage RenderHelp(int scale = 1);
QImage RenderQuit(int scale = 1);
// The mascot's head as an icon, `size` × `size`, on a transparent ground.
QImage RenderIcon(int size, int scale = 1);
// The flat colours the small icon is drawn in, to be kept exactly when its colours are reduced.
std::vector<QRgb> SmallIconColours();
// The help window's picture, 120 × 138: the mascot painting.
QImage RenderAbout();

} // namespace pellora::art
