// TBitmap: loading a picture file by its spelled name, and what each failure says.
#include "platform/Bitmap.h"

#include "platform/Failure.h"
#include "tests/support/Stalls.h"
#include "tests/support/WorkingFolder.h"

#include <QPainter>
#include <gtest/gtest.h>
#include <optional>
#include <sys/stat.h>

namespace pellora {
namespace {

// The failure's message, or nothing when the load succeeds.
std::optional<std::string> loadFailure(TBitmap& picture, const std::string& spelledPath) {
    try {
        picture.LoadFromFile(spelledPath);
        return std::nullopt;
    } catch (const Failure& failure) {
        return failure.what();
    }
}

TEST(Bitmap, LoadFailuresNameThePathAsSpelledAndLeaveThePictureAsItWas) {
    testing::WorkingFolder folder;
    folder.MakeFolder("Images/Clear.bmp"); // a folder where a file should be
    folder.WriteFile("Images/Text.bmp", "This file holds a record: 150\r\n");
    // Neither may hold up the game: a FIFO with no writer blocks an ordinary open for good, and a
    // device streams for ever.
    ASSERT_EQ(::mkfifo(QFile::encodeName(folder.Path() + "/Images/Pipe.bmp").constData(), 0644), 0);
    ASSERT_TRUE(QFile::link("/dev/zero", folder.Path() + "/Images/Zero.bmp"));
    const testing::HangGuard hangGuard(testing::HangAllowanceSeconds);
    struct Case {
        const char* spelledPath;
        const char* message;
    };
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
        picture.SetSize(40, 40);
        EXPECT_EQ(loadFailure(picture, c.spelledPath), std::string(c.message));
        EXPECT_EQ(QSize(picture.Width(), picture.Height()), QSize(40, 40));
    }
}

TEST(Bitmap, ReadsABmpFilePixelForPixelAtItsOwnSize) {
    testing::WorkingFolder folder;
    QImage source(3, 2, QImage::Format_RGB32);
    const QRgb colours[] = {qRgb(255, 0, 0),  qRgb(0, 255, 0),     qRgb(0, 0, 255),
                            qRgb(10, 20, 30), qRgb(255, 255, 255), qRgb(0, 0, 0)};
    for (int index = 0; index < 6; ++index) {
        source.setPixel(index % 3, index / 3, colours[index]);
    }
    folder.WriteBmp("Images/Small.bmp", source);
    TBitmap picture;
    picture.SetSize(40, 40);
    EXPECT_EQ(loadFailure(picture, "Images\\Small.bmp"), std::nullopt);
    EXPECT_EQ(picture.Image(), source);
}

TEST(Bitmap, AFileOfNoBytesIsAnEmptyPictureThatDrawsNothing) {
    testing::WorkingFolder folder;
    folder.WriteFile("Images/Sub/Empty.bmp", {});
    TBitmap picture;
    picture.SetSize(40, 40);
    EXPECT_EQ(loadFailure(picture, "Images\\Sub\\Empty.bmp"), std::nullopt);
    EXPECT_TRUE(picture.Empty());

    QImage canvas = testing::FilledImage(50, 50, Qt::blue);
    QPainter painter(&canvas);
    picture.Draw(painter, QPoint(0, 0));
    painter.end();
    EXPECT_EQ(canvas, testing::FilledImage(50, 50, Qt::blue));
}

} // namespace
} // namespace pellora
