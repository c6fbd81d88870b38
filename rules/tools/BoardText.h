// Boards written as nine strings of nine characters, for the programs that set up a board by hand:
// the tests, the benchmarks and the screenshot. '.' is an empty cell, '0'..'6' a ball of that colour.
#pragma once

#include "rules/Game.h"

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace pellora {

// Rows top to bottom; character Col of row Row is the cell (Col, Row).
using BoardText = std::array<std::string_view, BoardSize>;

inline constexpr char EmptyCellChar = '.';

// clang-format off
inline constexpr BoardText EmptyBoard{".........",
                                      ".........",
                                      ".........",
                                      ".........",
                                      ".........",
                                      ".........",
                                      ".........",
                                      ".........",
                                      "........."};
// clang-format on

// Replaces the board model with `rows`: every ball released, then on each written cell a new ball of
// that colour, made as the rules make one (frame 0 of its colour, Phase 1), without a draw from the
// game's generator: whatever generator or script is in place is left where it was. The rest of the
// game state is left alone.
// Throws std::invalid_argument, naming the row or the cell, when a row is not nine characters long
// or a cell is neither '.' nor '0'..'6'; the board model is then unchanged.
void placeBoard(const BoardText& rows);

// The board model as nine rows, top to bottom, in the same characters; '?' marks a cell that
// Occupied calls taken but that holds no ball.
std::vector<std::string> boardRows();

// How many cells Occupied calls taken.
std::int32_t ballCount();

} // namespace pellora
