// Step finding: the lines' readings, kept until their cells change, searched kind by kind; then contradiction
// by assumption and line propagation.
#include "game/ReasoningStep.h"

#include <span>

namespace korv {
namespace {

std::size_t Index(int i) { return static_cast<std::size_t>(i); }

int LineCount(const PictureClues& clues, ClueFamily family) {
    return family == ClueFamily::Row ? clues.height : clues.width;
}

// Rows get numbers 0 .. kBoardSide - 1 and columns kBoardSide onward, whatever the picture's size,
// so every line has a fixed slot in lines_ and pending: column 3 is kBoardSide + 3.
int LineNumber(LineId line) { return line.family == ClueFamily::Row ? line.index : kBoardSide + line.index; }

LineId LineOfNumber(int number) {
    return number < kBoardSide ? LineId{ClueFamily::Row, number} : LineId{ClueFamily::Column, number - kBoardSide};
}

const LineRuns& RunsOf(const PictureClues& clues, LineId line) {
    return line.family == ClueFamily::Row ? clues.rows[Index(line.index)] : clues.columns[Index(line.index)];
}

}  // namespace

// Cell is column then row: a row's i-th cell is column i of that row, and a column's i-th cell is
// row i.
Cell CellOfLine(LineId line, int i) { return line.family == ClueFamily::Row ? Cell{i, line.index} : Cell{line.index, i}; }

int LineLength(const PictureClues& clues, LineId line) {
    return line.family == ClueFamily::Row ? clues.width : clues.height;
}

// Bit i of each mask is the line's i-th cell. A bit set in both masks ends blank, since blanked is
// applied second.
void ApplyStep(Grid& grid, const ReasoningStep& step) {
    for (int i = 0; i < kBoardSide; ++i) {
        const LineCells bit = LineCells{1} << i;
        const Cell cell = CellOfLine(step.line, i);
        if (step.filled & bit) grid.at(cell.column, cell.row) = Full;
        if (step.blanked & bit) grid.at(cell.column, cell.row) = Dot;
    }
}

std::optional<ReasoningStep> StepFinder::Next(const Grid& grid) {
    for (int number = 0; number < kMostLines; ++number) {
        const LineId line = LineOfNumber(number);
        // Slots past the picture's height or width are skipped and stay unread, so the search
        // below ignores them.
        if (line.index >= LineCount(clues_, line.family)) continue;
        KeptReading& read = lines_[Index(number)];
        const int length = LineLength(clues_, line);
        // A line never read starts out different. The loop copies every cell either way, so
        // `cells` always matches the grid for the next call.
        bool same = read.read;
        for (int i = 0; i < length; ++i) {
            const Cell cell = CellOfLine(line, i);
            same = same && read.cells[Index(i)] == grid.at(cell.column, cell.row);
            read.cells[Index(i)] = grid.at(cell.column, cell.row);
        }
        if (same) continue;
        read.read = true;
        read.fullLineRead = false;
        read.reading = ReadLine(RunsOf(clues_, line), std::span(read.cells).first(Index(length)), solver_,
                                FullLineReading::LeftOut);
    }
    // Kinds in the outer loop and lines in the inner one give the promised order: a simpler kind
    // on any line beats a harder kind on an earlier line.
    for (const Reasoning kind : kReasoningOrder) {
        // Contradiction is not a line reading; it is tried below only after every line kind has
        // found nothing.
        if (kind == Reasoning::Contradiction) break;
        for (int number = 0; number < kMostLines; ++number) {
            KeptReading& read = lines_[Index(number)];
            if (!read.read) continue;
            const LineId line = LineOfNumber(number);
            const LineRuns& runs = RunsOf(clues_, line);
            if (kind == Reasoning::FullLine && !read.fullLineRead) {
                ReadFullLine(runs, std::span(read.cells).first(Index(LineLength(clues_, line))), solver_, read.reading);
                read.fullLineRead = true;
            }
            const std::optional<LineDecision> decision = Decision(read.reading, kind, runs);
            if (!decision) continue;
            ReasoningStep step;
            step.kind = kind;
            step.line = line;
            step.filled = decision->filled;
            step.blanked = decision->blanked;
            // Only a decision that names a run fills these fields; the others keep -1 and 0.
            if (decision->run >= 0) {
                step.run = decision->run;
                step.runLength = runs.lengths[Index(decision->run)];
            }
            return step;
        }
    }
    return FindContradiction(grid);
}

std::optional<ReasoningStep> StepFinder::FindContradiction(const Grid& grid) {
    for (int row = 0; row < grid.height; ++row)
        for (int column = 0; column < grid.width; ++column) {
            // Only undecided cells are assumed. Each guess starts from a fresh copy in the member
            // assumption_, so the caller's grid is untouched.
            if (grid.at(column, row) != Empty) continue;
            for (const CellState guess : {Full, Dot}) {
                assumption_ = grid;
                assumption_.at(column, row) = guess;
                const std::optional<LineId> failed = FailingLine(assumption_, {column, row});
                // No failing line means the assumption held up or ran out of solves; either way
                // the other guess is tried next.
                if (!failed) continue;
                ReasoningStep step;
                step.kind = Reasoning::Contradiction;
                // If assuming Full fails, the cell is blank, and the other way round. The masks
                // are in the row's terms, so the bit set is the cell's column.
                step.line = {ClueFamily::Row, row};
                (guess == Full ? step.blanked : step.filled) = LineCells{1} << column;
                step.assumed = {column, row};
                step.assumedState = guess;
                step.failedLine = *failed;
                return step;
            }
        }
    return std::nullopt;
}

// Line propagation from the assumed cell's two lines, rows before columns in each pass, until a line has no
// arrangement, nothing changes, or the solves run out.
std::optional<LineId> StepFinder::FailingLine(Grid& grid, Cell assumed) {
    std::array<bool, kMostLines> pending{};
    pending[Index(LineNumber({ClueFamily::Row, assumed.row}))] = true;
    pending[Index(LineNumber({ClueFamily::Column, assumed.column}))] = true;
    int solves = 0;
    for (bool changed = true; changed;) {
        changed = false;
        for (int number = 0; number < kMostLines; ++number) {
            if (!pending[Index(number)]) continue;
            // The budget counts solves over all passes. Running out returns nothing, which marks
            // the assumption inconclusive, not failed.
            if (++solves > kContradictionLineSolves) return std::nullopt;
            pending[Index(number)] = false;
            const LineId line = LineOfNumber(number);
            const int length = LineLength(clues_, line);
            const auto cells = std::span(scratch_).first(Index(length));
            // The line is copied into scratch_ because the solver works on a contiguous span of
            // cells.
            for (int i = 0; i < length; ++i) cells[Index(i)] = grid.at(CellOfLine(line, i).column, CellOfLine(line, i).row);
            // No arrangement fits the line's cells, so this line is the contradiction.
            if (!solver_.Solve(RunsOf(clues_, line), cells)) return line;
            for (int i = 0; i < length; ++i) {
                const Cell cell = CellOfLine(line, i);
                if (grid.at(cell.column, cell.row) == cells[Index(i)]) continue;
                grid.at(cell.column, cell.row) = cells[Index(i)];
                // A changed cell queues its crossing line. A row's changes are picked up by their
                // columns later in the same pass, since columns have higher numbers.
                const LineId crossing = line.family == ClueFamily::Row ? LineId{ClueFamily::Column, i}
                                                                       : LineId{ClueFamily::Row, i};
                pending[Index(LineNumber(crossing))] = true;
                changed = true;
            }
        }
    }
    // A pass with no change ends the loop: the assumption settled without a contradiction.
    return std::nullopt;
}

}  // namespace korv
