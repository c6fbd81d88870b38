// The end of a turn: the landing, the new balls, the end of a game and the start of the next.
#include "RulesFixture.h"

#include <optional>

namespace pellora::test {
namespace {

// Five balls of five colours along the top row, as the scripts below place them in a new game.
// clang-format off
constexpr BoardText NewGameBoard{"01234....",
                                 ".........",
                                 ".........",
                                 ".........",
                                 ".........",
                                 ".........",
                                 ".........",
                                 ".........",
                                 "........."};
// clang-format on
const std::vector<std::int32_t> NewGameDraws{0, 0, 0, 1, 0, 1, 2, 0, 2, 3, 0, 3, 4, 0, 4};

// The landing makes a ball, whose colour draw is then overwritten by the moving ball's.
constexpr std::int32_t LandingDraw = 0;

// Takes the first list by value and appends the second, so a turn's own draws can be followed by
// the draws of the new game that starts after a game over.
std::vector<std::int32_t> concat(std::vector<std::int32_t> first, const std::vector<std::int32_t>& second) {
    first.insert(first.end(), second.begin(), second.end());
    return first;
}

// These are the view calls expected when a new game is placed from NewGameDraws: the score shown
// as 0, the status Pick, then one repaint. Its five balls have five colours, so no line forms and
// no other call comes between.
std::vector<std::string> newGameCalls() {
    return {"score 0", "status Pick", "repaint"};
}

// This is the string twin of the draw concat and builds expected calls, such as a turn's calls
// followed by "game over" and then newGameCalls().
std::vector<std::string> concat(std::vector<std::string> first, const std::vector<std::string>& second) {
    first.insert(first.end(), second.begin(), second.end());
    return first;
}

// The boards below without a line anywhere use colour (col + 2·row) mod 7: no two neighbours in any
// direction share a colour, so a ball of any colour put among them completes no run.
struct TurnCase {
    const char* name;
    BoardText board;
    // The ball at from is picked and sent to to; the test starts that move before FinishMove runs.
    Cell from;
    Cell to;
    std::int32_t score;
    std::int32_t bestScore;
    // When true, the view refuses to save, so a beaten record is not shown and is kept in
    // PendingRecord instead.
    bool saveFails;
    // This lists every draw FinishMove takes, in order. LandingDraw comes first. For each new ball
    // come a column and a row, drawn again while that cell is taken, and then a colour once a free
    // cell is found. For example, 4, 4, 0 puts colour 0 at (4, 4), while 4, 4, 5, 5, 1 misses the
    // taken (4, 4) and puts colour 1 at (5, 5).
    std::vector<std::int32_t> script;
    // These are only the calls FinishMove makes; the ones TryMove made are cleared before it runs.
    std::vector<std::string> calls;
    BoardText after;
    std::int32_t scoreAfter;
    // BestScore moves only when a record is saved at the end of a game. For example, the two-line
    // case ends with a score of 60 while the record stays 40.
    std::int32_t bestScoreAfter;
};

// clang-format off
const TurnCase turnCases[] = {
    {"a line taken off brings no new balls",
     {"2222.....",
      ".........",
      ".........",
      ".........",
      ".........",
      ".........",
      ".........",
      ".........",
      "........2"},
     {8, 8},
     {4, 0},
     0,
     40,
     false,
     {LandingDraw},
     {"draw 4,0 c2f0", "repaint", "repaint", "score 10"},
     EmptyBoard,
     10,
     40},
    {"nothing taken off: three new balls, a missed cell drawn again",
     {"1........",
      ".........",
      ".........",
      ".........",
      ".........",
      ".........",
      ".........",
      ".........",
      "........."},
     {0, 0},
     {1, 0},
     0,
     40,
     false,
     {LandingDraw, 4, 4, 0, 4, 4, 5, 5, 1, 6, 6, 2},
     {"draw 1,0 c1f0"},
     {".1.......",
      ".........",
      ".........",
      ".........",
      "....0....",
      ".....1...",
      "......2..",
      ".........",
      "........."},
     0,
     40},
    {"four free cells: three new balls and the game goes on with one",
     {"01234560.",
      "234560123",
      "456012345",
      "601234560",
      "1234.6012",
      "345601234",
      "560123456",
      "012345601",
      ".3456012."},
     {5, 4},
     {4, 4},
     30,
     40,
     false,
     {LandingDraw, 5, 4, 0, 0, 8, 1, 8, 8, 2},
     {"draw 4,4 c6f0"},
     {"01234560.",
      "234560123",
      "456012345",
      "601234560",
      "123460012",
      "345601234",
      "560123456",
      "012345601",
      "134560122"},
     30,
     40},
    {"three free cells: the new balls fill the board and the game ends",
     {"012345601",
      "234560123",
      "456012345",
      "601234560",
      "1234.6012",
      "345601234",
      "560123456",
      "012345601",
      ".3456012."},
     {5, 4},
     {4, 4},
     30,
     40,
     false,
     concat({LandingDraw, 0, 0, 5, 4, 2, 0, 8, 4, 8, 8, 1}, NewGameDraws),
     concat({"draw 4,4 c6f0", "game over"}, newGameCalls()),
     NewGameBoard,
     0,
     40},
    {"three free cells, a new ball completes a line: the game goes on",
     {"01234560.",
      "234560123",
      "456012345",
      "601234560",
      "1234.6012",
      "345601234",
      "560123456",
      "012345601",
      "5555.0123"},
     {5, 4},
     {4, 4},
     30,
     40,
     false,
     {LandingDraw, 4, 8, 5, 5, 4, 2, 8, 0, 3},
     {"draw 4,4 c6f0", "repaint", "repaint", "score 40"},
     {"012345603",
      "234560123",
      "456012345",
      "601234560",
      "123462012",
      "345601234",
      "560123456",
      "012345601",
      ".....0123"},
     40,
     40},
    {"a new ball completing two lines scores three times their sum",
     {".........",
      ".........",
      "2222.....",
      "....2....",
      "....2....",
      "....2....",
      "....2....",
      ".........",
      "........3"},
     {8, 8},
     {8, 7},
     0,
     40,
     false,
     {LandingDraw, 4, 2, 2, 0, 8, 0, 1, 8, 1},
     {"draw 8,7 c3f0", "repaint", "repaint", "repaint", "score 60"},
     {".........",
      ".........",
      ".........",
      ".........",
      ".........",
      ".........",
      ".........",
      "........3",
      "01......."},
     60,
     40},
    {"one free cell: the game ends at once and the beaten record is saved",
     {"012345601",
      "234560123",
      "456012345",
      "601234560",
      "1234.6012",
      "345601234",
      "560123456",
      "012345601",
      "234560123"},
     {5, 4},
     {4, 4},
     50,
     40,
     false,
     concat({LandingDraw}, NewGameDraws),
     concat({"draw 4,4 c6f0", "save 50", "record 50", "game over"}, newGameCalls()),
     NewGameBoard,
     0,
     50},
    {"two free cells: the game ends at once, a score equal to the record is not saved",
     {"012345601",
      "234560123",
      "456012345",
      "601234560",
      "1234.6012",
      "345601234",
      "560123456",
      "012345601",
      "23456012."},
     {5, 4},
     {4, 4},
     40,
     40,
     false,
     concat({LandingDraw}, NewGameDraws),
     concat({"draw 4,4 c6f0", "game over"}, newGameCalls()),
     NewGameBoard,
     0,
     40},
    {"a beaten record that cannot be saved: the record box keeps the saved one, the game is over all the "
     "same and a new game begins",
     {"012345601",
      "234560123",
      "456012345",
      "601234560",
      "1234.6012",
      "345601234",
      "560123456",
      "012345601",
      "234560123"},
     {5, 4},
     {4, 4},
     50,
     40,
     true,
     concat({LandingDraw}, NewGameDraws),
     concat({"draw 4,4 c6f0", "save 50", "game over"}, newGameCalls()),
     NewGameBoard,
     0,
     40},
};
// clang-format on

TEST_F(RulesTest, FinishMoveLandsTheBallThenAddsBallsOrEndsTheGame) {
    for (const TurnCase& row : turnCases) {
        SCOPED_TRACE(row.name);
        // Each case begins with startOver, then puts its own board, scores and picked ball on top.
        startOver();
        placeBoard(row.board);
        Score = row.score;
        BestScore = row.bestScore;
        // The move is started the way the game starts one, with the ball at from picked;
        // FinishMove must leave nothing picked.
        Selected = true;
        SelCol = row.from.col;
        SelRow = row.from.row;
        Balls[row.from.col][row.from.row]->TryMove(row.from.col, row.from.row, row.to.col, row.to.row);
        // FinishMove ends a move that is under way, so a case whose TryMove started none stops
        // here instead of testing nothing.
        ASSERT_TRUE(Moving);
        // Clearing here means only FinishMove's calls are compared.
        view.calls.clear();
        view.failSave = row.saveFails;
        // The script is set after TryMove, so it feeds FinishMove alone.
        random.set(row.script);

        // Take "four free cells": the ball goes from (5, 4) to (4, 4), which leaves (5, 4), (8,
        // 0), (0, 8) and (8, 8) free. Three balls fill three of those cells and the game goes on.
        // With three free cells the new balls fill the board and the game ends. With one or two
        // free cells after the landing, no ball is drawn and the game ends at once.
        FinishMove();

        EXPECT_EQ(view.calls, row.calls);
        // A record that did not reach the file waits for the next chance.
        EXPECT_EQ(PendingRecord, row.saveFails ? std::optional(row.score) : std::nullopt);
        // In the two-line case, the new ball at (4, 2) completes row 2 and column 4, five balls
        // each, which scores 3 × (10 + 10) = 60. In "a new ball completes a line", the ball at (4,
        // 8) removes the row of fives; the next two balls are still placed and the score goes from
        // 30 to 40.
        EXPECT_EQ(boardRows(), rowsOf(row.after));
        EXPECT_EQ(Score, row.scoreAfter);
        EXPECT_EQ(BestScore, row.bestScoreAfter);
        EXPECT_FALSE(Moving);
        EXPECT_FALSE(Selected);
        // Every scripted draw must be used, so drawing one ball too few, or skipping a redraw of a
        // taken cell, fails here.
        EXPECT_EQ(random.remaining(), 0u);
        EXPECT_EQ(view.inconsistencies, std::vector<std::string>{});
        // The last repainted board is checked only when a repaint is the last call. "A line taken
        // off" ends with "score 10" and "nothing taken off" ends with the landing's draw, so
        // neither is checked this way.
        if (!view.repaintedBoards.empty() && row.calls.back() == "repaint") {
            EXPECT_EQ(view.repaintedBoards.back(), rowsOf(row.after));
        }
    }
}

// The record saved at the end of a game is the better of a pending one and the game's score, when it
// beats the saved record; the close of the window tries a pending one once more.
struct PendingCase {
    const char* name;
    std::optional<std::int32_t> pending; // before
    std::int32_t score;                  // the game's final score; BestScore is 40
    // When true, the view refuses the save, so the record box is not updated.
    bool saveFails;
    std::vector<std::string> savingCalls; // before "game over" and the new game
    // This is the record shown after EndGame; it changes only when the save succeeds.
    std::int32_t bestScoreAfter;
    // After a failed save, this holds the value that was tried: the better of the pending record
    // and the score.
    std::optional<std::int32_t> pendingAfter;
};

// This is a short name for std::nullopt so the rows fit on one line.
constexpr std::nullopt_t none = std::nullopt; // nothing pending

// For example, pending 50 with a game of 45 gives 50, which beats 40 and is saved. Pending 50 with
// an unsaved 70 leaves 70 waiting, not 50. A score equal to 40 with nothing pending makes no call
// at all.
const PendingCase pendingCases[] = {
    {"nothing pending, a score equal to the record", none, 40, false, {}, 40, none},
    {"nothing pending, a beaten record saved", none, 45, false, {"save 45", "record 45"}, 45, none},
    {"nothing pending, a beaten record that cannot be saved", none, 45, true, {"save 45"}, 40, 45},
    {"pending, a game below the record: it is saved", 50, 30, false, {"save 50", "record 50"}, 50, none},
    {"pending, a game above it: the game's score saved", 50, 70, false, {"save 70", "record 70"}, 70, none},
    {"pending, a game between: the pending one saved", 50, 45, false, {"save 50", "record 50"}, 50, none},
    {"pending, still not saved: it stays pending", 50, 30, true, {"save 50"}, 40, 50},
    {"pending, a better game not saved either: the better one waits", 50, 70, true, {"save 70"}, 40, 70},
};

TEST_F(RulesTest, EndGameSavesTheBetterOfThePendingRecordAndTheScore) {
    for (const PendingCase& row : pendingCases) {
        SCOPED_TRACE(row.name);
        startOver();
        placeBoard(NewGameBoard);
        BestScore = 40;
        PendingRecord = row.pending;
        Score = row.score;
        view.failSave = row.saveFails;
        // EndGame goes straight on into a new game, which takes these draws and leaves
        // NewGameBoard.
        random.set(NewGameDraws);

        EndGame();

        // Any saving calls come before "game over", and the new game's calls come after it.
        EXPECT_EQ(view.calls, concat(concat(row.savingCalls, {"game over"}), newGameCalls()));
        EXPECT_EQ(BestScore, row.bestScoreAfter);
        EXPECT_EQ(PendingRecord, row.pendingAfter);
        // Score 0 shows that the new game has started.
        EXPECT_EQ(Score, 0);
        EXPECT_EQ(boardRows(), rowsOf(NewGameBoard));
    }
}

TEST_F(RulesTest, SavePendingRecordTriesOnceAndKeepsWhatItCouldNotSave) {
    // These cases test SavePendingRecord on its own, as the window's close uses it, with the
    // record at 40.
    const struct {
        const char* name;
        std::optional<std::int32_t> pending;
        bool saveFails;
        std::vector<std::string> calls;
        std::int32_t bestScoreAfter;
        std::optional<std::int32_t> pendingAfter;
    } cases[] = {
        {"nothing pending", none, false, {}, 40, none},
        {"saved", 50, false, {"save 50", "record 50"}, 50, std::nullopt},
        {"still not saved", 50, true, {"save 50"}, 40, 50},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        startOver();
        BestScore = 40;
        PendingRecord = c.pending;
        view.failSave = c.saveFails;

        // Unlike EndGame, this call must produce no "game over" and no new-game calls, and no
        // script is set for it to draw from.
        SavePendingRecord();

        EXPECT_EQ(view.calls, c.calls);
        EXPECT_EQ(BestScore, c.bestScoreAfter);
        // A save that succeeds clears the pending value; one that fails keeps it unchanged.
        EXPECT_EQ(PendingRecord, c.pendingAfter);
    }
}

struct RestartCase {
    const char* name;
    BoardText board;
    bool moving; // a move from (0, 0) to (0, 5) is under way
    std::int32_t score;
    // This is the draws NewGame takes, in the same column, row, colour triples as a turn's new
    // balls.
    std::vector<std::int32_t> script;
    // These are the view calls NewGame alone is expected to make, after the set-up calls are
    // cleared.
    std::vector<std::string> calls;
    BoardText after;
    std::int32_t scoreAfter;
};

// clang-format off
const RestartCase restartCases[] = {
    {"during a move the ball in flight goes with the others; a score above the record is not saved",
     {"1........",
      ".........",
      ".........",
      "...4.....",
      ".........",
      ".........",
      ".........",
      ".........",
      "........."},
     true,
     120,
     NewGameDraws,
     newGameCalls(),
     NewGameBoard,
     0},
    {"a picked ball is dropped",
     {".........",
      ".........",
      ".........",
      ".........",
      "....5....",
      ".........",
      ".........",
      ".........",
      "......66."},
     false,
     20,
     NewGameDraws,
     newGameCalls(),
     NewGameBoard,
     0},
    {"five new balls in a line score in the new game",
     {".........",
      ".........",
      ".........",
      ".........",
      "....5....",
      ".........",
      ".........",
      ".........",
      "........."},
     false,
     20,
     {0, 0, 3, 1, 0, 3, 2, 0, 3, 3, 0, 3, 4, 0, 3},
     {"score 0", "repaint", "repaint", "score 10", "status Pick", "repaint"},
     EmptyBoard,
     10},
};
// clang-format on

TEST_F(RulesTest, NewGameClearsTheBoardAndPlacesFiveBallsInOrder) {
    for (const RestartCase& row : restartCases) {
        SCOPED_TRACE(row.name);
        startOver();
        placeBoard(row.board);
        Score = row.score;
        BestScore = 40;
        if (row.moving) {
            SelCol = 0;
            SelRow = 0;
            // The first board has its ball at (0, 0), and the move is toward (0, 5) in the same
            // column.
            Balls[0][0]->TryMove(0, 0, 0, 5);
            ASSERT_TRUE(Moving);
        } else {
            // The other two boards hold a colour-5 ball at (4, 4), which is the ball picked here.
            Selected = true;
            SelCol = 4;
            SelRow = 4;
        }
        view.calls.clear();
        // In "five new balls in a line", the script puts colour 3 along the whole top row. The
        // line is removed while the new game is still placing balls: the score shows 0, then two
        // repaints and 10 come before "status Pick", and the board ends empty with score 10.
        random.set(row.script);

        NewGame();

        EXPECT_EQ(view.calls, row.calls);
        EXPECT_EQ(boardRows(), rowsOf(row.after));
        // Every case ends with a repaint, so the last board repainted must be the board after.
        EXPECT_EQ(view.repaintedBoards.back(), rowsOf(row.after));
        EXPECT_EQ(Score, row.scoreAfter);
        // BestScore stays 40 even after a score of 120 in the first case, because NewGame saves no
        // record.
        EXPECT_EQ(BestScore, 40);
        EXPECT_FALSE(Moving);
        EXPECT_FALSE(Selected);
        EXPECT_EQ(random.remaining(), 0u);
        EXPECT_EQ(view.inconsistencies, std::vector<std::string>{});
    }
}

} // namespace
} // namespace pellora::test
