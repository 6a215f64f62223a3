#!/usr/bin/env bash
# real-window-stroke-test.sh PROGRAM: strokes of a held button on a real X server, followed by real pointer motion.
set -euo pipefail
program=$1
source "$(dirname "$0")/x-session.sh"
source "$(dirname "$0")/board-tiles.sh"

start_x_server
start_game "$program"

point() {  # COLUMN ROW: a screen point well inside the cell's tile
  echo $((MAIN_X + $(tile_start $1) + 5)) $((MAIN_Y + $(tile_start $2) + 5))
}
move_to() { xdotool mousemove --sync $(point "$1" "$2"); }

cells_in_row() {  # ROW FROM TO
  local column
  for column in $(seq "$2" "$3"); do echo -n "$column,$1 "; done
}
cells_in_column() {  # COLUMN FROM TO
  local row
  for row in $(seq "$2" "$3"); do echo -n "$1,$row "; done
}

# tiles KIND CELL...: on the last screen shot, each COLUMN,ROW shows the KIND tile (full, dot or empty).
tiles() {
  local kind=$1 cell
  shift
  for cell in "$@"; do "${kind}_tile_at" "${cell%,*}" "${cell#*,}" || return 1; done
}
shows() { screen_shot && tiles "$@"; }
# expect_still WHAT KIND CELL...: on the screen shot already taken, or names the first cell with another tile.
expect_still() {
  local what=$1 kind=$2 cell
  shift 2
  for cell in "$@"; do tiles "$kind" "$cell" || fail "$what: cell $cell is not $kind"; done
}
# expect WHAT KIND CELL...: the same, once a screen shot shows them or 10 s have passed.
expect() {
  for _ in $(seq 50); do
    shows "$2" "${@:3}" && return 0
    sleep 0.2
  done
  expect_still "$@"
}

# begin BUTTON COLUMN ROW KIND: a press held on the cell. Each step that decides something (the first cell,
# the line) is seen on the screen before the pointer moves on.
begin() {
  move_to "$2" "$3"
  xdotool mousedown "$1"
  expect "the press of button $1 on $2,$3" "$4" "$2,$3"
}

# A row: a fill from an empty cell fills the empty cells it passes and leaves the dot on its way.
move_to 4 3
xdotool click 3
expect "a right click on 4,3" dot 4,3
begin 1 2 3 full
move_to 3 3
move_to 5 3
move_to 6 3
xdotool mouseup 1
expect "a left stroke along row 3" full 2,3 3,3 5,3 6,3
expect_still "a left stroke along row 3" dot 4,3
expect_still "a left stroke along row 3" empty 1,3 7,3 2,4 6,2
echo "row: left stroke 2..6 filled row 3 and left the dot on 4,3"

# A column: a dot on an empty cell dots the empty cells below it.
begin 3 10 5 dot
move_to 10 6
move_to 10 8
move_to 10 9
xdotool mouseup 3
expect "a right stroke down column 10" dot $(cells_in_column 10 5 9)
expect_still "a right stroke down column 10" empty 10,4 10,10 9,7 11,7
echo "column: right stroke dotted 10,5..10,9"

# Exactly diagonal first: the row. The stroke then keeps to row 2, whatever rows the pointer passes.
begin 1 14 2 full
move_to 15 3
expect "a diagonal move from 14,2 locks to the row" full 15,2
move_to 16 4
move_to 17 5
xdotool mouseup 1
expect "a diagonal stroke along row 2" full $(cells_in_row 2 14 17)
expect_still "a diagonal stroke along row 2" empty 15,3 16,4 17,5 14,3 14,4 18,2
echo "diagonal: locked to row 2, 14..17 filled, the cells under the pointer's path empty"

# Down first: the column, even when the pointer then runs far sideways.
begin 1 3 10 full
move_to 3 11
expect "a move down from 3,10 locks to the column" full 3,11
move_to 7 14
xdotool mouseup 1
expect "a stroke down column 3, then sideways" full $(cells_in_column 3 10 14)
expect_still "a stroke down column 3, then sideways" empty 4,10 4,11 5,12 6,13 7,14 3,15
echo "column lock: 3,10..3,14 filled, nothing beside the column"

# One jump over many cells: every cell it skipped is reached.
begin 1 0 16 full
move_to 12 16
xdotool mouseup 1
expect "one jump from 0,16 to 12,16" full $(cells_in_row 16 0 12)
expect_still "one jump from 0,16 to 12,16" empty 13,16 6,15 6,17
echo "jump: every cell of 0..12 on row 16 filled"

# One Ctrl+Z takes the whole stroke back, one Ctrl+Y does it again; the strokes before it stay.
xdotool key ctrl+z
expect "one undo after the jump" empty $(cells_in_row 16 0 12)
expect_still "one undo after the jump" full $(cells_in_column 3 10 14)
xdotool key ctrl+y
expect "one redo after the undo" full $(cells_in_row 16 0 12)
echo "undo and redo: the jump's 13 cells emptied and filled again at one key each"

# Off the board: past the right edge (and out of the window) the line's last cell is reached; back over
# the filled cells nothing changes, as a fill changes empty cells only.
begin 1 15 18 full
read -r _ y <<< "$(point 15 18)"
xdotool mousemove --sync $((MAIN_X + MAIN_WIDTH + 40)) "$y"
expect "a stroke from 15,18 past the right edge" full $(cells_in_row 18 15 19)
move_to 16 18
xdotool mouseup 1
# A later press, once shown, proves the move back handled too.
move_to 0 0
xdotool click 3
expect "a right click on 0,0 after the stroke" dot 0,0
expect_still "a stroke off the board and back" full $(cells_in_row 18 15 19)
expect_still "a stroke off the board and back" empty 14,18 17,17 17,19
echo "off the board: 15..19 on row 18 filled, the way back changed nothing"

xdotool mousemove --sync $((MAIN_X + 248 + 34)) $((MAIN_Y + 320 + 9)) click 1
expect_game_to_quit
echo "quit: the game ended with status 0"
