// The turn as the player plays it: picks, the pulse of the picked ball, and the walk of a moving ball
// tick by tick, seen through the calls the rules make to the view.
#include "RulesFixture.h"

#include <cstdlib>
#include <optional>
#include <utility>

namespace pellora::test {
namespace {

std::string drawCall(Cell cell, const std::string& picture) {
    return "draw " + std::to_string(cell.col) + "," + std::to_string(cell.row) + " " + picture;
}

bool neighbours(Cell a, Cell b) {
    return std::abs(a.col - b.col) + std::abs(a.row - b.row) == 1;
}

// A ball of colour 2 in the middle; one of colour 0 walled in at the corner by two others.
// clang-format off
constexpr BoardText PickBoard{
    "03.......",
    "4........",
    ".........",
    "...2.....",
    ".........",
    ".....5...",
    ".........",
    ".........",
    ".........",
};
// clang-format on

struct PickCase {
    const char* name;
    std::vector<Cell> picks;
    bool selected;
    Cell picked;              // SelCol, SelRow
    std::optional<Cell> goal; // with a move under way: LastCol, LastRow
    std::vector<std::string> calls;
};

// clang-format off
const PickCase pickCases[] = {
    // name, picks in order; then picked?, the picked cell, the goal of a move under way, the calls
    {"a ball is picked",
     {{3, 3}}, true, {3, 3}, std::nullopt, {"status Picked"}},
    {"an empty cell with nothing picked does nothing",
     {{6, 6}}, false, {0, 0}, std::nullopt, {}},
    {"another ball takes the pick over",
     {{3, 3}, {5, 5}}, true, {5, 5}, std::nullopt, {"status Picked", "status Picked"}},
    {"the same ball picked again stays picked",
     {{3, 3}, {3, 3}}, true, {3, 3}, std::nullopt, {"status Picked", "status Picked"}},
    {"a walled-in ball stays picked where no route leads",
     {{0, 0}, {6, 6}}, true, {0, 0}, std::nullopt, {"status Picked"}},
    {"an empty cell a route leads to starts the move",
     {{3, 3}, {3, 4}}, false, {3, 3}, Cell{3, 4}, {"status Picked", "status Going"}},
    {"picks during a move change nothing",
     {{3, 3}, {3, 4}, {5, 5}, {7, 7}, {3, 3}}, false, {3, 3}, Cell{3, 4}, {"status Picked", "status Going"}},
};
// clang-format on

TEST_F(RulesTest, PickCellPicksABallOrStartsItsMoveAndIgnoresPicksDuringAMove) {
    for (const PickCase& row : pickCases) {
        SCOPED_TRACE(row.name);
        startOver();
        placeBoard(PickBoard);

        for (const Cell pick : row.picks) {
            PickCell(pick.col, pick.row);
        }

        EXPECT_EQ(view.calls, row.calls);
        EXPECT_EQ(Selected, row.selected);
        EXPECT_EQ((Cell{SelCol, SelRow}), row.picked);
        EXPECT_EQ(Moving, row.goal.has_value());
        if (row.goal) {
            EXPECT_EQ((Cell{LastCol, LastRow}), *row.goal);
        }
        EXPECT_EQ(boardRows(), rowsOf(PickBoard)) << "a pick moves no ball in the model";
        EXPECT_EQ(random.drawnRanges, std::vector<std::int32_t>{});
    }
}

TEST_F(RulesTest, ThePickedBallPulsesThroughItsFramesUntilAnotherPickOrItsMove) {
    // clang-format off
    placeBoard({
        ".........",
        ".4.......",
        ".........",
        ".........",
        ".........",
        ".....5...",
        ".........",
        ".........",
        ".........",
    });
    // clang-format on
    const auto ticks = [this](int count) {
        view.calls.clear();
        for (int tick = 0; tick < count; ++tick) {
            PulseStep();
        }
        return view.calls;
    };
    const auto frameOf = [](Cell cell) {
        return std::pair(pictureName(Balls[cell.col][cell.row]->Picture),
                         static_cast<int>(Balls[cell.col][cell.row]->Phase));
    };

    EXPECT_EQ(ticks(2), std::vector<std::string>{}) << "nothing picked, nothing pulses";

    PickCell(1, 1);
    EXPECT_EQ(ticks(4),
              (std::vector<std::string>{"draw 1,1 c4f1", "draw 1,1 c4f2", "draw 1,1 c4f0", "draw 1,1 c4f1"}));
    EXPECT_EQ(frameOf({1, 1}), std::pair(std::string("c4f1"), 2));

    PickCell(1, 1); // again: the cycle starts over
    EXPECT_EQ(frameOf({1, 1}), std::pair(std::string("c4f0"), 1));
    EXPECT_EQ(ticks(1), std::vector<std::string>{"draw 1,1 c4f1"});

    view.calls.clear();
    PickCell(5, 5); // another ball: the first is back on its first frame, not drawn by the rules
    EXPECT_EQ(view.calls, std::vector<std::string>{"status Picked"});
    EXPECT_EQ(frameOf({1, 1}), std::pair(std::string("c4f0"), 1));
    EXPECT_EQ(ticks(1), std::vector<std::string>{"draw 5,5 c5f1"});

    PickCell(6, 5); // its move: on its first frame again, and the pulse stops
    ASSERT_TRUE(Moving);
    EXPECT_EQ(frameOf({5, 5}), std::pair(std::string("c5f0"), 1));
    EXPECT_EQ(ticks(3), std::vector<std::string>{});
}

// After the picks, the walk: the first tick draws the ball on its own cell, each later tick on the
// next cell of its route over the empty cell where it was, and the tick after the last cell lands it.
struct WalkCase {
    const char* name;
    BoardText board;
    Cell from;
    Cell to;
    int steps;
    std::vector<Cell> walk; // the cells the ball is drawn on, tick by tick; empty: not checked cell by cell
};

// clang-format off
const WalkCase walkCases[] = {
    {"one step",
     {"2........",
      ".........",
      ".........",
      ".........",
      ".........",
      ".........",
      ".........",
      ".........",
      "........."},
     {0, 0}, {1, 0}, 1, {{0, 0}}},
    {"down first, then right, as the search breaks the tie",
     {"2........",
      ".........",
      ".........",
      ".........",
      ".........",
      ".........",
      ".........",
      ".........",
      "........6"},
     {0, 0}, {3, 2}, 5, {{0, 0}, {0, 1}, {0, 2}, {1, 2}, {2, 2}}},
    {"the longest corridor",
     {"01.......",
      ".5252525.",
      ".6363636.",
      ".1414141.",
      ".2525252.",
      ".3636363.",
      ".4141414.",
      ".5252525.",
      "........."},
     {0, 0}, {2, 0}, 30, {}},
};
// clang-format on

// The landing's colour draw, then three new balls on the bottom row that complete no line.
const std::vector<std::int32_t> LandingAndNewBalls{0, 0, 8, 4, 2, 8, 5, 4, 8, 6};

TEST_F(RulesTest, AMoveOfNStepsWalksItsRouteInNPlusOneTicksThenLands) {
    for (const WalkCase& row : walkCases) {
        SCOPED_TRACE(row.name);
        startOver();
        placeBoard(row.board);
        const std::int32_t color = Balls[row.from.col][row.from.row]->Color;
        const std::string ball = "c" + std::to_string(color) + "f0";
        PickCell(row.from.col, row.from.row);
        PickCell(row.to.col, row.to.row);
        ASSERT_TRUE(Moving);
        random.set(LandingAndNewBalls);

        std::vector<Cell> walk;
        for (int tick = 1; tick <= row.steps; ++tick) {
            SCOPED_TRACE("tick " + std::to_string(tick));
            view.calls.clear();
            WalkStep();
            ASSERT_EQ(view.calls.size(), tick == 1 ? 1u : 2u);
            const Cell cell = drawnCell(view.calls.back());
            EXPECT_EQ(view.calls.back(), drawCall(cell, ball));
            if (tick == 1) {
                EXPECT_EQ(cell, row.from);
            } else {
                EXPECT_EQ(view.calls.front(), drawCall(walk.back(), "empty"));
                EXPECT_TRUE(neighbours(cell, walk.back()));
            }
            walk.push_back(cell);
            EXPECT_TRUE(Moving);
            EXPECT_EQ(Occupied[row.from.col][row.from.row], 1) << "the model keeps the ball on its start";
            EXPECT_EQ(Occupied[row.to.col][row.to.row], 0);
        }
        if (!row.walk.empty()) {
            EXPECT_EQ(walk, row.walk);
        }
        EXPECT_TRUE(neighbours(walk.back(), row.to));

        view.calls.clear();
        WalkStep(); // the landing
        EXPECT_EQ(view.calls, (std::vector<std::string>{drawCall(walk.back(), "empty"),
                                                        drawCall(row.to, ball), "repaint", "status Pick"}));
        EXPECT_FALSE(Moving);
        EXPECT_EQ(Occupied[row.from.col][row.from.row], 0);
        ASSERT_EQ(Occupied[row.to.col][row.to.row], 1);
        EXPECT_EQ(Balls[row.to.col][row.to.row]->Color, color);
        EXPECT_EQ(random.remaining(), 0u) << "three new balls after a move that took nothing off";
        EXPECT_EQ(view.inconsistencies, std::vector<std::string>{});

        view.calls.clear();
        WalkStep();
        EXPECT_EQ(view.calls, std::vector<std::string>{}) << "no move, no walk";
    }
}

TEST_F(RulesTest, ANewGameDuringAMoveEndsItAndTheNextTickDoesNothing) {
    placeBoard(walkCases[1].board);
    PickCell(0, 0);
    PickCell(3, 2);
    WalkStep();
    WalkStep();
    random.set({0, 0, 0, 1, 0, 1, 2, 0, 2, 3, 0, 3, 4, 0, 4}); // five balls along the top row
    NewGame();
    const GameSnapshot afterNewGame = takeSnapshot();
    view.calls.clear();

    WalkStep();

    EXPECT_EQ(view.calls, std::vector<std::string>{});
    EXPECT_EQ(takeSnapshot(), afterNewGame);
}

} // namespace
} // namespace pellora::test
