// Line solving by two reachability sweeps over (cell, runs placed), one from each end.
//
// Each run is placed together with the blank that follows it; a virtual blank after the last
// cell lets the final run end at the line's edge like any other. A cell can then be blank
// either as a skipped cell or as some run's trailing blank.
#include "tools/solver/LineSolver.h"

#include <cstddef>

namespace korv {
namespace {

std::size_t Index(int i) { return static_cast<std::size_t>(i); }

}  // namespace

bool LineSolver::CanBlank(int i) const { return i == n_ || cells_[Index(i)] != Cell::Filled; }

bool LineSolver::Fits(int start, int length) const {
    return start + length <= n_ && blanksBefore_[Index(start + length)] == blanksBefore_[Index(start)] &&
           CanBlank(start + length);
}

std::size_t LineSolver::At(int i, int j) const { return Index(i * (m_ + 1) + j); }

// fromStart_(i, j): the cells before i can hold the first j runs, each with its trailing blank.
void LineSolver::SweepFromStart() {
    fromStart_.assign(At(n_ + 2, 0), 0);
    fromStart_[At(0, 0)] = 1;
    for (int i = 0; i <= n_; ++i) {
        for (int j = 0; j <= m_; ++j) {
            if (!fromStart_[At(i, j)]) continue;
            if (CanBlank(i)) fromStart_[At(i + 1, j)] = 1;
            if (j < m_ && Fits(i, runs_[Index(j)])) fromStart_[At(i + runs_[Index(j)] + 1, j + 1)] = 1;
        }
    }
}

// fromEnd_(i, j): the cells from i on, the virtual blank included, can hold runs j onward.
void LineSolver::SweepFromEnd() {
    fromEnd_.assign(At(n_ + 2, 0), 0);
    fromEnd_[At(n_ + 1, m_)] = 1;
    for (int i = n_; i >= 0; --i) {
        for (int j = 0; j <= m_; ++j) {
            const bool skipCell = CanBlank(i) && fromEnd_[At(i + 1, j)];
            const bool placeRun = j < m_ && Fits(i, runs_[Index(j)]) && fromEnd_[At(i + runs_[Index(j)] + 1, j + 1)];
            fromEnd_[At(i, j)] = skipCell || placeRun ? 1 : 0;
        }
    }
}

void LineSolver::MarkPossibleValues() {
    coverDelta_.assign(Index(n_ + 1), 0);
    mayBeBlank_.assign(Index(n_ + 1), 0);
    for (int i = 0; i < n_; ++i) {
        for (int j = 0; j <= m_; ++j) {
            if (!fromStart_[At(i, j)]) continue;
            if (CanBlank(i) && fromEnd_[At(i + 1, j)]) mayBeBlank_[Index(i)] = 1;
            if (j == m_) continue;
            const int length = runs_[Index(j)];
            if (Fits(i, length) && fromEnd_[At(i + length + 1, j + 1)]) {
                ++coverDelta_[Index(i)];
                --coverDelta_[Index(i + length)];
                mayBeBlank_[Index(i + length)] = 1;  // the run's trailing blank
            }
        }
    }
    mayBeFilled_.assign(Index(n_), 0);
    for (int i = 0, depth = 0; i < n_; ++i) {
        depth += coverDelta_[Index(i)];
        mayBeFilled_[Index(i)] = depth > 0 ? 1 : 0;
    }
}

bool LineSolver::Solve(std::span<const int> runs, std::span<Cell> cells) {
    runs_ = runs;
    cells_ = cells;
    n_ = static_cast<int>(cells.size());
    m_ = static_cast<int>(runs.size());
    blanksBefore_.assign(Index(n_ + 1), 0);
    for (int i = 0; i < n_; ++i)
        blanksBefore_[Index(i + 1)] = blanksBefore_[Index(i)] + (cells[Index(i)] == Cell::Blank ? 1 : 0);

    SweepFromStart();
    if (!fromStart_[At(n_ + 1, m_)]) return false;
    SweepFromEnd();
    MarkPossibleValues();
    for (std::size_t i = 0; i < cells.size(); ++i) {
        if (mayBeFilled_[i] && !mayBeBlank_[i]) cells[i] = Cell::Filled;
        if (mayBeBlank_[i] && !mayBeFilled_[i]) cells[i] = Cell::Blank;
    }
    return true;
}

}  // namespace korv
