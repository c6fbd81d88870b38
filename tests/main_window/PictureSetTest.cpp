// One bad picture file: only its own picture stands in, and the screen never shows a ball the board
// does not hold. Checked by playing, for every picture of the set and every way a file can be bad:
// each picture the player meets (the empty cell, the balls at rest and pulsing, the three status
// pictures) is its own file's, but for the bad one, which shows its stand-in; a walking ball leaves
// empty cells behind it.
#include "main_window/PictureFiles.h"
#include "main_window/StandInPictures.h"
#include "tests/main_window/MainWindowFixture.h"
#include "tests/support/Printers.h"
#include "tests/support/RecordedErrors.h"

#include <QTest>
#include <functional>

namespace pellora::testing {
namespace {

constexpr int Pitch = TDrawGrid::Pitch;
constexpr int CellPixels = TDrawGrid::CellSize;
constexpr int StatusPixels = pictures::StatusPictureSize;
const std::string ClearFile = pictures::Spelled(pictures::ClearFile);

std::string statusFile(StatusPicture status) {
    return pictures::Spelled(pictures::StatusFiles.at(static_cast<std::size_t>(status)));
}

// Every picture file of the set, in the order they are loaded.
std::vector<std::string> pictureFiles() {
    std::vector<std::string> files{ClearFile};
    for (const StatusPicture status : {StatusPicture::Pick, StatusPicture::Going, StatusPicture::Picked}) {
        files.push_back(statusFile(status));
    }
    for (int color = 0; color < ColorCount; ++color) {
        for (int frame = 0; frame < FrameCount; ++frame) {
            files.push_back(PictureSet::BallFrameFileName(color, frame));
        }
    }
    return files;
}

struct Fault {
    const char* name;
    std::function<void(const WorkingFolder&, const QString& file)> breakFile;
    const char* report; // after the path for "Cannot open file "; nullptr: no report
};

const Fault Faults[] = {
    {"missing",
     [](const WorkingFolder& folder, const QString& file) { QFile::remove(folder.Path() + "/" + file); },
     "Cannot open file "},
    {"not a BMP",
     [](const WorkingFolder& folder, const QString& file) {
         folder.WriteFile(file, "Words, not a picture.");
     },
     "Bitmap image is not valid."},
    {"two colour planes",
     [](const WorkingFolder& folder, const QString& file) {
         QByteArray bytes = folder.ReadFile(file);
         constexpr int PlanesOffset = 14 + 12; // the file header, then size, width and height
         bytes[PlanesOffset] = 2;
         folder.WriteFile(file, bytes);
     },
     "Bitmap image is not valid."},
    {"cut short",
     [](const WorkingFolder& folder, const QString& file) {
         const QByteArray bytes = folder.ReadFile(file);
         folder.WriteFile(file, bytes.left(bytes.size() / 2));
     },
     "Stream read error."},
    {"empty", [](const WorkingFolder& folder, const QString& file) { folder.WriteFile(file, {}); }, nullptr},
};

// The inside of a cell or picture: its one-pixel edge is left out, where the focus rectangle may be.
QImage inside(const QImage& picture, QPoint corner = {0, 0}) {
    return picture.convertToFormat(QImage::Format_RGB32)
        .copy(corner.x() + 1, corner.y() + 1, CellPixels - 2, CellPixels - 2);
}

class OneBadPicture : public MainWindowTest {
protected:
    // What the player should see for each picture: its file's flat colour, or its stand-in for the
    // bad file.
    QImage Clear() const {
        return bad == ClearFile ? StandInClear() : FilledImage(CellPixels, CellPixels, ClearColour);
    }
    QImage Frame(int color, int frame) const {
        return bad == PictureSet::BallFrameFileName(color, frame)
                   ? StandInBallFrame(color, frame)
                   : FilledImage(CellPixels, CellPixels, FrameColour(color, frame));
    }
    QImage Status(StatusPicture status) const {
        return bad == statusFile(status) ? StandInStatus(status)
                                         : FilledImage(StatusPixels, StatusPixels, StatusColour(status));
    }

