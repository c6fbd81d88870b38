// The board grid's surface: its lines and margin, the cells it asks its handler to paint and when,
// direct drawings, and the focus rectangle.
#include "platform/Bitmap.h"
#include "platform/DrawGrid.h"
#include "tests/support/Printers.h"
#include "tests/support/Windows.h"
#include "tests/support/WorkingFolder.h"

#include <QLineEdit>
#include <QTest>
#include <gtest/gtest.h>
#include <set>

namespace pellora {
namespace {

// A cell's 40 pixels plus one line, so the line after column c is at x = c * Pitch + 40.
constexpr int Pitch = TDrawGrid::Pitch;
// Set as the grid colour; it shows only in the margin, since the handler paints over every cell.
constexpr QColor Maroon{128, 0, 0};
constexpr QColor CellColour{255, 255, 255};
// What the focus rectangle's inversion turns a white pixel into.
constexpr QColor Inverted{0, 0, 0};
constexpr QColor Drawn{0, 200, 0};

// A board-sized grid whose cells are white and carry the focus rectangle when focused, beside a box
// that can take the focus away.
class GridPaint : public ::testing::Test {
protected:
    GridPaint() {
        window.resize(500, 400);
        grid->setGeometry(10, 15, 371, 371);
        grid->SetColor(Maroon);
        // With default drawing off, cells get only what OnDrawCell paints.
        grid->SetDefaultDrawing(false);
        box->setGeometry(400, 15, 80, 22);
        // Records the cell, copies the 40 by 40 white bitmap to the cell's top left, and frames
        // the cell when its state says it holds the focus.
        grid->OnDrawCell = [this](int col, int row, const QRect& rect, GridDrawState state) {
            painted.insert({col, row});
            grid->Draw(QPoint(col * Pitch, row * Pitch), white);
            if (state.focused) {
                grid->DrawFocusRect(rect);
            }
        };
    }

    // Grabs afresh on each call, so it sees whatever was drawn or repainted since the last check.
    QRgb pixel(QPoint at) { return testing::Grab(*grid).pixel(at); }

