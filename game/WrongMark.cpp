// Wrong marks: the board read against the picture, and the press that clears one.
#include "game/WrongMark.h"

#include <cstddef>

namespace korv {
namespace {

bool Filled(const GameState& game, Cell cell) {
    return game.solution[static_cast<std::size_t>(CellIndex(cell.column, cell.row))] == 1;
}

}  // namespace

std::optional<WrongMark> FindWrongMark(const GameState& game) {
    for (int row = 0; row < kBoardSide; ++row)
        for (int column = 0; column < kBoardSide; ++column) {
            const Cell cell{column, row};
            const CellState mark = MarkAt(game, cell);
            if ((mark == Full && !Filled(game, cell)) || (mark == Dot && Filled(game, cell)))
                return WrongMark{cell, mark};
        }
    return std::nullopt;
}

// The left button both fills and clears a fill; the right one both dots and takes a dot away.
void TakeBackWrongMark(GameState& game, const WrongMark& wrong, PressEffects& effects) {
    PressCell(game, wrong.mark == Full ? Button::Left : Button::Right, wrong.cell, effects);
}

}  // namespace korv
