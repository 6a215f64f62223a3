// Clue computation by walking each line from the board's edge outward.
#include "game/Clues.h"

#include <algorithm>
#include <charconv>
#include <cstddef>

namespace korv {
namespace {

// `cellOfStep` gives the index into `solution` of the n-th cell of the walk (n = 0 is next to the board).
template <typename CellOfStep>
void FillLine(const GameState& game, std::array<std::int32_t, kCellCount>& clues, int line, CellOfStep cellOfStep) {
    const LineRuns runs = RunsAlong(kBoardSide, [&](int step) {
        return game.solution[static_cast<std::size_t>(cellOfStep(step))] == 1;
    });
    const auto first = clues.begin() + line * kBoardSide;
    std::copy(runs.lengths.begin(), runs.lengths.begin() + runs.count, first);
}

}  // namespace

void ComputeClues(GameState& game) {
    constexpr int last = kBoardSide - 1;
    game.columnClues.fill(0);
    for (int column = 0; column < kBoardSide; ++column)
        FillLine(game, game.columnClues, column, [column](int step) { return CellIndex(column, last - step); });
    game.rowClues.fill(0);
    for (int row = 0; row < kBoardSide; ++row)
        FillLine(game, game.rowClues, row, [row](int step) { return CellIndex(last - step, row); });
}

std::int32_t LabelClue(const GameState& game, ClueFamily family, int lineNumber, int slotNumber) {
    const auto& clues = family == ClueFamily::Column ? game.columnClues : game.rowClues;
    return clues[static_cast<std::size_t>((lineNumber - 1) * kBoardSide + (slotNumber - 1))];
}

std::string_view ClueText(std::int32_t value, ClueTextBuffer& out) {
    if (value == 0) return {};
    const auto result = std::to_chars(out.data(), out.data() + out.size(), value);
    return {out.data(), static_cast<std::size_t>(result.ptr - out.data())};
}

}  // namespace korv
