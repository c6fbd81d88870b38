// Play on the main window as the player sees it, driven by real presses and keys, with the timers
// ticked by hand: picks, the pulse, the walk and the landing, the end of a game and a restart during a
// move. The rules behind them, call by call, are tested in tests/rules/PickTest.cpp.
#include "tests/main_window/MainWindowFixture.h"
#include "tests/support/Printers.h"

#include <QScreen>
#include <QTest>
#include <optional>

namespace pellora::testing {
namespace {

constexpr int Pitch = TDrawGrid::Pitch;

class Play : public PlayedMainWindowTest {
protected:

    StatusPicture Status() const {
        for (const StatusPicture status :
             {StatusPicture::Pick, StatusPicture::Going, StatusPicture::Picked}) {
            if (form->Image1->Picture().Image().pixel(0, 0) == StatusColour(status).rgb()) {
                return status;
            }
        }
        ADD_FAILURE() << "no status picture shown";
        return StatusPicture::Pick;
    }

    void ExpectBoardShowsModel() {
        const QImage board = GrabBoard();
        for (int col = 0; col < BoardSize; ++col) {
            for (int row = 0; row < BoardSize; ++row) {
                EXPECT_EQ(CellColour(board, col, row), ModelColour(col, row)) << "cell " << col << "," << row;
            }
        }
    }

