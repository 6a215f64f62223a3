// What each kind of line reasoning decides on one line, from its clue and its decided cells.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <span>

#include "game/LineSolver.h"
#include "game/Reasoning.h"

namespace korv {

// Bit i stands for the line's cell i: a row's column i, a column's row i.
using LineCells = std::uint32_t;

// Each kind's decisions, undecided cells only. Overlap and simple spaces place the runs between the blanks
// alone; the marked kinds between the blanks and around the filled cells.
struct LineReading {
    bool fits = false;  // some arrangement fits the cells; when not, nothing is decided
    LineCells finishedBlanked = 0;
    LineCells exactFilled = 0;
    LineCells exactBlanked = 0;
    std::array<LineCells, kMostRuns> overlap{};  // by run
    LineCells spaces = 0;
    std::array<LineCells, kMostRuns> markedOverlap{};  // by run
    LineCells markedSpaces = 0;
    LineCells fullFilled = 0;
    LineCells fullBlanked = 0;
};

enum class FullLineReading { Read, LeftOut };

// Runs and cells as for LineSolver::Solve. The full line kind takes an exact solve, nearly as dear as the others
// together: left out, it decides nothing until ReadFullLine. Allocates nothing.
LineReading ReadLine(const LineRuns& runs, std::span<const CellState> cells, LineSolver& solver,
                     FullLineReading fullLine = FullLineReading::Read);

// The full line kind's decisions, on a reading of the same cells that left them out.
void ReadFullLine(const LineRuns& runs, std::span<const CellState> cells, LineSolver& solver, LineReading& reading);

struct LineDecision {
    LineCells filled = 0;
    LineCells blanked = 0;
    int run = -1;  // the overlap kinds: the run that covers the cells, by its index
};

// What the kind decides on the line, if anything: for the overlap kinds, the first run that covers an
// undecided cell. Contradiction is no line kind and decides nothing here.
std::optional<LineDecision> Decision(const LineReading& reading, Reasoning kind, const LineRuns& runs);

}  // namespace korv
