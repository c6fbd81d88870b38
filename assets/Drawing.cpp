/*
 * Shared drawing helpers for the game's pictures: canvases in layout units, colour arithmetic,
 * seeded randomness, pixel filters, and painters for tiles, ball marks, balls, the mascot, stone
 * walls and outlined lettering. Randomness comes only from fixed seeds, through Sequence or the
 * position hash, so every run draws the same pixels. NewCanvas sets an image's device pixel ratio
 * to its scale, so the painters work in layout units. AddGrain and AddRoughness work afterwards on
 * the finished pixels. Each painter that changes painter state saves it first and restores it
 * before returning.
 */
#include "assets/Drawing.h"

#include <QFont>
#include <QLinearGradient>
#include <QRadialGradient>
#include <QTransform>
#include <algorithm>
#include <cmath>
#include <map>
#include <numbers>
#include <vector>

namespace pellora::art {

namespace {

constexpr double Pi = std::numbers::pi;

double radians(double degrees) {
    return degrees * Pi / 180.0;
}

// Integer hash: grain must not depend on the order pixels are visited in.
std::uint32_t hash(std::uint64_t seed, int x, int y) {
    // x fills the high 32 bits and y the low 32, so every (x, y) pair gives a distinct input; the
    // cast to uint32 keeps the bit pattern of negative coordinates.
    std::uint64_t h = seed ^ (static_cast<std::uint64_t>(static_cast<std::uint32_t>(x)) << 32) ^
                      static_cast<std::uint32_t>(y);
    // Xor-shift and multiply rounds spread every input bit over the result, so neighbouring pixels
    // get unrelated values.
    h ^= h >> 33;
    h *= 0xff51afd7ed558ccdULL;
    h ^= h >> 33;
    h *= 0xc4ceb9fe1a85ec53ULL;
    h ^= h >> 33;
    return static_cast<std::uint32_t>(h);
}

// The tile is drawn once per size and reused: every empty cell is the same picture.
const QImage& tileImage(int size) {
    // Keyed by pixel size. std::map keeps references to its elements valid when other elements are
    // added, so the references returned here outlive later calls.
    static std::map<int, QImage> cache;
    auto found = cache.find(size);
    if (found != cache.end()) {
        return found->second;
    }
    constexpr double TileNative = CellSize;
    QImage image = NewCanvas(size, size, Colour(Tile.face));
    {
        QPainter p(&image);
        PrepareForArt(p);
        // The tile is laid out in CellSize units and scaled to `size` pixels, so every size shows
        // the same design.
        p.scale(size / TileNative, size / TileNative);
        const QRectF face(0, 0, TileNative, TileNative);

        QRadialGradient centreLight(QPointF(21, 22), 26);
        centreLight.setColorAt(0.0, Colour(Tile.faceCentre));
        centreLight.setColorAt(1.0, Colour(Tile.face));
        p.fillRect(face, centreLight);

        // Light falls from the upper left, so the sunken tile's upper and left walls are in shadow
        // and its lower and right walls catch the light.
        constexpr double Wall = 5.0;
        QLinearGradient top(0, 0, 0, Wall);
        top.setColorAt(0.0, Colour(Tile.upperLip, 0.95));
        top.setColorAt(1.0, Colour(Tile.upperLip, 0.0));
        p.fillRect(QRectF(0, 0, TileNative, Wall), top);
        QLinearGradient left(0, 0, Wall, 0);
        left.setColorAt(0.0, Colour(Tile.upperLip, 0.85));
        left.setColorAt(1.0, Colour(Tile.upperLip, 0.0));
        p.fillRect(QRectF(0, 0, Wall, TileNative), left);
        QLinearGradient bottom(0, TileNative, 0, TileNative - 3);
        bottom.setColorAt(0.0, Colour(Tile.lowerLip, 0.9));
        bottom.setColorAt(1.0, Colour(Tile.lowerLip, 0.0));
        p.fillRect(QRectF(0, TileNative - 3, TileNative, 3), bottom);
        QLinearGradient right(TileNative, 0, TileNative - 3, 0);
        right.setColorAt(0.0, Colour(Tile.lowerLip, 0.8));
        right.setColorAt(1.0, Colour(Tile.lowerLip, 0.0));
        p.fillRect(QRectF(TileNative - 3, 0, 3, TileNative), right);

        // A few pale flecks in the slate.
        Sequence flecks(0x7113);
        p.setPen(Qt::NoPen);
        // Eighteen flecks from a fixed seed, so every size and every run shows the same ones.
        for (int i = 0; i < 18; ++i) {
            const QPointF at(flecks.uniform(6, 34), flecks.uniform(6, 34));
            p.setBrush(Colour(Tile.speckle, flecks.uniform(0.25, 0.6)));
            const double r = flecks.uniform(0.35, 0.8);
            p.drawEllipse(at, r, r);
        }
    }
    // Grain is added before caching, so its cost is paid once per size, and its fixed seed keeps
    // it identical.
    AddGrain(image, 5, 0x5a7e);
    // Returns the stored copy; `image` is a local and goes away when the function returns.
    return cache.emplace(size, image).first->second;
}

// Each shape is centred on the origin and scales with `s`; DrawMark moves it into place.
QPainterPath markPath(MarkShape shape, double s) {
    QPainterPath path;
    switch (shape) {
    case MarkShape::Ring: {
        // A disc with a smaller disc removed: outer radius 0.48 s, hole radius 0.25 s.
        path.addEllipse(QPointF(0, 0), 0.48 * s, 0.48 * s);
        QPainterPath hole;
        hole.addEllipse(QPointF(0, 0), 0.25 * s, 0.25 * s);
        path = path.subtracted(hole);
        break;
    }
    case MarkShape::Heart:
        path.moveTo(0, 0.5 * s);
        path.cubicTo(-0.25 * s, 0.28 * s, -0.56 * s, 0.08 * s, -0.52 * s, -0.18 * s);
        path.cubicTo(-0.48 * s, -0.45 * s, -0.12 * s, -0.52 * s, 0, -0.22 * s);
        path.cubicTo(0.12 * s, -0.52 * s, 0.48 * s, -0.45 * s, 0.52 * s, -0.18 * s);
        path.cubicTo(0.56 * s, 0.08 * s, 0.25 * s, 0.28 * s, 0, 0.5 * s);
        break;
    case MarkShape::Star:
        // Ten points, 36 degrees apart, start straight up and alternate between radius 0.58 s and
        // 0.25 s, making five points. The star is nudged down by 0.04 s.
        for (int i = 0; i < 10; ++i) {
            const double r = (i % 2 == 0 ? 0.58 : 0.25) * s;
            const double a = radians(-90.0 + 36.0 * i);
            const QPointF p(r * std::cos(a), r * std::sin(a) + 0.04 * s);
            i == 0 ? path.moveTo(p) : path.lineTo(p);
        }
        path.closeSubpath();
        break;
    case MarkShape::Plus: {
        const double arm = 0.5 * s;
        const double half = 0.16 * s;
        path.addRect(QRectF(-arm, -half, 2 * arm, 2 * half));
        QPainterPath upright;
        upright.addRect(QRectF(-half, -arm, 2 * half, 2 * arm));
        // The two bars are united into one region, so the crossing is filled like the rest of the
        // mark.
        path = path.united(upright);
        break;
    }
    case MarkShape::Diamond:
        path.moveTo(0, -0.58 * s);
        path.lineTo(0.4 * s, 0);
        path.lineTo(0, 0.58 * s);
        path.lineTo(-0.4 * s, 0);
        path.closeSubpath();
        break;
    case MarkShape::Moon: {
        // A crescent: a disc minus a slightly smaller disc shifted up and to the right.
        path.addEllipse(QPointF(0, 0), 0.5 * s, 0.5 * s);
        QPainterPath bite;
        bite.addEllipse(QPointF(0.26 * s, -0.16 * s), 0.42 * s, 0.42 * s);
        path = path.subtracted(bite);
        break;
    }
    case MarkShape::Triangle:
        path.moveTo(0, -0.52 * s);
        path.lineTo(0.52 * s, 0.4 * s);
        path.lineTo(-0.52 * s, 0.4 * s);
        path.closeSubpath();
        break;
    }
    return path;
}

} // namespace

QImage NewCanvas(int width, int height, QColor fill, int scale) {
    // The image holds width × scale by height × scale pixels but reports a device pixel ratio of
    // `scale`, so a painter on it draws in layout units. For example, 40 by 40 at scale 2 is 80 by
    // 80 pixels.
    QImage image(width * scale, height * scale, QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(scale);
    image.fill(fill);
    return image;
}

void PrepareForArt(QPainter& painter) {
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.setRenderHint(QPainter::TextAntialiasing);
}

QColor Colour(QRgb rgb, double alpha) {
    QColor c(rgb);
    // Alpha outside 0..1 is clamped, so 1.3 gives an opaque colour.
    c.setAlphaF(static_cast<float>(std::clamp(alpha, 0.0, 1.0)));
    return c;
}

// Blends each channel linearly and rounds; the result is opaque whatever the inputs' alpha.
// Example: amount 0.5 from 0 to 255 gives lround(127.5) = 128.
QColor Mix(QRgb from, QRgb to, double amount) {
    const auto lerp = [amount](int a, int b) { return static_cast<int>(std::lround(a + (b - a) * amount)); };
    return QColor(lerp(qRed(from), qRed(to)), lerp(qGreen(from), qGreen(to)), lerp(qBlue(from), qBlue(to)));
}

std::uint64_t Sequence::next() {
    // SplitMix64: tiny, and the same on every platform.
    state_ += 0x9e3779b97f4a7c15ULL;
    std::uint64_t z = state_;
    z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9ULL;
    z = (z ^ (z >> 27)) * 0x94d049bb133111ebULL;
    return z ^ (z >> 31);
}

double Sequence::uniform(double low, double high) {
    constexpr double Scale = 1.0 / 9007199254740992.0; // 2^-53
    // The top 53 bits give a multiple of 2^-53 in [0, 1), so the result lies in [low, high) and
    // never reaches `high`.
    return low + (high - low) * static_cast<double>(next() >> 11) * Scale;
}

void AddGrain(QImage& image, int amplitude, std::uint64_t seed) {
    // Premultiplied ARGB lets the loop below read and write each pixel as one QRgb.
    if (image.format() != QImage::Format_ARGB32_Premultiplied) {
        image = image.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    }
    // Grain is keyed to pixel coordinates rather than layout units, so at scale 2 it is half as
    // coarse in layout terms.
    for (int y = 0; y < image.height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < image.width(); ++x) {
            const int alpha = qAlpha(line[x]);
            if (alpha == 0) {
                continue;
            }
            // The pixel's hash picks a delta from −amplitude to +amplitude; amplitude 5 gives 11
            // values, −5 to 5.
            const int delta =
                static_cast<int>(hash(seed, x, y) % static_cast<std::uint32_t>(2 * amplitude + 1)) -
                amplitude;
            // The delta is scaled by alpha because the channels are premultiplied, and clamped to
            // 0..alpha so no channel exceeds its alpha. At alpha 128 a delta of 5 becomes 5 × 128
            // / 255 = 2 after integer division.
            const auto shift = [&](int c) { return std::clamp(c + delta * alpha / 255, 0, alpha); };
            line[x] = qRgba(shift(qRed(line[x])), shift(qGreen(line[x])), shift(qBlue(line[x])), alpha);
        }
    }
}

namespace {

// Smoothstep: 0 maps to 0, 0.5 to 0.5 and 1 to 1, with zero slope at both ends, so neighbouring
// lattice cells join without creases.
double smooth(double t) {
    return t * t * (3.0 - 2.0 * t);
}

// Value noise in 0..1: hashed lattice values, smoothly blended.
double valueNoise(std::uint64_t seed, double x, double y) {
    const double fx = std::floor(x);
    const double fy = std::floor(y);
    const int ix = static_cast<int>(fx);
    const int iy = static_cast<int>(fy);
    const double tx = smooth(x - fx);
    const double ty = smooth(y - fy);
    // Each lattice corner's value is the low 16 bits of its hash, scaled to 0..1.
    const auto at = [&](int dx, int dy) { return (hash(seed, ix + dx, iy + dy) & 0xffff) / 65535.0; };
    // Blends along x on the cell's top and bottom edges, then between those two along y.
    const double top = at(0, 0) + (at(1, 0) - at(0, 0)) * tx;
    const double bottom = at(0, 1) + (at(1, 1) - at(0, 1)) * tx;
    return top + (bottom - top) * ty;
}

double fractalNoise(std::uint64_t seed, double x, double y) {
    double sum = 0;
    double amplitude = 0.5;
    double frequency = 1.0;
    // Each octave has twice the frequency and half the weight of the one before. The weights 0.5,
    // 0.25, 0.125 and 0.0625 keep the sum at most 0.9375.
    for (int octave = 0; octave < 4; ++octave) {
        sum += amplitude *
               valueNoise(seed + static_cast<std::uint64_t>(octave) * 7919, x * frequency, y * frequency);
        amplitude *= 0.5;
        frequency *= 2.0;
    }
    return sum;
}

} // namespace

void AddRoughness(QImage& image, double grainSize, double strength, std::uint64_t seed) {
    if (image.format() != QImage::Format_ARGB32_Premultiplied) {
        image = image.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    }
    // grainSize is given in layout units; scaling it by the density gives the same relief at every
    // scale.
    grainSize *= image.devicePixelRatio();
    const int width = image.width();
    const int height = image.height();
    // One extra row and column on each side, so edge pixels also have the diagonal neighbours read
    // below.
    std::vector<double> relief(static_cast<std::size_t>((width + 2) * (height + 2)));
    for (int y = -1; y <= height; ++y) {
        for (int x = -1; x <= width; ++x) {
            relief[static_cast<std::size_t>((y + 1) * (width + 2) + x + 1)] =
                fractalNoise(seed, x / grainSize, y / grainSize);
        }
    }
    const auto h = [&](int x, int y) {
        return relief[static_cast<std::size_t>((y + 1) * (width + 2) + x + 1)];
    };
    for (int y = 0; y < height; ++y) {
        auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < width; ++x) {
            // Slopes facing the upper left catch the light.
            const double slope = (h(x - 1, y - 1) - h(x + 1, y + 1)) * grainSize;
            // The brightness factor stays within 1 ± strength. With strength 0.2, a channel of 200
            // ends between 160 and 240.
            const double light = std::clamp(1.0 + strength * slope, 1.0 - strength, 1.0 + strength);
            const int alpha = qAlpha(line[x]);
            const auto shade = [&](int c) {
                // Clamped to alpha so the premultiplied pixel stays valid.
                return std::clamp(static_cast<int>(std::lround(c * light)), 0, alpha);
            };
            line[x] = qRgba(shade(qRed(line[x])), shade(qGreen(line[x])), shade(qBlue(line[x])), alpha);
        }
    }
}

