// The line test: which runs leave the board, what they score, and what the player sees meanwhile.
#include "RulesFixture.h"

namespace pellora::test {
namespace {

// Every case starts from a non-zero score, so the checks can tell the turn's points apart from the
// total that the score call reports: a row of five must end at 110, not 10.
constexpr std::int32_t ScoreBefore = 100;

// One board before and after a line test run from a single tested cell, with the points that test
// adds and the number of repaints it asks of the view.
struct LinesCase {
    const char* name;
    BoardText board; // the tested ball included
    // Column first, then row, while the board text beside it is written row by row.
    Cell tested;
    BoardText after;
    // Points of this test alone: 10, 12, 18, 28 or 42 for one run of five to nine, and three times
    // the sum when two or more runs leave together, so a cross of two fives scores 3 × (10 + 10) =
    // 60 and three fives 3 × 30 = 90.
    std::int32_t turnScore;
    std::int32_t repaints; // one per line taken off, one for the tested ball; 0 without a line
};

// clang-format off
const LinesCase linesCases[] = {
    {"a row of five between empty cells",
     {".........",
      "....5....",
      ".........",
      "..22222..",
      ".3.....3.",
      ".........",
      ".........",
      ".........",
      "........."},
     {4, 3},
     {".........",
      "....5....",
      ".........",
      ".........",
      ".3.....3.",
      ".........",
      ".........",
      ".........",
      "........."},
     10,
     2},
    {"a column of six between balls of another colour",
     {".........",
      ".5.......",
      ".4.......",
      ".4.......",
      ".4.......",
      ".4.......",
      ".4.......",
      ".4.......",
      ".5......."},
     {1, 4},
     {".........",
      ".5.......",
      ".........",
      ".........",
      ".........",
      ".........",
      ".........",
      ".........",
      ".5......."},
     12,
     2},
    {"a falling diagonal of seven",
     {".0.......",
      "..0......",
      "...0.....",
      "....0....",
      ".....0...",
      "......0..",
      ".......0.",
      "........1",
      "........."},
     {4, 3},
     {".........",
      ".........",
      ".........",
      ".........",
      ".........",
      ".........",
      ".........",
      "........1",
      "........."},
     18,
     2},
    {"a rising diagonal of eight",
     {"........6",
      ".......6.",
      "......6..",
      ".....6...",
      "....6....",
      "...6.....",
      "..6......",
      ".6.......",
      "2........"},
     {4, 4},
     {".........",
      ".........",
      ".........",
      ".........",
      ".........",
      ".........",
      ".........",
      ".........",
      "2........"},
     28,
     2},
    {"a full row, tested at its edge",
     {".........",
      ".........",
      ".........",
      ".........",
      ".........",
      ".........",
      ".........",
      "1........",
      "666666666"},
     {0, 8},
     {".........",
      ".........",
      ".........",
      ".........",
      ".........",
      ".........",
      ".........",
      "1........",
      "........."},
     42,
     2},
    {"the full falling diagonal",
     {"1........",
      ".1.......",
      "..1......",
      "...1.....",
      "....1....",
      ".....1...",
      "......1..",
      ".......1.",
      "........1"},
     {8, 8},
     EmptyBoard,
     42,
     2},
    {"a run that ends at the edge",
     {"33333.4..",
      ".........",
      ".........",
      ".........",
      ".........",
      ".........",
      ".........",
      ".........",
      "........."},
     {0, 0},
     {"......4..",
      ".........",
      ".........",
      ".........",
      ".........",
      ".........",
      ".........",
      ".........",
      "........."},
     10,
     2},
    {"four in a row stay",
     {".........",
      ".........",
      ".........",
      "..2222...",
      ".........",
      ".........",
      ".........",
      ".........",
      "........."},
     {3, 3},
     {".........",
      ".........",
      ".........",
      "..2222...",
      ".........",
      ".........",
      ".........",
      ".........",
      "........."},
     0,
     0},
    {"a ball of another colour breaks the run",
     {"2222522..",
      ".........",
      ".........",
      ".........",
      ".........",
      ".........",
      ".........",
      ".........",
      "........."},
     {0, 0},
     {"2222522..",
      ".........",
      ".........",
      ".........",
      ".........",
      ".........",
      ".........",
      ".........",
      "........."},
     0,
     0},
    {"a cross of two fives takes nine balls, the column ending at the edge",
     {".........",
      ".........",
      ".........",
      ".........",
      "..44444..",
      "....4....",
      "....4....",
      "....4....",
      "....4...."},
     {4, 4},
     EmptyBoard,
     60,
     3},
    {"six and five",
     {".........",
      ".........",
      ".....3...",
      ".....3...",
      ".....3...",
      ".....3...",
      "333333...",
      ".........",
      "........."},
     {5, 6},
     EmptyBoard,
     66,
     3},
    {"three runs of five",
     {"0...0....",
      ".0..0....",
      "..0.0....",
      "...00....",
      "..00000..",
      ".........",
      ".........",
      ".........",
      "........."},
     {4, 4},
     EmptyBoard,
     90,
     4},
    {"four runs of five",
     {"0...0...0",
      ".0..0..0.",
      "..0.0.0..",
      "...000...",
      "....00000",
      ".........",
      ".........",
      ".........",
      "........."},
     {4, 4},
     EmptyBoard,
     120,
     5},
    // The column's marks must not linger into the four-cell diagonal that is tested next.
    {"a short falling diagonal never scores",
     {".....5...",
      "......5..",
      ".......5.",
      "........5",
      ".....5...",
      ".....5...",
      ".....5...",
      ".....5...",
      "........."},
     {5, 0},
     {".....5...",
      "......5..",
      ".......5.",
      "........5",
      ".....5...",
      ".....5...",
      ".....5...",
      ".....5...",
      "........."},
     0,
     0},
    // Nor the falling diagonal's marks into the four-cell rising diagonal.
    {"a short rising diagonal never scores",
     {"...2.....",
      "..2......",
      ".2.......",
      "2........",
      ".........",
      "..2......",
      "...2.....",
      "....2....",
      ".....2..."},
     {0, 3},
     {"...2.....",
      "..2......",
      ".2.......",
      "2........",
      ".........",
      "..2......",
      "...2.....",
      "....2....",
      ".....2..."},
     0,
     0},
};
// clang-format on

TEST_F(RulesTest, CheckLinesTakesRunsOffAndScoresThem) {
    for (const LinesCase& row : linesCases) {
        SCOPED_TRACE(row.name);
        startOver();
        placeBoard(row.board);
        Score = ScoreBefore;
        // The line test takes its cell from LastCol and LastRow, so setting them chooses the ball
        // whose four lines are examined.
        LastCol = row.tested.col;
        LastRow = row.tested.row;

        CheckLines();

        EXPECT_EQ(boardRows(), rowsOf(row.after));
        EXPECT_EQ(TurnScore, row.turnScore);
        EXPECT_EQ(Score, ScoreBefore + row.turnScore);
        // LineRemoved must follow the points exactly: four in a row or a run broken by another
        // colour leaves it false.
        EXPECT_EQ(LineRemoved, row.turnScore > 0);
        // Expected calls: one repaint per counted repaint, then, only when something left, one
        // score call with the new total, such as 100 + 12 = 112 for the column of six.
        std::vector<std::string> calls(static_cast<std::size_t>(row.repaints), "repaint");
        if (row.repaints > 0) {
            calls.push_back("score " + std::to_string(ScoreBefore + row.turnScore));
        }
        EXPECT_EQ(view.calls, calls);
        EXPECT_EQ(view.inconsistencies, std::vector<std::string>{});
        // The tested ball stands through the repaints of the runs and is gone at the last one.
        for (std::size_t repaint = 0; repaint < view.repaintedBoards.size(); ++repaint) {
            // Repainted boards are text rows, so the row index comes first and the column second,
            // the reverse of Cell.
            const char tested = view.repaintedBoards[repaint][row.tested.row][row.tested.col];
            const bool last = repaint + 1 == view.repaintedBoards.size();
            // True only at the final repaint: the earlier ones, one per run taken off, must still
            // show the tested ball standing in its cell.
            EXPECT_EQ(tested == '.', last) << "repaint " << repaint;
        }
    }
}

// One line of marks written as text, '1' for a marked cell, with the run the scan should report
// and the points it should add.
struct MarksCase {
    const char* marks;
    bool found;
    std::int32_t first;
    std::int32_t last;
    std::int32_t points;
};

// Each case holds at most one run of five or more; a gap splits '111101111' into two runs of four,
// which find nothing and add nothing.
const MarksCase marksCases[] = {
    {"000011111", true, 4, 8, 10}, {"110111110", true, 3, 7, 10}, {"011111100", true, 1, 6, 12},
    {"111111111", true, 0, 8, 42}, {"111101111", false, 0, 0, 0}, {"000000000", false, 0, 0, 0},
};

TEST_F(RulesTest, ScanMarksFindsTheLeftmostLongRunAndAddsItsPoints) {
    // A non-zero starting TurnScore shows that the scan adds its points rather than setting them:
    // a full line of nine must leave 5 + 42 = 47.
    constexpr std::int32_t PointsBefore = 5;
    for (const MarksCase& row : marksCases) {
        SCOPED_TRACE(row.marks);
        for (std::int32_t i = 0; i < BoardSize; ++i) {
            // Any character but '1' becomes an unmarked cell; all BoardSize positions are read, so
            // each marks string must be at least that long.
            LineMarks[i] = row.marks[i] == '1' ? 1 : 0;
        }
        TurnScore = PointsBefore;
        RunInfo info;

        ScanMarks(info);

        EXPECT_EQ(info.Found, row.found);
        // First and Last are compared only when a run is found, so their values after a miss are
        // not checked.
        if (row.found) {
            EXPECT_EQ(info.First, row.first);
            EXPECT_EQ(info.Last, row.last);
        }
        EXPECT_EQ(TurnScore, PointsBefore + row.points);
    }
}

} // namespace
} // namespace pellora::test
