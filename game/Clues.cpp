// Clue computation: each line's runs from the picture, and the clue each label shows, read from the board's edge outward.
#include "game/Clues.h"

#include <charconv>
#include <cstddef>

namespace korv {
namespace {

bool FilledAt(const GameState& game, int column, int row) {
    return game.solution[static_cast<std::size_t>(CellIndex(column, row))] == 1;
}

}  // namespace

void ComputeClues(GameState& game) {
    for (int line = 0; line < kBoardSide; ++line) {
        const auto at = static_cast<std::size_t>(line);
        game.clues.columns[at] = RunsAlong(kBoardSide, [&](int row) { return FilledAt(game, line, row); });
        game.clues.rows[at] = RunsAlong(kBoardSide, [&](int column) { return FilledAt(game, column, line); });
    }
}

std::int32_t LabelClue(const GameState& game, ClueFamily family, int lineNumber, int slotNumber) {
    // Slot 1 stands next to the board: the line's last run.
    const LineRuns& runs = LineClue(game, family, lineNumber - 1);
    // Lines are numbered from 1 and slots from the board's edge, so with runs {3, 1, 2} slot 1
    // shows 2, slot 3 shows 3, and slot 4 gives run -1 and so 0, an empty label.
    const int run = runs.count - slotNumber;
    return run >= 0 ? runs.lengths[static_cast<std::size_t>(run)] : 0;
}

const LineRuns& LineClue(const GameState& game, ClueFamily family, int line) {
    const auto at = static_cast<std::size_t>(line);
    return family == ClueFamily::Column ? game.clues.columns[at] : game.clues.rows[at];
}

// Columns are read top to bottom and rows left to right, the same order as LineClue's runs. The
// raw board values are copied without normalising.
std::array<CellState, kBoardSide> LineMarks(const GameState& game, ClueFamily family, int line) {
    std::array<CellState, kBoardSide> marks{};
    for (int i = 0; i < kBoardSide; ++i)
        marks[static_cast<std::size_t>(i)] = game.board[static_cast<std::size_t>(
            family == ClueFamily::Column ? CellIndex(line, i) : CellIndex(i, line))];
    return marks;
}

// Any 0 clue shows as blank, including the slots beyond a line's runs. The 11 chars hold even
// "-2147483648", so to_chars cannot run out of room, and result.ptr marks the end of the digits.
std::string_view ClueText(std::int32_t value, ClueTextBuffer& out) {
    if (value == 0) return {};
    const auto result = std::to_chars(out.data(), out.data() + out.size(), value);
    return {out.data(), static_cast<std::size_t>(result.ptr - out.data())};
}

}  // namespace korv
