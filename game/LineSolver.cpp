// Line solving by two reachability sweeps over (cell, runs placed), one from each end.
//
// Each run is placed together with the blank that follows it; a virtual blank after the last
// cell lets the final run end at the line's edge like any other. A cell can then be blank
// either as a skipped cell or as some run's trailing blank.
#include "game/LineSolver.h"

#include <algorithm>

namespace korv {
namespace {

std::size_t Index(int i) { return static_cast<std::size_t>(i); }

}  // namespace

bool LineSolver::CanBlank(int i) const { return i == n_ || cells_[Index(i)] != Full; }

bool LineSolver::Fits(int start, int length) const {
    return start + length <= n_ && blanksBefore_[Index(start + length)] == blanksBefore_[Index(start)] &&
           CanBlank(start + length);
}

std::size_t LineSolver::At(int i, int j) const { return Index(i * (m_ + 1) + j); }

std::int32_t LineSolver::Run(int j) const { return runs_->lengths[Index(j)]; }

// fromStart_(i, j): the cells before i can hold the first j runs, each with its trailing blank.
void LineSolver::SweepFromStart() {
    std::fill_n(fromStart_.begin(), At(n_ + 2, 0), false);
    fromStart_[At(0, 0)] = true;
    for (int i = 0; i <= n_; ++i) {
        for (int j = 0; j <= m_; ++j) {
            if (!fromStart_[At(i, j)]) continue;
            if (CanBlank(i)) fromStart_[At(i + 1, j)] = true;
            if (j < m_ && Fits(i, Run(j))) fromStart_[At(i + Run(j) + 1, j + 1)] = true;
        }
    }
}

// fromEnd_(i, j): the cells from i on, the virtual blank included, can hold runs j onward.
void LineSolver::SweepFromEnd() {
    std::fill_n(fromEnd_.begin(), At(n_ + 2, 0), false);
    fromEnd_[At(n_ + 1, m_)] = true;
    for (int i = n_; i >= 0; --i) {
        for (int j = 0; j <= m_; ++j) {
            const bool skipCell = CanBlank(i) && fromEnd_[At(i + 1, j)];
            const bool placeRun = j < m_ && Fits(i, Run(j)) && fromEnd_[At(i + Run(j) + 1, j + 1)];
            fromEnd_[At(i, j)] = skipCell || placeRun;
        }
    }
}

void LineSolver::MarkPossibleValues() {
    std::fill_n(coverDelta_.begin(), n_ + 1, 0);
    std::fill_n(mayBeBlank_.begin(), n_ + 1, false);
    for (int i = 0; i < n_; ++i) {
        for (int j = 0; j <= m_; ++j) {
            if (!fromStart_[At(i, j)]) continue;
            if (CanBlank(i) && fromEnd_[At(i + 1, j)]) mayBeBlank_[Index(i)] = true;
            if (j == m_) continue;
            const int length = Run(j);
            if (Fits(i, length) && fromEnd_[At(i + length + 1, j + 1)]) {
                ++coverDelta_[Index(i)];
                --coverDelta_[Index(i + length)];
                mayBeBlank_[Index(i + length)] = true;  // the run's trailing blank
            }
        }
    }
    for (int i = 0, depth = 0; i < n_; ++i) {
        depth += coverDelta_[Index(i)];
        mayBeFilled_[Index(i)] = depth > 0;
    }
}

void LineSolver::Prepare(const LineRuns& runs, std::span<const CellState> cells) {
    runs_ = &runs;
    cells_ = cells;
    n_ = static_cast<int>(cells.size());
    m_ = runs.count;
    blanksBefore_[0] = 0;
    for (int i = 0; i < n_; ++i) blanksBefore_[Index(i + 1)] = blanksBefore_[Index(i)] + (cells[Index(i)] == Dot ? 1 : 0);
}

bool LineSolver::Solve(const LineRuns& runs, std::span<CellState> cells) {
    Prepare(runs, cells);
    SweepFromStart();
    if (!fromStart_[At(n_ + 1, m_)]) return false;
    SweepFromEnd();
    MarkPossibleValues();
    for (std::size_t i = 0; i < cells.size(); ++i) {
        if (mayBeFilled_[i] && !mayBeBlank_[i]) cells[i] = Full;
        if (mayBeBlank_[i] && !mayBeFilled_[i]) cells[i] = Dot;
    }
    return true;
}

// Each run goes to the first cell (or, from the far end, the last) where it fits with what comes after it
// (before it) still fitting; the cells it passes over are blank.
bool LineSolver::Placements(const LineRuns& runs, std::span<const CellState> cells, RunStarts& leftmost,
                            RunStarts& rightmost) {
    Prepare(runs, cells);
    SweepFromStart();
    if (!fromStart_[At(n_ + 1, m_)]) return false;
    SweepFromEnd();
    for (int j = 0, start = 0; j < m_; ++j) {
        while (!(Fits(start, Run(j)) && fromEnd_[At(start + Run(j) + 1, j + 1)])) ++start;
        leftmost[Index(j)] = start;
        start += Run(j) + 1;
    }
    for (int j = m_ - 1, end = n_; j >= 0; --j) {
        while (!(end - Run(j) >= 0 && Fits(end - Run(j), Run(j)) && fromStart_[At(end - Run(j), j)])) --end;
        rightmost[Index(j)] = end - Run(j);
        end -= Run(j) + 1;
    }
    return true;
}

}  // namespace korv
