// pellora_bench_rules: how fast the rules are, next to a plain breadth-first search as the
// baseline. Prints figures only; it never fails on speed.
//
//   pellora_bench_rules [turns]    (default 20000)
//
// 1. Plays `turns` random turns headlessly (a random ball to a random reachable cell, TryMove, then
//    FinishMove as the landing does) and times every TryMove and a breadth-first search on the
//    same board.
// 2. A crowded board with cut-off cells: TryMove to a reachable and to a cut-off goal, against the
//    breadth-first search and against the wave and trace done literally (a pass for every label,
//    every falling chain walked), which is what the shortcuts of the route search save.
// 3. The start walled into a corner, the goal in the far corner: the largest cut-off region.
// 4. CheckLines on a cross of four full lines.
#include "bench/CountingView.h"
#include "bench/Timing.h"
#include "bench/Arguments.h"
#include "platform/core/Random.h"
#include "rules/Game.h"
#include "rules/tools/BoardText.h"
#include "rules/tools/ReferenceSearch.h"

#include <algorithm>
#include <array>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <random>
#include <string>
#include <vector>

namespace pellora {
namespace {

constexpr int DefaultTurns = 20000;
constexpr int Repetitions = 20000;
// The literal search takes milliseconds on a large cut-off region; fewer runs give steady figures.
constexpr int LiteralRepetitions = 200;
constexpr std::uint32_t PlaySeed = 1;
constexpr std::uint32_t BoardSeed = 2;
// What makes a board crowded enough: the share of cells holding a ball, the least distance to the
// farthest reachable goal and the least number of cut-off cells.
constexpr std::uint32_t CrowdedPercent = 68;
constexpr std::int32_t MinFarthestSteps = 10;
constexpr std::int32_t MinCutOffCells = 4;

// A board with balls on about CrowdedPercent cells in a hundred, of random colours.
void placeRandomBoard(std::mt19937& boards) {
    std::array<std::string, BoardSize> rows;
    rows.fill(std::string(BoardSize, EmptyCellChar));
    for (std::int32_t col = 0; col < BoardSize; ++col) {
        for (std::int32_t row = 0; row < BoardSize; ++row) {
            if (boards() % 100 < CrowdedPercent) {
                rows[row][col] = static_cast<char>('0' + boards() % ColorCount);
            }
        }
    }
    BoardText text;
    std::copy(rows.begin(), rows.end(), text.begin());
    placeBoard(text);
}

void printBoard() {
    for (const std::string& row : boardRows()) {
        std::printf("    %s\n", row.c_str());
    }
}

// The route search done literally: the wave a pass for every label, the trace every falling chain.
struct LiteralSearch {
    void run(Cell from, Cell to) {
        const LiteralWave wave = spreadWaveLiterally(preparedWave(from));
        const LiteralTrace trace = traceRouteLiterally(wave.wave, Cell{to.col + 1, to.row + 1});
        passes = wave.passes;
        levels = trace.levels;
    }

