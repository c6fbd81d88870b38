// The route search of a picked ball: a wave spread from its cell in passes, and a back-trace from
// the goal along labels that fall by one.
#include "rules/Game.h"

#include <algorithm>
#include <optional>

namespace pellora {
namespace {

// The direction order right, down, left, up decides between routes of equal length.
constexpr std::array<std::int8_t, 4> StepCol{+1, 0, -1, 0};
constexpr std::array<std::int8_t, 4> StepRow{0, +1, 0, -1};

constexpr bool onBoard(std::int32_t col, std::int32_t row) {
    return col >= 1 && col <= BoardSize && row >= 1 && row <= BoardSize;
}

// The lowest label above `label` that some cell already holds, if any.
std::optional<std::int32_t> nextHeldLabel(const WaveGrid& wave, std::int32_t label) {
    std::optional<std::int32_t> next;
    for (std::int32_t row = 1; row <= BoardSize; ++row) {
        for (std::int32_t col = 1; col <= BoardSize; ++col) {
            const std::int32_t held = wave[row][col];
            if (held > label && (!next || held < *next)) {
                next = held;
            }
        }
    }
    return next;
}

} // namespace

void TBall::TryMove(std::int32_t fromCol, std::int32_t fromRow, std::int32_t toCol, std::int32_t toRow) {
    for (auto& waveRow : Wave) {
        waveRow.fill(0);
    }
    for (std::int32_t col = 0; col < BoardSize; ++col) {
        for (std::int32_t row = 0; row < BoardSize; ++row) {
            if (Occupied[col][row] != 0) {
                Wave[row + 1][col + 1] = ObstacleLabel;
            }
        }
    }
    StartCol = fromCol + 1;
    StartRow = fromRow + 1;
    GoalCol = toCol + 1;
    GoalRow = toRow + 1;
    // The ball's own cell is occupied too; it must be the source of the wave, not an obstacle.
    Wave[StartRow][StartCol] = StartLabel;

    SpreadWave();

    RouteLength = Wave[GoalRow][GoalCol];
    RouteFound = false;
    TraceRoute(GoalCol, GoalRow, RouteLength, RouteArray{}, RouteArray{});

    // A goal on the ball's own cell would be a move of no steps, whose landing would put the new
    // ball on the cell of the one it replaces and then release it; there is nothing to move.
    if (RouteLength >= ObstacleLabel || RouteLength <= StartLabel) {
        return;
    }
    for (std::int32_t entry = 1; entry < RouteLength; ++entry) {
        if (RouteX[entry] == 0 || RouteY[entry] == 0) {
            return;
        }
    }

    Picture = BallFrames[Color][0];
    Phase = 1;
    Moving = true;
    PathX = RouteX;
    PathY = RouteY;
    LastCol = toCol;
    LastRow = toRow;
    PathCount = RouteLength;
    Selected = false;
    View().SetStatusPicture(StatusPicture::Going);
}

void TBall::SpreadWave() {
    std::int32_t unlabelled = 0;
    for (std::int32_t row = 1; row <= BoardSize; ++row) {
        unlabelled +=
            static_cast<std::int32_t>(std::count(Wave[row].begin() + 1, Wave[row].end(), std::int32_t{0}));
    }

    std::int32_t label = StartLabel;
    while (true) {
        bool labelledAny = false;
        // Cells labelled in this pass hold label + 1 and so spread only in the next pass: each
        // pass is one ring of a breadth-first wave, whatever the scan order.
        for (std::int32_t col = 1; col <= BoardSize; ++col) {
            for (std::int32_t row = 1; row <= BoardSize; ++row) {
                if (Wave[row][col] != label) {
                    continue;
                }
                for (std::size_t direction = 0; direction < StepCol.size(); ++direction) {
                    const std::int32_t nCol = col + StepCol[direction];
                    const std::int32_t nRow = row + StepRow[direction];
                    if (onBoard(nCol, nRow) && Wave[nRow][nCol] == 0) {
                        Wave[nRow][nCol] = label + 1;
                        --unlabelled;
                        labelledAny = true;
                    }
                }
            }
        }
        if (unlabelled == 0) {
            return;
        }
        if (labelledAny) {
            ++label;
            continue;
        }
        // A pass that labels nothing leaves no cell at label + 1, so every pass after it stays idle
        // until the next label some cell already holds. With cut-off cells that is the ball label
        // 999, and jumping there saves about a thousand idle passes with identical labels.
        const std::optional<std::int32_t> next = nextHeldLabel(Wave, label);
        if (!next) {
            // No pass could ever label the cells still at 0; going on would never end.
            return;
        }
        label = *next;
    }
}

void TBall::TraceRoute(std::int32_t col, std::int32_t row, std::int32_t label, RouteArray stepsX,
                       RouteArray stepsY) {
    // Labels below 999 belong to reachable cells only, so a chain that stands on 999 or more falls
    // through cut-off cells onto balls and never reaches the start. Walking those chains writes
    // nothing, but on a large cut-off region there are tens of thousands of them; skip them all.
    if (label >= ObstacleLabel) {
        return;
    }
    // The step this level writes. Outside 1..MaxRouteSteps only when RouteLength is not the goal's
    // label of this wave; refuse rather than write past the arrays.
    const std::int32_t step = RouteLength - label + 1;
    if (step < 1 || step > MaxRouteSteps) {
        return;
    }
    for (std::size_t direction = 0; direction < StepCol.size(); ++direction) {
        if (RouteFound) {
            return;
        }
        const std::int32_t nCol = col + StepCol[direction];
        const std::int32_t nRow = row + StepRow[direction];
        if (!onBoard(nCol, nRow) || Wave[nRow][nCol] != label - 1) {
            continue;
        }
        // Each level hands the next one arrays of its own, so a chain that fails leaves no trace
        // in the arrays of the chains tried after it.
        RouteArray nextX = stepsX;
        RouteArray nextY = stepsY;
        nextX[step] = nCol;
        nextY[step] = nRow;
        if (label == StartLabel + 1) {
            std::copy(nextX.begin() + 1, nextX.begin() + step + 1, RouteX.begin() + 1);
            std::copy(nextY.begin() + 1, nextY.begin() + step + 1, RouteY.begin() + 1);
            RouteFound = true;
            return;
        }
        TraceRoute(nCol, nRow, label - 1, nextX, nextY);
    }
}

} // namespace pellora