void DrawTile(QPainter& painter, const QRectF& cell) {
    // Drawn at the density of the picture it lands on, not scaled up from a coarser tile.
    const double density = painter.device()->devicePixelRatio();
    // The tile is fetched at the cell's size in device pixels, at least 1. A non-square cell uses
    // its longer side, and drawImage squeezes the square tile into the cell.
    const int size = static_cast<int>(std::lround(std::max(cell.width(), cell.height()) * density));
    painter.drawImage(cell, tileImage(std::max(size, 1)));
}

void DrawMark(QPainter& painter, MarkShape shape, QPointF centre, double size, QColor colour) {
    painter.save();
    painter.translate(centre);
    painter.setPen(Qt::NoPen);
    painter.setBrush(colour);
    painter.drawPath(markPath(shape, size));
    painter.restore();
}

void DrawBall(QPainter& painter, const BallStyle& style, const BallPose& pose) {
    const double r = pose.radius;
    // Stretching keeps the area, since rx × ry = r². At stretch 1.1 the ball is about 1.049 r tall
    // and 0.953 r wide; at 0.86 it is about 0.927 r tall.
    const double rx = r / std::sqrt(pose.stretch);
    const double ry = r * std::sqrt(pose.stretch);
    // The ball rests on the floor: stretching keeps its bottom where it was.
    const QPointF c(pose.centre.x(), pose.centre.y() + (r - ry) - pose.lift);

    painter.save();
    painter.setPen(Qt::NoPen);

    if (pose.glow > 0.0) {
        // Halfway between the lit side and the body colour: pale enough to glow on slate, saturated
        // enough to stay the ball's own colour.
        QColor tint = Mix(style.light, style.base, 0.45);
        // The halo is centred on the resting position, not the lifted one, so it stays put while
        // the ball hops. It is clear out to about 0.8 r, peaks at about 1.04 r just outside the
        // rim, and has faded by 1.45 r.
        QRadialGradient halo(pose.centre, r * 1.45);
        tint.setAlphaF(0.0F);
        halo.setColorAt(0.55, tint);
        tint.setAlphaF(static_cast<float>(0.8 * pose.glow));
        halo.setColorAt(0.72, tint);
        tint.setAlphaF(0.0F);
        halo.setColorAt(1.0, tint);
        painter.setBrush(halo);
        painter.drawEllipse(pose.centre, r * 1.45, r * 1.45);
    }

    // The shadow stays on the floor; it shrinks and fades as the ball rises.
    {
        // At a lift of 3.5 the shadow keeps 1 − 0.175 = 0.825 of its size and darkness.
        const double spread = 1.0 - 0.05 * pose.lift;
        const QPointF at(pose.centre.x() + 0.18 * r, pose.centre.y() + 0.72 * r);
        // A unit gradient on a unit circle, scaled into a flat ellipse, so one gradient serves
        // every ball size.
        QRadialGradient shadow(QPointF(0, 0), 1.0);
        shadow.setColorAt(0.0, QColor(0, 0, 0, static_cast<int>(150 * spread)));
        shadow.setColorAt(0.6, QColor(0, 0, 0, static_cast<int>(80 * spread)));
        shadow.setColorAt(1.0, QColor(0, 0, 0, 0));
        painter.save();
        painter.translate(at);
        painter.scale(rx * 1.05 * spread, r * 0.42 * spread);
        painter.setBrush(shadow);
        painter.drawEllipse(QPointF(0, 0), 1.0, 1.0);
        painter.restore();
    }

    QPainterPath body;
    body.addEllipse(c, rx, ry);

    // The focal point sits up and to the left, which puts the brightest spot where the light
    // falls.
    QRadialGradient shade(c, r * 1.05, QPointF(c.x() - 0.38 * rx, c.y() - 0.42 * ry));
    shade.setColorAt(0.0, Colour(style.light));
    shade.setColorAt(0.42, Colour(style.base));
    shade.setColorAt(0.8, Mix(style.base, style.dark, 0.55));
    shade.setColorAt(1.0, Colour(style.dark));
    painter.setBrush(shade);
    painter.drawPath(body);

    // Everything up to setClipping(false) is clipped to the ball's outline.
    painter.setClipPath(body, Qt::IntersectClip);
    // Light thrown back from the board brightens the lower right rim a little.
    QRadialGradient bounce(QPointF(c.x() + 0.45 * rx, c.y() + 0.6 * ry), 0.6 * r);
    bounce.setColorAt(0.0, Colour(style.light, 0.35));
    bounce.setColorAt(1.0, Colour(style.light, 0.0));
    painter.setBrush(bounce);
    painter.drawEllipse(QPointF(c.x() + 0.45 * rx, c.y() + 0.6 * ry), 0.6 * r, 0.6 * r);

    // A thin rim of sky light along the upper left edge lifts even the darkest ball off the slate.
    QLinearGradient rim(QPointF(c.x() - rx, c.y() - ry), c);
    rim.setColorAt(0.0, QColor(255, 255, 255, 150));
    rim.setColorAt(0.6, QColor(255, 255, 255, 0));
    painter.setBrush(Qt::NoBrush);
    painter.setPen(QPen(QBrush(rim), std::max(1.0, 0.08 * r)));
    painter.drawEllipse(c, rx - 0.05 * r, ry - 0.05 * r);
    painter.setPen(Qt::NoPen);

    painter.save();
    painter.translate(c.x() + 0.04 * r, c.y() + 0.08 * r);
    // The mark squashes and stretches by the same factors as the ball.
    painter.scale(rx / r, ry / r);
    DrawMark(painter, style.shape, QPointF(0, 0), 0.9 * r, Colour(style.mark, 0.92));
    painter.restore();

    const QPointF shine(c.x() - 0.36 * rx, c.y() - 0.46 * ry);
    QRadialGradient gloss(QPointF(0, 0), 1.0);
    gloss.setColorAt(0.0, QColor(255, 255, 255, 235));
    gloss.setColorAt(0.5, QColor(255, 255, 255, 120));
    gloss.setColorAt(1.0, QColor(255, 255, 255, 0));
    painter.save();
    painter.translate(shine);
    painter.rotate(-35);
    painter.scale(0.42 * rx, 0.27 * ry);
    painter.setBrush(gloss);
    painter.drawEllipse(QPointF(0, 0), 1.0, 1.0);
    painter.restore();
    painter.setBrush(QColor(255, 255, 255, 240));
    painter.drawEllipse(QPointF(shine.x() - 0.02 * r, shine.y() + 0.01 * r), 0.09 * r, 0.07 * r);

    // The final outline is drawn unclipped so its whole stroke width shows.
    painter.setClipping(false);
    painter.setBrush(Qt::NoBrush);
    painter.setPen(QPen(Colour(style.dark, 0.7), std::max(0.8, 0.05 * r)));
    painter.drawPath(body);
    painter.restore();
}

