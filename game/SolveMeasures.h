// A solve by a player's steps from the empty board, and the measures that grade the picture by it.
#pragma once

#include <array>

#include "game/Reasoning.h"
#include "game/SolverGrid.h"

namespace korv {

enum class SolveOutcome {
    SolvedByLines,             // the kinds of one line's reasoning decide every cell
    SolvedWithContradictions,  // some stall needed a contradiction step
    Stalled,                   // no kind, contradiction included, decides the cells left
    Stopped,                   // a step went beyond the solve's bounds
};

// How far a solve goes: it stops at the first step of a harder kind, or of a later round, than these, or at
// a step from the filled cells beyond their number. A grade often tells by then, so grading a candidate
// picture need not finish its solve.
struct SolveBounds {
    Reasoning hardestKind = Reasoning::Contradiction;
    int mostRounds = kCellCount;
    int mostStepsFromFilledCells = kCellCount;
};

// The kinds of step from the filled cells: they place the runs around a line's filled cells as well as
// between its blanks, short of weighing every arrangement as the full line does.
constexpr bool FromFilledCells(Reasoning kind) {
    return kind == Reasoning::MarkedOverlap || kind == Reasoning::MarkedSpaces;
}

struct SolveMeasures {
    // By KindIndex: the steps taken of each kind, and the cells they decided.
    std::array<int, kReasoningKinds> steps{};
    std::array<int, kReasoningKinds> cells{};
    // The longest chain of steps in which each reads a cell that the one before decided on a crossing line.
    // A line step reads its line's decided cells that its kind depends on (a finished line the filled ones;
    // exact fit, overlap and simple spaces the blanks; the others all); its round is the latest round among
    // them, one more for a cell a crossing line decided, and at least 1. A contradiction step reads the whole
    // board and comes one round after its latest cell. A cell takes the round of the step that decides it; one
    // a contradiction decided counts as from a crossing line for every line.
    int rounds = 0;
    // The most contradiction steps taken one after another: 1 when a single one breaks every stall.
    int contradictionsInARow = 0;
    SolveOutcome outcome = SolveOutcome::Stalled;
    int undecided = 0;  // cells left when the solve stalls
    Grid end;           // the board the steps reach

    int Steps(Reasoning kind) const { return steps[static_cast<std::size_t>(KindIndex(kind))]; }
    int StepsFromFilledCells() const {
        int fromFilledCells = 0;
        for (const Reasoning kind : kReasoningOrder)
            if (FromFilledCells(kind)) fromFilledCells += Steps(kind);
        return fromFilledCells;
    }
};

// Steps from the empty board, each by the StepFinder's order, until the board is finished, no step is left
// or a step goes beyond the bounds. Allocates nothing; a 20 x 20 picture that line reasoning solves takes a
// few milliseconds at most.
SolveMeasures MeasureSolve(const PictureClues& clues, SolveBounds bounds = {});

}  // namespace korv
