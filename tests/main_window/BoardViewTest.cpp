// The board as the player sees it: each cell's picture at its place, the focus rectangle, pictures
// larger than a cell, the view operations the rules use, and the same board on a high-density screen.
#include "main_window/Unit1Layout.h"
#include "tests/main_window/MainWindowFixture.h"
#include "tests/support/Printers.h"

#include <QPainter>
#include <QTest>
#include <cmath>
#include <functional>
#include <optional>
#include <string>

namespace pellora::testing {
namespace {

constexpr int Pitch = TDrawGrid::Pitch;

using BoardView = MainWindowTest;

TEST_F(BoardView, EveryCellShowsItsPictureFromTheModelAtItsPlace) {
    CreateMainWindow();
    EXPECT_EQ(BallCount(), 5);
    const QImage board = GrabBoard();
    for (int col = 0; col < BoardSize; ++col) {
        for (int row = 0; row < BoardSize; ++row) {
            SCOPED_TRACE(::testing::Message() << "cell " << col << "," << row);
            const std::string expected = ModelColour(col, row);
            EXPECT_EQ(CellColour(board, col, row, {0, 0}), expected);
            EXPECT_EQ(CellColour(board, col, row, {39, 39}), expected);
            EXPECT_EQ(CellColour(board, col, row, {40, 20}), ColourName(GridLineColour.rgb()));
            EXPECT_EQ(CellColour(board, col, row, {20, 40}), ColourName(GridLineColour.rgb()));
        }
    }
    EXPECT_EQ(ColourName(board.pixel(369, 100)), ColourName(QColor(128, 0, 0).rgb()));
}

TEST_F(BoardView, TheCurrentCellIsFramedOnlyWhileTheBoardHasTheFocus) {
    CreateMainWindow();
    // clang-format off
    SetBoard({".........",
              ".3.......",
              ".........",
              ".........",
              ".........",
              ".........",
              ".........",
              ".........",
              "........."});
    // clang-format on
    ASSERT_TRUE(ShowActive(*form));
    EXPECT_TRUE(form->DrawGrid1->hasFocus()) << "first in the tab order";
    QImage board = GrabBoard();
    const std::string clear = ColourName(ClearColour.rgb());
    const std::string inverted = ColourName(QColor(255 - 20, 255 - 24, 255 - 28).rgb());
    // The current cell is (0, 0) from the start.
    EXPECT_EQ(CellColour(board, 0, 0, {0, 0}), inverted);
    EXPECT_EQ(CellColour(board, 0, 0, {1, 0}), clear);
    EXPECT_EQ(CellColour(board, 0, 0, {39, 39}), inverted);
    EXPECT_EQ(CellColour(board, 0, 0, {20, 20}), clear);

    QTest::keyClick(form->DrawGrid1, Qt::Key_Tab);
    ASSERT_TRUE(form->Edit1->hasFocus());
    board = GrabBoard();
    EXPECT_EQ(CellColour(board, 0, 0, {0, 0}), clear);
    EXPECT_EQ(CellColour(board, 0, 0, {39, 39}), clear);
}

TEST_F(BoardView, APictureLargerThanItsCellSpillsOverTheLines) {
    folder.WriteBmp(PictureFile(pictures::BallFrameFile(1, 0)), FilledImage(50, 50, FrameColour(1, 0)));
    CreateMainWindow();
    // clang-format off
    SetBoard({".........",
              ".........",
              ".........",
              "...1.....",
              ".........",
              ".........",
              ".........",
              ".........",
              "........."});
    // clang-format on
    const QImage board = GrabBoard();
    const std::string red = ColourName(FrameColour(1, 0).rgb());
    EXPECT_EQ(CellColour(board, 3, 3, {40, 20}), red) << "the line to the right";
    EXPECT_EQ(CellColour(board, 3, 3, {20, 40}), red) << "the line below";
    EXPECT_EQ(CellColour(board, 3, 3, {40, 40}), red) << "the crossing";
    // Cells painted after it cover the rest of the spill with their own pictures.
    EXPECT_EQ(CellColour(board, 4, 3, {5, 5}), ColourName(ClearColour.rgb()));
    EXPECT_EQ(CellColour(board, 2, 3, {40, 20}), ColourName(GridLineColour.rgb()));
}

TEST_F(BoardView, ACellPictureDrawnDirectlyShowsAtOnceAndStaysUntilItsCellIsRepainted) {
    CreateMainWindow();
    // clang-format off
    SetBoard({"2........",
              ".........",
              ".........",
              ".........",
              ".........",
              ".........",
              ".........",
              ".........",
              "........."});
    // clang-format on
    form->DrawCellPicture(5, 6, BallFrames[4][2]);
    QImage board = GrabBoard();
    EXPECT_EQ(CellColour(board, 5, 6), ColourName(FrameColour(4, 2).rgb()));
    EXPECT_EQ(Occupied[5][6], 0) << "the model is not consulted";

    form->RepaintBoard();
    board = GrabBoard();
    EXPECT_EQ(CellColour(board, 5, 6), ColourName(ClearColour.rgb()));
    EXPECT_EQ(CellColour(board, 0, 0), ColourName(FrameColour(2, 0).rgb()));
}

TEST_F(BoardView, TheBoxesAndTheStatusPictureShowWhatTheyAreGiven) {
    CreateMainWindow();
    form->SetScoreText("42");
    EXPECT_EQ(form->Edit1->Text(), QStringLiteral("42"));
    // The record line is shown byte for byte: 0xE9 is one character.
    form->SetRecordText("  \xE9"
                        "7");
    EXPECT_EQ(form->Edit2->Text(), QStringLiteral("Record:   é7"));

    form->SetStatusPicture(StatusPicture::Going);
    EXPECT_EQ(form->Image1->Picture().Image().pixel(75, 75), StatusColour(StatusPicture::Going).rgb());
    const QImage image = Grab(*form->Image1);
    EXPECT_EQ(image.pixel(149, 149), StatusColour(StatusPicture::Going).rgb()) << "stretched to 150 x 150";
}

// The board as it must look, one pixel per layout pixel whatever the screen's density: each cell as
// the model holds it, the grey lines after every cell, the maroon margin, and the dotted focus
// rectangle (every other pixel of the cell's edge inverted) on `focused`. `modelColour` gives the
// colour the model says a cell shows.
QImage expectedBoard(const std::function<std::string(int col, int row)>& modelColour,
                     std::optional<GridCell> focused) {
    QImage board(Unit1Layout::DrawGrid1Rect.size(), QImage::Format_RGB32);
    board.fill(Unit1Layout::Maroon);
    QPainter painter(&board);
    constexpr int CellsExtent = BoardSize * Pitch;
    for (int index = 0; index < BoardSize; ++index) {
        painter.fillRect(index * Pitch + TDrawGrid::CellSize, 0, 1, CellsExtent, GridLineColour);
        painter.fillRect(0, index * Pitch + TDrawGrid::CellSize, CellsExtent, 1, GridLineColour);
    }
    for (int col = 0; col < BoardSize; ++col) {
        for (int row = 0; row < BoardSize; ++row) {
            painter.fillRect(TDrawGrid::CellRect({col, row}),
                             QColor(QString::fromStdString(modelColour(col, row))));
        }
    }
    painter.end();
    if (focused) {
        const QRect edge = TDrawGrid::CellRect(*focused);
        for (int y = edge.top(); y <= edge.bottom(); ++y) {
            for (int x = edge.left(); x <= edge.right(); ++x) {
                const bool onEdge =
                    x == edge.left() || x == edge.right() || y == edge.top() || y == edge.bottom();
                if (onEdge && (x + y) % 2 == 0) {
                    board.setPixel(x, y, board.pixel(x, y) ^ 0x00FFFFFFu);
                }
            }
        }
    }
    return board;
}

// The board as its window shows it, in the screen's own pixels (not scaled down to layout pixels).
QImage boardInScreenPixels(QWidget& grid) {
    return grid.grab().toImage().convertToFormat(QImage::Format_RGB32);
}

// Where `shown` (screen pixels) differs from `expected` (layout pixels): each screen pixel must show
// the layout pixel it lies in. Nothing when they agree.
std::optional<std::string> difference(const QImage& shown, const QImage& expected, int ratio) {
    if (shown.size() != expected.size() * ratio) {
        return "the board is " + std::to_string(shown.width()) + " screen pixels wide";
    }
    for (int y = 0; y < shown.height(); ++y) {
        for (int x = 0; x < shown.width(); ++x) {
            const QPoint layout(x / ratio, y / ratio);
            if (shown.pixel(x, y) != expected.pixel(layout)) {
                return "layout pixel " + std::to_string(layout.x()) + "," + std::to_string(layout.y()) +
                       " shows " + ColourName(shown.pixel(x, y)) + " instead of " +
                       ColourName(expected.pixel(layout));
            }
        }
    }
    return std::nullopt;
}

// Also run with the screen at device pixel ratio 2 (see CMakeLists.txt).
TEST_F(BoardView, LinesCellsFocusAndPulseLandOnTheSameLayoutPixelsAtEveryDensity) {
    CreateMainWindow();
    // clang-format off
    SetBoard({"2........",
              ".........",
              "...4.....",
              ".........",
              ".........",
              ".........",
              ".........",
              ".........",
              "........6"});
    // clang-format on
    ASSERT_TRUE(ShowActive(*form));
    const qreal density = form->devicePixelRatioF();
    ASSERT_EQ(density, std::round(density)) << "a whole number of screen pixels per layout pixel";
    const int ratio = static_cast<int>(density);

    EXPECT_EQ(
        difference(boardInScreenPixels(*form->DrawGrid1), expectedBoard(ModelColour, GridCell{0, 0}), ratio),
        std::nullopt)
        << "the board as first shown, the focus on its first cell";

    QTest::mouseClick(form->DrawGrid1, Qt::LeftButton, {}, QPoint(3 * Pitch + 20, 2 * Pitch + 20));
    QCoreApplication::processEvents();
    ASSERT_TRUE(Selected);
    form->Timer1->Tick();
    ASSERT_EQ(Balls[3][2]->Phase, 2);
    EXPECT_EQ(
        difference(boardInScreenPixels(*form->DrawGrid1), expectedBoard(ModelColour, std::nullopt), ratio),
        std::nullopt)
        << "the pulsing ball drawn over its cell and its focus rectangle";

    form->RepaintBoard();
    EXPECT_EQ(
        difference(boardInScreenPixels(*form->DrawGrid1), expectedBoard(ModelColour, GridCell{3, 2}), ratio),
        std::nullopt)
        << "repainted: the focus rectangle back on the picked ball";
}

} // namespace
} // namespace pellora::testing
