// The pictures compiled into the program are there under their resource paths, at their sizes,
// with no Q_INIT_RESOURCE call anywhere.
#include <QImage>
#include <gtest/gtest.h>
#include <string>

namespace {

struct Embedded {
    const char* path;
    int width;
    int height;
    int maxColours; // 0: full colour
    bool transparent;
};

std::string testName(const testing::TestParamInfo<Embedded>& info) {
    // ":/pictures/Icon32.png" gives "Icon32", ":/pictures/2x/Help.bmp" "HelpAt2x".
    const std::string path = info.param.path;
    const std::size_t start = path.rfind('/') + 1;
    const bool dense = path.find("/2x/") != std::string::npos;
    return path.substr(start, path.rfind('.') - start) + (dense ? "At2x" : "");
}

class EmbeddedPicture : public testing::TestWithParam<Embedded> {};

TEST_P(EmbeddedPicture, LoadsAtItsSize) {
    const Embedded& expected = GetParam();
    const QImage image(QString::fromUtf8(expected.path));
    ASSERT_FALSE(image.isNull()) << expected.path;
    EXPECT_EQ(image.width(), expected.width);
    EXPECT_EQ(image.height(), expected.height);
    if (expected.maxColours > 0) {
        EXPECT_EQ(image.format(), QImage::Format_Indexed8);
        EXPECT_LE(image.colorCount(), expected.maxColours);
    }
    // Icons float on any desktop: transparent corners. Window pictures cover their place fully.
    const bool cornerClear = qAlpha(image.pixel(0, 0)) == 0;
    EXPECT_EQ(cornerClear, expected.transparent);
    EXPECT_EQ(image.hasAlphaChannel(), expected.transparent);
}

INSTANTIATE_TEST_SUITE_P(Pictures, EmbeddedPicture,
                         testing::Values(Embedded{":/pictures/Background.bmp", 500, 339, 256, false},
                                         Embedded{":/pictures/Restart.bmp", 60, 60, 256, false},
                                         Embedded{":/pictures/Help.bmp", 60, 60, 256, false},
                                         Embedded{":/pictures/Quit.bmp", 60, 60, 256, false},
                                         // Sixteen colours, the transparent one among them.
                                         Embedded{":/pictures/Icon32.png", 32, 32, 16, true},
                                         Embedded{":/pictures/Icon64.png", 64, 64, 16, true},
                                         Embedded{":/pictures/Icon256.png", 256, 256, 0, true},
                                         Embedded{":/pictures/About.png", 120, 138, 0, false},
                                         // The main window's pictures drawn at twice the size.
                                         Embedded{":/pictures/2x/Background.bmp", 1000, 678, 256, false},
                                         Embedded{":/pictures/2x/Restart.bmp", 120, 120, 256, false},
                                         Embedded{":/pictures/2x/Help.bmp", 120, 120, 256, false},
                                         Embedded{":/pictures/2x/Quit.bmp", 120, 120, 256, false}),
                         testName);

} // namespace
