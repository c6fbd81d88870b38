// The literal search keeps the shape of the first route search on purpose: a full pass per label,
// and the step arrays handed down by value, so a benchmark can show what the game's shortcuts save.
#include "rules/tools/ReferenceSearch.h"

#include <algorithm>

namespace pellora {

namespace {

// Search coordinates are board coordinates shifted by one, as preparedWave writes them, so the
// board occupies 1..BoardSize and row and column 0 lie outside it.
bool onSearchBoard(Cell cell) {
    return cell.col >= 1 && cell.col <= BoardSize && cell.row >= 1 && cell.row <= BoardSize;
}

constexpr std::int32_t GiveUpLabel = 10 * ObstacleLabel;

// The blocked test for the breadth-first searches below: any cell Occupied marks as taken.
bool ballOn(Cell cell) {
    return Occupied[cell.col][cell.row] != 0;
}

class Tracer {
public:
    Tracer(const WaveGrid& wave, std::int32_t routeLength) : wave_(wave), routeLength_(routeLength) {}

    // Walks from `at` to each neighbour labelled one less, recursing depth-first. The first chain
    // to reach the start fills `result.route` and ends every pending level. For example, with the
    // goal labelled StartLabel + 2, the neighbour goes into entry 1 and the start into entry 2,
    // giving the route {neighbour, start}.
    void trace(Cell at, std::int32_t label, RouteArray stepsX, RouteArray stepsY) {
        // Counted per call, before any neighbour is tried, so dead ends count too.
        ++result.levels;
        for (const Cell step : RouteSteps) {
            // A deeper call may have found the route already; the remaining neighbours are then
            // left untried.
            if (result.route) {
                return;
            }
            const Cell next{at.col + step.col, at.row + step.row};
            if (!onSearchBoard(next) || wave_[next.row][next.col] != label - 1) {
                continue;
            }
            // The entry is the route's step number counted from the goal's end; the clamp keeps it
            // between 1 and MaxRouteSteps.
            const std::int32_t entry = std::clamp(routeLength_ - label + 1, 1, MaxRouteSteps);
            RouteArray nextX = stepsX;
            RouteArray nextY = stepsY;
            nextX[entry] = next.col;
            nextY[entry] = next.row;
            // The neighbour just written is the start, so entries 1..entry are the whole route;
            // entry 0 is never used.
            if (label == StartLabel + 1) {
                std::vector<Cell> route;
                for (std::int32_t taken = 1; taken <= entry; ++taken) {
                    route.push_back({nextX[taken], nextY[taken]});
                }
                result.route = std::move(route);
                return;
            }
            trace(next, label - 1, nextX, nextY);
        }
    }

    LiteralTrace result;

private:
    const WaveGrid& wave_;
    std::int32_t routeLength_;
};

} // namespace

// The border of the grid stays 0, but onSearchBoard keeps every search inside it.
WaveGrid preparedWave(Cell start) {
    WaveGrid wave{};
    for (std::int32_t col = 0; col < BoardSize; ++col) {
        for (std::int32_t row = 0; row < BoardSize; ++row) {
            wave[row + 1][col + 1] = Occupied[col][row] != 0 ? ObstacleLabel : 0;
        }
    }
    wave[start.row + 1][start.col + 1] = StartLabel;
    return wave;
}

LiteralWave spreadWaveLiterally(WaveGrid wave) {
    LiteralWave result;
    // Only cells already holding `label` spread, so each pass grows the wave by exactly one ring.
    for (std::int32_t label = StartLabel; label < GiveUpLabel; ++label) {
        ++result.passes;
        for (std::int32_t col = 1; col <= BoardSize; ++col) {
            for (std::int32_t row = 1; row <= BoardSize; ++row) {
                if (wave[row][col] != label) {
                    continue;
                }
                for (const Cell step : RouteSteps) {
                    const Cell next{col + step.col, row + step.row};
                    if (onSearchBoard(next) && wave[next.row][next.col] == 0) {
                        wave[next.row][next.col] = label + 1;
                    }
                }
            }
        }
        // The wave has ended only when no board cell is left at 0; border cells are not checked.
        bool zeroLeft = false;
        for (std::int32_t row = 1; row <= BoardSize; ++row) {
            for (std::int32_t col = 1; col <= BoardSize; ++col) {
                zeroLeft = zeroLeft || wave[row][col] == 0;
            }
        }
        if (!zeroLeft) {
            result.ended = true;
            break;
        }
    }
    result.wave = wave;
    return result;
}

LiteralTrace traceRouteLiterally(const WaveGrid& wave, Cell goal) {
    // The goal's label is the step count the trace starts from.
    const std::int32_t routeLength = wave[goal.row][goal.col];
    Tracer tracer(wave, routeLength);
    tracer.trace(goal, routeLength, RouteArray{}, RouteArray{});
    return tracer.result;
}

std::optional<std::int32_t> shortestRoute(Cell from, Cell to, std::array<Cell, CellCount>& route) {
    BreadthFirst search;
    // Passing `to` as the goal stops the search as soon as `to` is labelled.
    searchBreadthFirst(from, ballOn, search, to);
    const std::int32_t steps = search.distance[to.col][to.row];
    // A distance of -1 means `to` was never reached, and 0 means `to` is `from`.
    if (steps <= 0) {
        return std::nullopt;
    }
    Cell at = to;
    // Walks the parent links back from the goal, so entry 0 is the goal's neighbour and the last
    // entry is `from`.
    for (std::int32_t entry = 0; entry < steps; ++entry) {
        at = search.parent[at.col][at.row];
        route[static_cast<std::size_t>(entry)] = at;
    }
    return steps;
}

std::optional<std::int32_t> shortestDistance(Cell from, Cell to) {
    std::array<Cell, CellCount> route{};
    return shortestRoute(from, to, route);
}

std::vector<std::pair<Cell, std::int32_t>> reachableCells(Cell from) {
    BreadthFirst search;
    searchBreadthFirst(from, ballOn, search);
    std::vector<std::pair<Cell, std::int32_t>> found;
    for (std::int32_t col = 0; col < BoardSize; ++col) {
        for (std::int32_t row = 0; row < BoardSize; ++row) {
            // Distance above 0 leaves out both `from` (0) and unreached cells (-1).
            if (search.distance[col][row] > 0) {
                found.emplace_back(Cell{col, row}, search.distance[col][row]);
            }
        }
    }
    return found;
}

std::vector<Cell> ballCells() {
    std::vector<Cell> balls;
    for (std::int32_t col = 0; col < BoardSize; ++col) {
        for (std::int32_t row = 0; row < BoardSize; ++row) {
            if (Occupied[col][row] != 0) {
                balls.push_back({col, row});
            }
        }
    }
    return balls;
}

} // namespace pellora
