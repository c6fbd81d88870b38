// TBitmap: loading a picture file by its spelled name, and what each failure says; keeping a picture
// of few colours compact without changing a pixel.
#include "platform/Bitmap.h"

#include "platform/core/Failure.h"
#include "tests/support/Stalls.h"
#include "tests/support/WorkingFolder.h"

#include <QPainter>
#include <gtest/gtest.h>
#include <algorithm>
#include <optional>
#include <set>
#include <sys/stat.h>

namespace pellora {
namespace {

// The failure's message, or nothing when the load succeeds.
std::optional<std::string> loadFailure(TBitmap& picture, const std::string& spelledPath) {
    // Only a Failure is turned into a message; any other exception passes out of the test and
    // fails it.
    try {
        picture.LoadFromFile(spelledPath);
        return std::nullopt;
    } catch (const Failure& failure) {
        return failure.what();
    }
}

TEST(Bitmap, LoadFailuresNameThePathAsSpelledAndLeaveThePictureAsItWas) {
    testing::WorkingFolder folder;
    // A directory under the file's own name: opening it must be reported like a file that is not
    // there.
    folder.MakeFolder("Images/Clear.bmp"); // a folder where a file should be
    folder.WriteFile("Images/Text.bmp", "This file holds a record: 150\r\n");
    // Neither may hold up the game: a FIFO with no writer blocks an ordinary open for good, and a
    // device streams for ever.
    ASSERT_EQ(::mkfifo(QFile::encodeName(folder.Path() + "/Images/Pipe.bmp").constData(), 0644), 0);
    // A symbolic link, so the spelled name leads to the endless zero device.
    ASSERT_TRUE(QFile::link("/dev/zero", folder.Path() + "/Images/Zero.bmp"));
    // Held for the whole loop of loads below, the pipe and device cases included.
    const testing::HangGuard hangGuard(testing::HangAllowanceSeconds);
    struct Case {
        const char* spelledPath;
        const char* message;
    };
    // Backslashes in each spelled path stand for folder separators, and each message repeats the
    // path exactly as given; only the text file, which opens but does not decode, gets the
    // invalid-bitmap message.
    const Case cases[] = {
        {"Images\\B-Vi-3.bmp", "Cannot open file Images\\B-Vi-3.bmp"},
        {"images\\text.bmp", "Cannot open file images\\text.bmp"}, // letter case counts
        {"Images\\Clear.bmp", "Cannot open file Images\\Clear.bmp"},
        {"Images\\Pipe.bmp", "Cannot open file Images\\Pipe.bmp"},
        {"Images\\Zero.bmp", "Cannot open file Images\\Zero.bmp"},
        {"Images\\Text.bmp", "Bitmap image is not valid"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.spelledPath);
        TBitmap picture;
        // A 40 by 40 picture before the load, so the size check afterwards shows that the failed
        // load left it as it was.
        picture.SetSize(40, 40);
        EXPECT_EQ(loadFailure(picture, c.spelledPath), std::string(c.message));
        EXPECT_EQ(QSize(picture.Width(), picture.Height()), QSize(40, 40));
    }
}

TEST(Bitmap, ReadsABmpFilePixelForPixelAtItsOwnSize) {
    testing::WorkingFolder folder;
    // Three by two with six different colours, so a swapped row or column shows up in the
    // comparison.
    QImage source(3, 2, QImage::Format_RGB32);
    const QRgb colours[] = {qRgb(255, 0, 0),  qRgb(0, 255, 0),     qRgb(0, 0, 255),
                            qRgb(10, 20, 30), qRgb(255, 255, 255), qRgb(0, 0, 0)};
    for (int index = 0; index < 6; ++index) {
        // Row-major: index 4 lands at x 1, y 1.
        source.setPixel(index % 3, index / 3, colours[index]);
    }
    folder.WriteBmp("Images/Small.bmp", source);
    TBitmap picture;
    picture.SetSize(40, 40);
    EXPECT_EQ(loadFailure(picture, "Images\\Small.bmp"), std::nullopt);
    // The loaded picture replaces the 40 by 40 one at its own 3 by 2 size.
    EXPECT_EQ(picture.Image(), source);
}

TEST(Bitmap, AFileOfNoBytesIsAnEmptyPictureThatDrawsNothing) {
    testing::WorkingFolder folder;
    // Zero bytes, in a nested folder spelled with two backslashes.
    folder.WriteFile("Images/Sub/Empty.bmp", {});
    TBitmap picture;
    picture.SetSize(40, 40);
    // Unlike the text file, a file with no bytes at all counts as a successful load and leaves an
    // empty picture in place of the 40 by 40 one.
    EXPECT_EQ(loadFailure(picture, "Images\\Sub\\Empty.bmp"), std::nullopt);
    EXPECT_TRUE(picture.Empty());

    QImage canvas = testing::FilledImage(50, 50, Qt::blue);
    QPainter painter(&canvas);
    // Drawing the empty picture must leave every blue pixel of the canvas as it was.
    picture.Draw(painter, QPoint(0, 0));
    painter.end();
    EXPECT_EQ(canvas, testing::FilledImage(50, 50, Qt::blue));
}

// A picture of `colours` different colours (each pixel a different one, until they run out).
QImage pictureOfColours(int colours) {
    constexpr int Width = 40;
    // Enough 40-pixel rows for `colours` pixels, plus one spare row. For 257 colours: (257 + 39) /
    // 40 = 7 rows, plus 1, gives 8 rows of 320 pixels.
    QImage image(Width, (colours + Width - 1) / Width + 1, QImage::Format_RGB32);
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            // Every pixel past the last new colour repeats that last colour, so the count of
            // distinct colours is exactly `colours`.
            const int colour = std::min(y * Width + x, colours - 1);
            // The low byte goes in red and the next byte in green, so each index gets its own
            // colour; blue is the same for all.
            image.setPixel(x, y, qRgb(colour & 0xFF, colour >> 8, 0x55));
        }
    }
    return image;
}

