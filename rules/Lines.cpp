// The line test: runs of one colour through the cell where a ball has come to rest leave the board
// and score.
#include "rules/Game.h"
#include "rules/LandingSteps.h"

#include <string>

namespace pellora {
namespace {

// One of the four lines through a cell: the cell of mark 0, the number of marks, and the step from
// one mark's cell to the next.
struct Line {
    std::int32_t firstCol = 0;
    std::int32_t firstRow = 0;
    std::int32_t length = 0;
    std::int32_t stepCol = 0;
    std::int32_t stepRow = 0;
};

constexpr std::int32_t LastIndex = BoardSize - 1;

// Row, column, falling diagonal, rising diagonal: the order in which runs are taken off, and so
// the order of the repaints the player sees.
constexpr std::array<Line, 4> linesThrough(std::int32_t col, std::int32_t row) {
    const std::int32_t difference = col - row;
    const std::int32_t sum = col + row;
    const Line rowLine{0, row, BoardSize, +1, 0};
    const Line columnLine{col, 0, BoardSize, 0, +1};
    const Line falling = difference >= 0 ? Line{difference, 0, BoardSize - difference, +1, +1}
                                         : Line{0, -difference, BoardSize + difference, +1, +1};
    const Line rising = sum <= LastIndex ? Line{sum, 0, sum + 1, -1, +1}
                                         : Line{LastIndex, sum - LastIndex, 2 * LastIndex + 1 - sum, -1, +1};
    return {rowLine, columnLine, falling, rising};
}

} // namespace

void CheckLines() {
    takeLinesOff();
}

std::vector<TakenLine> takeLinesOff() {
    std::vector<TakenLine> taken;
    const std::int32_t LineColor = Balls[LastCol][LastRow]->Color;
    std::int32_t LinesFound = 0;
    LineRemoved = false;
    TurnScore = 0;

    for (const Line& line : linesThrough(LastCol, LastRow)) {
        LineMarks.fill(0);
        for (std::int32_t i = 0; i < line.length; ++i) {
            const std::int32_t col = line.firstCol + i * line.stepCol;
            const std::int32_t row = line.firstRow + i * line.stepRow;
            LineMarks[i] = Occupied[col][row] != 0 && Balls[col][row]->Color == LineColor ? 1 : 0;
        }
        RunInfo info;
        ScanMarks(info);
        if (info.Found) {
            TakenLine& run = taken.emplace_back();
            run.color = LineColor;
            run.points = RunPoints[static_cast<std::size_t>(info.Last - info.First + 1 - MinRunLength)];
            run.cells.reserve(static_cast<std::size_t>(info.Last - info.First + 1));
            for (std::int32_t i = info.First; i <= info.Last; ++i) {
                run.cells.push_back({line.firstCol + i * line.stepCol, line.firstRow + i * line.stepRow});
            }
            RemoveRun(line.stepCol, line.stepRow, line.firstCol + info.First * line.stepCol,
                      line.firstRow + info.First * line.stepRow, info.Last - info.First);
            ++LinesFound;
        }
    }

    if (!LineRemoved) {
        return taken;
    }
    // The tested ball stood in every run and stayed through their repaints; it goes once, last.
    Occupied[LastCol][LastRow] = 0;
    Balls[LastCol][LastRow].reset();
    View().RepaintBoard();
    if (LinesFound > 1) {
        TurnScore *= ManyLinesFactor;
    }
    Score += TurnScore;
    View().SetScoreText(std::to_string(Score));
    return taken;
}

void ScanMarks(RunInfo& info) {
    for (std::int32_t i = 0; i < BoardSize; ++i) {
        if (LineMarks[i] != 1) {
            continue;
        }
        std::int32_t length = 0;
        while (i + length < BoardSize && LineMarks[i + length] == 1) {
            ++length;
        }
        // A short run is passed over one mark at a time; the marks inside it only start shorter
        // runs, so the first run long enough is the leftmost one, and nine marks hold at most one.
        if (length >= MinRunLength) {
            info.Found = true;
            info.First = i;
            info.Last = i + length - 1;
            TurnScore += RunPoints[length - MinRunLength];
            return;
        }
    }
    info.Found = false;
}

void RemoveRun(std::int32_t StepCol, std::int32_t StepRow, std::int32_t FirstCol, std::int32_t FirstRow,
               std::int32_t Steps) {
    for (std::int32_t k = 0; k <= Steps; ++k) {
        const std::int32_t col = FirstCol + k * StepCol;
        const std::int32_t row = FirstRow + k * StepRow;
        if (col == LastCol && row == LastRow) {
            continue;
        }
        // Occupied first, then the release: the board never names a ball that is gone.
        Occupied[col][row] = 0;
        Balls[col][row].reset();
    }
    LineRemoved = true;
    View().RepaintBoard();
}

} // namespace pellora
