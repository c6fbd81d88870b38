// The board at the end of a game: what a sighted player or a magnifier sees under the game-over
// window is the full board the game ended on, every ball drawn.
#include "tests/main_window/MainWindowFixture.h"

namespace pellora::testing {
namespace {

class EndOfGame : public PlayedMainWindowTest {};

TEST_F(EndOfGame, TheGameOverWindowComesUpOverABoardShowingEveryBall) {
    // The move from (5, 4) to (4, 4) leaves three cells free, which the three new balls fill wherever
    // the draws put them; no two neighbours alike, so none of them can make a line.
    // clang-format off
    SetBoard({"012345601",
              "234560123",
              "456012345",
              "601234560",
              "1234.6012",
              "345601234",
              "560123456",
              "012345601",
              ".3456012."});
    // clang-format on
    TForm gameOver(QSize(330, 251), FormBorder::None);
    form->SetGameOverWindow(&gameOver);
    Pick(5, 4);
    Pick(4, 4);

    bool shown = false;
    int ballsMeanwhile = 0;
    std::vector<std::string> differing;
    WhenLoopTurns([&] {
        shown = QApplication::activeModalWidget() == &gameOver;
        ballsMeanwhile = BallCount();
        const QImage board = GrabBoard();
        for (int row = 0; row < BoardSize; ++row) {
            for (int col = 0; col < BoardSize; ++col) {
                const std::string seen = CellColour(board, col, row);
                if (seen != ModelColour(col, row)) {
                    differing.push_back(std::to_string(col) + "," + std::to_string(row) + " shows " + seen);
                }
            }
        }
        gameOver.Close();
    });
    TicksToLand();

    ASSERT_TRUE(shown);
    EXPECT_EQ(ballsMeanwhile, CellCount);
    EXPECT_EQ(differing, std::vector<std::string>{});
    EXPECT_EQ(BallCount(), BallsAtStart) << "a new game after the window";
}

} // namespace
} // namespace pellora::testing
