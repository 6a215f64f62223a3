// What the solver works on: a board of known and unknown cells, and the clue lines of a picture.
#pragma once

#include <array>
#include <cstddef>

#include "game/BuiltInPictures.h"
#include "game/Clues.h"
#include "game/GameState.h"
#include "game/PictureClues.h"

namespace korv {

// Up to 20 x 20 cells in the grid layout, as a player marks them: Full is filled, Dot is blank and
// Empty is not decided yet. Cells outside width x height stay Empty.
struct Grid {
    int width = kBoardSide;
    int height = kBoardSide;
    std::array<CellState, kCellCount> cells{};

    CellState& at(int column, int row) { return cells[static_cast<std::size_t>(CellIndex(column, row))]; }
    CellState at(int column, int row) const { return cells[static_cast<std::size_t>(CellIndex(column, row))]; }
    // The cells of width x height that are still Empty.
    int Undecided() const;

    bool operator==(const Grid&) const = default;
};

PictureClues CluesOf(const Grid& picture);
// Through the game's own ComputeClues, so that a check covers the numbers players see.
PictureClues GameCluesOf(const BuiltInPicture& picture);

}  // namespace korv
