// Test helper: the client pixel where a press surely lands on the tile meant.
#pragma once

#include "game/BoardGeometry.h"

namespace korv::test {

// Well inside tile `line` (a column or a row).
constexpr int TileMiddle(int line) { return TileStart(line) + kTileSide / 2; }

}  // namespace korv::test
