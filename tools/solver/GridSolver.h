// Whole-puzzle solver: line solving to a fixpoint, then search that stops at the second solution.
#pragma once

#include "tools/solver/Grid.h"
#include "tools/solver/Runs.h"

namespace korv {

struct SolveResult {
    int solutions = 0;  // 0, 1, or 2 meaning two or more
    Grid firstSolution;  // meaningful when solutions > 0
    Grid lineSolved;     // what line solving alone decides, Unknown where it cannot; partial if the clues contradict
};

// The grid is clues.columns.size() wide and clues.rows.size() high; run lengths are positive.
SolveResult Solve(const Clues& clues);

}  // namespace korv
