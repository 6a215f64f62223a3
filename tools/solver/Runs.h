// Clue lines of a picture: the run lengths of every row and column, each in the line's own order.
#pragma once

#include <span>
#include <vector>

#include "tools/solver/Grid.h"

namespace korv {

using Runs = std::vector<int>;

struct Clues {
    std::vector<Runs> rows;     // top to bottom, each run list left to right
    std::vector<Runs> columns;  // left to right, each run list top to bottom
};

Runs RunsOf(std::span<const Cell> line);
std::vector<Cell> RowOf(const Grid& grid, int row);
std::vector<Cell> ColumnOf(const Grid& grid, int column);
Clues CluesOf(const Grid& picture);

}  // namespace korv
