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

struct Cell {
    std::int32_t col = 0;
    std::int32_t row = 0;
};

constexpr std::array<Cell, 4> Directions{Cell{+1, 0}, Cell{0, +1}, Cell{-1, 0}, Cell{0, -1}};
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

bool onBoard(Cell cell) {
    return cell.col >= 0 && cell.col < BoardSize && cell.row >= 0 && cell.row < BoardSize;
}

// The baseline: a plain breadth-first search from `from` to `to` through empty cells, the route
// read back through the parents. Returns the number of steps, or nothing.
std::optional<std::int32_t> breadthFirstRoute(Cell from, Cell to, std::array<Cell, CellCount>& route) {
    std::array<std::array<std::int32_t, BoardSize>, BoardSize> distance;
    std::array<std::array<Cell, BoardSize>, BoardSize> parent{};
    for (auto& column : distance) {
        column.fill(-1);
    }
    std::array<Cell, CellCount> queue{};
    std::size_t head = 0;
    std::size_t tail = 0;
    queue[tail++] = from;
    distance[from.col][from.row] = 0;
    while (head < tail && distance[to.col][to.row] < 0) {
        const Cell at = queue[head++];
        for (const Cell step : Directions) {
            const Cell next{at.col + step.col, at.row + step.row};
            if (!onBoard(next) || Occupied[next.col][next.row] != 0 || distance[next.col][next.row] >= 0) {
                continue;
            }
            distance[next.col][next.row] = distance[at.col][at.row] + 1;
            parent[next.col][next.row] = at;
            queue[tail++] = next;
        }
    }
    const std::int32_t steps = distance[to.col][to.row];
    if (steps <= 0) {
        return std::nullopt;
    }
    Cell at = to;
    for (std::int32_t entry = 0; entry < steps; ++entry) {
        at = parent[at.col][at.row];
        route[static_cast<std::size_t>(entry)] = at;
    }
    return steps;
}

// The route search done literally: a pass for every label until no 0 is left, and a back-trace
// that walks every falling chain with step arrays copied at every level.
class LiteralSearch {
public:
    void run(Cell from, Cell to) {
        for (auto& waveRow : wave_) {
            waveRow.fill(0);
        }
        for (std::int32_t col = 0; col < BoardSize; ++col) {
            for (std::int32_t row = 0; row < BoardSize; ++row) {
                if (Occupied[col][row] != 0) {
                    wave_[row + 1][col + 1] = ObstacleLabel;
                }
            }
        }
        wave_[from.row + 1][from.col + 1] = StartLabel;
        passes = 0;
        for (std::int32_t label = StartLabel;; ++label) {
            ++passes;
            for (std::int32_t col = 1; col <= BoardSize; ++col) {
                for (std::int32_t row = 1; row <= BoardSize; ++row) {
                    if (wave_[row][col] != label) {
                        continue;
                    }
                    for (const Cell step : Directions) {
                        const std::int32_t nCol = col + step.col;
                        const std::int32_t nRow = row + step.row;
                        if (nCol >= 1 && nCol <= BoardSize && nRow >= 1 && nRow <= BoardSize &&
                            wave_[nRow][nCol] == 0) {
                            wave_[nRow][nCol] = label + 1;
                        }
                    }
                }
            }
            bool zeroLeft = false;
            for (std::int32_t row = 1; row <= BoardSize; ++row) {
                for (std::int32_t col = 1; col <= BoardSize; ++col) {
                    zeroLeft = zeroLeft || wave_[row][col] == 0;
                }
            }
            if (!zeroLeft) {
                break;
            }
        }
        routeLength_ = wave_[to.row + 1][to.col + 1];
        found = false;
        levels = 0;
        trace(to.col + 1, to.row + 1, routeLength_, RouteArray{}, RouteArray{});
    }

