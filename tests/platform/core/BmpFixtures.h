// The good BMP files of the decoder's tests: every header kind, bit depth and encoding the game
// may meet, each with what its decoded pixels are checked against. The fuzzer's seed corpus is
// written from the same list.
#pragma once

#include "BmpWriter.h"

#include <cstdint>
#include <string>
#include <vector>

namespace pellora::bmptest {

// How a fixture is checked against Qt's own BMP reader.
enum class QtCheck {
    Exact,           // every pixel equal
    SignificantBits, // equal in the bits each channel really has (Qt widens narrow channels by a shift)
    NotComparable,   // Qt reads these bytes differently or not at all; the hand-written pixels decide
};

// Bits per channel that carry information, for QtCheck::SignificantBits.
struct Precision {
    int alpha = 8;
    int red = 8;
    int green = 8;
    int blue = 8;
};

struct GoodFixture {
    std::string name;
    Bytes bytes;
    std::int32_t width = 0;
    std::int32_t height = 0;
    QtCheck qt = QtCheck::Exact;
    Precision precision;
    std::string whyNotQt; // for QtCheck::NotComparable
    // Top-down 0xAARRGGBB written by hand; empty where Qt's reader alone is the reference.
    std::vector<std::uint32_t> expected;
};

std::vector<GoodFixture> goodFixtures();

// n distinct colours 0x00RRGGBB; the red channel alone tells them apart.
std::vector<std::uint32_t> paletteOf(std::size_t n);

constexpr std::uint32_t opaque(std::uint32_t rgb) {
    return 0xFF000000u | rgb;
}

} // namespace pellora::bmptest
