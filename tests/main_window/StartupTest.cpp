// Start-up with a broken Images folder: the first failure is reported once, and the window is still
// set up to be played, with a record of 0 and stand-ins for the pictures that could not be loaded.
#include "main_window/StandInPictures.h"
#include "tests/main_window/MainWindowFixture.h"
#include "tests/support/Printers.h"
#include "tests/support/RecordedErrors.h"
#include "tests/support/Stalls.h"

#include <QBuffer>
#include <QDir>
#include <functional>
#include <optional>
#include <sys/stat.h>
#include <unistd.h>

namespace pellora::testing {
namespace {

QByteArray bmpBytes(const QImage& image) {
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.convertToFormat(QImage::Format_RGB888).save(&buffer, "BMP");
    return bytes;
}

// The pictures of the set in the order they are loaded.
std::vector<const TBitmap*> setInLoadOrder(const PictureSet& pictures) {
    std::vector<const TBitmap*> all{pictures.ClearPicture.get()};
    for (const auto& status : pictures.StatusPictures) {
        all.push_back(status.get());
    }
    for (const auto& frames : pictures.BallFramePictures) {
        for (const auto& frame : frames) {
            all.push_back(frame.get());
        }
    }
    return all;
}

struct StartupCase {
    const char* broken;
    std::function<void(const WorkingFolder&)> breakFolder;
    std::optional<std::string> report; // byte for byte, each byte one character
    std::string recordText;
    int picturesLoaded; // of the 25, counted in load order
};

QString latin1(const std::string& text) {
    return QString::fromLatin1(text.data(), static_cast<qsizetype>(text.size()));
}

QByteArray nativeName(const WorkingFolder& folder, const char* file) {
    return QFile::encodeName(folder.Path() + "/" + file);
}

constexpr qint64 FiveMegabytes = 5 * 1024 * 1024;
constexpr qint64 HalfAGigabyte = 500 * 1024 * 1024;
const std::string FortySevens(40, '7');
const std::string FortyNuls(40, '\0');

using Startup = MainWindowTest;

TEST_F(Startup, ReportsTheFirstFailureOnceAndStillSetsUpAPlayableGame) {
    const auto remove = [](const char* file) {
        return [file](const WorkingFolder& folder) { QFile::remove(folder.Path() + "/" + file); };
    };
    const StartupCase cases[] = {
        {"nothing", [](const WorkingFolder&) {}, std::nullopt, "Record: 150", 25},
        {"no record file", remove("Images/Rec.txt"), "File not found.", "Record: 0", 25},
        // However large the file, the first few kilobytes are read, and the boxes show forty characters.
        {"a record of five megabytes of digits",
         [](const WorkingFolder& folder) {
             folder.WriteFile("Images/Rec.txt", QByteArray(FiveMegabytes, '7'));
         },
         "'" + FortySevens + "...' is not a valid integer value.", "Record: " + FortySevens + "...", 25},
        {"a sparse record of half a gigabyte",
         [](const WorkingFolder& folder) {
             folder.WriteFile("Images/Rec.txt", {});
             ASSERT_EQ(::truncate(nativeName(folder, "Images/Rec.txt").constData(), HalfAGigabyte), 0);
         },
         "'" + FortyNuls + "...' is not a valid integer value.", "Record: " + FortyNuls + "...", 25},
        // Refused as no file at all, at once: neither streams nor waits.
        {"a record that is a link to an endless device",
         [](const WorkingFolder& folder) {
             QFile::remove(folder.Path() + "/Images/Rec.txt");
             ASSERT_TRUE(QFile::link("/dev/zero", folder.Path() + "/Images/Rec.txt"));
         },
         "File access denied.", "Record: 0", 25},
        {"a record that is a FIFO",
         [](const WorkingFolder& folder) {
             QFile::remove(folder.Path() + "/Images/Rec.txt");
             ASSERT_EQ(::mkfifo(nativeName(folder, "Images/Rec.txt").constData(), 0644), 0);
         },
         "File access denied.", "Record: 0", 25},
        {"an empty-cell picture that is a FIFO",
         [](const WorkingFolder& folder) {
             QFile::remove(folder.Path() + "/Images/Clear.bmp");
             ASSERT_EQ(::mkfifo(nativeName(folder, "Images/Clear.bmp").constData(), 0644), 0);
         },
         "Cannot open file Images\\Clear.bmp.", "Record: 150", 0},
        {"a record that is no number",
         [](const WorkingFolder& folder) { folder.WriteFile("Images/Rec.txt", "1x5\r\n"); },
         // The box keeps the line as read; only the record itself counts as 0.
         "'1x5' is not a valid integer value.", "Record: 1x5", 25},
        {"no empty-cell picture", remove("Images/Clear.bmp"), "Cannot open file Images\\Clear.bmp.",
         "Record: 150", 0},
        {"an empty-cell picture that is no BMP",
         [](const WorkingFolder& folder) {
             folder.WriteFile("Images/Clear.bmp", "This file holds words, not a picture.");
         },
         "Bitmap image is not valid.", "Record: 150", 0},
        {"a status picture cut short",
         [](const WorkingFolder& folder) {
             folder.WriteFile("Images/F-Pick.bmp", bmpBytes(FilledImage(150, 150, Qt::red)).left(400));
         },
         "Stream read error.", "Record: 150", 1},
        {"no last ball frame", remove("Images/B-Vi-3.bmp"), "Cannot open file Images\\B-Vi-3.bmp.",
         "Record: 150", 24},
        {"no Images folder",
         [](const WorkingFolder& folder) { QDir(folder.Path() + "/Images").removeRecursively(); },
         "Invalid filename.", "Record: 0", 0},
        {"no record file and no empty-cell picture",
         [](const WorkingFolder& folder) {
             QFile::remove(folder.Path() + "/Images/Rec.txt");
             QFile::remove(folder.Path() + "/Images/Clear.bmp");
         },
         "File not found.", "Record: 0", 0},
    };
    const HangGuard hangGuard(HangAllowanceSeconds);
    for (const StartupCase& c : cases) {
        SCOPED_TRACE(c.broken);
        CloseMainWindow();
        ResetGame();
        // Afresh: writing a picture set over the FIFO of a row before would wait for a reader.
        QDir(folder.Path() + "/Images").removeRecursively();
        WriteImagesFolder(folder);
        c.breakFolder(folder);
        RecordedErrors errors;
        CreateMainWindow();

        EXPECT_EQ(errors.Texts(), c.report ? QStringList{latin1(*c.report)} : QStringList{});
        EXPECT_EQ(form->Edit2->Text(), latin1(c.recordText));
        EXPECT_EQ(BestScore, c.recordText == "Record: 150" ? 150 : 0);

        const std::vector<const TBitmap*> pictures = setInLoadOrder(form->Pictures());
        int loaded = 0;
        for (std::size_t index = 0; index < pictures.size(); ++index) {
            ASSERT_NE(pictures[index], nullptr) << "every picture exists, loaded or standing in";
            const bool wasLoaded = form->Pictures().Loaded(pictures[index]);
            EXPECT_EQ(wasLoaded, static_cast<int>(index) < c.picturesLoaded) << "picture " << index;
            loaded += wasLoaded ? 1 : 0;
        }
        EXPECT_EQ(loaded, c.picturesLoaded);
        if (c.picturesLoaded == 0) {
            EXPECT_EQ(form->Pictures().ClearPicture->Image(),
                      StandInClear().convertToFormat(QImage::Format_RGB32));
        }

        // Playable: five balls, the grid drawing each cell from the set, the status Pick.
        EXPECT_EQ(BallCount(), 5);
        EXPECT_FALSE(form->DrawGrid1->DefaultDrawing());
        EXPECT_EQ(form->Image1->Picture().Image(), form->Pictures().StatusPictures[0]->Image());
        form->RepaintBoard();
        const QImage board = GrabBoard();
        for (int col = 0; col < BoardSize; ++col) {
            for (int row = 0; row < BoardSize; ++row) {
                const TBitmap* shown =
                    Occupied[col][row] ? Balls[col][row]->Picture : form->Pictures().ClearPicture.get();
                ASSERT_NE(shown, nullptr);
                EXPECT_EQ(CellColour(board, col, row), ColourName(shown->Image().pixel(20, 20)));
            }
        }
    }
}

TEST_F(Startup, AFrameFileOfNoBytesLoadsQuietlyAndDrawsNothing) {
    folder.WriteFile("Images/B-gr-1.bmp", {});
    CreateMainWindow();
    SetBoard({".........", ".........", ".........", ".........", ".........", ".........", ".........",
              ".........", "........."});
    SetBoard({".........", ".........", "..3......", ".........", ".........", ".........", ".........",
              ".........", "........."});
    EXPECT_TRUE(form->Pictures().Loaded(BallFrames[3][0]));
    EXPECT_TRUE(BallFrames[3][0]->Empty());
    const QImage board = GrabBoard();
    EXPECT_EQ(CellColour(board, 2, 2), ColourName(ClearColour.rgb())) << "what was there stays";
}

TEST_F(Startup, ClosingReleasesTheCellPicturesAndNothingIsDrawnFromThemAgain) {
    CreateMainWindow();
    form->RepaintBoard();
    const QImage before = GrabBoard();
    form->Close();
    EXPECT_TRUE(form->Pictures().Released());
    EXPECT_EQ(form->Pictures().ClearPicture, nullptr);
    for (const auto& frames : BallFrames) {
        for (const TBitmap* frame : frames) {
            EXPECT_EQ(frame, nullptr);
        }
    }
    EXPECT_NE(form->Pictures().StatusPictures[0], nullptr) << "the status pictures last";
    form->RepaintBoard();
    EXPECT_EQ(GrabBoard(), before);
}

} // namespace
} // namespace pellora::testing