TEST(Bitmap, CompactKeepsEveryPixelAndTakesAColourTableOnlyUpTo256Colours) {
    struct Case {
        int colours;
        QImage::Format format;
    };
    // 256 is the most a colour table takes; 257 colours must stay as 32-bit pixels.
    for (const Case& c : {Case{1, QImage::Format_Indexed8}, Case{2, QImage::Format_Indexed8},
                          Case{256, QImage::Format_Indexed8}, Case{257, QImage::Format_RGB32},
                          Case{1000, QImage::Format_RGB32}}) {
        SCOPED_TRACE(c.colours);
        const QImage source = pictureOfColours(c.colours);
        std::set<QRgb> distinct;
        for (int y = 0; y < source.height(); ++y) {
            for (int x = 0; x < source.width(); ++x) {
                distinct.insert(source.pixel(x, y));
            }
        }
        // Checks the helper first, so a failure below is about Compact and not about the source
        // picture.
        ASSERT_EQ(distinct.size(), static_cast<std::size_t>(c.colours));
        TBitmap picture(source);
        picture.Compact();
        EXPECT_EQ(picture.Image().format(), c.format);
        // Converting back must give the source exactly, so no colour may be merged to fit the
        // table.
        EXPECT_EQ(picture.Image().convertToFormat(QImage::Format_RGB32), source);

        // One blue pixel of border on every side of where the picture is drawn, at offset (1, 1).
        QImage canvas = testing::FilledImage(source.width() + 2, source.height() + 2, Qt::blue);
        QPainter painter(&canvas);
        picture.Draw(painter, QPoint(1, 1));
        painter.end();
        EXPECT_EQ(canvas.copy(1, 1, source.width(), source.height()), source) << "drawn as it was";
    }
    TBitmap empty;
    // Compacting an empty picture must leave it empty and not fail.
    empty.Compact();
    EXPECT_TRUE(empty.Empty());
}

TEST(Bitmap, APictureWithAColourTableKeepsItAndIsOpaque) {
    QImage source(2, 1, QImage::Format_Indexed8);
    // The table entries have alpha 0 and 128; the checks show that the table is kept and each
    // pixel reads back fully opaque.
    source.setColorTable({qRgba(255, 0, 0, 0), qRgba(0, 0, 255, 128)});
    source.setPixel(0, 0, 0);
    source.setPixel(1, 0, 1);
    const TBitmap picture(source);
    EXPECT_EQ(picture.Image().format(), QImage::Format_Indexed8);
    EXPECT_EQ(picture.Image().pixel(0, 0), qRgb(255, 0, 0));
    EXPECT_EQ(picture.Image().pixel(1, 0), qRgb(0, 0, 255));
}

} // namespace
} // namespace pellora