namespace {

// From the mascot's own frame (origin at its centre, upright) to the picture.
QTransform mascotFrame(const MascotPose& pose) {
    QTransform frame;
    // Translates to the point under the body, rotates, then moves back up by the radius. The lean
    // therefore pivots on the feet, and the frame's origin ends at the body's centre.
    frame.translate(pose.centre.x(), pose.centre.y() + pose.radius);
    frame.rotate(pose.lean);
    frame.translate(0, -pose.radius);
    return frame;
}

QPointF shoulderOf(const MascotPose& pose, bool left) {
    return QPointF((left ? -0.72 : 0.72) * pose.radius, 0.12 * pose.radius);
}

QPointF localHand(const MascotPose& pose, bool left, double angle) {
    const double r = pose.radius;
    const double side = left ? -1.0 : 1.0;
    // Angle 0 points the arm straight down, and a positive angle swings it outward on either side.
    // At 90 degrees the hand sits level with the shoulder, 1.3 r from the middle.
    const QPointF direction(side * std::sin(radians(angle)), std::cos(radians(angle)));
    return QPointF(side * 0.8 * r, 0.12 * r) + direction * 0.5 * r;
}

} // namespace

QPointF MascotHand(const MascotPose& pose, bool left, double angle) {
    // The same point DrawMascotArm draws the hand at, mapped into picture coordinates.
    return mascotFrame(pose).map(localHand(pose, left, angle));
}