    QWidget window;
    TDrawGrid* grid = new TDrawGrid(&window, 9, 9);
    QLineEdit* box = new QLineEdit(&window);
    TBitmap white{testing::FilledImage(40, 40, CellColour)};
    // A set, so a cell painted twice counts once.
    std::set<std::pair<int, int>> painted;
};

TEST_F(GridPaint, DrawsLightGreyLinesAfterEachCellAndTheColourInTheMargin) {
    grid->Refresh();
    const QImage image = testing::Grab(*grid);
    struct Probe {
        QPoint at;
        QColor colour;
    };
    // 0 to 39 is the first cell and 40 its line; 368 is the line after the ninth cell (8 * 41 +
    // 40), and 369 to 370 is margin on the right, below and in the corner.
    const Probe probes[] = {
        {{0, 0}, CellColour},
        {{39, 39}, CellColour},
        {{40, 5}, TDrawGrid::LineColor},
        {{5, 40}, TDrawGrid::LineColor},
        {{41, 41}, CellColour},
        {{368, 368}, TDrawGrid::LineColor},
        {{367, 367}, CellColour},
        {{369, 5}, Maroon},
        {{370, 370}, Maroon},
        {{5, 369}, Maroon},
    };
    for (const Probe& probe : probes) {
        SCOPED_TRACE(::testing::Message() << probe.at.x() << "," << probe.at.y());
        EXPECT_EQ(testing::ColourName(image.pixel(probe.at)), testing::ColourName(probe.colour.rgb()));
    }
}

TEST_F(GridPaint, RefreshPaintsEveryCellBeforeItReturns) {
    grid->Refresh();
    // 9 by 9 = 81 cells, all painted by the time Refresh returns.
    EXPECT_EQ(painted.size(), 81u);
}

TEST_F(GridPaint, ASelectionRepaintsOnlyThePreviousAndTheNewCurrentCell) {
    grid->Refresh();
    painted.clear();
    // The press lands in (3, 2); with (0, 0) current before it, only those two cells reach the
    // handler again.
    QTest::mouseClick(grid, Qt::LeftButton, {}, QPoint(3 * Pitch + 5, 2 * Pitch + 5));
    testing::Grab(*grid);
    EXPECT_EQ(painted, (std::set<std::pair<int, int>>{{0, 0}, {3, 2}}));
}

TEST_F(GridPaint, ADirectDrawingStaysUntilItsCellIsRepainted) {
    grid->Refresh();
    const TBitmap green(testing::FilledImage(40, 40, Drawn));
    // Draw puts the green image straight on cell (2, 1), and the check right after shows it needs
    // no repaint to appear.
    grid->Draw(QPoint(2 * Pitch, Pitch), green);
    EXPECT_EQ(testing::ColourName(pixel({2 * Pitch + 20, Pitch + 20})), testing::ColourName(Drawn.rgb()));
    EXPECT_EQ(painted.size(), 81u) << "a direct drawing asks the handler for nothing";

    // Invalidating the cell has the handler paint it white again over the green.
    grid->InvalidateCell({2, 1});
    EXPECT_EQ(testing::ColourName(pixel({2 * Pitch + 20, Pitch + 20})),
              testing::ColourName(CellColour.rgb()));
}

TEST_F(GridPaint, TheFocusRectangleShowsOnlyWhileTheGridHasTheFocus) {
    ASSERT_TRUE(testing::ShowActive(window));
    grid->setFocus();
    // (1, 1) becomes current; its top-left pixel is at (Pitch, Pitch).
    QTest::mouseClick(grid, Qt::LeftButton, {}, QPoint(Pitch + 5, Pitch + 5));
    const QPoint corner(Pitch, Pitch);
    QImage image = testing::Grab(*grid);
    // Dotted: every other pixel along the edge inverted, the ones between left alone.
    EXPECT_EQ(testing::ColourName(image.pixel(corner)), testing::ColourName(Inverted.rgb()));
    EXPECT_EQ(testing::ColourName(image.pixel(corner + QPoint(1, 0))), testing::ColourName(CellColour.rgb()));
    EXPECT_EQ(testing::ColourName(image.pixel(corner + QPoint(2, 0))), testing::ColourName(Inverted.rgb()));
    // The opposite corner, 39 pixels on, is inverted too, while the middle is untouched.
    EXPECT_EQ(testing::ColourName(image.pixel(corner + QPoint(39, 39))), testing::ColourName(Inverted.rgb()));
    EXPECT_EQ(testing::ColourName(image.pixel(corner + QPoint(20, 20))),
              testing::ColourName(CellColour.rgb()));

    // Once the box has the focus, the cell shows no frame, without any repaint being asked for
    // here.
    box->setFocus();
    image = testing::Grab(*grid);
    EXPECT_EQ(testing::ColourName(image.pixel(corner)), testing::ColourName(CellColour.rgb()));
    EXPECT_EQ(testing::ColourName(image.pixel(corner + QPoint(39, 39))),
              testing::ColourName(CellColour.rgb()));
}

TEST_F(GridPaint, DefaultDrawingFramesTheFocusedCellItself) {
    grid->SetDefaultDrawing(true);
    grid->OnDrawCell = nullptr;
    ASSERT_TRUE(testing::ShowActive(window));
    grid->setFocus();
    const QImage image = testing::Grab(*grid);
    // Neighbouring pixels on the top edge of (0, 0) differ, so the dotted frame is there.
    EXPECT_NE(image.pixel(0, 0), image.pixel(1, 0)) << "dotted focus rectangle on the current cell";
    // (Pitch + 20, 20) is inside cell (1, 0), which default drawing fills with the grid colour.
    EXPECT_EQ(testing::ColourName(image.pixel(Pitch + 20, 20)), testing::ColourName(Maroon.rgb()));
}

} // namespace
} // namespace pellora
