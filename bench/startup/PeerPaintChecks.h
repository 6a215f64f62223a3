// What the peer games' windows show once their first, empty board is drawn, whatever its clues.
#pragma once

#include "bench/startup/ScreenFrame.h"

namespace korv::bench {

// Pattern (sgt-puzzles, GTK 3): its 15 x 15 board of empty cells, and clue digits beside it.
bool PatternBoardShown(const ScreenFrame& frame);

// picmi (KDE): the grid lines across its 15 x 10 board.
bool PicmiBoardShown(const ScreenFrame& frame);

}  // namespace korv::bench
