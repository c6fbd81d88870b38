// Many random turns played headlessly, each checked against a plain model of the game kept by the
// test: it replays the generator's draws itself and so knows where every new ball goes, which runs
// leave and what they score.
#include "RulesFixture.h"
#include "platform/core/Random.h"

#include <algorithm>
#include <cstdlib>
#include <optional>
#include <random>

namespace pellora::test {
namespace {

// Enough turns that the run must end more than ten games, which the last checks require.
constexpr int Turns = 3000;
// Colours start at 0, so empty cells need a value outside their range; a zero-filled grid would
// read as full of colour 0.
constexpr std::int32_t NoBall = -1;
// Indexed by run length less MinRunLength: the first entry scores the shortest run that leaves,
// the last a run across the whole nine-cell board.
constexpr std::array<std::int32_t, 5> Points{10, 12, 18, 28, 42};

// One draw the rules made, kept with its range so the plain game can check it asks for the same
// range in the same order.
struct Draw {
    std::int32_t range;
    std::int32_t value;
};

// The game as a grid of colours, changed only by the steps a turn consists of.
class PlainGame {
public:
    // Filled with NoBall because the zero the member initialiser gives would stand for colour 0.
    PlainGame() {
        for (auto& column : cells) {
            column.fill(NoBall);
        }
    }

    // Keeps only a pointer to the caller's vector, so that vector must outlive the plain game;
    // reading restarts from its first draw.
    void takeFrom(const std::vector<Draw>& draws) {
        draws_ = &draws;
        next_ = 0;
    }
    // True when the plain game has used exactly as many draws as the rules made, no more and no
    // fewer.
    bool allDrawsUsed() const { return next_ == draws_->size(); }

    // One landing: a colour draw whose value is thrown away, the move itself, then either lines
    // taken off, three new balls, or a game end.
    void land(Cell from, Cell to) {
        draw(ColorCount);
        cells[to.col][to.row] = cells[from.col][from.row];
        cells[from.col][from.row] = NoBall;
        linesTaken = takeLines(to);
        // New balls come only when the moved ball took no line and there is room for all three; a
        // new ball may itself complete a line and leave.
        if (freeCells() >= NewBallsPerTurn && !linesTaken) {
            for (int ball = 0; ball < NewBallsPerTurn; ++ball) {
                placeBall();
            }
            // A board filled by the new balls ends the game at once, which draws a fresh start
            // from the same turn's draws.
            if (freeCells() == 0) {
                endGame();
            }
        } else if (freeCells() < NewBallsPerTurn) {
            endGame();
        }
    }

    // Keeps bestScore, resets score, and places the starting balls with the same draws as any new
    // ball.
    void newGame() {
        for (auto& column : cells) {
            column.fill(NoBall);
        }
        score = 0;
        for (int ball = 0; ball < BallsAtStart; ++ball) {
            placeBall();
        }
    }

    std::int32_t freeCells() const {
        std::int32_t free = 0;
        for (const auto& column : cells) {
            free += static_cast<std::int32_t>(std::count(column.begin(), column.end(), NoBall));
        }
        return free;
    }

    // The grid is kept by column, so each colour is written at text[row][col] to match the rows
    // the rules' board is compared with.
    std::vector<std::string> rows() const {
        std::vector<std::string> text(BoardSize, std::string(BoardSize, '.'));
        for (std::int32_t col = 0; col < BoardSize; ++col) {
            for (std::int32_t row = 0; row < BoardSize; ++row) {
                if (cells[col][row] != NoBall) {
                    text[row][col] = static_cast<char>('0' + cells[col][row]);
                }
            }
        }
        return text;
    }

    std::array<std::array<std::int32_t, BoardSize>, BoardSize> cells{};
    // Only bestScore and the two counters survive newGame; score starts over with each game.
    std::int32_t score = 0;
    std::int32_t bestScore = 0;
    // Set by the moved ball alone; lines completed by new balls do not change it.
    bool linesTaken = false;
    int gamesOver = 0;
    int recordsSaved = 0;

private:
    // A draw out of step fails the test and throws, so the model never reads a value meant for a
    // different question.
    std::int32_t draw(std::int32_t range) {
        if (next_ >= draws_->size() || (*draws_)[next_].range != range) {
            ADD_FAILURE() << "the game drew differently from the rules at draw " << next_;
            throw std::runtime_error("draws out of step");
        }
        return (*draws_)[next_++].value;
    }

    // Column, then row, both drawn again whenever the cell is taken, then the colour; a line the
    // new ball completes leaves at once and scores.
    void placeBall() {
        std::int32_t col = 0;
        std::int32_t row = 0;
        do {
            col = draw(BoardSize);
            row = draw(BoardSize);
        } while (cells[col][row] != NoBall);
        cells[col][row] = draw(ColorCount);
        takeLines({col, row});
    }

