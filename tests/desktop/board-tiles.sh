# Sourced by the real-window tests: which tile a cell of the board shows on the last screen shot.
source "$(dirname "${BASH_SOURCE[0]}")/board-geometry.sh"

# The full tile of a left press and the dot tile of a right press, each where its cell lies.
full_tile_at() {  # COLUMN ROW
  local x=$(tile_start $1) y=$(tile_start $2)
  [ "$(colours $x $y $((x + 9)) $((y + 9)))" = "52437A 000000 " ]
}
dot_tile_at() {
  local x=$(tile_start $1) y=$(tile_start $2)
  [ "$(colours $x $y $((x + 4)) $((y + 4)) $((x + 5)) $((y + 5)) $((x + 9)) $((y + 9)))" = "FFFFFF 9F9F9F 000000 FFFFFF " ]
}
empty_tile_at() {
  local x=$(tile_start $1) y=$(tile_start $2)
  [ "$(colours $x $y $((x + 4)) $((y + 4)) $((x + 5)) $((y + 5)) $((x + 9)) $((y + 9)))" = "FFFFFF FFFFFF FFFFFF FFFFFF " ]
}
