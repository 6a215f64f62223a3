// Which clue numbers of one line the player's marks have proven placed, and whether the marks contradict the clue.
#pragma once

#include <array>
#include <compare>
#include <span>

// LineRuns and CellState come with the solver, whose interface is made of them.
#include "game/LineSolver.h"
#include "game/Clues.h"

namespace korv {

struct LineProgress {
    // Index: the run's number in the line's own order, as in LineRuns.
    std::array<bool, kMostRuns> crossedOff{};
    // No arrangement of the runs fits the marks.
    bool contradicted = false;

    auto operator<=>(const LineProgress&) const = default;
};

// Runs and cells in the line's own order, on at most 20 cells; any positive cell counts as Full, any
// negative as Dot. A number is crossed off when every arrangement of the clue that fits the marks puts its
// run on the same cells and the player has filled them all; on a line that no arrangement fits, none is.
// Reads only the marks, never the picture, so it gives nothing away. Allocates nothing.
LineProgress ReadLineProgress(const LineRuns& runs, std::span<const CellState> cells, LineSolver& solver);

// ReadLineProgress of a board line's clue over its marks; `line` from 0.
LineProgress ReadLineProgress(const GameState& game, ClueFamily family, int line, LineSolver& solver);

}  // namespace korv
