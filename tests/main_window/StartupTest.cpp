// Start-up with a broken Images folder: the first failure is reported once, and the window is still
// set up to be played, with a record of 0 and stand-ins for the pictures that could not be loaded
// (one bad picture file among good ones: PictureSetTest.cpp).
#include "main_window/StandInPictures.h"
#include "platform/core/Random.h"
#include "tests/main_window/MainWindowFixture.h"
#include "tests/support/Printers.h"
#include "tests/support/RecordedErrors.h"
#include "tests/support/Stalls.h"

#include <QBuffer>
#include <QDir>
#include <algorithm>
#include <functional>
#include <optional>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace pellora::testing {
namespace {

// Encodes the image as a BMP file held in memory. Converting to RGB888 first fixes the pixel
// layout that is written, and the QBuffer writes straight into the returned bytes, so a case can
// save them as a picture file or cut them short.
QByteArray bmpBytes(const QImage& image) {
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.convertToFormat(QImage::Format_RGB888).save(&buffer, "BMP");
    return bytes;
}

// The pictures of the set in the order they are loaded.
std::vector<const TBitmap*> setInLoadOrder(const PictureSet& pictures) {
    // ClearPicture is index 0, the status pictures come next, and then each ball's frames in turn.
    // The standingIn indexes count in this order, so F-Pick.bmp is index 1 and the last ball frame
    // is index 24, the 25th.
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

// One row of the start-up table. broken names the row for SCOPED_TRACE, breakFolder damages a
// freshly written Images folder, report is the single error text expected or none, recordText is
// what the record box must show, and standingIn lists the load-order indexes that must come out
// not loaded.
struct StartupCase {
    const char* broken;
    std::function<void(const WorkingFolder&)> breakFolder;
    std::optional<std::string> report; // byte for byte, each byte one character
    std::string recordText;
    std::vector<int> standingIn; // of the 25, counted in load order
};

// The size of the whole set. The test asserts that setInLoadOrder returns exactly this many
// pictures.
constexpr int PicturesInTheSet = 25;

// Returns the indexes 0 to 24, for the row where the whole Images folder is gone and not one
// picture loads.
std::vector<int> everyPicture() {
    std::vector<int> all;
    for (int index = 0; index < PicturesInTheSet; ++index) {
        all.push_back(index);
    }
    return all;
}

// Passing the length keeps embedded NULs: forty '\0' bytes become forty U+0000 characters instead
// of an empty string that stops at the first NUL.
QString latin1(const std::string& text) {
    return QString::fromLatin1(text.data(), static_cast<qsizetype>(text.size()));
}

// Encodes the path for the POSIX calls truncate and mkfifo, which take a char pointer rather than
// a QString.
QByteArray nativeName(const WorkingFolder& folder, const char* file) {
    return QFile::encodeName(folder.Path() + "/" + file);
}

// 5 * 1024 * 1024 = 5,242,880 bytes, far more than the few kilobytes that are read.
constexpr qint64 FiveMegabytes = 5 * 1024 * 1024;
// 500 * 1024 * 1024 = 524,288,000 bytes. It is only reached through truncate, so no data is
// written.
constexpr qint64 HalfAGigabyte = 500 * 1024 * 1024;
// The forty characters the record box and the report keep before the trailing "...".
const std::string FortySevens(40, '7');
const std::string FortyNuls(40, '\0');

using Startup = MainWindowTest;

TEST_F(Startup, ReportsTheFirstFailureOnceAndStillSetsUpAPlayableGame) {
    // Builds a breakFolder that deletes one file. The file pointer is captured by value, and a
    // string literal outlives the lambda.
    const auto remove = [](const char* file) {
        return [file](const WorkingFolder& folder) { QFile::remove(folder.Path() + "/" + file); };
    };
    const StartupCase cases[] = {
        {"nothing", [](const WorkingFolder&) {}, std::nullopt, "Record: 150", {}},
        {"no record file", remove("Images/Rec.txt"), "File not found.", "Record: 0", {}},
        // However large the file, the first few kilobytes are read, and the boxes show forty characters.
        {"a record of five megabytes of digits",
         [](const WorkingFolder& folder) {
             folder.WriteFile("Images/Rec.txt", QByteArray(FiveMegabytes, '7'));
         },
         "'" + FortySevens + "...' is not a valid integer value.", "Record: " + FortySevens + "...", {}},
        {"a sparse record of half a gigabyte",
         [](const WorkingFolder& folder) {
             // Starts from an empty file and extends it with truncate. The bytes added read back
             // as zeros, which is why the expected text is forty NULs.
             folder.WriteFile("Images/Rec.txt", {});
             ASSERT_EQ(::truncate(nativeName(folder, "Images/Rec.txt").constData(), HalfAGigabyte), 0);
         },
         "'" + FortyNuls + "...' is not a valid integer value.", "Record: " + FortyNuls + "...", {}},
        // Refused as no file at all, at once: neither streams nor waits.
        {"a record that is a link to an endless device",
         [](const WorkingFolder& folder) {
             QFile::remove(folder.Path() + "/Images/Rec.txt");
             // A symbolic link to a device that never ends. The expected report is the same as for
             // a FIFO, and the record falls back to 0.
             ASSERT_TRUE(QFile::link("/dev/zero", folder.Path() + "/Images/Rec.txt"));
         },
         "File access denied.", "Record: 0", {}},
        {"a record that is a FIFO",
         [](const WorkingFolder& folder) {
             QFile::remove(folder.Path() + "/Images/Rec.txt");
             // Opening a named pipe for reading blocks until a writer appears, so this row checks
             // that start-up refuses it instead of waiting.
             ASSERT_EQ(::mkfifo(nativeName(folder, "Images/Rec.txt").constData(), 0644), 0);
         },
         "File access denied.", "Record: 0", {}},
        {"an empty-cell picture that is a FIFO",
         [](const WorkingFolder& folder) {
             QFile::remove(folder.Path() + "/Images/Clear.bmp");
             // The record file is untouched here, so the record stays 150 and only picture 0
             // fails.
             ASSERT_EQ(::mkfifo(nativeName(folder, "Images/Clear.bmp").constData(), 0644), 0);
         },
         "Cannot open file Images\\Clear.bmp.", "Record: 150", {0}},
        {"a record that is no number",
         [](const WorkingFolder& folder) { folder.WriteFile("Images/Rec.txt", "1x5\r\n"); },
         // The box keeps the line as read; only the record itself counts as 0.
         "'1x5' is not a valid integer value.",
         "Record: 1x5",
         {}},
        {"no empty-cell picture",
         remove("Images/Clear.bmp"),
         "Cannot open file Images\\Clear.bmp.",
         "Record: 150",
         {0}},
        {"an empty-cell picture that is no BMP",
         [](const WorkingFolder& folder) {
             folder.WriteFile("Images/Clear.bmp", "This file holds words, not a picture.");
         },
         "Bitmap image is not valid.",
         "Record: 150",
         {0}},
        {"a status picture cut short",
         [](const WorkingFolder& folder) {
             // Keeps the first 400 bytes of a 150x150 BMP. The header fits in that span, but most
             // of the pixel data is cut off.
             folder.WriteFile("Images/F-Pick.bmp", bmpBytes(FilledImage(150, 150, Qt::red)).left(400));
         },
         "Stream read error.",
         "Record: 150",
         {1}},
        {"no last ball frame",
         remove("Images/B-Vi-3.bmp"),
         "Cannot open file Images\\B-Vi-3.bmp.",
         "Record: 150",
         {24}},
        {"no status pictures",
         [](const WorkingFolder& folder) {
             // Three files are missing, yet only the first, F-Pick.bmp, is reported, while all
             // three indexes are expected not to load.
             for (const char* file : {"F-Pick.bmp", "F-going.bmp", "F-Picked.bmp"}) {
                 QFile::remove(folder.Path() + "/Images/" + file);
             }
         },
         "Cannot open file Images\\F-Pick.bmp.",
         "Record: 150",
         {1, 2, 3}},
        {"no Images folder",
         [](const WorkingFolder& folder) { QDir(folder.Path() + "/Images").removeRecursively(); },
         "Invalid filename.", "Record: 0", everyPicture()},
        {"no record file and no empty-cell picture",
         [](const WorkingFolder& folder) {
             QFile::remove(folder.Path() + "/Images/Rec.txt");
             // Both files fail, and the expected report is the record's. The record's failure
             // therefore comes first, and the picture's failure adds no second report.
             QFile::remove(folder.Path() + "/Images/Clear.bmp");
         },
         "File not found.",
         "Record: 0",
         {0}},
    };
    const HangGuard hangGuard(HangAllowanceSeconds);
    for (const StartupCase& c : cases) {
        SCOPED_TRACE(c.broken);
        // Each row starts from a closed window and a reset game, so nothing carries over from the
        // row before.
        CloseMainWindow();
        ResetGame();
        // Afresh: writing a picture set over the FIFO of a row before would wait for a reader.
        QDir(folder.Path() + "/Images").removeRecursively();
        // Writes the full, good set before breakFolder damages it.
        WriteImagesFolder(folder);
        c.breakFolder(folder);
        // Created after the folder is damaged and just before the window, so that what it collects
        // belongs to this row's start-up.
        RecordedErrors errors;
        CreateMainWindow();

        // Either exactly one report text or none at all; a second report would fail this row.
        EXPECT_EQ(errors.Texts(), c.report ? QStringList{latin1(*c.report)} : QStringList{});
        EXPECT_EQ(form->Edit2->Text(), latin1(c.recordText));
        // The score is 150 only when the box shows "Record: 150". In the "1x5" row the box keeps
        // the text, but the score is 0.
        EXPECT_EQ(BestScore, c.recordText == "Record: 150" ? 150 : 0);

        const std::vector<const TBitmap*> pictures = setInLoadOrder(form->Pictures());
        ASSERT_EQ(pictures.size(), static_cast<std::size_t>(PicturesInTheSet));
        for (int index = 0; index < PicturesInTheSet; ++index) {
            const TBitmap* picture = pictures[static_cast<std::size_t>(index)];
            ASSERT_NE(picture, nullptr) << "every picture exists, loaded or standing in";
            const bool standsIn =
                std::find(c.standingIn.begin(), c.standingIn.end(), index) != c.standingIn.end();
            // Loaded must be false exactly for the indexes listed in standingIn and true for every
            // other index.
            EXPECT_EQ(form->Pictures().Loaded(picture), !standsIn) << "picture " << index;
        }
        // The lists are written in ascending order, so index 0 can only be the front entry.
        if (!c.standingIn.empty() && c.standingIn.front() == 0) {
            EXPECT_EQ(form->Pictures().ClearPicture->Image(),
                      StandInClear().convertToFormat(QImage::Format_RGB32));
        }

        // Playable: five balls, the grid drawing each cell from the set, the status Pick.
        EXPECT_EQ(BallCount(), 5);
        // DefaultDrawing false means the grid's cells are painted from the set rather than left
        // plain.
        EXPECT_FALSE(form->DrawGrid1->DefaultDrawing());
        // Status picture 0 is shown even in rows where it did not load.
        EXPECT_EQ(form->Image1->Picture().Image(), form->Pictures().StatusPictures[0]->Image());
        form->RepaintBoard();
        // Samples pixel (20, 20) of the picture each cell should show: an occupied cell shows its
        // ball's Picture and an empty cell shows ClearPicture. That sample is compared with the
        // colour read from the grabbed board.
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

// What the board holds, row by row: '.' empty or the ball's colour.
std::string heldBoard() {
    // Row-major, one character per cell. For example, a ball of colour 3 at column 2 of row 0 puts
    // '3' at position 2.
    std::string board;
    for (int row = 0; row < BoardSize; ++row) {
        for (int col = 0; col < BoardSize; ++col) {
            board += Occupied[col][row] ? static_cast<char>('0' + Balls[col][row]->Color) : '.';
        }
    }
    return board;
}

TEST_F(Startup, EachRunSeedsTheGeneratorFromTheClockAndOpensWithABoardOfItsOwn) {
    SetRandomSource({});
    constexpr std::uint32_t FreshProcessState = 5489;
    std::vector<std::string> openings;
    // Two runs from the same seeded state. The check at the end then fails if the opening depends
    // on that state alone.
    for (int run = 0; run < 2; ++run) {
        CloseMainWindow();
        ResetGame();
        // Every run starts from the same generator, as each new process does; only the clock tells
        // them apart.
        RandSeed(FreshProcessState);
        CreateMainWindow();
        ASSERT_EQ(BallCount(), 5);
        openings.push_back(heldBoard());
    }
    // Equal strings would mean both runs placed the same balls in the same cells.
    EXPECT_NE(openings[0], openings[1]);
}

TEST_F(Startup, ClosingReleasesTheCellPicturesAndNothingIsDrawnFromThemAgain) {
    CreateMainWindow();
    form->RepaintBoard();
    const QImage before = GrabBoard();
    // Closing must drop the empty-cell picture and every ball frame, both in the set and in the
    // globals EmptyCellPicture and BallFrames.
    form->Close();
    EXPECT_TRUE(form->Pictures().Released());
    EXPECT_EQ(form->Pictures().ClearPicture, nullptr);
    EXPECT_EQ(EmptyCellPicture, nullptr);
    for (const auto& frames : BallFrames) {
        for (const TBitmap* frame : frames) {
            EXPECT_EQ(frame, nullptr);
        }
    }
    EXPECT_NE(form->Pictures().StatusPictures[0], nullptr) << "the status pictures last";
    // Repainting after closing must leave the board exactly as grabbed before. A changed image
    // would mean paint still drew from the released pictures.
    form->RepaintBoard();
    EXPECT_EQ(GrabBoard(), before);
}

} // namespace
} // namespace pellora::testing
