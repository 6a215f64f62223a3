// Exact solver for one line: which cells every arrangement of the runs agrees on.
#pragma once

#include <array>
#include <cstddef>
#include <span>

#include "game/Board.h"
#include "game/PictureClues.h"

namespace korv {

// The cell each run of a line starts at, in the line's own order.
using RunStarts = std::array<int, kMostRuns>;

// Its work tables are sized for the longest line of the board, so solving allocates nothing.
class LineSolver {
public:
    // Runs are positive lengths in the line's own order, on at most 20 cells. Decides every Empty cell
    // that is the same in all arrangements consistent with the decided cells (Full filled, Dot blank);
    // returns false if there is no arrangement (the cells are then left as they were).
    bool Solve(const LineRuns& runs, std::span<CellState> cells);

    // The arrangement that puts every run as near cell 0 as the decided cells allow, and the one that puts
    // every run as near the far end: in every arrangement that fits, each run starts between the two. False
    // if none fits.
    bool Placements(const LineRuns& runs, std::span<const CellState> cells, RunStarts& leftmost, RunStarts& rightmost);

private:
    static constexpr int kMostCells = kBoardSide;
    // (cell 0 .. n + 1) x (runs placed 0 .. m)
    static constexpr std::size_t kTableSize = (kMostCells + 2) * (kMostRuns + 1);

    void Prepare(const LineRuns& runs, std::span<const CellState> cells);
    bool CanBlank(int i) const;
    bool Fits(int start, int length) const;
    std::size_t At(int i, int j) const;
    std::int32_t Run(int j) const;
    void SweepFromStart();
    void SweepFromEnd();
    void MarkPossibleValues();

    const LineRuns* runs_ = nullptr;
    std::span<const CellState> cells_;
    int n_ = 0;
    int m_ = 0;
    std::array<int, kMostCells + 1> blanksBefore_{};
    std::array<bool, kTableSize> fromStart_{};
    std::array<bool, kTableSize> fromEnd_{};
    std::array<int, kMostCells + 1> coverDelta_{};
    std::array<bool, kMostCells> mayBeFilled_{};
    std::array<bool, kMostCells + 1> mayBeBlank_{};
};

}  // namespace korv
