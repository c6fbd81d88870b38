// The turn as the player plays it: picks on the board, the pulse of the picked ball and the walk of
// a moving one, one timer tick at a time.
#include "rules/Game.h"

namespace pellora {
namespace {

// Draws `picture` on the cell of route entry `entry`, whose coordinates count from 1.
void drawRouteCell(std::int32_t entry, const TBitmap* picture) {
    View().DrawCellPicture(PathX[entry] - 1, PathY[entry] - 1, picture);
}

} // namespace

void PickCell(std::int32_t col, std::int32_t row) {
    if (Moving) {
        return;
    }
    if (Occupied[col][row] == 1) {
        if (Selected) {
            TBall& previous = *Balls[SelCol][SelRow];
            previous.Picture = BallFrames[previous.Color][0];
            previous.Phase = 1;
        } else {
            Selected = true;
        }
        SelCol = col;
        SelRow = row;
        View().SetStatusPicture(StatusPicture::Picked);
    } else if (Selected) {
        Balls[SelCol][SelRow]->TryMove(SelCol, SelRow, col, row);
    }
}

void PulseStep() {
    if (!Selected) {
        return;
    }
    TBall& ball = *Balls[SelCol][SelRow];
    ball.Phase = static_cast<std::uint8_t>(ball.Phase % FrameCount + 1);
    ball.Picture = BallFrames[ball.Color][ball.Phase - 1];
    View().DrawCellPicture(SelCol, SelRow, ball.Picture);
}

void WalkStep() {
    if (!Moving) {
        return;
    }
    // The route runs from the goal's neighbour (entry 1) back to the start cell (entry
    // RouteLength - 1), so counting PathCount down walks it from the start towards the goal.
    const TBall& ball = *Balls[SelCol][SelRow];
    PathCount = PathCount - 1;
    if (PathCount > 0) {
        // On the first tick the entry after PathCount lies beyond the route: nothing to clear yet.
        if (PathCount + 1 != ball.RouteLength) {
            drawRouteCell(PathCount + 1, EmptyCellPicture);
        }
        drawRouteCell(PathCount, ball.Picture);
        return;
    }
    drawRouteCell(1, EmptyCellPicture);
    FinishMove();
    View().RepaintBoard();
    View().SetStatusPicture(StatusPicture::Pick);
}

} // namespace pellora
