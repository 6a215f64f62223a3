// Crossing off clue numbers from the player's marks: closed runs read from each end, then the whole line.
#include "game/ClueProgress.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>

namespace korv {
namespace {

std::size_t Index(int i) { return static_cast<std::size_t>(i); }

// Walks the decided cells from one end (`step` +1 from cell 0, -1 from the last cell) and crosses off the
// numbers met in the same order, as long as each closed run has its number's length. A run that touches
// the first Empty cell may still grow, so it proves nothing and is not matched.
void CrossOffFromEnd(const LineRuns& runs, std::span<const CellState> cells, int step, LineProgress& progress) {
    const int n = static_cast<int>(cells.size());
    int cell = step > 0 ? 0 : n - 1;
    int number = step > 0 ? 0 : runs.count - 1;
    std::int32_t length = 0;
    // One step past the line's far edge counts as a Dot: the edge closes a run too.
    for (int walked = 0; walked <= n; ++walked, cell += step) {
        const CellState mark = walked < n ? Normalized(cells[Index(cell)]) : Dot;
        if (mark == Empty) return;
        if (mark == Full) {
            ++length;
            continue;
        }
        if (length == 0) continue;
        if (number < 0 || number >= runs.count || runs.lengths[Index(number)] != length) return;
        progress.crossedOff[Index(number)] = true;
        number += step;
        length = 0;
    }
}

bool FilledFormClue(const LineRuns& runs, std::span<const CellState> cells) {
    const LineRuns filled =
        RunsAlong(static_cast<int>(cells.size()), [&](int i) { return cells[Index(i)] > 0; });
    if (filled.count != runs.count) return false;
    return std::equal(filled.lengths.begin(), filled.lengths.begin() + runs.count, runs.lengths.begin());
}

}  // namespace

LineProgress ReadLineProgress(const LineRuns& runs, std::span<const CellState> cells, LineSolver& solver) {
    // The solver's tables hold one board line; a longer span would run past them.
    cells = cells.first(std::min(cells.size(), static_cast<std::size_t>(kBoardSide)));
    LineProgress progress;
    if (FilledFormClue(runs, cells)) {
        std::fill_n(progress.crossedOff.begin(), runs.count, true);
    } else {
        CrossOffFromEnd(runs, cells, +1, progress);
        CrossOffFromEnd(runs, cells, -1, progress);
    }

    // Solve decides Empty cells in place, so it works on a copy the player never sees.
    std::array<CellState, kBoardSide> copy{};
    std::transform(cells.begin(), cells.end(), copy.begin(), Normalized);
    progress.contradicted = !solver.Solve(runs, std::span<CellState>(copy.data(), cells.size()));
    return progress;
}

LineProgress ReadLineProgress(const GameState& game, ClueFamily family, int line, LineSolver& solver) {
    const std::array<CellState, kBoardSide> marks = LineMarks(game, family, line);
    return ReadLineProgress(LineClue(game, family, line), marks, solver);
}

}  // namespace korv
