// The steps of a landing that tell what they did, for FinishMove to gather into its TurnReport. The
// rules' own header: the windows learn of a turn only from the report.
#pragma once

#include "rules/Game.h"

#include <vector>

namespace pellora {

// CheckLines, which it is, returning the runs it took off in the order it took them, each made by the
// ball on (LastCol, LastRow) (TakenLine::newBall none).
std::vector<TakenLine> takeLinesOff();

// AddRandomBall, which it is, returning the ball it placed; the lines that ball made are appended to
// `lines`, their newBall left for the caller.
NewBall placeRandomBall(std::vector<TakenLine>& lines);

} // namespace pellora
