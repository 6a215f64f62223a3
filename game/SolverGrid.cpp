// Clue lines of pictures: by the core's run walk, or read back from the game's clue tables.
#include "game/SolverGrid.h"

#include <algorithm>

namespace korv {
namespace {

LineRuns LineOfTable(const std::array<std::int32_t, kCellCount>& table, int line) {
    LineRuns runs;
    const auto first = table.begin() + line * kBoardSide;
    runs.count = static_cast<int>(std::find(first, first + kMostRuns, 0) - first);
    std::reverse_copy(first, first + runs.count, runs.lengths.begin());
    return runs;
}

}  // namespace

int Grid::Undecided() const {
    int undecided = 0;
    for (int column = 0; column < width; ++column)
        for (int row = 0; row < height; ++row) undecided += at(column, row) == Empty ? 1 : 0;
    return undecided;
}

LineRuns RunsOf(std::span<const CellState> line) {
    return RunsAlong(static_cast<int>(line.size()), [line](int step) { return line[static_cast<std::size_t>(step)] == Full; });
}

PictureClues CluesOf(const Grid& picture) {
    PictureClues clues{picture.width, picture.height};
    for (int row = 0; row < picture.height; ++row)
        clues.rows[static_cast<std::size_t>(row)] =
            RunsAlong(picture.width, [&](int column) { return picture.at(column, row) == Full; });
    for (int column = 0; column < picture.width; ++column)
        clues.columns[static_cast<std::size_t>(column)] =
            RunsAlong(picture.height, [&](int row) { return picture.at(column, row) == Full; });
    return clues;
}

PictureClues GameCluesOf(const BuiltInPicture& picture) {
    GameState game;
    game.solution = picture;
    ComputeClues(game);
    PictureClues clues{kBoardSide, kBoardSide};
    for (int line = 0; line < kBoardSide; ++line) {
        clues.rows[static_cast<std::size_t>(line)] = LineOfTable(game.rowClues, line);
        clues.columns[static_cast<std::size_t>(line)] = LineOfTable(game.columnClues, line);
    }
    return clues;
}

}  // namespace korv
