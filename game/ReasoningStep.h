// The next step of a player's reasoning on a position: the line, the cells it decides, and the kind that proves them.
#pragma once

#include <array>
#include <optional>

#include "game/Clues.h"
#include "game/LineReasoning.h"
#include "game/SolverGrid.h"

namespace korv {

struct LineId {
    ClueFamily family = ClueFamily::Row;
    int index = 0;  // from 0: a row from the top, a column from the left

    bool operator==(const LineId&) const = default;
};

struct ReasoningStep {
    Reasoning kind = Reasoning::FullLine;
    LineId line;
    LineCells filled = 0;   // cells the step fills
    LineCells blanked = 0;  // cells the step leaves blank
    // The overlap kinds: the run concerned, by its index in the line's order, and its number.
    int run = -1;
    int runLength = 0;
    // A contradiction: the cell assumed `assumedState`, and the line that then had no arrangement. The step
    // decides that cell the other way; `line` is its row.
    Cell assumed{};
    CellState assumedState = Empty;
    LineId failedLine;
};

// How far one assumption may go in a contradiction step before it counts as inconclusive.
inline constexpr int kContradictionLineSolves = 100;

// Finds steps on positions of one picture's clues. Kinds are tried simplest first; within a kind, the rows
// from the top, then the columns from the left, and within a line its runs in order. A contradiction step
// assumes the undecided cells in reading order, filled before blank. Every cell a line step decides is one
// that the exact line solver decides on that line, and a contradiction step's cell is the same in every
// solution of the clues. It keeps what it worked out for each line until that line's cells change, so a
// solve that asks step after step re-reads only the lines it changed. Allocates nothing.
class StepFinder {
public:
    explicit StepFinder(const PictureClues& clues) : clues_(clues) {}

    // Nothing when the grid is finished or no kind decides a cell. Lines that fit no arrangement give no
    // step; a contradiction is only sound on a grid that some solution of the clues agrees with.
    std::optional<ReasoningStep> Next(const Grid& grid);

private:
    static constexpr int kMostLines = 2 * kBoardSide;

    // A line's reading, and the cells it was read from. The full line kind's part is read only when a search
    // gets that far: most steps are found before it.
    struct KeptReading {
        bool read = false;
        bool fullLineRead = false;
        std::array<CellState, kBoardSide> cells{};
        LineReading reading;
    };

    std::optional<ReasoningStep> FindContradiction(const Grid& grid);
    std::optional<LineId> FailingLine(Grid& grid, Cell assumed);

    const PictureClues& clues_;
    LineSolver solver_;
    std::array<KeptReading, kMostLines> lines_{};
    std::array<CellState, kBoardSide> scratch_{};
    Grid assumption_;
};

// The line a step names, as cells of the grid: its i-th cell.
Cell CellOfLine(LineId line, int i);
int LineLength(const PictureClues& clues, LineId line);

// Puts the step's decisions on the grid.
void ApplyStep(Grid& grid, const ReasoningStep& step);

}  // namespace korv
