// Route searches to hold the game's own against: the wave and the back-trace done literally, as
// slowly and plainly as they are described, and a plain breadth-first search. The tests compare
// TryMove with them; the benchmarks time them next to it.
#pragma once

#include "rules/Game.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <utility>
#include <vector>

namespace pellora {

// Right, down, left, up: the order in which the route search tries its neighbours.
inline constexpr std::array<Cell, 4> RouteSteps{Cell{+1, 0}, Cell{0, +1}, Cell{-1, 0}, Cell{0, -1}};

inline bool onBoard(Cell cell) {
    return cell.col >= 0 && cell.col < BoardSize && cell.row >= 0 && cell.row < BoardSize;
}

// ---- The wave and the trace done literally ----

// The wave as TryMove prepares it for the ball at `start` (board coordinates): ObstacleLabel on every
// ball of the board model, StartLabel on the start, 0 elsewhere.
WaveGrid preparedWave(Cell start);

struct LiteralWave {
    WaveGrid wave{};
    long passes = 0;    // one for every label
    bool ended = false; // false: it gave up with 0 still left
};

// One pass over the whole board for every label from StartLabel on, each labelling the 0 neighbours
// of the cells holding that label with the next one, until no 0 is left. Gives up after ten times
// ObstacleLabel labels, which only a wave with a region of 0 and no label beside it can reach.
LiteralWave spreadWaveLiterally(WaveGrid wave);

struct LiteralTrace {
    // The route's cells in search coordinates, the goal's end first, the ball's cell last.
    std::optional<std::vector<Cell>> route;
    long levels = 0; // cells the trace stepped onto, dead ends included
};

// Depth-first from `goal` (search coordinates) along labels falling by one, right, down, left, up,
// every chain walked until one reaches the start; the steps so far copied at every level, as the
// game's first route search did. Nothing found for a goal labelled StartLabel or cut off.
LiteralTrace traceRouteLiterally(const WaveGrid& wave, Cell goal);

// ---- A plain breadth-first search ----

template <typename T> using CellGrid = std::array<std::array<T, BoardSize>, BoardSize>; // [col][row]

struct BreadthFirst {
    CellGrid<std::int32_t> distance; // steps from the start; -1 where it did not reach
    CellGrid<Cell> parent;           // the cell each reached cell was reached from
};

// Searches from `from` through the cells for which `blocked(cell)` is false, in board coordinates;
// with a goal, stops as soon as the goal is reached. `from` itself is never tested.
template <typename Blocked>
void searchBreadthFirst(Cell from, const Blocked& blocked, BreadthFirst& search,
                        std::optional<Cell> goal = std::nullopt) {
    for (auto& column : search.distance) {
        column.fill(-1);
    }
    std::array<Cell, CellCount> queue{};
    std::size_t head = 0;
    std::size_t tail = 0;
    queue[tail++] = from;
    search.distance[from.col][from.row] = 0;
    while (head < tail && !(goal && search.distance[goal->col][goal->row] >= 0)) {
        const Cell at = queue[head++];
        for (const Cell step : RouteSteps) {
            const Cell next{at.col + step.col, at.row + step.row};
            if (!onBoard(next) || blocked(next) || search.distance[next.col][next.row] >= 0) {
                continue;
            }
            search.distance[next.col][next.row] = search.distance[at.col][at.row] + 1;
            search.parent[next.col][next.row] = at;
            queue[tail++] = next;
        }
    }
}

// A shortest route from `from` to `to` through the empty cells of the board model: the number of
// steps, with `route` holding the cells before the goal back to `from` (entry 0 the goal's
// neighbour, entry steps - 1 `from`). Nothing when `to` cannot be reached or is `from`.
std::optional<std::int32_t> shortestRoute(Cell from, Cell to, std::array<Cell, CellCount>& route);

// The same without the route.
std::optional<std::int32_t> shortestDistance(Cell from, Cell to);

// Every empty cell `from` can reach on the board model, with its distance, column by column.
std::vector<std::pair<Cell, std::int32_t>> reachableCells(Cell from);

// Every cell of the board model that holds a ball, column by column.
std::vector<Cell> ballCells();

} // namespace pellora
