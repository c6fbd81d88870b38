// How a ball comes into being: its creation and its placement on a random empty cell.
#include "platform/core/Random.h"
#include "rules/Game.h"

namespace pellora {

TBall::TBall() : Color(Random(ColorCount)), Picture(BallFrames[Color][0]), Phase(1) {}

void AddRandomBall() {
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
    CheckLines();
}

} // namespace pellora
