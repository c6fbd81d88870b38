// Where a cell of the board sits on the screen: 40-pixel cells with a 1-pixel grid line after each,
// so cell (col, row) has its top-left pixel at (41·col, 41·row) of the grid. The grid, the window,
// the cell pictures, the benchmarks and the tests all place cells by these numbers.
#pragma once

namespace pellora {

inline constexpr int CellPixels = 40;
inline constexpr int GridLinePixels = 1;
inline constexpr int CellPitch = CellPixels + GridLinePixels;

} // namespace pellora
