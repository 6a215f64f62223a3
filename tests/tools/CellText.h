// Lines of cells written as text for the solver tests: '#' filled, '.' blank, '?' unknown.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "tools/solver/Grid.h"

namespace korv::test {

inline std::vector<Cell> CellsFromText(std::string_view text) {
    std::vector<Cell> cells;
    for (const char mark : text) cells.push_back(mark == '#' ? Cell::Filled : mark == '.' ? Cell::Blank : Cell::Unknown);
    return cells;
}

inline std::string TextFromCells(const std::vector<Cell>& cells) {
    std::string text;
    for (const Cell cell : cells) text += cell == Cell::Filled ? '#' : cell == Cell::Blank ? '.' : '?';
    return text;
}

}  // namespace korv::test