void DrawMascotArm(QPainter& painter, const MascotPose& pose, bool left, double angle) {
    const double r = pose.radius;
    painter.save();
    // Combines with the caller's transform instead of replacing it.
    painter.setTransform(mascotFrame(pose), true);
    const QPointF shoulder = shoulderOf(pose, left);
    const QPointF hand = localHand(pose, left, angle);
    // A wide outline-coloured stroke under a narrower body-coloured one gives an outlined arm with
    // round ends.
    painter.setPen(QPen(Colour(Mascot.outline), 0.3 * r, Qt::SolidLine, Qt::RoundCap));
    painter.drawLine(shoulder, hand);
    painter.setPen(QPen(Colour(Mascot.body), 0.2 * r, Qt::SolidLine, Qt::RoundCap));
    painter.drawLine(shoulder, hand);
    painter.setPen(QPen(Colour(Mascot.outline), std::max(1.0, 0.05 * r)));
    QRadialGradient palm(hand - QPointF(0.04 * r, 0.05 * r), 0.16 * r);
    palm.setColorAt(0.0, Colour(Mascot.bodyLight));
    palm.setColorAt(1.0, Colour(Mascot.body));
    painter.setBrush(palm);
    painter.drawEllipse(hand, 0.14 * r, 0.14 * r);
    painter.restore();
}