    // Each of the four lines through `at`: how far the colour reaches both ways.
    bool takeLines(Cell at) {
        const std::int32_t colour = cells[at.col][at.row];
        // Across, down, the falling diagonal and the rising one; each is walked in both
        // directions.
        constexpr std::array<Cell, 4> axes{Cell{1, 0}, Cell{0, 1}, Cell{1, 1}, Cell{-1, 1}};
        std::vector<Cell> leaving;
        std::int32_t turnPoints = 0;
        int lines = 0;
        for (const Cell axis : axes) {
            std::vector<Cell> run;
            for (const int sign : {1, -1}) {
                Cell cell{at.col + sign * axis.col, at.row + sign * axis.row};
                while (cell.col >= 0 && cell.col < BoardSize && cell.row >= 0 && cell.row < BoardSize &&
                       cells[cell.col][cell.row] == colour) {
                    run.push_back(cell);
                    cell = {cell.col + sign * axis.col, cell.row + sign * axis.row};
                }
            }
            const std::size_t length = run.size() + 1;
            if (length >= MinRunLength) {
                ++lines;
                turnPoints += Points[length - MinRunLength];
                leaving.insert(leaving.end(), run.begin(), run.end());
            }
        }
        if (lines == 0) {
            return false;
        }
        leaving.push_back(at);
        for (const Cell cell : leaving) {
            cells[cell.col][cell.row] = NoBall;
        }
        // Two or more lines at once triple the summed points: a six and a five give 3 × (12 + 10)
        // = 66.
        score += lines > 1 ? 3 * turnPoints : turnPoints;
        return true;
    }

    // The best score changes only when beaten, not when equalled, and each change counts as one
    // record saved.
    void endGame() {
        if (score > bestScore) {
            bestScore = score;
            ++recordsSaved;
        }
        ++gamesOver;
        newGame();
    }

