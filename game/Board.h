// The board's side, the states of its cells and the grid layout that the board, the picture and the catalogue share.
#pragma once

#include <cstdint>

namespace korv {

enum CellState : std::int32_t { Empty = 0, Full = 1, Dot = -1 };

inline constexpr int kBoardSide = 20;
inline constexpr int kCellCount = kBoardSide * kBoardSide;

// Column-major, like the built-in pictures, so a picture copies into `solution` value for value.
constexpr int CellIndex(int column, int row) { return column * kBoardSide + row; }

// Any positive state counts as Full and any negative one as Dot.
constexpr CellState Normalized(CellState mark) { return mark > 0 ? Full : mark < 0 ? Dot : Empty; }

}  // namespace korv
