// pellora_bench_turn: how long a whole turn of the rules takes — the route search of the move, the
// landing with its line test, and three new balls or the end of a game — next to the same turn done
// plainly on the same boards: a breadth-first search, a line count in four directions and three
// balls dropped on free cells. Prints figures only; it never fails on speed.
//
//   pellora_bench_turn [turns]    (default 20000)
//
// A random player picks a ball that can move and a cell it can reach. Before each turn of the rules,
// the plain turn runs on a copy of the same board, so both are timed on the same positions.
#include "bench/CountingView.h"
#include "bench/Timing.h"
#include "bench/Arguments.h"
#include "platform/core/Random.h"
#include "rules/Game.h"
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
constexpr std::uint32_t PlayerSeed = 3;
constexpr std::uint32_t RulesSeed = 4;
constexpr std::uint32_t PlainSeed = 5;
// The goal: a turn far inside the 100 ms tick that lands the ball.
constexpr double GoalMicroseconds = 100.0;

// Row, column and the two diagonals, each walked both ways from the landing cell.
constexpr std::array<Cell, 4> LineDirections{Cell{1, 0}, Cell{0, 1}, Cell{1, 1}, Cell{1, -1}};

// The plain board: a colour per cell, -1 for an empty one.
using PlainBoard = std::array<std::array<int, BoardSize>, BoardSize>;
constexpr int Empty = -1;

// The plain breadth-first search, through the empty cells of the plain board.
void breadthFirst(const PlainBoard& board, Cell from, BreadthFirst& search) {
    const auto taken = [&board](Cell cell) { return board[cell.col][cell.row] != Empty; };
    searchBreadthFirst(from, taken, search);
}

// Takes every run of five or more through `at` off the board; returns the points.
int plainLines(PlainBoard& board, Cell at) {
    const int colour = board[at.col][at.row];
    int lines = 0;
    int points = 0;
    std::vector<Cell> taken;
    for (const Cell direction : LineDirections) {
        std::vector<Cell> run{at};
        for (const int sign : {+1, -1}) {
            for (Cell next{at.col + sign * direction.col, at.row + sign * direction.row};
                 onBoard(next) && board[next.col][next.row] == colour;
                 next = {next.col + sign * direction.col, next.row + sign * direction.row}) {
                run.push_back(next);
            }
        }
        if (run.size() >= static_cast<std::size_t>(MinRunLength)) {
            ++lines;
            points += RunPoints[run.size() - static_cast<std::size_t>(MinRunLength)];
            taken.insert(taken.end(), run.begin(), run.end());
        }
    }
    for (const Cell cell : taken) {
        board[cell.col][cell.row] = Empty;
    }
    return lines > 1 ? points * ManyLinesFactor : points;
}

int freeCells(const PlainBoard& board) {
    int free = 0;
    for (const auto& column : board) {
        free += static_cast<int>(std::count(column.begin(), column.end(), Empty));
    }
    return free;
}

// The plain turn: the route found and walked back, the ball moved, its lines taken off, and when
// nothing went three new balls, each with its lines, or a fresh board when the board is full.
int plainTurn(PlainBoard& board, Cell from, Cell to, std::mt19937& random) {
    BreadthFirst search;
    breadthFirst(board, from, search);
    std::array<Cell, CellCount> route{};
    int steps = 0;
    for (Cell at = to; search.distance[at.col][at.row] > 0; at = search.parent[at.col][at.row]) {
        route[static_cast<std::size_t>(steps++)] = at;
    }
    // The route is what the move animation would walk; only its length is kept.
    static_cast<void>(route);
    board[to.col][to.row] = board[from.col][from.row];
    board[from.col][from.row] = Empty;
    int points = plainLines(board, to);
    if (points == 0) {
        if (freeCells(board) < NewBallsPerTurn) {
            for (auto& column : board) {
                column.fill(Empty);
            }
            return steps;
        }
        for (int ball = 0; ball < NewBallsPerTurn; ++ball) {
            Cell cell;
            do {
                cell = {static_cast<int>(random() % BoardSize), static_cast<int>(random() % BoardSize)};
            } while (board[cell.col][cell.row] != Empty);
            board[cell.col][cell.row] = static_cast<int>(random() % ColorCount);
            points += plainLines(board, cell);
        }
    }
    return points + steps;
}

PlainBoard boardOfTheRules() {
    PlainBoard board;
    for (int col = 0; col < BoardSize; ++col) {
        for (int row = 0; row < BoardSize; ++row) {
            board[col][row] = Occupied[col][row] != 0 ? Balls[col][row]->Color : Empty;
        }
    }
    return board;
}

// A ball that can move and a cell it can reach, at random; nothing when no ball can move.
std::optional<std::pair<Cell, Cell>> pickMove(const PlainBoard& board, std::mt19937& player) {
    std::vector<Cell> balls;
    for (int col = 0; col < BoardSize; ++col) {
        for (int row = 0; row < BoardSize; ++row) {
            if (board[col][row] != Empty) {
                balls.push_back({col, row});
            }
        }
    }
    std::shuffle(balls.begin(), balls.end(), player);
    for (const Cell ball : balls) {
        BreadthFirst search;
        breadthFirst(board, ball, search);
        std::vector<Cell> goals;
        for (int col = 0; col < BoardSize; ++col) {
            for (int row = 0; row < BoardSize; ++row) {
                if (search.distance[col][row] > 0) {
                    goals.push_back({col, row});
                }
            }
        }
        if (!goals.empty()) {
            return std::pair{ball, goals[player() % goals.size()]};
        }
    }
    return std::nullopt;
}

} // namespace
} // namespace pellora

int main(int argc, char** argv) {
    using namespace pellora;
    const int turns = turnsFrom(argc, argv, DefaultTurns);
    CountingView view;
    SetView(&view);
    RandSeed(RulesSeed);
    ResetGame();
    NewGame();
    std::mt19937 player(PlayerSeed);
    std::mt19937 plainRandom(PlainSeed);

    Timing rulesTurn;
    Timing plain;
    int timedTurns = 0;
    long checksum = 0;
    for (int turn = 0; turn < turns; ++turn) {
        PlainBoard board = boardOfTheRules();
        const auto move = pickMove(board, player);
        if (!move) {
            NewGame();
            continue;
        }
        const auto [from, to] = *move;
        plain.add(timed([&] { checksum += plainTurn(board, from, to, plainRandom); }));
        Selected = true;
        SelCol = from.col;
        SelRow = from.row;
        rulesTurn.add(timed([&] {
            Balls[from.col][from.row]->TryMove(from.col, from.row, to.col, to.row);
            FinishMove();
        }));
        ++timedTurns;
    }
    SetView(nullptr);
    ResetGame();

    std::printf("Whole turns: %d turns of random play, %d games ended (checksum %ld)\n", timedTurns,
                view.gamesOver, checksum);
    std::printf(
        "  the rules: TryMove, then FinishMove (landing, lines, three new balls or the game's end)\n");
    rulesTurn.print("turn of the rules");
    plain.print("plain turn (baseline)");
    std::printf("  ratio of medians %.2f; goal: a turn under %.0f us, inside the 100 ms tick\n",
                rulesTurn.median() / plain.median(), GoalMicroseconds);
    return 0;
}