    static std::string Frame(int color, int frame) { return ColourName(FrameColour(color, frame).rgb()); }
    static std::string Clear() { return ColourName(ClearColour.rgb()); }
};

TEST_F(Play, TheBallWalksItsRouteCellByCellAndLandsOnTheTickAfterTheLast) {
    // clang-format off
    SetBoard({"2........",
              ".........",
              ".........",
              ".........",
              ".........",
              ".........",
              ".........",
              ".........",
              "........6"});
    // clang-format on
    Pick(0, 0); // the current cell from the start: picked like any other
    EXPECT_EQ(Status(), StatusPicture::Picked);
    Pick(3, 2);
    ASSERT_TRUE(Moving);
    EXPECT_FALSE(Selected);
    EXPECT_EQ(Status(), StatusPicture::Going);

    struct Step {
        std::optional<GridCell> cleared;
        GridCell drawn;
    };
    const Step walk[] = {
        {std::nullopt, {0, 0}},   {GridCell{0, 0}, {0, 1}}, {GridCell{0, 1}, {0, 2}},
        {GridCell{0, 2}, {1, 2}}, {GridCell{1, 2}, {2, 2}},
    };
    int tick = 0;
    for (const Step& step : walk) {
        SCOPED_TRACE(::testing::Message() << "tick " << ++tick);
        form->Timer1->Tick(); // nothing pulses during a move
        form->Timer2->Tick();
        const QImage board = GrabBoard();
        if (step.cleared) {
            EXPECT_EQ(CellColour(board, step.cleared->col, step.cleared->row), Clear());
        }
        EXPECT_EQ(CellColour(board, step.drawn.col, step.drawn.row), Frame(2, 0));
        EXPECT_TRUE(Moving);
        EXPECT_EQ(Occupied[0][0], 1) << "the model keeps the ball on its start cell";
        EXPECT_EQ(Occupied[3][2], 0);
        EXPECT_EQ(Status(), StatusPicture::Going);
    }

    form->Timer2->Tick();
    EXPECT_FALSE(Moving);
    EXPECT_EQ(Occupied[0][0], 0);
    ASSERT_EQ(Occupied[3][2], 1);
    EXPECT_EQ(Balls[3][2]->Color, 2);
    EXPECT_EQ(BallCount(), 2 + 3) << "three new balls after a move that took nothing off";
    EXPECT_EQ(Status(), StatusPicture::Pick);
    ExpectBoardShowsModel();
}

// What the window system shows, not what the widget would paint if asked: the status picture must be
// on the screen when the press has been handled, before the event loop runs again and before any tick.
TEST_F(Play, APickShowsPickedOnTheScreenBeforeTheNextEvent) {
    // clang-format off
    SetBoard({"2........",
              ".........",
              ".........",
              ".........",
              ".........",
              ".........",
              ".........",
              ".........",
              "........6"});
    // clang-format on
    QCoreApplication::processEvents();
    const auto statusOnScreen = [&] {
        const QRect place(form->Image1->mapToGlobal(QPoint(0, 0)), form->Image1->size());
        const QImage shown =
            form->screen()->grabWindow(0, place.x(), place.y(), place.width(), place.height()).toImage();
        return shown.pixel(shown.width() / 2, shown.height() / 2);
    };
    ASSERT_EQ(statusOnScreen(), StatusColour(StatusPicture::Pick).rgb());
    QTest::mousePress(form->DrawGrid1, Qt::LeftButton, {}, QPoint(8 * Pitch + 20, 8 * Pitch + 20));
    EXPECT_EQ(statusOnScreen(), StatusColour(StatusPicture::Picked).rgb());
    QTest::mouseRelease(form->DrawGrid1, Qt::LeftButton, {}, QPoint(8 * Pitch + 20, 8 * Pitch + 20));
}

TEST_F(Play, ThePickedBallPulsesThroughItsFramesOneTickEach) {
    // clang-format off
    SetBoard({".........",
              ".4.......",
              ".........",
              ".........",
              ".........",
              ".....5...",
              ".........",
              ".........",
              "........."});
    // clang-format on
    Pick(1, 1);
    const auto shown = [this](int col, int row) { return CellColour(GrabBoard(), col, row); };
    const auto tick = [this] {
        form->Timer1->Tick();
        form->Timer2->Tick(); // no move: nothing
    };
    tick();
    EXPECT_EQ(shown(1, 1), Frame(4, 1));
    tick();
    EXPECT_EQ(shown(1, 1), Frame(4, 2));
    tick();
    EXPECT_EQ(shown(1, 1), Frame(4, 0));
    tick();
    EXPECT_EQ(shown(1, 1), Frame(4, 1));

    Pick(1, 1); // again: the cycle starts over
    EXPECT_EQ(Balls[1][1]->Phase, 1);
    tick();
    EXPECT_EQ(shown(1, 1), Frame(4, 1));
    EXPECT_EQ(Status(), StatusPicture::Picked);

    Pick(5, 5); // another ball: the first goes back to its first frame at once
    EXPECT_EQ(Balls[1][1]->Phase, 1);
    EXPECT_EQ(Balls[1][1]->Picture, BallFrames[4][0]);
    EXPECT_EQ(shown(1, 1), Frame(4, 0));
    EXPECT_EQ(shown(5, 5), Frame(5, 0));
    tick();
    EXPECT_EQ(shown(5, 5), Frame(5, 1));
    EXPECT_EQ(shown(1, 1), Frame(4, 0));
}

TEST_F(Play, APickThatLeadsNowhereChangesNothing) {
    // clang-format off
    SetBoard({"03.......",
              "4........",
              ".........",
              ".........",
              ".........",
              ".........",
              ".........",
              ".........",
              "........."});
    // clang-format on
    Pick(5, 5); // nothing selected: nothing to move
    EXPECT_FALSE(Selected);
    Pick(0, 0);
    Pick(5, 5); // walled in
    EXPECT_TRUE(Selected);
    EXPECT_FALSE(Moving);
    EXPECT_EQ(SelCol, 0);
    EXPECT_EQ(SelRow, 0);
    EXPECT_EQ(Status(), StatusPicture::Picked);
    form->Timer1->Tick();
    EXPECT_EQ(CellColour(GrabBoard(), 0, 0), Frame(0, 1)) << "still pulsing";
}

TEST_F(Play, KeysPickLikePresses) {
    // clang-format off
    SetBoard({".........",
              ".........",
              ".........",
              ".........",
              "....12...",
              ".........",
              ".........",
              ".........",
              "........."});
    // clang-format on
    Pick(4, 4);
    Key(Qt::Key_Right); // onto another ball: the selection moves to it
    EXPECT_TRUE(Selected);
    EXPECT_EQ(SelCol, 5);
    EXPECT_EQ(Balls[4][4]->Phase, 1);
    Key(Qt::Key_Right); // onto the empty neighbour: a one-step move
    ASSERT_TRUE(Moving);
    EXPECT_EQ(TicksToLand(), 2);
    ASSERT_EQ(Occupied[6][4], 1);
    EXPECT_EQ(Balls[6][4]->Color, 2);
}

TEST_F(Play, PicksDuringAMoveAreIgnoredWhileTheCurrentCellFollowsThem) {
    // clang-format off
    SetBoard({"2........",
              ".........",
              ".........",
              ".........",
              ".........",
              ".........",
              ".........",
              ".........",
              "........6"});
    // clang-format on
    Pick(0, 0);
    Pick(3, 2);
    form->Timer2->Tick();
    Pick(8, 8);        // a ball
    Key(Qt::Key_Left); // an empty cell
    EXPECT_EQ(form->DrawGrid1->CurrentCell(), (GridCell{7, 8}));
    EXPECT_FALSE(Selected);
    EXPECT_EQ(SelCol, 0);
    EXPECT_EQ(SelRow, 0);
    EXPECT_EQ(Status(), StatusPicture::Going);
    EXPECT_EQ(TicksToLand(), 5);
    EXPECT_EQ(Occupied[3][2], 1);
    EXPECT_EQ(Occupied[8][8], 1);
}

TEST_F(Play, AMoveThatFillsTheBoardShowsTheGameOverWindowFromItsTickThenANewGame) {
    TForm gameOver(QSize(330, 251), FormBorder::None);
    form->SetGameOverWindow(&gameOver);
    SetBoard(AlmostFullBoard);
    Pick(7, 8);
    Pick(8, 8);
    form->Timer2->Tick();
    bool tickReturned = false;
    bool shownFromTheTick = false;
    bool movingMeanwhile = true;
    int ballsMeanwhile = 0;
    WhenLoopTurns([&] {
        shownFromTheTick = !tickReturned && QApplication::activeModalWidget() == &gameOver;
        form->Timer2->Tick();
        form->Timer1->Tick();
        movingMeanwhile = Moving;
        ballsMeanwhile = BallCount();
        gameOver.Close();
    });
    form->Timer2->Tick(); // the landing
    tickReturned = true;

    EXPECT_TRUE(shownFromTheTick);
    EXPECT_FALSE(movingMeanwhile);
    EXPECT_EQ(ballsMeanwhile, 79) << "the ticks inside the game-over window change nothing";
    EXPECT_FALSE(gameOver.isVisible());
    EXPECT_EQ(BallCount(), 5);
    EXPECT_EQ(Score, 0);
    EXPECT_EQ(form->Edit1->Text(), QStringLiteral("0"));
    EXPECT_EQ(Status(), StatusPicture::Pick);
    ExpectBoardShowsModel();
}

TEST_F(Play, ARestartDuringAMoveStopsItAtTheNextTick) {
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
    Pick(0, 0);
    Pick(3, 2);
    form->Timer2->Tick();
    form->Timer2->Tick();
    NewGame();
    const auto occupied = Occupied;
    const QImage before = GrabBoard();
    form->Timer2->Tick();
    EXPECT_FALSE(Moving);
    EXPECT_EQ(Occupied, occupied) << "no landing";
    EXPECT_EQ(GrabBoard(), before);
    EXPECT_EQ(BallCount(), 5);
    ExpectBoardShowsModel();
}

} // namespace
} // namespace pellora::testing
