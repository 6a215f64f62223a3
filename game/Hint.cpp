// Hints: a scan for wrong marks, then the line solver on each row and column with the player's marks.
#include "game/Hint.h"

#include <array>
#include <cstddef>
#include <span>

#include "game/LineSolver.h"

namespace korv {
namespace {

bool Filled(const GameState& game, Cell cell) {
    return game.solution[static_cast<std::size_t>(CellIndex(cell.column, cell.row))] == 1;
}

}  // namespace

std::optional<Hint> FindWrongMark(const GameState& game) {
    for (int row = 0; row < kBoardSide; ++row)
        for (int column = 0; column < kBoardSide; ++column) {
            const Cell cell{column, row};
            const CellState mark = MarkAt(game, cell);
            if ((mark == Full && !Filled(game, cell)) || (mark == Dot && Filled(game, cell)))
                return Hint{HintKind::Contradiction, cell, mark};
        }
    return std::nullopt;
}

namespace {

// The line whose i-th cell is cellOf(i): its clues, and its cells from the board.
template <typename CellOf>
std::optional<Hint> DeduceAlong(const GameState& game, const LineRuns& runs, LineSolver& solver, CellOf cellOf) {
    std::array<CellState, kBoardSide> cells{};
    for (int i = 0; i < kBoardSide; ++i) cells[static_cast<std::size_t>(i)] = MarkAt(game, cellOf(i));
    const std::array<CellState, kBoardSide> marked = cells;
    // The marks agree with the picture, which is one arrangement of the runs: the line always fits.
    solver.Solve(runs, cells);
    for (int i = 0; i < kBoardSide; ++i) {
        const auto at = static_cast<std::size_t>(i);
        if (marked[at] == Empty && cells[at] != Empty) return Hint{HintKind::Deduction, cellOf(i), cells[at]};
    }
    return std::nullopt;
}

}  // namespace

std::optional<Hint> FindHint(const GameState& game) {
    if (PictureComplete(game)) return std::nullopt;
    if (const std::optional<Hint> wrong = FindWrongMark(game)) return wrong;
    LineSolver solver;
    for (int row = 0; row < kBoardSide; ++row) {
        const LineRuns& runs = game.clues.rows[static_cast<std::size_t>(row)];
        if (const auto hint = DeduceAlong(game, runs, solver, [row](int column) { return Cell{column, row}; }))
            return hint;
    }
    for (int column = 0; column < kBoardSide; ++column) {
        const LineRuns& runs = game.clues.columns[static_cast<std::size_t>(column)];
        if (const auto hint = DeduceAlong(game, runs, solver, [column](int row) { return Cell{column, row}; }))
            return hint;
    }
    return std::nullopt;
}

// The right button both dots an unmarked cell and takes a wrong dot away; the left one both fills and clears.
void ApplyHint(GameState& game, const Hint& hint, PressEffects& effects) {
    PressCell(game, hint.decided == Full ? Button::Left : Button::Right, hint.cell, effects);
}

}  // namespace korv
