// Clue lines of a 20 x 20 picture worked out by the game's own clue code, so the solver checks what players see.
#pragma once

#include "game/Pictures.h"
#include "tools/solver/Runs.h"

namespace korv {

// The game stores each line's runs from the board's edge outward; these come back in line order.
Clues GameCluesOf(const Picture400& picture);

}  // namespace korv
