// The end of a turn and of a game: the landing of a moved ball, the new balls, the end of a game
// and the start of the next, or of the first.
#include "rules/Game.h"
#include "rules/LandingSteps.h"

#include <algorithm>
#include <string>
#include <utility>

namespace pellora {
namespace {

std::int32_t countFreeCells() {
    std::int32_t free = 0;
    for (const auto& column : Occupied) {
        for (const std::uint8_t cell : column) {
            free += cell == 0 ? 1 : 0;
        }
    }
    return free;
}

// The record box shows only what the file holds: a record that did not reach it stays pending, and
// the player, told of the failure by the view, plays on.
void saveRecord(std::int32_t record) {
    if (View().SaveRecord(record)) {
        BestScore = record;
        PendingRecord.reset();
        View().SetRecordText(std::to_string(record));
    } else {
        PendingRecord = record;
    }
}

} // namespace

void FinishMove() {
    Moving = false;

    // A ball never changes its cell: the landing makes a new one on the goal with the moving
    // ball's looks. Making it draws a colour like every new ball, which is then overwritten, so
    // the draws of a game stay in step with the balls made. It goes onto the board only after the
    // old one is released, so that no pair of cells can release the ball that has just landed.
    auto landed = std::make_unique<TBall>();
    const TBall& moving = *Balls[SelCol][SelRow];
    landed->Color = moving.Color;
    landed->Picture = moving.Picture;
    landed->Phase = moving.Phase;
    Occupied[SelCol][SelRow] = 0;
    Occupied[LastCol][LastRow] = 1;
    Balls[SelCol][SelRow].reset();
    Balls[LastCol][LastRow] = std::move(landed);

    View().DrawCellPicture(LastCol, LastRow, Balls[LastCol][LastRow]->Picture);

    TurnReport report;
    report.from = {SelCol, SelRow};
    report.to = {LastCol, LastRow};
    report.color = Balls[LastCol][LastRow]->Color;
    const std::int32_t scoreBefore = Score;
    report.lines = takeLinesOff();

    std::int32_t FreeCells = countFreeCells();
    if (FreeCells >= NewBallsPerTurn && !LineRemoved) {
        // A new ball's own line test can only free cells, so there is room for all three.
        report.newBalls.reserve(NewBallsPerTurn);
        for (int ball = 0; ball < NewBallsPerTurn; ++ball) {
            const std::size_t firstOfItsLines = report.lines.size();
            report.newBalls.push_back(placeRandomBall(report.lines));
            for (std::size_t line = firstOfItsLines; line < report.lines.size(); ++line) {
                report.lines[line].newBall = report.newBalls.size() - 1;
            }
        }
        FreeCells = countFreeCells();
        report.gameOver = FreeCells == 0;
    } else if (FreeCells < NewBallsPerTurn) {
        report.gameOver = true;
    }
    report.points = Score - scoreBefore;
    report.score = Score;
    View().ReportTurn(report);
    if (report.gameOver) {
        EndGame();
    }
}

void EndGame() {
    const std::int32_t best = PendingRecord ? std::max(*PendingRecord, Score) : Score;
    if (best > BestScore) {
        saveRecord(best);
    }
    View().ShowGameOver();
    NewGame();
}

void SavePendingRecord() {
    if (PendingRecord) {
        saveRecord(*PendingRecord);
    }
}

void NewGame() {
    for (std::int32_t col = 0; col < BoardSize; ++col) {
        for (std::int32_t row = 0; row < BoardSize; ++row) {
            if (Occupied[col][row] != 0) {
                // A ball still on its way (restart during a move) stands on its start cell and
                // goes with the others.
                Occupied[col][row] = 0;
                Balls[col][row].reset();
            }
        }
    }
    Score = 0;
    View().SetScoreText(std::to_string(Score));
    Moving = false;
    Selected = false;
    for (int ball = 0; ball < BallsAtStart; ++ball) {
        AddRandomBall();
    }
    View().SetStatusPicture(StatusPicture::Pick);
    View().RepaintBoard();
}

void StartFirstGame() {
    Score = 0;
    Moving = false;
    for (int ball = 0; ball < BallsAtStart; ++ball) {
        AddRandomBall();
    }
    View().SetStatusPicture(StatusPicture::Pick);
}

} // namespace pellora
