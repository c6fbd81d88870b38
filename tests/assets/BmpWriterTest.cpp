// The BMP writer and the quantiser on small pictures made here: every kind of file must give back
// exactly the pixels it was given (when they fit its colour table), and quantising must stay close
// to the original.
#include "assets/BmpWriter.h"

#include "assets/Quantiser.h"
#include "platform/core/BmpDecoder.h"

#include <QImage>
#include <algorithm>
#include <gtest/gtest.h>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

using pellora::art::BmpKind;
using pellora::art::EncodeBmp;

// A picture written as rows of characters, each character one colour of a small palette.
QImage pictureFromRows(const std::vector<std::string>& rows) {
    // Builds the picture from digit rows, so every row must be as wide as the first and there must
    // be at least one row. Each digit c becomes one RGB32 colour. Green falls by 30 for each step
    // of c, so the digits in these fixtures always give different colours. The fixtures use at
    // most ten of them, well within an 8-bit colour table.
    const int width = static_cast<int>(rows.front().size());
    QImage image(width, static_cast<int>(rows.size()), QImage::Format_RGB32);
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < width; ++x) {
            const int c = rows[static_cast<std::size_t>(y)][static_cast<std::size_t>(x)] - '0';
            image.setPixel(x, y, qRgb(40 * c, 255 - 30 * c, (97 * c) % 256));
        }
    }
    return image;
}

// One labelled picture to round-trip through each kind of BMP file.
struct RoundTrip {
    const char* label;
    std::vector<std::string> rows;
};

// Lets gtest print a fixture by its label in failure messages, instead of dumping its bytes.
std::ostream& operator<<(std::ostream& out, const RoundTrip& c) {
    return out << c.label;
}

class BmpRoundTrip : public testing::TestWithParam<std::tuple<RoundTrip, BmpKind>> {};

// Each file is read back twice, by the project's decoder and by Qt's own BMP reader, and both must
// match the source exactly. The decoder's pixels are compared as QRgb values, so they must carry
// the same opaque alpha as source.pixel.
TEST_P(BmpRoundTrip, GivesBackEveryPixel) {
    const auto& [fixture, kind] = GetParam();
    const QImage source = pictureFromRows(fixture.rows);
    const std::vector<std::uint8_t> file = EncodeBmp(source, kind);
    const pellora::DecodedBitmap decoded = pellora::DecodeBmp(file);
    ASSERT_EQ(decoded.width, source.width());
    ASSERT_EQ(decoded.height, source.height());
    const QImage qt = QImage::fromData(file.data(), static_cast<int>(file.size()), "BMP");
    ASSERT_EQ(qt.size(), source.size());
    for (int y = 0; y < source.height(); ++y) {
        for (int x = 0; x < source.width(); ++x) {
            SCOPED_TRACE(testing::Message() << "pixel " << x << ", " << y);
            // Both decoders give pixels top row first, indexed as y * width + x, whatever row
            // order the file stores.
            ASSERT_EQ(decoded.pixels[static_cast<std::size_t>(y * source.width() + x)], source.pixel(x, y));
            ASSERT_EQ(qt.pixel(x, y), source.pixel(x, y));
        }
    }
}

// Each fixture aims at one edge of the encoders. Widths of 1, 3 and 5 need rows padded to four
// bytes. Alternating pixels have no runs at all. A 300-pixel run and a 600-pixel literal are
// longer than one count byte can hold, so each must be split across several codes.
const std::vector<RoundTrip> RoundTrips{
    {"OnePixel", {"7"}},
    {"OneColumn", {"1", "2", "2"}},
    {"OddWidthsNeedRowPadding", {"012", "345", "678"}},
    {"FiveWide", {"01234", "43210"}},
    {"AlternatingIsALiteral", {"0101010101", "1010101010"}},
    {"OddLiteralIsPadded", {"0123455555"}},
    {"ShortStretchesBetweenRuns", {"0000120333", "9900009999"}},
    {"RunOfTwoAtTheEnd", {"1234567788"}},
    {"RunLongerThanOneCode", {std::string(300, '5'), std::string(255, '1') + std::string(45, '2')}},
    {"LiteralLongerThanOneCode", {[] {
         // Cycling through seven digits means no two neighbours are equal, so RLE8 can only write
         // literals here.
         std::string row;
         for (int i = 0; i < 600; ++i) {
             row += static_cast<char>('0' + i % 7);
         }
         return row;
     }()}},
};

// Names each case as label_kind, for example "OnePixel_Rle8". This assumes the three kinds number
// 0, 1, 2 in the order listed, and at() throws for any other value.
std::string roundTripName(const testing::TestParamInfo<std::tuple<RoundTrip, BmpKind>>& info) {
    static const std::vector<std::string> kinds{"Rgb24", "Indexed8", "Rle8"};
    return std::string(std::get<0>(info.param).label) + "_" +
           kinds.at(static_cast<std::size_t>(std::get<1>(info.param)));
}

INSTANTIATE_TEST_SUITE_P(Fixtures, BmpRoundTrip,
                         testing::Combine(testing::ValuesIn(RoundTrips),
                                          testing::Values(BmpKind::Rgb24, BmpKind::Indexed8, BmpKind::Rle8)),
                         roundTripName);

