// The drawing primitives Pellora's pictures are composed of: the sunken tile, the shaded ball,
// the mascot, stone, and lettering. Every shape is a function of named parameters, so a picture is
// a short list of calls.
#pragma once

#include "assets/Palette.h"

#include <QColor>
#include <QFont>
#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <QPointF>
#include <QRectF>
#include <QString>
#include <cstdint>

namespace pellora::art {

// A picture of the given size, filled with `fill`, ready for antialiased painting. With a `scale`
// above 1 it holds `scale` × `scale` pixels for each of its layout pixels (its device pixel ratio), and
// a painter on it still draws in layout pixels.
QImage NewCanvas(int width, int height, QColor fill = Qt::transparent, int scale = 1);
// Turns antialiasing and smooth transforms on.
void PrepareForArt(QPainter& painter);

QColor Colour(QRgb rgb, double alpha = 1.0);
// The colour part way (0..1) from `from` to `to`.
QColor Mix(QRgb from, QRgb to, double amount);

// A pseudo-random sequence that gives the same numbers on every machine for the same seed.
class Sequence {
public:
    explicit Sequence(std::uint64_t seed) : state_(seed) {}
    std::uint64_t next();
    // Uniform in [low, high).
    double uniform(double low, double high);

private:
    std::uint64_t state_;
};

// Adds a fine grain of ±`amplitude` (0..255) to the picture's colour channels, from `seed`.
void AddGrain(QImage& image, int amplitude, std::uint64_t seed);

// Shades the picture as if its surface were rough: a relief of fractal noise, about `grainSize`
// pixels across at its coarsest, lit from the upper left, darkening or lightening by up to
// `strength` (0..1). Sizes are layout pixels: a denser picture gets the same relief, finer.
void AddRoughness(QImage& image, double grainSize, double strength, std::uint64_t seed);

// The empty board cell: a slate tile sunk into the board, filling `cell`.
void DrawTile(QPainter& painter, const QRectF& cell);

struct BallPose {
    QPointF centre;
    double radius = BallRadius;
    double stretch = 1.0; // height over width: above 1 the ball stretches up, below it squashes
    double lift = 0.0;    // how far the ball hovers above its resting place, in pixels
    double glow = 0.0;    // 0..1, the halo of a picked ball
};

// A shaded ball with its mark, its highlight and its soft shadow on whatever lies beneath.
void DrawBall(QPainter& painter, const BallStyle& style, const BallPose& pose);

// The mark alone, `size` pixels across, centred on `centre`.
void DrawMark(QPainter& painter, MarkShape shape, QPointF centre, double size, QColor colour);

enum class Mouth { Smile, Grin, Open, Sad, Oh };

struct MascotPose {
    QPointF centre;
    double radius = 40.0;
    QPointF gaze; // where the pupils look, each coordinate in −1..1
    Mouth mouth = Mouth::Smile;
    double leftArm = 25.0; // degrees, 0 hanging down, 90 straight out to the side, 180 straight up
    double rightArm = 25.0;
    double leftFootLift = 0.0; // in body radii; a walking step lifts one foot
    double rightFootLift = 0.0;
    double lean = 0.0;      // degrees the whole body tilts, positive clockwise
    double crownTilt = 0.0; // degrees, on top of the lean
    bool eyesClosed = false;
    bool drawArms = true; // scenes that hold something draw the arms themselves
};

// The round crowned creature; its feet rest on centre.y + 1.05 × radius.
void DrawMascot(QPainter& painter, const MascotPose& pose);
// One stubby arm with its hand, from the shoulder of a mascot in `pose`, on the given side.
void DrawMascotArm(QPainter& painter, const MascotPose& pose, bool left, double angle);
// Where, in the picture, the hand of an arm raised to `angle` on the given side is.
QPointF MascotHand(const MascotPose& pose, bool left, double angle);

// A wall of rough, irregular stones over `area`, stones about `stoneHeight` high.
void DrawStoneWall(QPainter& painter, const QRectF& area, double stoneHeight, std::uint64_t seed);

// The font every lettering is set in: `family` at `pixelSize`, unhinted and kerned, so that outlines
// are the same at every size and on every machine.
QFont LetteringFont(std::string_view family, int pixelSize, int weight);

// The outline of `text` in `family` at `pixelSize`, centred on `centre` (its ink, not its box).
QPainterPath TextPath(const QString& text, std::string_view family, double pixelSize, int weight,
                      QPointF centre);

// Lettering with a dark outline and a soft drop shadow; with a `rim`, a light edge round the
// outline and a gloss on the upper half of the letters, for titles on dark grounds.
void DrawLettering(QPainter& painter, const QPainterPath& text, const QBrush& fill, QColor outline,
                   double outlineWidth, QColor rim = Qt::transparent);

} // namespace pellora::art
