/*
 * Builds what every main window test stands on: an Images folder of flat-coloured pictures, a
 * seeded random source so the new balls come out the same each run, and helpers that place boards
 * and compare painted cells with the model. The constructor resets the game, fixes the draws and
 * writes the pictures, but makes no window. A test can therefore change the folder before
 * CreateMainWindow loads it. PlayedMainWindowTest then shows the window and drives it with
 * presses, keys and timers ticked by hand.
 */
#include "tests/main_window/MainWindowFixture.h"

#include "main_window/PictureSet.h"
#include "main_window/PictureFiles.h"
#include "platform/core/Random.h"

#include <random>

namespace pellora::testing {

namespace {

constexpr std::uint32_t FixedSeed = 2024;

std::string name(QColor colour) {
    return colour.name().toStdString();
}

} // namespace

QColor FrameColour(int color, int frame) {
    // Example: colour 2, frame 1 gives (100, 130, 130). The frames of one colour differ only in
    // green.
    return {40 + 30 * color, 60 + 70 * frame, 90 + 20 * color};
}

QColor StatusColour(StatusPicture status) {
    constexpr std::array<QColor, 3> colours{{{250, 100, 0}, {0, 250, 100}, {100, 0, 250}}};
    // at() throws for any value outside the three listed statuses.
    return colours.at(static_cast<std::size_t>(status));
}

QString ImagesFile(const std::string& spelledPath) {
    // Backslashes become slashes, so a path spelled with '\\' names the same file in the folder.
    return QString::fromStdString(spelledPath).replace(QLatin1Char('\\'), QLatin1Char('/'));
}

void WriteImagesFolder(const WorkingFolder& folder) {
    constexpr int Cell = pictures::CellPictureSize;
    constexpr int Status = pictures::StatusPictureSize;
    folder.WriteBmp(PictureFile(pictures::ClearFile), FilledImage(Cell, Cell, ClearColour));
    for (int color = 0; color < ColorCount; ++color) {
        for (int frame = 0; frame < FrameCount; ++frame) {
            folder.WriteBmp(PictureFile(pictures::BallFrameFile(color, frame)),
                            FilledImage(Cell, Cell, FrameColour(color, frame)));
        }
    }
    for (const StatusPicture status : {StatusPicture::Pick, StatusPicture::Going, StatusPicture::Picked}) {
        folder.WriteBmp(PictureFile(pictures::StatusFiles.at(static_cast<std::size_t>(status))),
                        FilledImage(Status, Status, StatusColour(status)));
    }
    folder.WriteFile("Images/Rec.txt", "150\r\n");
}

MainWindowTest::MainWindowTest() {
    ResetGame();
    UseFixedDraws();
    WriteImagesFolder(folder);
}

void MainWindowTest::UseFixedDraws() {
    // The lambda owns its engine and is mutable, so each call advances one sequence; calling again
    // restarts it from the seed. The modulo gives 0..n-1, so n must be above zero.
    SetRandomSource([engine = std::mt19937(FixedSeed)](std::int32_t n) mutable {
        return static_cast<std::int32_t>(engine() % static_cast<std::uint32_t>(n));
    });
}

MainWindowTest::~MainWindowTest() {
    // The window is closed before the game is reset, so the window's close handling still finds
    // the game it played.
    CloseMainWindow();
    ResetGame();
    SetRandomSource({});
}

void MainWindowTest::CreateMainWindow() {
    form = CreateForm<TForm1>();
}

void MainWindowTest::CloseMainWindow() {
    // Does nothing when no window was made, so the destructor can always call it.
    if (form) {
        form->Close();
        form.reset();
    }
}

PlayedMainWindowTest::PlayedMainWindowTest() {
    CreateMainWindow();
    EXPECT_TRUE(ShowActive(*form));
}

void PlayedMainWindowTest::Pick(int col, int row) {
    QTest::mouseClick(form->DrawGrid1, Qt::LeftButton, {},
                      QPoint(col * TDrawGrid::Pitch + TDrawGrid::CellSize / 2, row * TDrawGrid::Pitch + TDrawGrid::CellSize / 2));
    QCoreApplication::processEvents();
}

void PlayedMainWindowTest::Key(Qt::Key key) {
    QTest::keyClick(form->DrawGrid1, key);
    QCoreApplication::processEvents();
}

int PlayedMainWindowTest::TicksToLand() {
    int ticks = 0;
    // The cap of 100 ends the loop even if the move never lands; the count is then 100.
    while (Moving && ticks < 100) {
        form->Timer2->Tick();
        ++ticks;
    }
    QCoreApplication::processEvents();
    return ticks;
}

void MainWindowTest::SetBoard(const BoardText& rows) {
    PutBoard(*form, rows);
}

void PutBoard(TForm1& form, const BoardText& rows) {
    placeBoard(rows);
    form.RepaintBoard();
}

int MainWindowTest::BallCount() const {
    return ballCount();
}

std::string MainWindowTest::CellColour(const QImage& board, int col, int row, QPoint offset) {
    return ColourName(board.pixel(QPoint(col * TDrawGrid::Pitch, row * TDrawGrid::Pitch) + offset));
}

std::string MainWindowTest::ModelColour(int col, int row) {
    if (Occupied[col][row] == 0) {
        return name(ClearColour);
    }
    const TBall& ball = *Balls[col][row];
    // Phase starts at 1 on the first frame, so Phase 1 shows frame 0.
    return name(FrameColour(ball.Color, ball.Phase - 1));
}

} // namespace pellora::testing
