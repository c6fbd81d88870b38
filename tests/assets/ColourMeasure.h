// How far apart two colours look: CIE L*a*b* (D65 white) from sRGB, and the 1976 colour
// difference ΔE*ab, the straight distance in L*a*b*.
#pragma once

#include <cstdint>
#include <vector>

namespace pellora::test {

struct Lab {
    double l = 0;
    double a = 0;
    double b = 0;
};

struct Rgb {
    double r = 0; // 0..255
    double g = 0;
    double b = 0;
};

Lab ToLab(const Rgb& colour);
double DeltaE76(const Lab& x, const Lab& y);

// The mean colour of the pixels (0xAARRGGBB, rows top-down, `width` wide) whose centres lie
// within `radius` of (cx, cy).
Rgb MeanOfDisc(const std::vector<std::uint32_t>& pixels, int width, double cx, double cy, double radius);

} // namespace pellora::test
