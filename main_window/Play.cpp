// Play on the main window: picking balls and goals, the pulse of the picked ball and the walk of a
// moving one.
#include "main_window/Unit1.h"

namespace pellora {

namespace {

// 1 → 2 → 3 → 1, the picture always the frame of the phase.
void advancePulse(TBall& ball) {
    ball.Phase = static_cast<std::uint8_t>(ball.Phase % FrameCount + 1);
    ball.Picture = BallFrames[ball.Color][ball.Phase - 1];
}

} // namespace

void TForm1::DrawGrid1SelectCell(int col, int row, bool&) {
    // The walk and the landing take the moving ball from (SelCol, SelRow) with Selected false; a pick
    // now would change them or start a second move over the first, so picks wait for the landing.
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
        SetStatusPicture(StatusPicture::Picked);
    } else if (Selected) {
        Balls[SelCol][SelRow]->TryMove(SelCol, SelRow, col, row);
    }
}

void TForm1::Timer1Timer() {
    if (!Selected) {
        return;
    }
    TBall& ball = *Balls[SelCol][SelRow];
    advancePulse(ball);
    DrawCellPicture(SelCol, SelRow, ball.Picture);
}

void TForm1::Timer2Timer() {
    if (!Moving) {
        return;
    }
    const TBall& ball = *Balls[SelCol][SelRow];
    PathCount = PathCount - 1;
    if (PathCount > 0) {
        // On the first tick the entry after PathCount lies beyond the route: nothing to clear yet.
        if (PathCount + 1 != ball.RouteLength) {
            drawRouteCell(PathCount + 1, pictures_.ClearPicture.get());
        }
        drawRouteCell(PathCount, ball.Picture);
        return;
    }
    drawRouteCell(1, pictures_.ClearPicture.get());
    FinishMove();
    RepaintBoard();
    SetStatusPicture(StatusPicture::Pick);
}

void TForm1::drawRouteCell(std::int32_t entry, const TBitmap* picture) {
    DrawCellPicture(PathX[entry] - 1, PathY[entry] - 1, picture);
}

} // namespace pellora
