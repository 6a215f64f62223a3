// Where each line's clue numbers stand in the main window: the strip behind a row's or a column's clue.
#pragma once

#include <QRect>

#include "game/BoardGeometry.h"
#include "game/Clues.h"

namespace korv {

// Column clues from the top of slot 6 to the bottom of slot 1, row clues likewise leftward.
inline constexpr int kColumnCluesTop = 31;
inline constexpr int kColumnCluesBottom = 93;
inline constexpr int kRowCluesLeft = 33;
inline constexpr int kRowCluesRight = 93;

// In the window's game pixels; `line` from 0.
inline QRect ClueStrip(ClueFamily family, int line) {
    if (family == ClueFamily::Row) return {kRowCluesLeft, TileStart(line), kRowCluesRight - kRowCluesLeft, kTileSide};
    return {TileStart(line), kColumnCluesTop, kTileSide, kColumnCluesBottom - kColumnCluesTop};
}

}  // namespace korv
