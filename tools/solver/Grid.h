// A rectangular grid of cells that are filled, blank or not yet decided, shared by the solver's parts.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

namespace korv {

enum class Cell : std::int8_t { Unknown, Filled, Blank };

struct Grid {
    int width = 0;
    int height = 0;
    std::vector<Cell> cells;  // row * width + column

    Grid() = default;
    Grid(int gridWidth, int gridHeight, Cell fill = Cell::Unknown)
        : width(gridWidth), height(gridHeight), cells(static_cast<std::size_t>(gridWidth * gridHeight), fill) {}

    Cell& at(int column, int row) { return cells[static_cast<std::size_t>(row * width + column)]; }
    Cell at(int column, int row) const { return cells[static_cast<std::size_t>(row * width + column)]; }

    bool operator==(const Grid&) const = default;
};

}  // namespace korv
