// Whole-picture solver: line solving to a fixpoint, then search that stops at the second solution.
#pragma once

#include "game/SolverGrid.h"

namespace korv {

struct SolveResult {
    int solutions = 0;   // 0, 1, or 2 meaning two or more
    Grid firstSolution;  // meaningful when solutions > 0
    Grid lineSolved;     // what line solving alone decides, Empty where it cannot; partial if the clues contradict
};

// The grid is clues.width x clues.height, at most 20 x 20; run lengths are positive. Its working memory
// has a fixed size and lives on the stack: solving allocates nothing, so play can call it.
SolveResult Solve(const PictureClues& clues);

// Line solving alone, to its fixpoint: Empty where no line decides; partial if the clues contradict.
Grid SolveByLines(const PictureClues& clues);

}  // namespace korv