TEST(Rle8Stream, ClosesEachRowButTheLastThenTheBitmap) {
    // Two rows, stored bottom-up: "3 3 3 1" then "0 1 2 3 4".
    pellora::art::IndexedPicture picture;
    picture.width = 5;
    picture.height = 2;
    picture.palette.assign(5, qRgb(0, 0, 0));
    // The indices are given top row first. A bottom-up file therefore encodes the second row, 0 1
    // 2 3 4, first, and then the first row.
    picture.indices = {3, 3, 3, 3, 1, 0, 1, 2, 3, 4};
    const std::vector<std::uint8_t> expected{
        0, 5, 0, 1, 2, 3, 4, 0, // absolute run of five, padded to a word
        0, 0,                   // end of line
        4, 3, 1, 1,             // a run of four 3s, a single 1
        0, 1,                   // end of bitmap
    };
    EXPECT_EQ(pellora::art::EncodeRle8(picture), expected);
}

// Red rises from 0 to 255 left to right and green from top to bottom, while blue follows x + y up
// to 254. The size must be at least 2, since each channel divides by size - 1.
QImage gradient(int size) {
    QImage image(size, size, QImage::Format_RGB32);
    for (int y = 0; y < size; ++y) {
        for (int x = 0; x < size; ++x) {
            image.setPixel(x, y,
                           qRgb(x * 255 / (size - 1), y * 255 / (size - 1), (x + y) * 127 / (size - 1)));
        }
    }
    return image;
}

TEST(Quantiser, ManyColoursStayCloseToTheOriginal) {
    // 4096 colours into 256: each pixel must land on a table colour near its own.
    const QImage source = gradient(64);
    const pellora::art::IndexedPicture indexed = pellora::art::Quantise(source, 256);
    ASSERT_LE(indexed.palette.size(), 256u);
    EXPECT_GE(indexed.palette.size(), 200u) << "the table should be used, not left mostly empty";
    int worst = 0;
    for (int y = 0; y < source.height(); ++y) {
        for (int x = 0; x < source.width(); ++x) {
            const QRgb original = source.pixel(x, y);
            const QRgb mapped =
                indexed.palette.at(indexed.indices[static_cast<std::size_t>(y * source.width() + x)]);
            worst = std::max({worst, std::abs(qRed(original) - qRed(mapped)),
                              std::abs(qGreen(original) - qGreen(mapped)),
                              std::abs(qBlue(original) - qBlue(mapped))});
        }
    }
    // The worst error is the largest single-channel difference over all pixels.
    EXPECT_LE(worst, 24);
}

TEST(Quantiser, SmallTablesStillCoverTheExtremes) {
    const pellora::art::IndexedPicture indexed = pellora::art::Quantise(gradient(32), 16);
    ASSERT_LE(indexed.palette.size(), 16u);
    // The darkest and the lightest corners must not collapse into the middle.
    const QRgb dark = indexed.palette.at(indexed.indices.front());
    const QRgb light = indexed.palette.at(indexed.indices.back());
    EXPECT_LT(qGray(dark), 60);
    EXPECT_GT(qGray(light), 170);
}

TEST(Quantiser, TransparentPixelsTakeTheirOwnEntry) {
    QImage source(4, 2, QImage::Format_ARGB32);
    source.fill(qRgba(0, 0, 0, 0));
    source.setPixel(1, 0, qRgba(200, 10, 10, 255));
    source.setPixel(2, 0, qRgba(0, 0, 0, 255)); // opaque black must stay opaque
    source.setPixel(3, 1, qRgba(10, 200, 10, 200));
    // The alpha of 100 is below half, so this pixel counts as transparent. The alpha of 200 above
    // counts as opaque: it must read back as a fully opaque qRgb.
    source.setPixel(0, 1, qRgba(10, 10, 200, 100)); // less than half: transparent
    const pellora::art::IndexedPicture indexed = pellora::art::QuantiseWithTransparency(source, 16);
    const QImage image = pellora::art::ToIndexedImage(indexed);
    EXPECT_EQ(qAlpha(image.pixel(0, 0)), 0);
    EXPECT_EQ(qAlpha(image.pixel(0, 1)), 0);
    EXPECT_EQ(image.pixel(1, 0), qRgb(200, 10, 10));
    EXPECT_EQ(image.pixel(2, 0), qRgb(0, 0, 0));
    EXPECT_EQ(image.pixel(3, 1), qRgb(10, 200, 10));
}

TEST(Quantiser, KeptColoursSurviveHoweverFewTheirPixels) {
    // Four white pixels in a sea of colour: median cut alone would blend them away.
    QImage source = gradient(64).convertToFormat(QImage::Format_ARGB32);
    for (int i = 0; i < 4; ++i) {
        source.setPixel(30 + i, 30, qRgb(255, 255, 255));
    }
    const pellora::art::IndexedPicture indexed =
        pellora::art::QuantiseWithTransparency(source, 16, {qRgb(255, 255, 255), qRgb(200, 0, 0)});
    ASSERT_LE(indexed.palette.size(), 16u);
    const QImage image = pellora::art::ToIndexedImage(indexed);
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(image.pixel(30 + i, 30), qRgb(255, 255, 255));
    }
    EXPECT_NE(std::find(indexed.palette.begin(), indexed.palette.end(), qRgb(200, 0, 0)),
              indexed.palette.end());
}

TEST(Quantiser, RefusesTablesItCannotWrite) {
    const QImage source = gradient(4);
    // Table sizes must lie from 1 to 256.
    EXPECT_THROW(pellora::art::Quantise(source, 0), std::invalid_argument);
    EXPECT_THROW(pellora::art::Quantise(source, 257), std::invalid_argument);
    // The transparent entry needs a place too.
    EXPECT_THROW(pellora::art::QuantiseWithTransparency(source, 2, {qRgb(1, 2, 3), qRgb(4, 5, 6)}),
                 std::invalid_argument);
}

} // namespace