    bool found = false;
    long passes = 0;
    long levels = 0;

private:
    void trace(std::int32_t col, std::int32_t row, std::int32_t label, RouteArray stepsX, RouteArray stepsY) {
        ++levels;
        for (const Cell step : Directions) {
            if (found) {
                return;
            }
            const std::int32_t nCol = col + step.col;
            const std::int32_t nRow = row + step.row;
            if (nCol < 1 || nCol > BoardSize || nRow < 1 || nRow > BoardSize ||
                wave_[nRow][nCol] != label - 1) {
                continue;
            }
            const std::int32_t entry = std::clamp(routeLength_ - label + 1, 1, MaxRouteSteps);
            RouteArray nextX = stepsX;
            RouteArray nextY = stepsY;
            nextX[entry] = nCol;
            nextY[entry] = nRow;
            if (label == StartLabel + 1) {
                found = true;
                return;
            }
            trace(nCol, nRow, label - 1, nextX, nextY);
        }
    }

    WaveGrid wave_{};
    std::int32_t routeLength_ = 0;
};

void clearBoard() {
    for (std::int32_t col = 0; col < BoardSize; ++col) {
        for (std::int32_t row = 0; row < BoardSize; ++row) {
            Occupied[col][row] = 0;
            Balls[col][row].reset();
        }
    }
}

void putBall(Cell cell, std::int32_t colour) {
    SetRandomSource([colour](std::int32_t) { return colour; });
    Occupied[cell.col][cell.row] = 1;
    Balls[cell.col][cell.row] = std::make_unique<TBall>();
    SetRandomSource({});
}

std::int32_t countBalls() {
    std::int32_t balls = 0;
    for (const auto& column : Occupied) {
        for (const std::uint8_t cell : column) {
            balls += cell;
        }
    }
    return balls;
}

void printBoard() {
    for (std::int32_t row = 0; row < BoardSize; ++row) {
        std::string text(BoardSize, '.');
        for (std::int32_t col = 0; col < BoardSize; ++col) {
            if (Occupied[col][row] != 0) {
                text[col] = static_cast<char>('0' + Balls[col][row]->Color);
            }
        }
        std::printf("    %s\n", text.c_str());
    }
}

// Every empty cell `from` can reach, with its distance.
std::vector<std::pair<Cell, std::int32_t>> reachableCells(Cell from) {
    std::array<Cell, CellCount> route{};
    std::vector<std::pair<Cell, std::int32_t>> found;
    for (std::int32_t col = 0; col < BoardSize; ++col) {
        for (std::int32_t row = 0; row < BoardSize; ++row) {
            if (Occupied[col][row] == 0) {
                if (const auto steps = breadthFirstRoute(from, {col, row}, route)) {
                    found.emplace_back(Cell{col, row}, *steps);
                }
            }
        }
    }
    return found;
}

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
        std::vector<Cell> balls;
        for (std::int32_t col = 0; col < BoardSize; ++col) {
            for (std::int32_t row = 0; row < BoardSize; ++row) {
                if (Occupied[col][row] != 0) {
                    balls.push_back({col, row});
                }
            }
        }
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
        breadthFirst.add(timed([&] { breadthFirstRoute(from, to, route); }));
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
        breadthFirst.add(timed([&] { breadthFirstRoute(from, to, route); }));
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
        clearBoard();
        for (std::int32_t col = 0; col < BoardSize; ++col) {
            for (std::int32_t row = 0; row < BoardSize; ++row) {
                if (boards() % 100 < CrowdedPercent) {
                    putBall({col, row}, static_cast<std::int32_t>(boards() % ColorCount));
                }
            }
        }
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
        const std::int32_t free = CellCount - countBalls();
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
    clearBoard();
    putBall({0, 0}, 0);
    putBall({1, 0}, 1);
    putBall({0, 1}, 1);
    std::printf("\nThe start walled into a corner, the goal in the far corner, %d runs each, literal %d:\n",
                Repetitions, LiteralRepetitions);
    printBoard();
    compareSearches({0, 0}, {8, 8});
}

void fourLineCross() {
    constexpr Cell Centre{4, 4};
    constexpr std::int32_t Colour = 3;
    Timing checkLines;
    std::int32_t points = 0;
    std::int32_t balls = 0;
    for (int run = 0; run < Repetitions; ++run) {
        clearBoard();
        for (std::int32_t i = 0; i < BoardSize; ++i) {
            for (const Cell cell :
                 {Cell{i, Centre.row}, Cell{Centre.col, i}, Cell{i, i}, Cell{BoardSize - 1 - i, i}}) {
                if (Occupied[cell.col][cell.row] == 0) {
                    putBall(cell, Colour);
                }
            }
        }
        balls = countBalls();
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
