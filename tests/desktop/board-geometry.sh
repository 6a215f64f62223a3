# Sourced by the real-window tests: the board's place in the main window, read from the header that defines it.
geometry_header="$(dirname "${BASH_SOURCE[0]}")/../../game/BoardGeometry.h"
board_origin=$(sed -n 's/^inline constexpr int kBoardOrigin = \([0-9]*\);$/\1/p' "$geometry_header")
cell_pitch=$(sed -n 's/^inline constexpr int kCellPitch = \([0-9]*\);$/\1/p' "$geometry_header")
[ -n "$board_origin" ] && [ -n "$cell_pitch" ] || { echo "no board geometry in $geometry_header" >&2; exit 1; }

tile_start() {  # LINE: client x of a column's tile, or client y of a row's
  echo $((board_origin + cell_pitch * $1))
}
