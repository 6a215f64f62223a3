// Crossing off clue numbers from the player's marks: a number whose run every fitting arrangement places alike.
#include "game/ClueProgress.h"

#include <algorithm>
#include <cstddef>

namespace korv {
LineProgress ReadLineProgress(const LineRuns& runs, std::span<const CellState> cells, LineSolver& solver) {
    // The solver's tables hold one board line; a longer span would run past them.
    cells = cells.first(std::min(cells.size(), static_cast<std::size_t>(kBoardSide)));
    std::array<CellState, kBoardSide> marks{};
    std::transform(cells.begin(), cells.end(), marks.begin(), Normalized);
    const std::span<const CellState> line(marks.data(), cells.size());

    LineProgress progress;
    RunStarts leftmost{};
    RunStarts rightmost{};
    if (!solver.Placements(runs, line, leftmost, rightmost)) {
        progress.contradicted = true;
        return progress;
    }
    // A run that starts at the same cell in both arrangements stands there in every one that fits; its number
    // is crossed off once the player has filled every cell of it.
    for (std::size_t j = 0; j < static_cast<std::size_t>(runs.count); ++j) {
        if (leftmost[j] != rightmost[j]) continue;
        const auto first = line.begin() + leftmost[j];
        progress.crossedOff[j] = std::all_of(first, first + runs.lengths[j], [](CellState c) { return c == Full; });
    }
    return progress;
}

LineProgress ReadLineProgress(const GameState& game, ClueFamily family, int line, LineSolver& solver) {
    const std::array<CellState, kBoardSide> marks = LineMarks(game, family, line);
    return ReadLineProgress(LineClue(game, family, line), marks, solver);
}

}  // namespace korv