    long passes = 0;
    long levels = 0;
};

void playTurns(int turns) {
    CountingView view;
    SetView(&view);
    std::mt19937 player(PlaySeed);
    RandSeed(PlaySeed);
    ResetGame();
    NewGame();

    Timing tryMove;
    Timing breadthFirst;
    Clock::duration rulesTime{};
    int restarts = 0;
    std::int32_t longestRoute = 0;
    std::array<Cell, CellCount> route{};
    for (int turn = 0; turn < turns; ++turn) {
        std::vector<Cell> balls = ballCells();
        std::shuffle(balls.begin(), balls.end(), player);
        std::optional<std::pair<Cell, Cell>> pick;
        for (const Cell ball : balls) {
            const auto goals = reachableCells(ball);
            if (!goals.empty()) {
                pick.emplace(ball, goals[player() % goals.size()].first);
                break;
            }
        }
        if (!pick) {
            // No ball can reach a free cell: the player restarts.
            rulesTime += timed([] { NewGame(); });
            ++restarts;
            continue;
        }
        const auto [from, to] = *pick;
        breadthFirst.add(timed([&] { shortestRoute(from, to, route); }));
        Selected = true;
        SelCol = from.col;
        SelRow = from.row;
        const Clock::duration search =
            timed([&] { Balls[from.col][from.row]->TryMove(from.col, from.row, to.col, to.row); });
        tryMove.add(search);
        longestRoute = std::max(longestRoute, PathCount - 1);
        rulesTime += search + timed([] { FinishMove(); });
    }
    SetView(nullptr);

    std::printf("Random play: %d turns, %d games ended, %d restarts, longest route %d steps\n", turns,
                view.gamesOver, restarts, longestRoute);
    std::printf("  %-32s %9.0f\n", "turns per second, rules only",
                turns / std::chrono::duration<double>(rulesTime).count());
    tryMove.print("TryMove");
    breadthFirst.print("breadth-first search (baseline)");
}

// Times TryMove, the breadth-first search and the literal search from `from` to `to`.
void compareSearches(Cell from, Cell to) {
    Timing tryMove;
    Timing breadthFirst;
    Timing literal;
    std::array<Cell, CellCount> route{};
    LiteralSearch literalSearch;
    for (int run = 0; run < Repetitions; ++run) {
        Selected = true;
        SelCol = from.col;
        SelRow = from.row;
        Moving = false;
        tryMove.add(timed([&] { Balls[from.col][from.row]->TryMove(from.col, from.row, to.col, to.row); }));
        breadthFirst.add(timed([&] { shortestRoute(from, to, route); }));
    }
    for (int run = 0; run < LiteralRepetitions; ++run) {
        literal.add(timed([&] { literalSearch.run(from, to); }));
    }
    const TBall& ball = *Balls[from.col][from.row];
    std::printf("  from (%d, %d) to (%d, %d): goal label %d, %s; literal: %ld passes, %ld trace levels\n",
                from.col, from.row, to.col, to.row, ball.RouteLength, Moving ? "the move starts" : "no route",
                literalSearch.passes, literalSearch.levels);
    tryMove.print("TryMove");
    breadthFirst.print("breadth-first search (baseline)");
    literal.print("literal wave and trace");
}

// A crowded board with cut-off pockets, found from a fixed seed so that every run times the same.
void crowdedBoard() {
    std::mt19937 boards(BoardSeed);
    for (int attempt = 0;; ++attempt) {
        placeRandomBoard(boards);
        // The ball whose reachable region is largest, its farthest cell, and some cut-off cell.
        std::optional<Cell> from;
        std::pair<Cell, std::int32_t> farthest{};
        std::size_t regionSize = 0;
        for (std::int32_t col = 0; col < BoardSize; ++col) {
            for (std::int32_t row = 0; row < BoardSize; ++row) {
                if (Occupied[col][row] == 0) {
                    continue;
                }
                const auto region = reachableCells({col, row});
                if (region.size() > regionSize) {
                    regionSize = region.size();
                    from = Cell{col, row};
                    farthest =
                        *std::max_element(region.begin(), region.end(),
                                          [](const auto& a, const auto& b) { return a.second < b.second; });
                }
            }
        }
        const std::int32_t free = CellCount - ballCount();
        const std::int32_t cutOff = free - static_cast<std::int32_t>(regionSize);
        if (!from || farthest.second < MinFarthestSteps || cutOff < MinCutOffCells) {
            continue;
        }
        std::optional<Cell> cutOffGoal;
        const auto region = reachableCells(*from);
        for (std::int32_t col = 0; col < BoardSize && !cutOffGoal; ++col) {
            for (std::int32_t row = 0; row < BoardSize && !cutOffGoal; ++row) {
                const bool reachable = std::any_of(region.begin(), region.end(), [&](const auto& cell) {
                    return cell.first.col == col && cell.first.row == row;
                });
                if (Occupied[col][row] == 0 && !reachable) {
                    cutOffGoal = Cell{col, row};
                }
            }
        }
        std::printf(
            "\nCrowded board (%d balls, %d cut-off cells, seed %u, attempt %d), %d runs each, literal %d:\n",
            CellCount - free, cutOff, BoardSeed, attempt, Repetitions, LiteralRepetitions);
        printBoard();
        compareSearches(*from, farthest.first);
        compareSearches(*from, *cutOffGoal);
        return;
    }
}

void largeCutOffRegion() {
    // clang-format off
    placeBoard({"01.......",
                "1........",
                ".........",
                ".........",
                ".........",
                ".........",
                ".........",
                ".........",
                "........."});
    // clang-format on
    std::printf("\nThe start walled into a corner, the goal in the far corner, %d runs each, literal %d:\n",
                Repetitions, LiteralRepetitions);
    printBoard();
    compareSearches({0, 0}, {8, 8});
}

void fourLineCross() {
    constexpr Cell Centre{4, 4};
    // clang-format off
    constexpr BoardText Cross{"3...3...3",
                              ".3..3..3.",
                              "..3.3.3..",
                              "...333...",
                              "333333333",
                              "...333...",
                              "..3.3.3..",
                              ".3..3..3.",
                              "3...3...3"};
    // clang-format on
    Timing checkLines;
    std::int32_t points = 0;
    std::int32_t balls = 0;
    for (int run = 0; run < Repetitions; ++run) {
        placeBoard(Cross);
        balls = ballCount();
        Score = 0;
        LastCol = Centre.col;
        LastRow = Centre.row;
        checkLines.add(timed([] { CheckLines(); }));
        points = Score;
    }
    std::printf("\nCheckLines on a cross of four full lines (%d balls, %d points), %d runs:\n", balls, points,
                Repetitions);
    checkLines.print("CheckLines");
}

} // namespace
} // namespace pellora

int main(int argc, char** argv) {
    const int turns = pellora::turnsFrom(argc, argv, pellora::DefaultTurns);
    pellora::playTurns(turns);
    pellora::crowdedBoard();
    pellora::largeCutOffRegion();
    pellora::fourLineCross();
    pellora::ResetGame();
    return 0;
}
