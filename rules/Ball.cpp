// How a ball comes into being: its creation and its placement on a random empty cell.
#include "platform/core/Random.h"
#include "rules/Game.h"
#include "rules/LandingSteps.h"

#include <iterator>

namespace pellora {

TBall::TBall() : Color(Random(ColorCount)), Picture(BallFrames[Color][0]), Phase(1) {}

void AddRandomBall() {
    std::vector<TakenLine> lines;
    placeRandomBall(lines);
}

NewBall placeRandomBall(std::vector<TakenLine>& lines) {
    // Both coordinates are drawn anew on every miss rather than searching for a free cell: the
    // order of the draws is what makes a scripted game replay exactly.
    std::int32_t col = 0;
    std::int32_t row = 0;
    do {
        col = Random(BoardSize);
        row = Random(BoardSize);
    } while (Occupied[col][row] != 0);

    Occupied[col][row] = 1;
    Balls[col][row] = std::make_unique<TBall>();
    LastCol = col;
    LastRow = row;
    NewBall placed{{col, row}, Balls[col][row]->Color, false};
    std::vector<TakenLine> made = takeLinesOff();
    placed.madeLine = !made.empty();
    lines.insert(lines.end(), std::make_move_iterator(made.begin()), std::make_move_iterator(made.end()));
    return placed;
}

} // namespace pellora
