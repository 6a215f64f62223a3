// The clues of a picture in the one form the game keeps them: each line's runs in the line's own order.
#pragma once

#include <array>
#include <compare>
#include <cstddef>
#include <cstdint>

#include "game/Board.h"

namespace korv {

// A line of 20 cells holds at most ten runs.
inline constexpr int kMostRuns = (kBoardSide + 1) / 2;

// The runs of filled cells of one line, in the order the line was walked.
struct LineRuns {
    std::array<std::int32_t, kMostRuns> lengths{};
    int count = 0;

    auto operator<=>(const LineRuns&) const = default;
};

// Walks `cellCount` (at most 20) cells, step 0 first, asking `filledAt(step)` of each.
template <typename FilledAt>
constexpr LineRuns RunsAlong(int cellCount, FilledAt filledAt) {
    LineRuns runs;
    std::int32_t length = 0;
    for (int step = 0; step <= cellCount; ++step) {
        if (step < cellCount && filledAt(step)) {
            ++length;
        } else if (length > 0) {
            runs.lengths[static_cast<std::size_t>(runs.count++)] = length;
            length = 0;
        }
    }
    return runs;
}

struct PictureClues {
    int width = 0;
    int height = 0;
    std::array<LineRuns, kBoardSide> rows{};     // top to bottom, each left to right
    std::array<LineRuns, kBoardSide> columns{};  // left to right, each top to bottom
};

}  // namespace korv
