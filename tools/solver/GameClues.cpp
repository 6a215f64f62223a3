// Runs the game's ComputeClues on a picture and reads its tables back into line order.
#include "tools/solver/GameClues.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>

#include "game/Clues.h"
#include "game/GameState.h"

namespace korv {
namespace {

// Each line takes kBoardSide slots of the table, and a zero ends its runs early. A line with every
// slot used stops at the loop bound instead. For example, slots 3, 1, 0 give runs 1, 3 after the
// reverse.
std::vector<Runs> LinesOf(const std::array<std::int32_t, kCellCount>& table) {
    std::vector<Runs> lines;
    for (int line = 0; line < kBoardSide; ++line) {
        Runs runs;
        for (int slot = 0; slot < kBoardSide; ++slot) {
            const std::int32_t run = table[static_cast<std::size_t>(line * kBoardSide + slot)];
            if (run == 0) break;
            runs.push_back(run);
        }
        std::reverse(runs.begin(), runs.end());
        lines.push_back(runs);
    }
    return lines;
}

}  // namespace

// ComputeClues fills rowClues and columnClues from the solution set on a fresh game state.
Clues GameCluesOf(const Picture400& picture) {
    GameState game;
    game.solution = picture;
    ComputeClues(game);
    return Clues{LinesOf(game.rowClues), LinesOf(game.columnClues)};
}

}  // namespace korv
