// The route search: wave labels, the route and its tie-break, the start of a move, and the refusal
// of goals that cannot be reached. Every search is also checked against the wave and the trace
// done literally, one pass per label and every falling chain walked.
#include "RulesFixture.h"

#include <cstdlib>
#include <optional>
#include <random>
#include <string>

namespace pellora::test {
namespace {

// An expected wave label at one cell given in search coordinates, that is, the board cell plus one
// on each axis.
struct Label {
    Cell searchCell;
    std::int32_t label;
};

// TryMove on the ball at `ball`, picked and pulsing, towards `goal`; checks everything that holds
// for every search and returns the route length found.
std::int32_t tryMoveChecked(Cell ball, Cell goal, RecordingView& view) {
    // Balls is indexed column first, so a ball at board cell {col, row} is Balls[col][row].
    TBall& mover = *Balls[ball.col][ball.row];
    // A pulsing phase and frame 1 are set up front so that a refused route can be seen to leave
    // them alone, while a started move must reset them to phase 1 and frame 0.
    mover.Phase = 2;
    mover.Picture = fakeFrame(mover.Color, 1);
    // Fills every entry of both route arrays with values in 1..BoardSize. Any entry the trace
    // leaves unwritten then keeps a known value that can be compared afterwards.
    for (std::int32_t entry = 0; entry <= MaxRouteSteps; ++entry) {
        mover.RouteX[entry] = entry % BoardSize + 1;
        mover.RouteY[entry] = (entry + 4) % BoardSize + 1;
    }
    const RouteArray oldRouteX = mover.RouteX;
    const RouteArray oldRouteY = mover.RouteY;
    Selected = true;
    SelCol = ball.col;
    SelRow = ball.row;
    // LastCol and LastRow are mirrored from the goal, so a started move visibly writes the goal
    // into them, except on the middle column or row where the mirror equals the goal.
    Score = 7;
    LastCol = 8 - goal.col;
    LastRow = 8 - goal.row;
    const GameSnapshot before = takeSnapshot();
    // The reference wave is spread from the board as it stands before TryMove, so it does not
    // depend on anything the search writes.
    const LiteralWave literal = spreadWaveLiterally(preparedWave(ball));
    EXPECT_TRUE(literal.ended) << "the literal wave does not end";
    const WaveGrid& expectedWave = literal.wave;
    view.clear();

    mover.TryMove(ball.col, ball.row, goal.col, goal.row);

    EXPECT_EQ(mover.Wave, expectedWave);
    // Wave uses search coordinates, one more than board coordinates, and is indexed row first. The
    // route length is the label on the goal's search cell.
    EXPECT_EQ(mover.RouteLength, expectedWave[goal.row + 1][goal.col + 1]);
    const std::optional<std::vector<Cell>> literalRoute =
        traceRouteLiterally(expectedWave, Cell{goal.col + 1, goal.row + 1}).route;
    // This distance is computed apart from the wave; no value means the goal cannot be reached.
    const std::optional<std::int32_t> distance = shortestDistance(ball, goal);
    EXPECT_EQ(mover.RouteFound, literalRoute.has_value());

    // A refusal must change nothing: the game state, the ball's route arrays, its phase and
    // picture, and the view, which gets no call. The wave and RouteLength are still returned for
    // the table to check.
    if (!distance) {
        EXPECT_FALSE(Moving);
        EXPECT_EQ(takeSnapshot(), before);
        EXPECT_EQ(mover.RouteX, oldRouteX);
        EXPECT_EQ(mover.RouteY, oldRouteY);
        EXPECT_EQ(mover.Phase, 2);
        EXPECT_EQ(mover.Picture, fakeFrame(mover.Color, 1));
        EXPECT_EQ(view.calls, std::vector<std::string>{});
        return mover.RouteLength;
    }

    // The route length counts the ball's own cell. For example, a goal next to the ball has
    // distance 1 and length 2.
    EXPECT_EQ(mover.RouteLength, *distance + 1);
    EXPECT_TRUE(Moving);
    EXPECT_FALSE(Selected);
    // PathCount takes the route length as it is.
    EXPECT_EQ(PathCount, mover.RouteLength);
    EXPECT_EQ(LastCol, goal.col);
    EXPECT_EQ(LastRow, goal.row);
    // SelCol and SelRow keep the ball's cell even though Selected is cleared.
    EXPECT_EQ(SelCol, ball.col);
    EXPECT_EQ(SelRow, ball.row);
    EXPECT_EQ(mover.Phase, 1);
    EXPECT_EQ(mover.Picture, fakeFrame(mover.Color, 0));
    // Starting a move only plans it. No ball changes cell until the walk runs.
    EXPECT_EQ(boardRows(), before.board);
    // Exactly one view call is allowed, the status change.
    EXPECT_EQ(view.calls, std::vector<std::string>{"status Going"});

    std::vector<Cell> route;
    // Entries 1 to RouteLength - 1 hold the route. For the first table row (length 6) these are 5
    // cells, from the goal's neighbour {3,3} back to the ball's {1,1}. Entry 0 is not compared.
    for (std::int32_t entry = 1; entry < mover.RouteLength; ++entry) {
        route.push_back(Cell{PathX[entry], PathY[entry]});
        EXPECT_EQ(PathX[entry], mover.RouteX[entry]);
        EXPECT_EQ(PathY[entry], mover.RouteY[entry]);
    }
    // Entries past the route keep what the ball's arrays held: the trace writes no other entry.
    for (std::int32_t entry = mover.RouteLength; entry <= MaxRouteSteps; ++entry) {
        // Only RouteX is compared past the route; the trace writes the two arrays entry for entry.
        EXPECT_EQ(mover.RouteX[entry], oldRouteX[entry]);
    }
    EXPECT_EQ(std::optional<std::vector<Cell>>(route), literalRoute);
    // Whatever the tie-break, a route is a chain of neighbouring empty cells ending on the ball.
    Cell previous{goal.col + 1, goal.row + 1};
    for (const Cell cell : route) {
        EXPECT_EQ(std::abs(cell.col - previous.col) + std::abs(cell.row - previous.row), 1);
        previous = cell;
    }
    // The last entry is the ball's own search cell, e.g. {1,1} for the ball on board cell {0,0}.
    EXPECT_EQ(route.back(), (Cell{ball.col + 1, ball.row + 1}));
    return mover.RouteLength;
}

// One table row: a board, the ball to move, the goal, and the expected label on the goal's cell.
// Cut-off and own-cell goals expect the refusal labels here, not a length.
struct RouteCase {
    const char* name;
    BoardText board;
    Cell ball;
    Cell goal;
    std::int32_t routeLength;
    std::vector<Cell> route; // search coordinates, entry 1 first; empty: not spelled out
    // Spot checks of the wave. In the ColumnFourWall rows, {4,9} (board cell 3,8, distance 11)
    // expects 12, and cells behind the wall expect 1000 plus their column distance from it,
    // whatever the row.
    std::vector<Label> labels;
};

// clang-format off
constexpr BoardText ColumnFourWall{"0...1....",
                                   "....1....",
                                   "....1....",
                                   "....1....",
                                   "....1....",
                                   "....1....",
                                   "....1....",
                                   "....1....",
                                   "....1...."};
// clang-format on

// clang-format off
const RouteCase routeCases[] = {
    {"down two, then right three",
     {"3........",
      ".........",
      ".........",
      ".........",
      ".........",
      ".........",
      ".........",
      ".........",
      "........."},
     {0, 0},
     {3, 2},
     6,
     {{3, 3}, {2, 3}, {1, 3}, {1, 2}, {1, 1}},
     {}},
    {"down the right edge, then left",
     {"........3",
      ".........",
      ".........",
      ".........",
      ".........",
      ".........",
      ".........",
      ".........",
      "........."},
     {8, 0},
     {5, 2},
     6,
     {{7, 3}, {8, 3}, {9, 3}, {9, 2}, {9, 1}},
     {}},
    {"right along the bottom edge, then up",
     {".........",
      ".........",
      ".........",
      ".........",
      ".........",
      ".........",
      ".........",
      ".........",
      "3........"},
     {0, 8},
     {3, 5},
     7,
     {{4, 7}, {4, 8}, {4, 9}, {3, 9}, {2, 9}, {1, 9}},
     {}},
    {"corner to corner: down the left edge, right along the bottom",
     {"3........",
      ".........",
      ".........",
      ".........",
      ".........",
      ".........",
      ".........",
      ".........",
      "........."},
     {0, 0},
     {8, 8},
     17,
     {{8, 9},
      {7, 9},
      {6, 9},
      {5, 9},
      {4, 9},
      {3, 9},
      {2, 9},
      {1, 9},
      {1, 8},
      {1, 7},
      {1, 6},
      {1, 5},
      {1, 4},
      {1, 3},
      {1, 2},
      {1, 1}},
     {}},
    {"a goal next to the ball",
     {".........",
      ".........",
      ".........",
      ".........",
      "....3....",
      ".........",
      ".........",
      ".........",
      "........."},
     {4, 4},
     {5, 4},
     2,
     {{5, 5}},
     {}},
    {"a wall cuts the goal off: labels 1000 to 1003 behind it, no move",
     ColumnFourWall,
     {0, 0},
     {6, 4},
     1001,
     {},
     {{{6, 1}, 1000}, {{7, 5}, 1001}, {{8, 9}, 1002}, {{9, 3}, 1003}, {{4, 9}, 12}}},
    {"a reachable goal beside cut-off cells",
     ColumnFourWall,
     {0, 0},
     {3, 8},
     12,
     {{3, 9}, {2, 9}, {1, 9}, {1, 8}, {1, 7}, {1, 6}, {1, 5}, {1, 4}, {1, 3}, {1, 2}, {1, 1}},
     {{{5, 5}, ObstacleLabel}, {{6, 5}, 1000}}},
    {"a goal walled in on its own",
     {"0........",
      ".........",
      ".........",
      ".........",
      "....1....",
      "...1.1...",
      "....1....",
      ".........",
      "........."},
     {0, 0},
     {4, 5},
     1000,
     {},
     {}},
    {"the ball's own cell is no goal",
     {".........",
      ".........",
      ".........",
      ".........",
      "....3....",
      ".........",
      ".........",
      ".........",
      "........."},
     {4, 4},
     {4, 4},
     StartLabel,
     {},
     {}},
    {"a winding corridor of exactly 30 steps",
     {"0........",
      "11111111.",
      ".........",
      ".11111111",
      ".........",
      "11111111.",
      "22222222.",
      "222222222",
      "222222222"},
     {0, 0},
     {8, 6},
     31,
     {},
     {}},
    {"a winding corridor of 48 steps",
     {"0........",
      "11111111.",
      ".........",
      ".11111111",
      ".........",
      "11111111.",
      ".........",
      ".11111111",
      "........."},
     {0, 0},
     {8, 8},
     49,
     {},
     {}},
    // The start walled into a corner leaves the whole rest of the board cut off: tens of thousands
    // of falling chains lead from the far corner back to the wall, none of them to the ball.
    {"a goal in a large cut-off region",
     {"01.......",
      "1........",
      ".........",
      ".........",
      ".........",
      ".........",
      ".........",
      ".........",
      "........."},
     {0, 0},
     {8, 8},
     1014,
     {},
     {{{3, 1}, 1000}, {{2, 2}, 1000}, {{1, 3}, 1000}}},
};
// clang-format on

TEST_F(RulesTest, TryMoveFindsTheShortestRouteWithItsTieBreakOrRefuses) {
    // Each row starts from an empty board and a clean log, so no wave or route carries over
    // between rows.
    for (const RouteCase& row : routeCases) {
        SCOPED_TRACE(row.name);
        startOver();
        placeBoard(row.board);
        const std::int32_t routeLength = tryMoveChecked(row.ball, row.goal, view);

        EXPECT_EQ(routeLength, row.routeLength);
        const TBall& mover = *Balls[row.ball.col][row.ball.row];
        if (!row.route.empty()) {
            // A length that does not match ends the test before the route is indexed entry by
            // entry.
            ASSERT_EQ(static_cast<std::size_t>(routeLength - 1), row.route.size());
            for (std::size_t entry = 1; entry <= row.route.size(); ++entry) {
                // RouteX and RouteY are indexed from 1 while the table's list is indexed from 0,
                // hence entry - 1.
                EXPECT_EQ((Cell{mover.RouteX[entry], mover.RouteY[entry]}), row.route[entry - 1])
                    << "entry " << entry;
            }
        }
        // Wave is indexed row first, in search coordinates.
        for (const Label& label : row.labels) {
            EXPECT_EQ(mover.Wave[label.searchCell.row][label.searchCell.col], label.label)
                << "search cell " << label.searchCell.col << "," << label.searchCell.row;
        }
    }
}

// The two boards differ only in cells that cannot be reached from the ball. Their waves must agree
// wherever the filled board labels a cell as reachable.
TEST_F(RulesTest, CutOffCellsLeaveTheLabelsOfReachableCellsAlone) {
    // The same board twice: once with empty pockets behind walls, once with the pockets filled.
    // clang-format off
    constexpr BoardText withPockets{"0.....1..",
                                    "......1..",
                                    "..1...111",
                                    ".1.1.....",
                                    "..1......",
                                    ".........",
                                    "......1..",
                                    ".....1.1.",
                                    "......1.."};
    constexpr BoardText pocketsFilled{"0.....111",
                                      "......111",
                                      "..1...111",
                                      ".111.....",
                                      "..1......",
                                      ".........",
                                      "......1..",
                                      ".....111.",
                                      "......1.."};
    // clang-format on
    startOver();
    placeBoard(withPockets);
    tryMoveChecked({0, 0}, {8, 5}, view);
    // The wave and path are copied now because startOver and the second search overwrite them.
    const WaveGrid cutOff = Balls[0][0]->Wave;
    const RouteArray routeX = PathX;
    const RouteArray routeY = PathY;

    startOver();
    placeBoard(pocketsFilled);
    tryMoveChecked({0, 0}, {8, 5}, view);
    const WaveGrid filled = Balls[0][0]->Wave;

    for (std::int32_t row = 1; row <= BoardSize; ++row) {
        for (std::int32_t col = 1; col <= BoardSize; ++col) {
            // The test takes reachable labels to lie below ObstacleLabel. Those must be equal on
            // both boards.
            if (filled[row][col] < ObstacleLabel) {
                EXPECT_EQ(cutOff[row][col], filled[row][col]) << "search cell " << col << "," << row;
            } else if (cutOff[row][col] != ObstacleLabel) {
                EXPECT_GT(cutOff[row][col], ObstacleLabel) << "search cell " << col << "," << row;
            }
        }
    }
    // The pockets do not change the route either.
    EXPECT_EQ(PathX, routeX);
    EXPECT_EQ(PathY, routeY);
}

TEST_F(RulesTest, RandomBoardsSearchLikeTheLiteralWaveAndTrace) {
    // A fixed seed makes every round the same on each run.
    std::mt19937 boards(20240611u);
    for (int round = 0; round < 300; ++round) {
        startOver();
        // Density cycles with round % 10, from 0.1 at 0 to 0.82 at 9, so crowded and sparse boards
        // alternate.
        const double density = 0.1 + 0.8 * (round % 10) / 10.0;
        std::bernoulli_distribution hasBall(density);
        std::uniform_int_distribution<int> colour(0, ColorCount - 1);
        std::array<std::string, BoardSize> text;
        std::vector<Cell> balls;
        std::vector<Cell> empty;
        for (std::int32_t row = 0; row < BoardSize; ++row) {
            for (std::int32_t col = 0; col < BoardSize; ++col) {
                const bool ball = hasBall(boards);
                // A ball cell is written as its colour digit, an empty cell as '.'.
                text[row] += ball ? static_cast<char>('0' + colour(boards)) : '.';
                (ball ? balls : empty).push_back(Cell{col, row});
            }
        }
        // A board with no ball or no empty cell offers no move, so the round is skipped without
        // drawing a ball or a goal.
        if (balls.empty() || empty.empty()) {
            continue;
        }
        BoardText board;
        // Each row string is copied into the board text passed to placeBoard.
        for (std::int32_t row = 0; row < BoardSize; ++row) {
            board[row] = text[row];
        }
        placeBoard(board);
        const Cell ball = balls[std::uniform_int_distribution<std::size_t>(0, balls.size() - 1)(boards)];
        const Cell goal = empty[std::uniform_int_distribution<std::size_t>(0, empty.size() - 1)(boards)];
        // The round number goes into any failure message, so a failing board can be rebuilt from
        // the seed.
        SCOPED_TRACE("round " + std::to_string(round));
        tryMoveChecked(ball, goal, view);
    }
}

} // namespace
} // namespace pellora::test
