// The board as the player sees it: each cell's picture at its place, the focus rectangle, pictures
// larger than a cell, and the view operations the rules use.
#include "tests/main_window/MainWindowFixture.h"
#include "tests/support/Printers.h"

#include <QTest>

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
    SetBoard({".........", ".3.......", ".........", ".........", ".........", ".........", ".........",
              ".........", "........."});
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
    folder.WriteBmp("Images/B-red-1.bmp", FilledImage(50, 50, FrameColour(1, 0)));
    CreateMainWindow();
    SetBoard({".........", ".........", ".........", "...1.....", ".........", ".........", ".........",
              ".........", "........."});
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
    SetBoard({"2........", ".........", ".........", ".........", ".........", ".........", ".........",
              ".........", "........."});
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

} // namespace
} // namespace pellora::testing
