// The steps of a landing that tell what they did, for FinishMove to gather into its TurnReport. The
// rules' own header: the windows learn of a turn only from the report.
#pragma once

#include "rules/Game.h"

#include <vector>

namespace pellora {

// Does all of CheckLines and returns the runs it took off, in the order it took them, each made by the
// ball on (LastCol, LastRow) (TakenLine::newBall none).
std::vector<TakenLine> takeLinesOff();

// Does all of AddRandomBall and returns the ball it placed; the lines that ball made are appended to
// `lines`, their newBall left for the caller to set.
NewBall placeRandomBall(std::vector<TakenLine>& lines);

} // namespace pellora
