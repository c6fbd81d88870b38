// A new ball, the pictures it takes, and its placement on a random empty cell.
#include "RulesFixture.h"

namespace pellora::test {
namespace {

TEST_F(RulesTest, NewBallDrawsItsColourAndStartsOnItsFirstFrame) {
    random.set({4});
    const TBall ball;

    EXPECT_EQ(random.drawnRanges, std::vector<std::int32_t>{ColorCount});
    EXPECT_EQ(ball.Color, 4);
    EXPECT_EQ(ball.Picture, fakeFrame(4, 0));
    EXPECT_EQ(ball.Phase, 1);
    EXPECT_EQ(ball.RouteLength, 0);
    EXPECT_EQ(ball.StartCol + ball.StartRow + ball.GoalCol + ball.GoalRow, 0);
    EXPECT_EQ(ball.RouteX, RouteArray{});
    EXPECT_EQ(ball.RouteY, RouteArray{});
    EXPECT_EQ(ball.Wave, WaveGrid{});
    EXPECT_FALSE(ball.RouteFound);
}

struct PlacementCase {
    const char* name;
    BoardText board;
    std::vector<std::int32_t> script;
    std::vector<std::int32_t> drawnRanges;
    Cell placed;
    BoardText after;
    std::vector<std::string> calls;
    std::int32_t score;
};

// clang-format off
const PlacementCase placementCases[] = {
    {"an empty cell at the first draw",
     EmptyBoard,
     {4, 3, 2},
     {9, 9, 7},
     {4, 3},
     {".........",
      ".........",
      ".........",
      "....2....",
      ".........",
      ".........",
      ".........",
      ".........",
      "........."},
     {},
     0},
    // Column first, then row; a miss draws both anew. (4, 3) and (3, 4) tell a swapped pair apart,
    // and a redraw of the row alone would land on (4, 5) with colour 5.
    {"an occupied cell draws column and row again",
     {".........",
      ".........",
      ".........",
      "....1....",
      ".........",
      ".....0...",
      ".........",
      ".........",
      "........."},
     {4, 3, 5, 5, 3, 4, 6},
     {9, 9, 9, 9, 9, 9, 7},
     {3, 4},
     {".........",
      ".........",
      ".........",
      "....1....",
      "...6.....",
      ".....0...",
      ".........",
      ".........",
      "........."},
     {},
     0},
    {"the last free cell is found",
     {"012345601",
      "234560123",
      "4560123.5",
      "601234560",
      "123456012",
      "345601234",
      "560123456",
      "012345601",
      "234560123"},
     {0, 0, 8, 8, 7, 1, 7, 2, 3},
     {9, 9, 9, 9, 9, 9, 9, 9, 7},
     {7, 2},
     {"012345601",
      "234560123",
      "456012335",
      "601234560",
      "123456012",
      "345601234",
      "560123456",
      "012345601",
      "234560123"},
     {},
     0},
    {"a new ball that completes a line leaves with it and scores",
     {"2222.....",
      ".........",
      ".........",
      ".........",
      ".........",
      ".........",
      ".........",
      ".........",
      "........."},
     {4, 0, 2},
     {9, 9, 7},
     {4, 0},
     EmptyBoard,
     {"repaint", "repaint", "score 10"},
     10},
};
// clang-format on

TEST_F(RulesTest, AddRandomBallDrawsColumnRowUntilEmptyThenColour) {
    for (const PlacementCase& row : placementCases) {
        SCOPED_TRACE(row.name);
        startOver();
        placeBoard(row.board);
        random.set(row.script);

        AddRandomBall();

        EXPECT_EQ(random.drawnRanges, row.drawnRanges);
        EXPECT_EQ(random.remaining(), 0u);
        EXPECT_EQ(LastCol, row.placed.col);
        EXPECT_EQ(LastRow, row.placed.row);
        EXPECT_EQ(boardRows(), rowsOf(row.after));
        EXPECT_EQ(view.calls, row.calls);
        EXPECT_EQ(Score, row.score);
        EXPECT_EQ(LineRemoved, row.score > 0);
        EXPECT_EQ(view.inconsistencies, std::vector<std::string>{});
        if (Occupied[row.placed.col][row.placed.row] != 0) {
            const TBall& ball = *Balls[row.placed.col][row.placed.row];
            EXPECT_EQ(ball.Phase, 1);
            EXPECT_EQ(ball.Picture, fakeFrame(ball.Color, 0));
        }
    }
}

// Two picture sets, as when a window is made while another still stands: the one that goes takes
// back only what the rules still hold of its own, never the pictures the other has lent since.
TEST_F(RulesTest, WithdrawnCellPicturesAreOnlyThoseStillLent) {
    const BallFrameTable first = BallFrames;
    const TBitmap* firstEmpty = EmptyCellPicture;
    BallFrameTable second{};
    second[3][1] = fakeEmptyCell(); // any other address will do
    SetCellPictures(fakeFrame(0, 0), second);

    WithdrawCellPictures(firstEmpty, first);
    EXPECT_EQ(EmptyCellPicture, fakeFrame(0, 0));
    EXPECT_EQ(BallFrames, second);

    WithdrawCellPictures(fakeFrame(0, 0), second);
    EXPECT_EQ(EmptyCellPicture, nullptr);
    EXPECT_EQ(BallFrames, BallFrameTable{});
    random.set({3});
    EXPECT_EQ(TBall().Picture, nullptr) << "a ball made now has no picture, and the view draws none";
}

} // namespace
} // namespace pellora::test
