// Clue computation: each line's runs from the picture, and the label tables read from the board's edge outward.
#include "game/Clues.h"

#include <algorithm>
#include <charconv>
#include <cstddef>

namespace korv {
namespace {

// The label table keeps a line's runs from the board outward: the last run of the line in slot 0.
void FillLabelLine(std::array<std::int32_t, kCellCount>& table, int line, const LineRuns& runs) {
    const auto first = table.begin() + line * kBoardSide;
    std::reverse_copy(runs.lengths.begin(), runs.lengths.begin() + runs.count, first);
}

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
    game.columnClues.fill(0);
    game.rowClues.fill(0);
    for (int line = 0; line < kBoardSide; ++line) {
        FillLabelLine(game.columnClues, line, game.clues.columns[static_cast<std::size_t>(line)]);
        FillLabelLine(game.rowClues, line, game.clues.rows[static_cast<std::size_t>(line)]);
    }
}

std::int32_t LabelClue(const GameState& game, ClueFamily family, int lineNumber, int slotNumber) {
    const auto& clues = family == ClueFamily::Column ? game.columnClues : game.rowClues;
    return clues[static_cast<std::size_t>((lineNumber - 1) * kBoardSide + (slotNumber - 1))];
}

const LineRuns& LineClue(const GameState& game, ClueFamily family, int line) {
    const auto at = static_cast<std::size_t>(line);
    return family == ClueFamily::Column ? game.clues.columns[at] : game.clues.rows[at];
}

std::array<CellState, kBoardSide> LineMarks(const GameState& game, ClueFamily family, int line) {
    std::array<CellState, kBoardSide> marks{};
    for (int i = 0; i < kBoardSide; ++i)
        marks[static_cast<std::size_t>(i)] = game.board[static_cast<std::size_t>(
            family == ClueFamily::Column ? CellIndex(line, i) : CellIndex(i, line))];
    return marks;
}

std::string_view ClueText(std::int32_t value, ClueTextBuffer& out) {
    if (value == 0) return {};
    const auto result = std::to_chars(out.data(), out.data() + out.size(), value);
    return {out.data(), static_cast<std::size_t>(result.ptr - out.data())};
}

}  // namespace korv
