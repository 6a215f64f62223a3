// Propagation over rows and columns with flags for the lines whose cells changed, and branching that
// takes back its guesses through a trail of the cells it decided.
#include "game/GridSolver.h"

#include <array>
#include <cstddef>

#include "game/BoardGeometry.h"
#include "game/LineSolver.h"

namespace korv {
namespace {

std::size_t Index(int i) { return static_cast<std::size_t>(i); }

class Search {
public:
    Search(const PictureClues& clues, Grid& grid) : clues_(clues), grid_(grid) {}

    bool PropagateAll() {
        rowPending_.fill(true);
        columnPending_.fill(true);
        return Propagate();
    }

    // Counts the solutions below the propagated grid, stopping at the second.
    void CountFrom(SolveResult& result) {
        const int open = FirstUndecided();
        if (open < 0) {
            if (++result.solutions == 1) result.firstSolution = grid_;
            return;
        }
        const int column = open % grid_.width;
        const int row = open / grid_.width;
        for (const CellState guess : {Full, Dot}) {
            const int mark = trailSize_;
            Decide(column, row, guess);
            // Only the guessed cell's two lines have changed; a failed propagation leaves flags
            // behind, so every attempt starts from clean ones.
            rowPending_.fill(false);
            columnPending_.fill(false);
            rowPending_[Index(row)] = true;
            columnPending_[Index(column)] = true;
            if (Propagate()) CountFrom(result);
            UndoTo(mark);
            if (result.solutions >= 2) return;
        }
    }

private:
    // Decides what the lines force, starting from the pending lines; false when some line has no
    // arrangement left.
    bool Propagate() {
        do {
            changed_ = false;
            for (int row = 0; row < grid_.height; ++row) {
                if (!rowPending_[Index(row)]) continue;
                rowPending_[Index(row)] = false;
                const auto cellOf = [row](int column) { return Cell{column, row}; };
                if (!SolveLine(clues_.rows[Index(row)], grid_.width, cellOf, columnPending_)) return false;
            }
            for (int column = 0; column < grid_.width; ++column) {
                if (!columnPending_[Index(column)]) continue;
                columnPending_[Index(column)] = false;
                const auto cellOf = [column](int row) { return Cell{column, row}; };
                if (!SolveLine(clues_.columns[Index(column)], grid_.height, cellOf, rowPending_)) return false;
            }
        } while (changed_);
        return true;
    }

    // One row or column, its i-th cell at cellOf(i); each cell it decides flags the line crossing there.
    template <typename CellOf>
    bool SolveLine(const LineRuns& runs, int length, CellOf cellOf, std::array<bool, kBoardSide>& crossingPending) {
        for (int i = 0; i < length; ++i) line_[Index(i)] = grid_.at(cellOf(i).column, cellOf(i).row);
        if (!lineSolver_.Solve(runs, Line(length))) return false;
        for (int i = 0; i < length; ++i) {
            const Cell cell = cellOf(i);
            if (grid_.at(cell.column, cell.row) == line_[Index(i)]) continue;
            Decide(cell.column, cell.row, line_[Index(i)]);
            crossingPending[Index(i)] = true;
            changed_ = true;
        }
        return true;
    }

    std::span<CellState> Line(int length) { return {line_.data(), Index(length)}; }

    // Row by row, as the cells are read; -1 when every cell is decided.
    int FirstUndecided() const {
        for (int row = 0; row < grid_.height; ++row)
            for (int column = 0; column < grid_.width; ++column)
                if (grid_.at(column, row) == Empty) return row * grid_.width + column;
        return -1;
    }

    // A cell is decided at most once on the way down, so the trail holds at most every cell.
    void Decide(int column, int row, CellState state) {
        grid_.at(column, row) = state;
        trail_[Index(trailSize_++)] = CellIndex(column, row);
    }

    void UndoTo(int mark) {
        while (trailSize_ > mark) grid_.cells[Index(trail_[Index(--trailSize_)])] = Empty;
    }

    const PictureClues& clues_;
    Grid& grid_;
    LineSolver lineSolver_;
    std::array<CellState, kBoardSide> line_{};
    std::array<bool, kBoardSide> rowPending_{};
    std::array<bool, kBoardSide> columnPending_{};
    std::array<int, kCellCount> trail_{};
    int trailSize_ = 0;
    bool changed_ = false;
};

Grid UndecidedGrid(const PictureClues& clues) {
    Grid grid;
    grid.width = clues.width;
    grid.height = clues.height;
    return grid;
}

}  // namespace

SolveResult Solve(const PictureClues& clues) {
    SolveResult result;
    Grid grid = UndecidedGrid(clues);
    Search search(clues, grid);
    const bool consistent = search.PropagateAll();
    result.lineSolved = grid;
    if (consistent) search.CountFrom(result);
    return result;
}

Grid SolveByLines(const PictureClues& clues) {
    Grid grid = UndecidedGrid(clues);
    Search(clues, grid).PropagateAll();
    return grid;
}

}  // namespace korv
