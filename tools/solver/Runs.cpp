// Run lengths of lines, read in the line's own order.
#include "tools/solver/Runs.h"

namespace korv {

// Only Filled extends a run, so both Blank and Unknown close it; for example, filled, filled,
// blank, filled gives {2, 1}, and a line with no filled cell gives an empty list.
Runs RunsOf(std::span<const Cell> line) {
    Runs runs;
    int length = 0;
    for (const Cell cell : line) {
        if (cell == Cell::Filled) {
            ++length;
        } else if (length > 0) {
            runs.push_back(length);
            length = 0;
        }
    }
    // A run that reaches the line's end has no following cell to close it, so it is added here.
    if (length > 0) runs.push_back(length);
    return runs;
}

std::vector<Cell> RowOf(const Grid& grid, int row) {
    std::vector<Cell> line;
    for (int column = 0; column < grid.width; ++column) line.push_back(grid.at(column, row));
    return line;
}

std::vector<Cell> ColumnOf(const Grid& grid, int column) {
    std::vector<Cell> line;
    for (int row = 0; row < grid.height; ++row) line.push_back(grid.at(column, row));
    return line;
}

// Rows run top to bottom and columns left to right, the order that Clues declares.
Clues CluesOf(const Grid& picture) {
    Clues clues;
    for (int row = 0; row < picture.height; ++row) clues.rows.push_back(RunsOf(RowOf(picture, row)));
    for (int column = 0; column < picture.width; ++column) clues.columns.push_back(RunsOf(ColumnOf(picture, column)));
    return clues;
}

}  // namespace korv
