// Where the board lies in the main window: pointer to cell, cell to tile, the guide bars' places and the cursor's outline.
#pragma once

#include <algorithm>
#include <optional>

#include "game/GameState.h"

namespace korv {

// Client x of column 0 and client y of row 0; tests/desktop/board-geometry.sh reads these two lines.
inline constexpr int kBoardOrigin = 96;
inline constexpr int kCellPitch = 11;
inline constexpr int kTileSide = 10;
// The board's width and height: 20 tiles with a grid line between each two.
inline constexpr int kBoardExtent = kBoardSide * kCellPitch - 1;
// The background's grid line after every fifth cell is darker than the others.
inline constexpr int kCellsPerDarkLine = 5;
// Client x of `zyk0` and client y of `bov0`: the dark strips left of and above the board.
inline constexpr int kGuideBarStrip = kBoardOrigin - 2;

// The first pixel of tile `line` (a column or a row), counted from the board's own corner.
constexpr int TileOffset(int line) { return kCellPitch * line; }
// The same in client pixels.
constexpr int TileStart(int line) { return kBoardOrigin + TileOffset(line); }

// Offsetting by 95 instead of 96 makes the grid line right of (or below) a tile part of the next cell.
// Division truncates toward zero, so 85..105 all give line 0.
constexpr int LineFromClient(int client) { return (client - (kBoardOrigin - 1)) / kCellPitch; }

// Nothing outside columns and rows 0..19.
constexpr std::optional<Cell> CellFromClient(int clientX, int clientY) {
    const Cell cell{LineFromClient(clientX), LineFromClient(clientY)};
    const auto onGrid = [](int line) { return line >= 0 && line < kBoardSide; };
    if (!onGrid(cell.column) || !onGrid(cell.row)) return std::nullopt;
    return cell;
}

struct GuideBarPositions {
    int zyk0Top;
    int bov0Left;

    bool operator==(const GuideBarPositions&) const = default;
};

// Where the keyboard's cursor puts the bars: beside its row and above its column.
constexpr GuideBarPositions GuideBarPlaceOf(Cell cell) { return {TileStart(cell.row), TileStart(cell.column)}; }

// The cursor's outline lies on the grid lines round its cell, one pixel outside the tile all round, and so
// covers no tile.
constexpr int OutlineStart(int line) { return TileStart(line) - 1; }
inline constexpr int kOutlineSide = kTileSide + 2;

// Clamped at row and column 19 only: while a left press holds the pointer, the bars run on past the top
// and left edges (column -1 puts `bov0` at 85).
constexpr GuideBarPositions GuideBarPlace(int clientX, int clientY) {
    constexpr int last = kBoardSide - 1;
    return {TileStart(std::min(LineFromClient(clientY), last)), TileStart(std::min(LineFromClient(clientX), last))};
}

}  // namespace korv
