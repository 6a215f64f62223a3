// Propagation over rows and columns with a work list of lines whose cells changed, plus branching.
#include "tools/solver/GridSolver.h"

#include <algorithm>
#include <cstddef>
#include <vector>

#include "tools/solver/LineSolver.h"

namespace korv {
namespace {

std::size_t Index(int i) { return static_cast<std::size_t>(i); }

// Holds the clues by reference, so it must not outlive them. The line_ buffer and the pending
// flags are reused by every propagation and every guess.
class Search {
public:
    explicit Search(const Clues& clues)
        : clues_(clues), rowPending_(clues.rows.size()), columnPending_(clues.columns.size()) {}

    // Decides what the lines force, starting from the pending lines; false when some line has no
    // arrangement left.
    bool Propagate(Grid& grid) {
        // Alternates a pass over pending rows and a pass over pending columns until neither pass
        // changes a cell.
        bool pending = true;
        while (pending) {
            pending = false;
            for (int row = 0; row < grid.height; ++row) {
                if (!rowPending_[Index(row)]) continue;
                rowPending_[Index(row)] = 0;
                // Copies the row into line_, which LineSolver narrows in place.
                line_.assign(grid.cells.begin() + row * grid.width, grid.cells.begin() + (row + 1) * grid.width);
                if (!lineSolver_.Solve(clues_.rows[Index(row)], line_)) return false;
                // Every cell the row decides makes its column pending, since that column now has
                // more to work from.
                for (int column = 0; column < grid.width; ++column) {
                    if (grid.at(column, row) == line_[Index(column)]) continue;
                    grid.at(column, row) = line_[Index(column)];
                    columnPending_[Index(column)] = 1;
                    pending = true;
                }
            }
            for (int column = 0; column < grid.width; ++column) {
                if (!columnPending_[Index(column)]) continue;
                columnPending_[Index(column)] = 0;
                line_.clear();
                for (int row = 0; row < grid.height; ++row) line_.push_back(grid.at(column, row));
                if (!lineSolver_.Solve(clues_.columns[Index(column)], line_)) return false;
                for (int row = 0; row < grid.height; ++row) {
                    if (grid.at(column, row) == line_[Index(row)]) continue;
                    grid.at(column, row) = line_[Index(row)];
                    rowPending_[Index(row)] = 1;
                    pending = true;
                }
            }
        }
        return true;
    }

    // Used for the first propagation, when every line still has to be checked.
    bool PropagateAll(Grid& grid) {
        std::fill(rowPending_.begin(), rowPending_.end(), 1);
        std::fill(columnPending_.begin(), columnPending_.end(), 1);
        return Propagate(grid);
    }

    // Counts the solutions below a propagated grid, stopping at the second.
    void CountFrom(const Grid& grid, SolveResult& result) {
        // Branches on the first undecided cell in row-major order.
        const auto open = std::find(grid.cells.begin(), grid.cells.end(), Cell::Unknown);
        if (open == grid.cells.end()) {
            // Only the first solution is kept. The count stops at two, which is enough to tell a
            // unique picture from one with several.
            if (++result.solutions == 1) result.firstSolution = grid;
            return;
        }
        const int index = static_cast<int>(open - grid.cells.begin());
        // Each guess works on a copy, so the second guess starts from the same grid as the first.
        for (const Cell guess : {Cell::Filled, Cell::Blank}) {
            Grid tried = grid;
            tried.cells[Index(index)] = guess;
            // Only the guessed cell's two lines have changed; a failed propagation leaves flags
            // behind, so every attempt starts from clean ones.
            std::fill(rowPending_.begin(), rowPending_.end(), 0);
            std::fill(columnPending_.begin(), columnPending_.end(), 0);
            rowPending_[Index(index / grid.width)] = 1;
            columnPending_[Index(index % grid.width)] = 1;
            // A failed propagation means the guess contradicts the clues, and that branch is
            // dropped.
            if (Propagate(tried)) CountFrom(tried, result);
            if (result.solutions >= 2) return;
        }
    }

private:
    const Clues& clues_;
    LineSolver lineSolver_;
    std::vector<Cell> line_;
    std::vector<char> rowPending_;
    std::vector<char> columnPending_;
};

}  // namespace

// lineSolved keeps the grid reached by propagation alone, before any guess. Counting is skipped
// when that first propagation already fails.
SolveResult Solve(const Clues& clues) {
    Search search(clues);
    SolveResult result;
    // The width comes from the number of column clues and the height from the number of row clues.
    result.lineSolved = Grid(static_cast<int>(clues.columns.size()), static_cast<int>(clues.rows.size()));
    if (search.PropagateAll(result.lineSolved)) search.CountFrom(result.lineSolved, result);
    return result;
}

}  // namespace korv
