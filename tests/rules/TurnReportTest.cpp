// What a landing tells the view it did: the lines that left with their cells and the ball that made
// each, the new balls and where they went, the points and the score, and whether the game ended.
#include "RulesFixture.h"

#include <algorithm>

namespace pellora::test {
namespace {

// The landing makes a ball, whose colour draw is then overwritten by the moving ball's.
constexpr std::int32_t LandingDraw = 0;

// Five balls of five colours along the top row, as a new game after the end of one places them.
const std::vector<std::int32_t> NewGameDraws{0, 0, 0, 1, 0, 1, 2, 0, 2, 3, 0, 3, 4, 0, 4};

std::vector<std::int32_t> concat(std::vector<std::int32_t> first, const std::vector<std::int32_t>& second) {
    first.insert(first.end(), second.begin(), second.end());
    return first;
}

// `length` cells from `first` by `step`.
TakenLine lineOf(Cell first, Cell step, std::int32_t length, std::int32_t color, std::int32_t points,
                 std::optional<std::size_t> newBall = std::nullopt) {
    TakenLine line{{}, color, points, newBall};
    for (std::int32_t i = 0; i < length; ++i) {
        line.cells.push_back({first.col + i * step.col, first.row + i * step.row});
    }
    return line;
}

constexpr Cell AlongRow{1, 0};
constexpr Cell DownRising{-1, 1};

struct ReportCase {
    const char* name;
    BoardText board;
    Cell from;
    Cell to;
    std::int32_t score;
    std::vector<std::int32_t> script;
    TurnReport report;
    // The board as the view is told of the turn: lines gone, new balls in place, the game not yet over.
    BoardText boardAtReport;
};

// clang-format off
const ReportCase reportCases[] = {
    {"one line made by the moved ball",
     {"2222.....",
      ".........",
      ".........",
      ".........",
      ".........",
      ".........",
      ".........",
      ".........",
      "........2"},
     {8, 8}, {4, 0}, 5,
     {LandingDraw},
     {{8, 8}, {4, 0}, 2, {lineOf({0, 0}, AlongRow, 5, 2, 10)}, {}, 10, 15, false},
     EmptyBoard},
    {"a row of six and a rising diagonal of five crossing at the moved ball: two lines, tripled",
     {".........",
      ".......1.",
      "......1..",
      ".....1...",
      "1111.1...",
      "...1.....",
      ".........",
      ".........",
      "........1"},
     {8, 8}, {4, 4}, 0,
     {LandingDraw},
     {{8, 8}, {4, 4}, 1,
      {lineOf({0, 4}, AlongRow, 6, 1, 12), lineOf({7, 1}, DownRising, 5, 1, 10)},
      {}, 66, 66, false},
     EmptyBoard},
    {"no line: three new balls, one drawn again on a taken cell",
     {"1........",
      ".........",
      ".........",
      ".........",
      ".........",
      ".........",
      ".........",
      ".........",
      "........."},
     {0, 0}, {1, 0}, 20,
     {LandingDraw, 4, 4, 0, 4, 4, 5, 5, 1, 6, 6, 2},
     {{0, 0}, {1, 0}, 1, {}, {{{4, 4}, 0, false}, {{5, 5}, 1, false}, {{6, 6}, 2, false}}, 0, 20, false},
     {".1.......",
      ".........",
      ".........",
      ".........",
      "....0....",
      ".....1...",
      "......2..",
      ".........",
      "........."}},
    {"the first new ball completes a line around it and leaves with it",
     {"33.33....",
      ".........",
      ".........",
      ".........",
      ".........",
      ".........",
      ".........",
      ".........",
      "1........"},
     {0, 8}, {1, 8}, 0,
     {LandingDraw, 2, 0, 3, 8, 8, 5, 7, 7, 6},
     {{0, 8}, {1, 8}, 1, {lineOf({0, 0}, AlongRow, 5, 3, 10, 0)},
      {{{2, 0}, 3, true}, {{8, 8}, 5, false}, {{7, 7}, 6, false}}, 10, 10, false},
     {".........",
      ".........",
      ".........",
      ".........",
      ".........",
      ".........",
      ".........",
      ".......6.",
      ".1......5"}},
    {"the third new ball lands where the first one's line left and makes a line of its own",
     {"3333.....",
      "...4.....",
      "..4......",
      ".4.......",
      "4........",
      ".........",
      ".........",
      ".........",
      "1........"},
     {0, 8}, {1, 8}, 0,
     {LandingDraw, 4, 0, 3, 8, 8, 5, 4, 0, 4},
     {{0, 8}, {1, 8}, 1,
      {lineOf({0, 0}, AlongRow, 5, 3, 10, 0), lineOf({4, 0}, DownRising, 5, 4, 10, 2)},
      {{{4, 0}, 3, true}, {{8, 8}, 5, false}, {{4, 0}, 4, true}}, 20, 20, false},
     {".........",
      ".........",
      ".........",
      ".........",
      ".........",
      ".........",
      ".........",
      ".........",
      ".1......5"}},
    {"the new balls fill the board: the game ends after the report",
     {"012345601",
      "234560123",
      "456012345",
      "601234560",
      "1234.6012",
      "345601234",
      "560123456",
      "012345601",
      ".3456012."},
     {5, 4}, {4, 4}, 30,
     concat({LandingDraw, 0, 0, 5, 4, 2, 0, 8, 4, 8, 8, 1}, NewGameDraws),
     {{5, 4}, {4, 4}, 6, {}, {{{5, 4}, 2, false}, {{0, 8}, 4, false}, {{8, 8}, 1, false}}, 0, 30, true},
     {"012345601",
      "234560123",
      "456012345",
      "601234560",
      "123462012",
      "345601234",
      "560123456",
      "012345601",
      "434560121"}},
    {"two cells free after the landing: the game ends with no new balls",
     {"012345601",
      "234560123",
      "456012345",
      "601234560",
      "1234.6012",
      "345601234",
      "560123456",
      "012345601",
      "23456012."},
     {5, 4}, {4, 4}, 40,
     concat({LandingDraw}, NewGameDraws),
     {{5, 4}, {4, 4}, 6, {}, {}, 0, 40, true},
     {"012345601",
      "234560123",
      "456012345",
      "601234560",
      "12346.012",
      "345601234",
      "560123456",
      "012345601",
      "23456012."}},
};
// clang-format on

TEST_F(RulesTest, ALandingTellsTheViewOnceWhatItDidBeforeTheGameEnds) {
    for (const ReportCase& row : reportCases) {
        SCOPED_TRACE(row.name);
        startOver();
        placeBoard(row.board);
        Score = row.score;
        BestScore = 1000;
        Selected = true;
        SelCol = row.from.col;
        SelRow = row.from.row;
        Balls[row.from.col][row.from.row]->TryMove(row.from.col, row.from.row, row.to.col, row.to.row);
        ASSERT_TRUE(Moving);
        view.calls.clear();
        random.set(row.script);

        FinishMove();

        ASSERT_EQ(view.reports.size(), 1u);
        EXPECT_EQ(view.reports[0], row.report);
        EXPECT_EQ(view.boardsAtReport[0], rowsOf(row.boardAtReport));
        const auto gameOver = std::find(view.calls.begin(), view.calls.end(), "game over");
        EXPECT_EQ(gameOver != view.calls.end(), row.report.gameOver);
        // Everything the landing drew comes first; the end of the game, when it comes, after.
        EXPECT_EQ(view.callsBeforeReport[0], static_cast<std::size_t>(gameOver - view.calls.begin()));
        EXPECT_EQ(random.remaining(), 0u);
        EXPECT_EQ(view.inconsistencies, std::vector<std::string>{});
    }
}

TEST_F(RulesTest, OnlyALandingReports) {
    // Five new balls of a new game in a line go, as in any game, but they are no turn.
    random.set({0, 0, 3, 1, 0, 3, 2, 0, 3, 3, 0, 3, 4, 0, 3});
    NewGame();
    ASSERT_EQ(Score, 10);
    EXPECT_TRUE(view.reports.empty());

    // A pick, a refused route and the walk before the landing report nothing either.
    startOver();
    // clang-format off
    placeBoard({"1........",
                ".........",
                ".........",
                ".........",
                ".........",
                ".........",
                ".........",
                ".........",
                "........."});
    // clang-format on
    PickCell(0, 0);
    PickCell(0, 3);
    random.set({LandingDraw, 4, 4, 0, 5, 5, 1, 6, 6, 2});
    int ticks = 0;
    while (Moving) {
        EXPECT_TRUE(view.reports.empty()) << "after " << ticks << " ticks";
        WalkStep();
        ++ticks;
    }
    EXPECT_EQ(view.reports.size(), 1u);
    // The walk's last tick repaints the board with the new balls after the report.
    EXPECT_EQ(view.callsBeforeReport[0] + 2, view.calls.size());
}

} // namespace
} // namespace pellora::test