    void Pick(int col, int row) {
        ClickThroughWindow(*form->DrawGrid1, QPoint(col * Pitch + 20, row * Pitch + 20));
    }

    // Notes in `wrong` each cell of `board` that does not show `picture`.
    void ExpectCell(const QImage& board, int col, int row, const QImage& picture, const char* what) {
        if (inside(board, QPoint(col * Pitch, row * Pitch)) != inside(picture)) {
            wrong << QString("cell %1,%2 is not %3").arg(col).arg(row).arg(what);
        }
    }
    void ExpectCell(int col, int row, const QImage& picture, const char* what) {
        ExpectCell(GrabBoard(), col, row, picture, what);
    }
    // Notes in `wrong` each cell that does not show what the board holds there.
    void ExpectBoardAsHeld() {
        const QImage board = GrabBoard();
        for (int col = 0; col < BoardSize; ++col) {
            for (int row = 0; row < BoardSize; ++row) {
                ExpectCell(board, col, row, Occupied[col][row] ? Frame(Balls[col][row]->Color, 0) : Clear(),
                           Occupied[col][row] ? "its ball" : "empty");
            }
        }
    }
    void ExpectStatus(StatusPicture status, const char* what) {
        if (Grab(*form->Image1) != Status(status).convertToFormat(QImage::Format_RGB32)) {
            wrong << QString("the status is not %1").arg(what);
        }
    }

    std::string bad;
    QStringList wrong;
};

TEST_F(OneBadPicture, StandsInAloneAndTheBoardNeverShowsABallItDoesNotHold) {
    for (const std::string& file : pictureFiles()) {
        for (const Fault& fault : Faults) {
            SCOPED_TRACE(::testing::Message() << file << ", " << fault.name);
            CloseMainWindow();
            ResetGame();
            WriteImagesFolder(folder);
            fault.breakFile(folder, ImagesFile(file));
            bad = file;
            wrong.clear();
            // The same balls in every case, none of the new ones on the moving ball's start cell.
            UseFixedDraws();
            RecordedErrors errors;
            CreateMainWindow();
            ASSERT_TRUE(ShowActive(*form));

            QStringList expectedReports;
            if (fault.report != nullptr) {
                const bool namesTheFile = std::string(fault.report) == "Cannot open file ";
                expectedReports << QString::fromStdString(namesTheFile ? fault.report + file + "."
                                                                       : fault.report);
            }
            EXPECT_EQ(errors.Texts(), expectedReports) << "the first failure, once";
            ExpectStatus(StatusPicture::Pick, "Pick");

            // A ball of every colour at rest, then each picked in turn and pulsing through its frames.
            // clang-format off
            SetBoard({"0123456..",
                      ".........",
                      ".........",
                      ".........",
                      ".........",
                      ".........",
                      ".........",
                      ".........",
                      "........."});
            // clang-format on
            ExpectBoardAsHeld();
            for (int color = 0; color < ColorCount; ++color) {
                Pick(color, 0);
                ExpectStatus(StatusPicture::Picked, "Picked");
                for (const int frame : {1, 2, 0}) {
                    form->Timer1->Tick();
                    ExpectCell(color, 0, Frame(color, frame), "the pulsing ball's frame");
                }
            }

            // The last one picked walks away: every cell it leaves shows empty, on the way and after.
            Pick(6, 4);
            ASSERT_TRUE(Moving);
            ExpectStatus(StatusPicture::Going, "Going");
            form->Timer2->Tick();
            form->Timer2->Tick();
            ExpectCell(6, 0, Clear(), "empty once the ball has left");
            for (int tick = 0; Moving && tick < 20; ++tick) {
                form->Timer2->Tick();
            }
            ASSERT_FALSE(Moving);
            ASSERT_EQ(Occupied[6][0], 0) << "none of the new balls came to the start cell";
            ExpectCell(6, 0, Clear(), "empty after the move");
            ExpectBoardAsHeld();
            ExpectStatus(StatusPicture::Pick, "Pick");
            EXPECT_EQ(wrong, QStringList{});
        }
    }
}

} // namespace
} // namespace pellora::testing
