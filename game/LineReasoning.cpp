// Line reasoning kind by kind, from the runs' leftmost and rightmost placements and the exact solver.
//
// The placements between the blanks alone bound every arrangement that also fits the filled cells, so what
// holds for all of them holds for the position: a run covers, wherever it lies, the cells from its rightmost
// start to its leftmost end, and a cell outside every run's reach is blank.
#include "game/LineReasoning.h"

#include <algorithm>
#include <bit>
#include <numeric>

namespace korv {
namespace {

std::size_t Index(int i) { return static_cast<std::size_t>(i); }

// Cells first .. first + count - 1.
LineCells Stretch(int first, int count) {
    return count <= 0 ? 0 : ((LineCells{1} << count) - 1) << first;
}

LineCells CellsIn(std::span<const CellState> cells, CellState state) {
    LineCells found = 0;
    for (std::size_t i = 0; i < cells.size(); ++i)
        if (cells[i] == state) found |= LineCells{1} << i;
    return found;
}

int RunTotal(const LineRuns& runs) { return std::accumulate(runs.lengths.begin(), runs.lengths.begin() + runs.count, 0); }

void ReadBounds(const LineRuns& runs, int length, const RunStarts& leftmost, const RunStarts& rightmost, LineCells open,
                std::array<LineCells, kMostRuns>& covered, LineCells& unreached) {
    LineCells reached = 0;
    for (int j = 0; j < runs.count; ++j) {
        const int run = runs.lengths[Index(j)];
        const int left = leftmost[Index(j)];
        const int right = rightmost[Index(j)];
        covered[Index(j)] = Stretch(right, left + run - right) & open;
        reached |= Stretch(left, right + run - left);
    }
    unreached = Stretch(0, length) & ~reached & open;
}

// When the stretch from the first to the last cell not blank holds no blank and the runs with one blank
// between each just fill it, the one arrangement.
void ReadExactFit(const LineRuns& runs, std::span<const CellState> cells, LineCells open, LineReading& reading) {
    const LineCells notBlank = Stretch(0, static_cast<int>(cells.size())) & ~CellsIn(cells, Dot);
    if (runs.count == 0 || notBlank == 0) return;
    const int first = std::countr_zero(notBlank);
    const int stretch = std::bit_width(notBlank) - first;
    if (std::popcount(notBlank) != stretch || stretch != RunTotal(runs) + runs.count - 1) return;
    LineCells packed = 0;
    for (int j = 0, start = first; j < runs.count; start += runs.lengths[Index(j)] + 1, ++j)
        packed |= Stretch(start, runs.lengths[Index(j)]);
    reading.exactFilled = packed & open;
    reading.exactBlanked = Stretch(first, stretch) & ~packed & open;
}

}  // namespace

LineReading ReadLine(const LineRuns& runs, std::span<const CellState> cells, LineSolver& solver,
                     FullLineReading fullLine) {
    LineReading reading;
    const int length = static_cast<int>(cells.size());
    const LineCells open = CellsIn(cells, Empty);
    std::array<CellState, kBoardSide> scratch{};
    const auto blanksAlone = std::span(scratch).first(cells.size());
    std::replace_copy(cells.begin(), cells.end(), blanksAlone.begin(), Full, Empty);
    // Placing the runs finds whether any arrangement fits, as an exact solve would: between the blanks alone
    // when no cell is filled, else around the filled cells as well.
    RunStarts leftmost{};
    RunStarts rightmost{};
    if (!solver.Placements(runs, blanksAlone, leftmost, rightmost)) return reading;
    ReadBounds(runs, length, leftmost, rightmost, open, reading.overlap, reading.spaces);
    if (CellsIn(cells, Full) != 0) {
        if (!solver.Placements(runs, cells, leftmost, rightmost)) return LineReading{};
        ReadBounds(runs, length, leftmost, rightmost, open, reading.markedOverlap, reading.markedSpaces);
    }
    reading.fits = true;
    if (RunsAlong(length, [&](int i) { return cells[Index(i)] == Full; }) == runs) reading.finishedBlanked = open;
    ReadExactFit(runs, cells, open, reading);
    if (fullLine == FullLineReading::Read) ReadFullLine(runs, cells, solver, reading);
    return reading;
}

void ReadFullLine(const LineRuns& runs, std::span<const CellState> cells, LineSolver& solver, LineReading& reading) {
    if (!reading.fits) return;
    std::array<CellState, kBoardSide> scratch{};
    const auto line = std::span(scratch).first(cells.size());
    std::copy(cells.begin(), cells.end(), line.begin());
    if (!solver.Solve(runs, line)) return;
    const LineCells open = CellsIn(cells, Empty);
    reading.fullFilled = CellsIn(line, Full) & open;
    reading.fullBlanked = CellsIn(line, Dot) & open;
}

std::optional<LineDecision> Decision(const LineReading& reading, Reasoning kind, const LineRuns& runs) {
    LineDecision decision;
    const auto firstRun = [&](const std::array<LineCells, kMostRuns>& covered) {
        for (int j = 0; j < runs.count && decision.filled == 0; ++j) {
            decision.filled = covered[Index(j)];
            decision.run = j;
        }
    };
    switch (kind) {
        case Reasoning::FinishedLine: decision.blanked = reading.finishedBlanked; break;
        case Reasoning::ExactFit:
            decision.filled = reading.exactFilled;
            decision.blanked = reading.exactBlanked;
            break;
        case Reasoning::Overlap: firstRun(reading.overlap); break;
        case Reasoning::SimpleSpaces: decision.blanked = reading.spaces; break;
        case Reasoning::MarkedOverlap: firstRun(reading.markedOverlap); break;
        case Reasoning::MarkedSpaces: decision.blanked = reading.markedSpaces; break;
        case Reasoning::FullLine:
            decision.filled = reading.fullFilled;
            decision.blanked = reading.fullBlanked;
            break;
        case Reasoning::Contradiction: break;
    }
    if ((decision.filled | decision.blanked) == 0) return std::nullopt;
    return decision;
}

}  // namespace korv
