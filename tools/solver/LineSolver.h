// Exact solver for one line: which cells every arrangement of the runs agrees on.
#pragma once

#include <span>
#include <vector>

#include "tools/solver/Grid.h"

namespace korv {

// Keeps its work tables between calls, since a grid search solves lines by the thousand.
class LineSolver {
public:
    // Runs are positive lengths in the line's own order. Decides every Unknown cell that is the
    // same in all arrangements consistent with the known cells; returns false if there is no
    // arrangement (the cells are then left as they were).
    bool Solve(std::span<const int> runs, std::span<Cell> cells);

private:
    bool CanBlank(int i) const;
    bool Fits(int start, int length) const;
    std::size_t At(int i, int j) const;
    void SweepFromStart();
    void SweepFromEnd();
    void MarkPossibleValues();

    std::span<const int> runs_;
    std::span<const Cell> cells_;
    int n_ = 0;
    int m_ = 0;
    std::vector<int> blanksBefore_;
    std::vector<char> fromStart_;
    std::vector<char> fromEnd_;
    std::vector<int> coverDelta_;
    std::vector<char> mayBeFilled_;
    std::vector<char> mayBeBlank_;
};

}  // namespace korv
