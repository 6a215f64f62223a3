// The keyboard's cell on the board: where the cursor keys take it.
#pragma once

#include "game/BoardGeometry.h"

namespace korv {

enum class CursorMove { Left, Right, Up, Down, RowStart, RowEnd, ColumnStart, ColumnEnd };

// No wrap-around: a step past an edge leaves the cursor where it is.
constexpr Cell CursorMoved(Cell from, CursorMove move) {
    constexpr int last = kBoardSide - 1;
    switch (move) {
        case CursorMove::Left: return {std::max(from.column - 1, 0), from.row};
        case CursorMove::Right: return {std::min(from.column + 1, last), from.row};
        case CursorMove::Up: return {from.column, std::max(from.row - 1, 0)};
        case CursorMove::Down: return {from.column, std::min(from.row + 1, last)};
        case CursorMove::RowStart: return {0, from.row};
        case CursorMove::RowEnd: return {last, from.row};
        case CursorMove::ColumnStart: return {from.column, 0};
        case CursorMove::ColumnEnd: return {from.column, last};
    }
    return from;
}

}  // namespace korv
