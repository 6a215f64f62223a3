// The solve by steps, keeping each cell's round to count the passes.
#include "game/SolveMeasures.h"

#include <algorithm>
#include <bit>
#include <optional>

#include "game/ReasoningStep.h"

namespace korv {
namespace {

std::size_t Index(int i) { return static_cast<std::size_t>(i); }

// Whether a line step of the kind depends on a decided cell of its line in that state: a finished line on its
// filled cells alone, exact fit, overlap and simple spaces on its blanks alone.
bool Reads(Reasoning kind, CellState cell) {
    switch (kind) {
        case Reasoning::FinishedLine: return cell == Full;
        case Reasoning::ExactFit:
        case Reasoning::Overlap:
        case Reasoning::SimpleSpaces: return cell == Dot;
        default: return cell != Empty;
    }
}

}  // namespace

SolveMeasures MeasureSolve(const PictureClues& clues, SolveBounds bounds) {
    SolveMeasures measures;
    Grid& grid = measures.end;
    grid.width = clues.width;
    grid.height = clues.height;
    std::array<int, kCellCount> roundOf{};
    // The line that decided each cell, to tell a line's own earlier steps from the rest; none for a contradiction.
    std::array<std::optional<LineId>, kCellCount> decidedBy{};
    StepFinder finder(clues);
    int contradictionsInARow = 0;
    while (const std::optional<ReasoningStep> step = finder.Next(grid)) {
        int round = 1;
        if (step->kind == Reasoning::Contradiction) {
            round += *std::max_element(roundOf.begin(), roundOf.end());
        } else {
            for (int i = 0; i < LineLength(clues, step->line); ++i) {
                const auto at = Index(CellIndex(CellOfLine(step->line, i).column, CellOfLine(step->line, i).row));
                if (!Reads(step->kind, grid.cells[at])) continue;
                round = std::max(round, roundOf[at] + (decidedBy[at] == step->line ? 0 : 1));
            }
        }
        if (KindIndex(step->kind) > KindIndex(bounds.hardestKind) || round > bounds.mostRounds ||
            (FromFilledCells(step->kind) && measures.StepsFromFilledCells() >= bounds.mostStepsFromFilledCells)) {
            measures.undecided = grid.Undecided();
            measures.outcome = SolveOutcome::Stopped;
            return measures;
        }
        for (int i = 0; i < kBoardSide; ++i)
            if ((step->filled | step->blanked) >> i & 1u) {
                const Cell cell = CellOfLine(step->line, i);
                roundOf[Index(CellIndex(cell.column, cell.row))] = round;
                decidedBy[Index(CellIndex(cell.column, cell.row))] =
                    step->kind == Reasoning::Contradiction ? std::nullopt : std::optional(step->line);
            }
        ApplyStep(grid, *step);
        contradictionsInARow = step->kind == Reasoning::Contradiction ? contradictionsInARow + 1 : 0;
        measures.contradictionsInARow = std::max(measures.contradictionsInARow, contradictionsInARow);
        const auto kind = Index(KindIndex(step->kind));
        ++measures.steps[kind];
        measures.cells[kind] += std::popcount(step->filled | step->blanked);
        measures.rounds = std::max(measures.rounds, round);
    }
    measures.undecided = grid.Undecided();
    if (measures.undecided > 0)
        measures.outcome = SolveOutcome::Stalled;
    else if (measures.Steps(Reasoning::Contradiction) > 0)
        measures.outcome = SolveOutcome::SolvedWithContradictions;
    else
        measures.outcome = SolveOutcome::SolvedByLines;
    return measures;
}

}  // namespace korv
