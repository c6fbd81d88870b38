// What the main window's tests stand on: an Images folder of flat-coloured pictures written by the
// test, a record of 150, a generator with a fixed seed, and boards written as nine strings of nine
// characters (rules/tools/BoardText.h: '.' empty, '0'..'6' a ball of that colour resting on its first
// frame).
#pragma once

#include "main_window/Unit1.h"
#include "rules/tools/BoardText.h"
#include "tests/support/Windows.h"
#include "tests/support/WorkingFolder.h"

#include <array>
#include <gtest/gtest.h>
#include <memory>
#include <string_view>

namespace pellora::testing {

inline constexpr QColor ClearColour{20, 24, 28};
inline constexpr QColor GridLineColour = TDrawGrid::LineColor;

// A colour of its own for every frame of every ball colour.
QColor FrameColour(int color, int frame);
QColor StatusColour(StatusPicture status);

// Every picture of the set as a flat picture of its colour, and "Images\Rec.txt" holding 150.
void WriteImagesFolder(const WorkingFolder& folder);

// The file of a picture of the set, as the folder names it ("Images/B-Vi-3.bmp").
QString ImagesFile(const std::string& spelledPath);

// No two neighbours alike anywhere, so no move can take a line off; two cells free. The move from
// (7, 8) to (8, 8) ends the game.
// clang-format off
inline constexpr BoardText AlmostFullBoard{".12345601",
                                           "345601234",
                                           "601234560",
                                           "234560123",
                                           "560123456",
                                           "123456012",
                                           "456012345",
                                           "012345601",
                                           "34560123."};
// clang-format on

// Replaces the board model with `rows` and repaints the board of `form`.
void PutBoard(TForm1& form, const BoardText& rows);

class MainWindowTest : public ::testing::Test {
protected:
    MainWindowTest();
    ~MainWindowTest() override;

    // Makes the main window as the application does: built, then FormCreate.
    void CreateMainWindow();
    // Closes it (FormClose) and destroys it.
    void CloseMainWindow();

    // Starts the generator's fixed sequence of draws again.
    static void UseFixedDraws();

    // Replaces the board model with `rows` and repaints the board.
    void SetBoard(const BoardText& rows);
    int BallCount() const;

    QImage GrabBoard() { return Grab(*form->DrawGrid1); }
    // The colour `offset` pixels into the cell's top-left corner, as "#rrggbb".
    static std::string CellColour(const QImage& board, int col, int row, QPoint offset = {20, 20});
    // The colour the model says the cell shows: its ball's current frame or the empty cell.
    static std::string ModelColour(int col, int row);

    WorkingFolder folder;
    std::unique_ptr<TForm1> form;
};

// The main window shown and active, so that every repaint the grid asks for is done before the next
// step, as on a screen; played by real presses and keys, its timers ticked by hand. Each step ends
// with a turn of the event loop.
class PlayedMainWindowTest : public MainWindowTest {
protected:
    PlayedMainWindowTest();

    // A left press on the middle of the cell.
    void Pick(int col, int row);
    // The key pressed on the board.
    void Key(Qt::Key key);
    // Ticks Timer2 until the move lands; returns the number of ticks it took.
    int TicksToLand();
};

} // namespace pellora::testing
