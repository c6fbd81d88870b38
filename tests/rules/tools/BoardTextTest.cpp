// Boards written as text: a placed board reads back as written, its balls look like the rules' own,
// and placing one neither draws from the game's generator nor half-places a board written wrong.
#include "RulesFixture.h"
#include "platform/core/Random.h"

#include <stdexcept>

namespace pellora::test {
namespace {

// clang-format off
constexpr BoardText EveryColour{"0........",
                                ".1.......",
                                "..2......",
                                "...3.....",
                                "....4....",
                                ".....5...",
                                "......6..",
                                ".........",
                                "6543210.."};
// clang-format on

TEST_F(RulesTest, APlacedBoardReadsBackAsWrittenWithBallsAsTheRulesMakeThem) {
    // A script is loaded first so the test can show that placing a board takes nothing from it.
    random.set({4, 2});
    placeBoard(EveryColour);

    EXPECT_EQ(boardRows(), rowsOf(EveryColour));
    // Seven balls lie on the diagonal and seven in the bottom row.
    EXPECT_EQ(ballCount(), 14);
    for (std::int32_t col = 0; col < BoardSize; ++col) {
        for (std::int32_t row = 0; row < BoardSize; ++row) {
            if (Occupied[col][row] != 0) {
                const TBall& ball = *Balls[col][row];
                // Every occupied cell must hold a ball showing frame 0 of its own colour, with
                // phase 1.
                EXPECT_EQ(ball.Picture, fakeFrame(ball.Color, 0)) << col << "," << row;
                EXPECT_EQ(ball.Phase, 1) << col << "," << row;
            }
        }
    }
    EXPECT_EQ(random.drawnRanges, std::vector<std::int32_t>{}) << "the script is the game's alone";
    EXPECT_EQ(random.remaining(), 2u);
    // Both values are still there and the first one comes out first, so placing the board neither
    // used nor replaced the script.
    EXPECT_EQ(Random(BoardSize), 4) << "the script is back in place";
}

TEST_F(RulesTest, ABoardWrittenWrongIsRefusedAndTheBoardKeptAsItWas) {
    // clang-format off
    const struct {
        const char* name;
        BoardText board;
    } wrongBoards[] = {
        {"a short row", {".........", "........", ".........", ".........", ".........", ".........",
                         ".........", ".........", "........."}},
        {"a long row", {".........", ".........", ".........", ".........", ".........", ".........",
                        ".........", ".........", ".........."}},
        {"a colour the game does not have", {".........",
                                             ".........",
                                             ".........",
                                             "....7....",
                                             ".........",
                                             ".........",
                                             ".........",
                                             ".........",
                                             "........."}},
        {"a blank for an empty cell", {".........",
                                       ".........",
                                       ".........",
                                       ".........",
                                       ".... ....",
                                       ".........",
                                       ".........",
                                       ".........",
                                       "........."}},
    };
    // clang-format on
    for (const auto& wrong : wrongBoards) {
        SCOPED_TRACE(wrong.name);
        startOver();
        // A valid board is placed first, so the test can see that a refused board changes nothing.
        pellora::placeBoard(EveryColour);
        // The short row is row 1 and the long row is the last, so no row may be written before
        // every row has been checked. A '7' and a blank are refused just like a row of the wrong
        // length.
        EXPECT_THROW(pellora::placeBoard(wrong.board), std::invalid_argument);
        // Every cell must still match EveryColour after the refusal.
        EXPECT_EQ(boardRows(), rowsOf(EveryColour));
    }
}

} // namespace
} // namespace pellora::test
