// A game of "Harrow field" whose history holds as many steps as the ring keeps, as the benchmarks keep it.
#pragma once

#include "game/SavedGame.h"

namespace korv::bench {

// Made by presses of both buttons spread over the board, a few of the latest taken back, so that every kind of step
// and mark is in it. The same game at every call.
SavedGame FullSavedGame();

}  // namespace korv::bench
