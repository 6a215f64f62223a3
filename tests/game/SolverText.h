// Lines, clues and pictures written as text for the solver tests: '#' filled, '.' blank, '?' undecided.
#pragma once

#include <initializer_list>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "game/SolverGrid.h"

namespace korv::test {

// Every character other than '#' and '.' reads as undecided.
inline std::vector<CellState> CellsFromText(std::string_view text) {
    std::vector<CellState> cells;
    for (const char mark : text) cells.push_back(mark == '#' ? Full : mark == '.' ? Dot : Empty);
    return cells;
}

// The reverse of CellsFromText, writing '?' for undecided, so the two round-trip on text made of
// those three marks.
inline std::string TextFromCells(const std::vector<CellState>& cells) {
    std::string text;
    for (const CellState cell : cells) text += cell == Full ? '#' : cell == Dot ? '.' : '?';
    return text;
}

// The runs of filled cells along a line.
inline LineRuns RunsOf(std::span<const CellState> line) {
    // RunsAlong gets the line's length and a test of whether the cell at each step is filled.
    return RunsAlong(static_cast<int>(line.size()),
                     [line](int step) { return line[static_cast<std::size_t>(step)] == Full; });
}

// Lengths are kept in the order given, and an empty list makes a line of no runs.
inline LineRuns Runs(std::initializer_list<int> lengths) {
    LineRuns runs;
    for (const int length : lengths) runs.lengths[static_cast<std::size_t>(runs.count++)] = length;
    return runs;
}

// Written as "{ 2 1 4 }", or "{ }" for a line with no runs.
inline std::string RunsText(const LineRuns& runs) {
    std::string text = "{";
    for (int j = 0; j < runs.count; ++j) text += ' ' + std::to_string(runs.lengths[static_cast<std::size_t>(j)]);
    return text + " }";
}

// Clues of rows.size() x columns.size() cells.
inline PictureClues CluesFromLines(const std::vector<LineRuns>& rows, const std::vector<LineRuns>& columns) {
    // Width is the number of columns and height the number of rows, in that order in the braces;
    // the clue arrays past the vectors' sizes stay as constructed.
    PictureClues clues{static_cast<int>(columns.size()), static_cast<int>(rows.size())};
    std::copy(rows.begin(), rows.end(), clues.rows.begin());
    std::copy(columns.begin(), columns.end(), clues.columns.begin());
    return clues;
}

}  // namespace korv::test