    const std::vector<Draw>* draws_ = nullptr;
    std::size_t next_ = 0;
};

// Walks forward from every occupied cell in four directions, so every run is met from its first
// cell; rows never decrease along these axes, so only the column needs a lower bound.
bool runOfFiveStands() {
    for (std::int32_t col = 0; col < BoardSize; ++col) {
        for (std::int32_t row = 0; row < BoardSize; ++row) {
            if (Occupied[col][row] == 0) {
                continue;
            }
            for (const Cell axis : {Cell{1, 0}, Cell{0, 1}, Cell{1, 1}, Cell{-1, 1}}) {
                int length = 1;
                Cell cell{col + axis.col, row + axis.row};
                while (cell.col >= 0 && cell.col < BoardSize && cell.row < BoardSize &&
                       Occupied[cell.col][cell.row] != 0 &&
                       Balls[cell.col][cell.row]->Color == Balls[col][row]->Color) {
                    ++length;
                    cell = {cell.col + axis.col, cell.row + axis.row};
                }
                if (length >= MinRunLength) {
                    return true;
                }
            }
        }
    }
    return false;
}

TEST_F(RulesTest, RandomTurnsKeepTheBoardTheScoreAndTheDrawsInStep) {
    std::vector<Draw> draws;
    // Fixed seeds make every run of the test play the same games.
    std::mt19937 gameDraws(7u);
    // Every draw the rules make is recorded with its range, for the plain game to replay in order.
    SetRandomSource([&](std::int32_t range) {
        const auto value = static_cast<std::int32_t>(gameDraws() % static_cast<std::uint32_t>(range));
        draws.push_back({range, value});
        return value;
    });
    // The player's choices come from a separate generator, so they never shift the game's draws.
    std::mt19937 player(11u);
    PlainGame plain;
    plain.takeFrom(draws);

    NewGame();
    plain.newGame();
    ASSERT_EQ(boardRows(), plain.rows());

    int restarts = 0;
    for (int turn = 0; turn < Turns; ++turn) {
        SCOPED_TRACE("turn " + std::to_string(turn));
        // Cleared, not replaced, so the pointer the plain game holds stays valid; each turn is
        // checked on its own draws.
        draws.clear();
        plain.takeFrom(draws);
        view.calls.clear();

        // A random ball that can go somewhere, and a random cell it can reach.
        std::vector<Cell> balls = ballCells();
        std::shuffle(balls.begin(), balls.end(), player);
        std::optional<std::pair<Cell, std::pair<Cell, std::int32_t>>> pick;
        for (const Cell ball : balls) {
            // Each goal comes with its route length, which fixes how many ticks the walk must
            // take.
            const auto goals = reachableCells(ball);
            if (!goals.empty()) {
                pick.emplace(ball,
                             goals[std::uniform_int_distribution<std::size_t>(0, goals.size() - 1)(player)]);
                break;
            }
        }
        if (!pick) {
            // Free cells left but no ball can reach one: the player restarts.
            NewGame();
            plain.newGame();
            ++restarts;
            ASSERT_EQ(boardRows(), plain.rows());
            continue;
        }
        const auto [from, goal] = *pick;
        const auto [to, distance] = goal;
        const std::int32_t ballsBefore = ballCount();
        const std::int32_t scoreBefore = Score;
        const int gamesOverBefore = plain.gamesOver;

        // Now and then the player first picks another ball, and lets the picked one pulse a while.
        if (balls.size() > 1 && std::bernoulli_distribution(0.2)(player)) {
            // The shuffled list has at least two distinct cells, so whichever end is not the
            // moving ball is another ball.
            const Cell other = balls.back() == from ? balls.front() : balls.back();
            PickCell(other.col, other.row);
        }
        PickCell(from.col, from.row);
        ASSERT_TRUE(Selected);
        for (int tick = std::uniform_int_distribution(0, 4)(player); tick > 0; --tick) {
            PulseStep();
        }
        PickCell(to.col, to.row);
        ASSERT_TRUE(Moving);

        // The walk: the ball drawn on its own cell, then one neighbouring cell a tick, up to the goal's
        // neighbour; the tick after lands it.
        std::optional<Cell> previous;
        int ticks = 0;
        // The bound stops a walk that runs too long; a move of N steps must land on tick N + 1.
        while (Moving && ticks <= distance + 1) {
            const std::size_t callsBefore = view.calls.size();
            WalkStep();
            ++ticks;
            if (!Moving) {
                break;
            }
            // Every walking tick draws the ball somewhere, and the last call names the cell it was
            // drawn on.
            ASSERT_GT(view.calls.size(), callsBefore);
            const Cell drawn = drawnCell(view.calls.back());
            if (previous) {
                ASSERT_EQ(std::abs(drawn.col - previous->col) + std::abs(drawn.row - previous->row), 1);
            } else {
                ASSERT_EQ(drawn, from);
            }
            previous = drawn;
        }
        ASSERT_FALSE(Moving);
        ASSERT_EQ(ticks, distance + 1);
        ASSERT_GE(view.calls.size(), 2u);
        ASSERT_EQ(view.calls.end()[-2], "repaint");
        ASSERT_EQ(view.calls.back(), "status Pick");
        ASSERT_EQ(std::abs(to.col - previous->col) + std::abs(to.row - previous->row), 1);
        // Replayed only after the rules finished the turn, from the draws they made.
        plain.land(from, to);

        ASSERT_EQ(boardRows(), plain.rows());
        ASSERT_EQ(Score, plain.score);
        ASSERT_EQ(BestScore, plain.bestScore);
        ASSERT_TRUE(plain.allDrawsUsed());
        // Any run of five still standing means a line test missed it.
        ASSERT_FALSE(runOfFiveStands());
        ASSERT_EQ(view.inconsistencies, std::vector<std::string>{});
        ASSERT_EQ(std::count(view.calls.begin(), view.calls.end(), "game over"),
                  plain.gamesOver - gamesOverBefore);
        for (std::int32_t col = 0; col < BoardSize; ++col) {
            for (std::int32_t row = 0; row < BoardSize; ++row) {
                if (Occupied[col][row] != 0) {
                    // After a turn no ball may be left mid-pulse: each rests on its first frame
                    // with phase 1.
                    ASSERT_EQ(Balls[col][row]->Phase, 1);
                    ASSERT_EQ(Balls[col][row]->Picture, fakeFrame(Balls[col][row]->Color, 0));
                }
            }
        }
        // Within a game the count moves only by the rules: a line takes five or more off, otherwise
        // three come, less whatever lines they complete.
        if (plain.gamesOver == gamesOverBefore) {
            if (plain.linesTaken) {
                ASSERT_LE(ballCount(), ballsBefore - MinRunLength);
            } else if (Score == scoreBefore) {
                ASSERT_EQ(ballCount(), ballsBefore + NewBallsPerTurn);
            } else {
                ASSERT_LE(ballCount(), ballsBefore + NewBallsPerTurn - MinRunLength);
            }
        }
    }
    // The run must have seen games end and records saved, or it proved little.
    EXPECT_GT(plain.gamesOver, 10);
    EXPECT_GT(plain.recordsSaved, 0);
    // Logged so a run shows how many games ended and how often the player had to restart.
    RecordProperty("games_over", plain.gamesOver);
    RecordProperty("restarts", restarts);
}

} // namespace
} // namespace pellora::test
