/*
 * Converts sRGB colours to CIELAB against the D65 white, measures the CIE76 distance between two
 * Lab colours, and averages the pixels of a disc. ToLab first undoes the sRGB curve, then goes
 * through XYZ. Colours averaged with MeanOfDisc can be passed to ToLab and compared with DeltaE76.
 */
#include "ColourMeasure.h"

#include <cmath>

namespace pellora::test {

namespace {

double linear(double channel) {
    const double c = channel / 255.0;
    // Undoes the sRGB transfer curve: the dark end is linear and the rest is a 2.4 power. For
    // example, 255 gives 1.
    return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
}

double labCurve(double t) {
    constexpr double Epsilon = 216.0 / 24389.0;
    constexpr double Kappa = 24389.0 / 27.0;
    // Epsilon is the point where the Lab cube root gives way to a straight line, and Kappa is that
    // line's slope, so the two pieces meet.
    return t > Epsilon ? std::cbrt(t) : (Kappa * t + 16.0) / 116.0;
}

} // namespace

Lab ToLab(const Rgb& colour) {
    const double r = linear(colour.r);
    const double g = linear(colour.g);
    const double b = linear(colour.b);
    // The D65 white's Y is 1, so only X and Z are scaled. White then maps to x, y and z close to
    // 1, which gives an L close to 100.
    constexpr double WhiteX = 0.95047;
    constexpr double WhiteZ = 1.08883;
    const double x = (0.4124564 * r + 0.3575761 * g + 0.1804375 * b) / WhiteX;
    const double y = 0.2126729 * r + 0.7151522 * g + 0.0721750 * b;
    const double z = (0.0193339 * r + 0.1191920 * g + 0.9503041 * b) / WhiteZ;
    const double fx = labCurve(x);
    const double fy = labCurve(y);
    const double fz = labCurve(z);
    return {116.0 * fy - 16.0, 500.0 * (fx - fy), 200.0 * (fy - fz)};
}

double DeltaE76(const Lab& x, const Lab& y) {
    // CIE76 is the plain Euclidean distance in Lab.
    return std::sqrt((x.l - y.l) * (x.l - y.l) + (x.a - y.a) * (x.a - y.a) + (x.b - y.b) * (x.b - y.b));
}

// The pixels are packed 0xRRGGBB values in rows of `width`. A pixel counts when its centre lies
// within the radius. For example, cx = cy = 1 with radius 0.8 takes the four pixels around (1, 1),
// each at a squared distance of 0.5.
Rgb MeanOfDisc(const std::vector<std::uint32_t>& pixels, int width, double cx, double cy, double radius) {
    Rgb sum;
    int count = 0;
    // A width of zero gives no rows. Then no pixel counts, and the result is the
    // default-constructed Rgb.
    const int height = width == 0 ? 0 : static_cast<int>(pixels.size()) / width;
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            const double dx = x + 0.5 - cx;
            const double dy = y + 0.5 - cy;
            if (dx * dx + dy * dy > radius * radius) {
                continue;
            }
            const std::uint32_t p = pixels[static_cast<std::size_t>(y * width + x)];
            sum.r += (p >> 16) & 0xff;
            sum.g += (p >> 8) & 0xff;
            sum.b += p & 0xff;
            ++count;
        }
    }
    // With no pixel centre inside the disc, the sums are left as they started rather than divided
    // by zero.
    if (count > 0) {
        sum.r /= count;
        sum.g /= count;
        sum.b /= count;
    }
    return sum;
}

} // namespace pellora::test
