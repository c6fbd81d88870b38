// Every good fixture decoded by our reader and by Qt's, pixel for pixel, plus the pixels written by
// hand where Qt cannot be the judge.
#include "BmpFixtures.h"
#include "platform/core/BmpDecoder.h"

#include <QImage>
#include <cstdio>
#include <gtest/gtest.h>
#include <ostream>
#include <string>

namespace pellora::bmptest {

// gtest would otherwise print every byte of a failing fixture.
void PrintTo(const GoodFixture& fixture, std::ostream* out) {
    *out << fixture.name;
}

namespace {

// Keeps in each ARGB byte only the top bits that channel carries: with precision 0, 5, 6, 5 for
// alpha, red, green and blue, top gives 0x00, 0xF8, 0xFC and 0xF8, so the mask is 0x00F8FCF8 and
// alpha is not compared.
std::uint32_t significantMask(const Precision& p) {
    const auto top = [](int bits) { return (0xFFu << (8 - bits)) & 0xFFu; };
    return top(p.alpha) << 24 | top(p.red) << 16 | top(p.green) << 8 | top(p.blue);
}

std::string hex(std::uint32_t value) {
    // Room for "0x", eight digits and the terminating null.
    char text[11];
    std::snprintf(text, sizeof text, "0x%08X", value);
    return text;
}

class GoodBmpFile : public ::testing::TestWithParam<GoodFixture> {};

TEST_P(GoodBmpFile, DecodesLikeQtAndAsWrittenByHand) {
    const GoodFixture& fixture = GetParam();
    const DecodedBitmap picture = DecodeBmp(fixture.bytes);
    ASSERT_EQ(picture.width, fixture.width);
    ASSERT_EQ(picture.height, fixture.height);
    ASSERT_EQ(picture.pixels.size(), static_cast<std::size_t>(fixture.width) * fixture.height);

    if (!fixture.expected.empty()) {
        EXPECT_EQ(picture.pixels, fixture.expected);
    }
    // Such a fixture is judged by its hand-written pixels alone, and must say why Qt cannot judge
    // it.
    if (fixture.qt == QtCheck::NotComparable) {
        EXPECT_FALSE(fixture.expected.empty()) << "a fixture Qt cannot judge needs pixels written by hand";
        EXPECT_FALSE(fixture.whyNotQt.empty());
        return;
    }

    const QImage image =
        QImage::fromData(fixture.bytes.data(), static_cast<int>(fixture.bytes.size()), "BMP");
    ASSERT_FALSE(image.isNull());
    ASSERT_EQ(image.width(), fixture.width);
    ASSERT_EQ(image.height(), fixture.height);
    // Exact compares all 32 bits; otherwise only the bits that the fixture's precision makes
    // significant are compared.
    const std::uint32_t mask =
        fixture.qt == QtCheck::Exact ? 0xFFFFFFFFu : significantMask(fixture.precision);
    // Every differing pixel is gathered into one string, so a failure lists them all at once
    // instead of stopping at the first.
    std::string mismatches;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            // Both pictures are read row by row from the top, so index y * width + x meets
            // QImage's (x, y).
            const std::uint32_t ours = picture.pixels[static_cast<std::size_t>(y * picture.width + x)];
            const std::uint32_t qts = image.pixel(x, y);
            if ((ours & mask) != (qts & mask)) {
                mismatches += " (" + std::to_string(x) + "," + std::to_string(y) + "): ours " + hex(ours) +
                              " Qt " + hex(qts);
            }
        }
    }
    EXPECT_EQ(mismatches, "");
}

// Each instance is named after its fixture.
INSTANTIATE_TEST_SUITE_P(Fixtures, GoodBmpFile, ::testing::ValuesIn(goodFixtures()),
                         [](const ::testing::TestParamInfo<GoodFixture>& info) { return info.param.name; });

} // namespace
} // namespace pellora::bmptest