void DrawMascot(QPainter& painter, const MascotPose& pose) {
    const double r = pose.radius;
    painter.save();
    painter.setTransform(mascotFrame(pose), true);
    const double line = std::max(1.0, 0.05 * r);
    const QPen outline(Colour(Mascot.outline), line, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);

    // Feet, behind the body.
    painter.setPen(outline);
    for (const double side : {-1.0, 1.0}) {
        const double lift = side < 0 ? pose.leftFootLift : pose.rightFootLift;
        // A lifted foot steps forward, to the right, and out from under the body.
        const QPointF foot(side * 0.4 * r + lift * 0.9 * r, 0.9 * r - lift * 0.6 * r);
        QRadialGradient sole(foot - QPointF(0, 0.06 * r), 0.3 * r);
        sole.setColorAt(0.0, Colour(Mascot.body));
        sole.setColorAt(1.0, Colour(Mascot.foot));
        painter.setBrush(sole);
        painter.drawEllipse(foot, 0.28 * r, 0.16 * r);
    }

    // Body.
    QPainterPath body;
    body.addEllipse(QPointF(0, 0), r, r);
    QRadialGradient shade(QPointF(0, 0), 1.05 * r, QPointF(-0.4 * r, -0.45 * r));
    shade.setColorAt(0.0, Colour(Mascot.bodyLight));
    shade.setColorAt(0.45, Colour(Mascot.body));
    shade.setColorAt(1.0, Colour(Mascot.bodyDark));
    painter.setBrush(shade);
    painter.drawPath(body);

    // The belly and gloss are clipped to the body so they stay inside its outline.
    painter.save();
    painter.setClipPath(body);
    painter.setPen(Qt::NoPen);
    QRadialGradient belly(QPointF(0, 0.5 * r), 0.62 * r);
    belly.setColorAt(0.0, Colour(Mascot.belly, 0.9));
    belly.setColorAt(0.8, Colour(Mascot.belly, 0.6));
    belly.setColorAt(1.0, Colour(Mascot.belly, 0.0));
    painter.setBrush(belly);
    painter.drawEllipse(QPointF(0, 0.5 * r), 0.62 * r, 0.5 * r);
    QRadialGradient gloss(QPointF(-0.45 * r, -0.5 * r), 0.35 * r);
    gloss.setColorAt(0.0, QColor(255, 255, 255, 150));
    gloss.setColorAt(1.0, QColor(255, 255, 255, 0));
    painter.setBrush(gloss);
    painter.drawEllipse(QPointF(-0.45 * r, -0.5 * r), 0.35 * r, 0.3 * r);
    painter.restore();

    // Face.
    painter.setPen(Qt::NoPen);
    for (const double side : {-1.0, 1.0}) {
        painter.setBrush(Colour(Mascot.cheek, 0.6));
        painter.drawEllipse(QPointF(side * 0.52 * r + 0.05 * r * pose.gaze.x(), 0.14 * r), 0.13 * r,
                            0.08 * r);
    }
    // Eyes move by 0.6 of this offset and pupils by all of it, so the pupils shift within the
    // whites toward the gaze. The mouth follows at half.
    const QPointF look(0.07 * r * pose.gaze.x(), 0.07 * r * pose.gaze.y());
    for (const double side : {-1.0, 1.0}) {
        const QPointF eye = QPointF(side * 0.3 * r, -0.14 * r) + look * 0.6;
        if (pose.eyesClosed) {
            painter.setBrush(Qt::NoBrush);
            painter.setPen(QPen(Colour(Mascot.pupil), 1.3 * line, Qt::SolidLine, Qt::RoundCap));
            QPainterPath lid;
            lid.moveTo(eye + QPointF(-0.14 * r, 0.02 * r));
            lid.quadTo(eye + QPointF(0, -0.14 * r), eye + QPointF(0.14 * r, 0.02 * r));
            painter.drawPath(lid);
            painter.setPen(Qt::NoPen);
            // A closed eye is only an arc, with no white or pupil.
            continue;
        }
        painter.setPen(QPen(Colour(Mascot.outline), 0.8 * line));
        painter.setBrush(Colour(Mascot.eyeWhite));
        painter.drawEllipse(eye, 0.16 * r, 0.21 * r);
        painter.setPen(Qt::NoPen);
        const QPointF pupil = eye + look + QPointF(0, 0.02 * r);
        painter.setBrush(Colour(Mascot.pupil));
        painter.drawEllipse(pupil, 0.1 * r, 0.12 * r);
        painter.setBrush(QColor(255, 255, 255));
        painter.drawEllipse(pupil + QPointF(-0.035 * r, -0.05 * r), 0.038 * r, 0.038 * r);
    }

    const QPointF mouth = QPointF(0, 0.2 * r) + look * 0.5;
    painter.setPen(QPen(Colour(Mascot.mouth), 1.1 * line, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    painter.setBrush(Qt::NoBrush);
    QPainterPath m;
    switch (pose.mouth) {
    case Mouth::Smile:
        m.moveTo(mouth + QPointF(-0.15 * r, 0));
        m.quadTo(mouth + QPointF(0, 0.17 * r), mouth + QPointF(0.15 * r, 0));
        painter.drawPath(m);
        break;
    case Mouth::Grin:
    case Mouth::Open: {
        // Grin and Open share one shape and differ only in depth: the curve's control point lies
        // 0.18 × 1.6 r or 0.24 × 1.6 r below the mouth point.
        const double open = pose.mouth == Mouth::Open ? 0.24 : 0.18;
        m.moveTo(mouth + QPointF(-0.17 * r, -0.02 * r));
        m.quadTo(mouth + QPointF(0, open * r * 1.6), mouth + QPointF(0.17 * r, -0.02 * r));
        m.closeSubpath();
        painter.setBrush(Colour(Mascot.mouth));
        painter.drawPath(m);
        painter.save();
        // The tongue is clipped to the open mouth.
        painter.setClipPath(m);
        painter.setPen(Qt::NoPen);
        painter.setBrush(Colour(Mascot.cheek));
        painter.drawEllipse(mouth + QPointF(0, open * r * 0.95), 0.11 * r, 0.08 * r);
        painter.restore();
        break;
    }
    case Mouth::Sad:
        m.moveTo(mouth + QPointF(-0.14 * r, 0.08 * r));
        m.quadTo(mouth + QPointF(0, -0.06 * r), mouth + QPointF(0.14 * r, 0.08 * r));
        painter.drawPath(m);
        break;
    case Mouth::Oh:
        painter.setBrush(Colour(Mascot.mouth));
        painter.drawEllipse(mouth + QPointF(0, 0.04 * r), 0.07 * r, 0.09 * r);
        break;
    }

    if (pose.drawArms) {
        // Arms go in front of the body and face but behind the crown. DrawMascotArm applies the
        // frame itself, so the frame is popped first; the save and transform after the calls keep
        // the final restore balanced.
        painter.restore();
        DrawMascotArm(painter, pose, true, pose.leftArm);
        DrawMascotArm(painter, pose, false, pose.rightArm);
        painter.save();
        painter.setTransform(mascotFrame(pose), true);
    }

    // Crown, sitting on the top of the head.
    painter.translate(0, -0.78 * r);
    // The crown tilts about the point where it sits on the head.
    painter.rotate(pose.crownTilt);
    QPainterPath crown;
    crown.moveTo(-0.44 * r, 0.06 * r);
    crown.lineTo(-0.54 * r, -0.46 * r);
    crown.lineTo(-0.24 * r, -0.2 * r);
    crown.lineTo(0, -0.6 * r);
    crown.lineTo(0.24 * r, -0.2 * r);
    crown.lineTo(0.54 * r, -0.46 * r);
    crown.lineTo(0.44 * r, 0.06 * r);
    crown.quadTo(0, 0.14 * r, -0.44 * r, 0.06 * r);
    crown.closeSubpath();
    QLinearGradient gold(QPointF(-0.3 * r, -0.6 * r), QPointF(0.3 * r, 0.12 * r));
    gold.setColorAt(0.0, Colour(Mascot.crownLight));
    gold.setColorAt(0.5, Colour(Mascot.crown));
    gold.setColorAt(1.0, Colour(Mascot.crownDark));
    painter.setPen(
        QPen(Colour(Mascot.crownDark).darker(140), line, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    painter.setBrush(gold);
    painter.drawPath(crown);
    // Round knobs on the three peaks.
    for (const QPointF tip :
         {QPointF(-0.54 * r, -0.46 * r), QPointF(0, -0.6 * r), QPointF(0.54 * r, -0.46 * r)}) {
        painter.setBrush(Colour(Mascot.crownLight));
        painter.drawEllipse(tip, 0.075 * r, 0.075 * r);
    }
    painter.setPen(QPen(Colour(Mascot.crownDark).darker(150), 0.6 * line));
    painter.setBrush(Colour(Mascot.gemRed));
    painter.drawEllipse(QPointF(0, -0.08 * r), 0.09 * r, 0.1 * r);
    painter.setBrush(Colour(Mascot.gemBlue));
    painter.drawEllipse(QPointF(-0.3 * r, -0.06 * r), 0.06 * r, 0.065 * r);
    painter.drawEllipse(QPointF(0.3 * r, -0.06 * r), 0.06 * r, 0.065 * r);
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(255, 255, 255, 200));
    painter.drawEllipse(QPointF(-0.03 * r, -0.11 * r), 0.025 * r, 0.025 * r);

    painter.restore();
}

void DrawStoneWall(QPainter& painter, const QRectF& area, double stoneHeight, std::uint64_t seed) {
    // Every stone's size, outline, colour and blotches come from this one sequence in a fixed
    // order, so changing any draw changes every stone after it.
    Sequence random(seed);
    painter.save();
    painter.setClipRect(area);
    painter.fillRect(area, Colour(Stone.mortar));
    // Rows and stones start a random distance before the top and left edges, so the clip cuts the
    // wall off at the edges instead of lining it up with them.
    double y = area.top() - random.uniform(0.2, 0.6) * stoneHeight;
    while (y < area.bottom()) {
        const double rowHeight = stoneHeight * random.uniform(0.8, 1.2);
        double x = area.left() - random.uniform(0.3, 1.2) * stoneHeight;
        while (x < area.right()) {
            const double width = stoneHeight * random.uniform(1.1, 2.3);
            const double gap = random.uniform(1.0, 2.2);
            // Each stone is inset by `gap` on every side, so the mortar between two neighbours is
            // 2 to 4.4 units wide.
            const QRectF box(x + gap, y + gap, width - 2 * gap, rowHeight - 2 * gap);
            const double j = 0.2 * stoneHeight;
            // A rough outline: twelve jittered points round the box, joined by soft curves.
            std::vector<QPointF> points;
            const auto corner = [&](double x0, double y0, double sx, double sy) {
                // Each corner is pulled inward by up to j / 2 on each axis.
                points.emplace_back(x0 + sx * random.uniform(0, j / 2), y0 + sy * random.uniform(0, j / 2));
            };
            const auto along = [&](QPointF from, QPointF to, QPointF inward) {
                for (const double t : {1.0 / 3.0, 2.0 / 3.0}) {
                    const QPointF p = from + (to - from) * (t + random.uniform(-0.08, 0.08));
                    // Edge points move up to j / 4 outward or j / 3 inward, so the outline can
                    // reach slightly past `box`.
                    points.push_back(p + inward * random.uniform(-j / 4, j / 3));
                }
            };
            corner(box.left(), box.top(), 1, 1);
            along(box.topLeft(), box.topRight(), QPointF(0, 1));
            corner(box.right(), box.top(), -1, 1);
            along(box.topRight(), box.bottomRight(), QPointF(-1, 0));
            corner(box.right(), box.bottom(), -1, -1);
            along(box.bottomRight(), box.bottomLeft(), QPointF(0, -1));
            corner(box.left(), box.bottom(), 1, -1);
            along(box.bottomLeft(), box.topLeft(), QPointF(1, 0));
            QPainterPath stone;
            // The outline runs through the midpoints between neighbouring points, and each point
            // serves as a curve's control, which rounds every corner.
            const auto mid = [&](std::size_t i) { return (points[i] + points[(i + 1) % points.size()]) / 2; };
            stone.moveTo(mid(0));
            for (std::size_t i = 1; i <= points.size(); ++i) {
                stone.quadTo(points[i % points.size()], mid(i % points.size()));
            }
            stone.closeSubpath();

            const QRgb base = Stone.stones[random.next() % Stone.stones.size()];
            const double tone = random.uniform(-0.12, 0.12);
            // A negative tone darkens toward black; a positive one warms toward a light orange.
            const QColor face =
                tone < 0 ? Mix(base, qRgb(0, 0, 0), -tone) : Mix(base, qRgb(255, 190, 120), tone);
            painter.setPen(Qt::NoPen);
            painter.setBrush(face);
            painter.drawPath(stone);

            painter.save();
            painter.setClipPath(stone, Qt::IntersectClip);
            QLinearGradient relief(box.topLeft(), box.bottomRight());
            relief.setColorAt(0.0, QColor(255, 220, 170, 70));
            relief.setColorAt(0.45, QColor(255, 220, 170, 0));
            relief.setColorAt(0.7, QColor(0, 0, 0, 0));
            relief.setColorAt(1.0, QColor(0, 0, 0, 110));
            painter.setBrush(relief);
            // Enlarged by j so the gradient also covers outline points that stick out past `box`.
            painter.drawRect(box.adjusted(-j, -j, j, j));
            // Blotches of weathering.
            const int blotches = 2 + static_cast<int>(random.next() % 4);
            for (int i = 0; i < blotches; ++i) {
                const QPointF at(random.uniform(box.left(), box.right()),
                                 random.uniform(box.top(), box.bottom()));
                const double size = random.uniform(0.15, 0.45) * stoneHeight;
                const bool dark = random.next() % 2 == 0;
                QRadialGradient blotch(at, size);
                blotch.setColorAt(0.0, dark ? QColor(40, 20, 10, 60) : QColor(230, 160, 90, 50));
                blotch.setColorAt(1.0, QColor(0, 0, 0, 0));
                painter.setBrush(blotch);
                painter.drawEllipse(at, size, size);
            }
            painter.restore();

            // A lit upper left edge and a shadowed lower right edge give each stone its bulge.
            painter.save();
            painter.setClipPath(stone, Qt::IntersectClip);
            painter.setBrush(Qt::NoBrush);
            QLinearGradient edge(box.topLeft(), box.bottomRight());
            edge.setColorAt(0.0, QColor(255, 215, 160, 110));
            edge.setColorAt(0.4, QColor(255, 215, 160, 0));
            edge.setColorAt(0.6, QColor(20, 8, 0, 0));
            edge.setColorAt(1.0, QColor(20, 8, 0, 170));
            // A 3-unit stroke clipped to the stone shows only its inner half, a band 1.5 units
            // wide.
            painter.setPen(QPen(QBrush(edge), 3.0));
            painter.drawPath(stone);
            painter.restore();
            x += width;
        }
        y += rowHeight;
    }
    painter.restore();
}

QFont LetteringFont(std::string_view family, int pixelSize, int weight) {
    QFont font(QString::fromUtf8(family.data(), static_cast<qsizetype>(family.size())));
    // A pixel size rather than a point size, so the lettering's size does not follow a screen's
    // dots-per-inch setting.
    font.setPixelSize(pixelSize);
    font.setWeight(static_cast<QFont::Weight>(weight));
    // Without hinting, glyph outlines are not snapped to the pixel grid and keep the same shape at
    // every scale.
    font.setHintingPreference(QFont::PreferNoHinting);
    font.setKerning(true);
    return font;
}

QPainterPath TextPath(const QString& text, std::string_view family, double pixelSize, int weight,
                      QPointF centre) {
    // Rounded because QFont takes a whole pixel size.
    const QFont font = LetteringFont(family, static_cast<int>(std::lround(pixelSize)), weight);
    QPainterPath path;
    path.addText(QPointF(0, 0), font, text);
    const QRectF ink = path.boundingRect();
    // Centred on the ink's bounding box rather than the baseline, so `centre` is the middle of the
    // visible glyphs.
    return path.translated(centre - ink.center());
}

void DrawLettering(QPainter& painter, const QPainterPath& text, const QBrush& fill, QColor outline,
                   double outlineWidth, QColor rim) {
    painter.save();
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(0, 0, 0, 110));
    // Layers go back to front: drop shadow, optional rim, outline, fill, gloss. The shadow is
    // offset down and right by 1.2 and 0.8 outline widths.
    painter.drawPath(text.translated(outlineWidth * 0.8, outlineWidth * 1.2));
    if (rim.alpha() > 0) {
        // The rim is 2.5 wider than the outline and shows as a band around it; a rim with zero
        // alpha skips both the rim and the gloss.
        painter.setPen(QPen(rim, 2 * outlineWidth + 2.5, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        painter.setBrush(rim);
        painter.drawPath(text);
    }
    // A stroke of twice the outline width reaches outlineWidth past the glyph edge, and the fill
    // drawn next covers its inner half.
    painter.setPen(QPen(outline, 2 * outlineWidth, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    painter.setBrush(outline);
    painter.drawPath(text);
    painter.setPen(Qt::NoPen);
    painter.setBrush(fill);
    painter.drawPath(text);
    if (rim.alpha() > 0) {
        const QRectF box = text.boundingRect();
        painter.setClipPath(text);
        // The gloss fades from the top down over the upper 48% of the text.
        QLinearGradient gloss(box.topLeft(), QPointF(box.left(), box.center().y()));
        gloss.setColorAt(0.0, QColor(255, 255, 255, 170));
        gloss.setColorAt(1.0, QColor(255, 255, 255, 30));
        painter.fillRect(QRectF(box.topLeft(), QSizeF(box.width(), box.height() * 0.48)), gloss);
    }
    painter.restore();
}

} // namespace pellora::art
