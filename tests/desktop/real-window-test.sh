#!/usr/bin/env bash
# real-window-test.sh PROGRAM: plays the game on a real X server with real pointer events and checks what the screen shows.
set -euo pipefail
program=$1
source "$(dirname "$0")/x-session.sh"
source "$(dirname "$0")/board-tiles.sh"

start_x_server
start_game "$program"
[ "$MAIN_WIDTH" = 348 ] && [ "$MAIN_HEIGHT" = 348 ] || fail "the client area is not 348 x 348"

is_red() {
  local hex
  hex=$(colours "$1" "$2")
  (( 16#${hex:0:2} >= 0xE0 && 16#${hex:2:2} <= 0x40 && 16#${hex:4:2} <= 0x40 ))
}

press_cell() {  # BUTTON COLUMN ROW
  xdotool mousemove --sync $((MAIN_X + $(tile_start $2) + 5)) $((MAIN_Y + $(tile_start $3) + 5)) click "$1"
}

click_client() {  # X Y, in main-window client pixels
  xdotool mousemove --sync $((MAIN_X + $1)) $((MAIN_Y + $2)) click 1
}

# Guide bars: zyk0 at x 94 beside the row, bov0 at y 94 above the column.
bars_at() {  # COLUMN ROW
  is_red 94 $(($(tile_start $2) + 5)) && is_red $(($(tile_start $1) + 5)) 94
}

# Set once the first paint is done, off its path, but set all the same.
wait_for 10 "the main window carries the program's 32 x 32 icon" \
  eval 'xprop -id "$MAIN_WINDOW" _NET_WM_ICON | grep -q "Icon (32 x 32)"'
echo "icon: 32 x 32 on the main window"

press_cell 1 3 5
wait_for 10 "a left press on cell 3,5 shows the full tile" eval 'screen_shot && full_tile_at 3 5'
bars_at 3 5 || fail "the guide bars do not stand beside row 5 and above column 3"
is_red 94 101 && fail "the row guide bar still stands beside row 0"
echo "left press: full tile at 3,5, guide bars at row 5 and column 3"

press_cell 3 10 12
wait_for 10 "a right press on cell 10,12 shows the dot tile" eval 'screen_shot && dot_tile_at 10 12'
bars_at 10 12 || fail "the guide bars did not follow to row 12 and column 10"
is_red 94 156 && fail "the row guide bar still stands beside row 5"
is_red 134 94 && fail "the column guide bar still stands above column 3"
full_tile_at 3 5 || fail "the right press changed cell 3,5"
echo "right press: dot tile at 10,12, guide bars at row 12 and column 10"

# The keys, from the cell under the pointer: two cells left and a fill, one down and a dot, then both taken
# back, and the fill done again.
xdotool key Left Left space
wait_for 10 "Left, Left and Space fill cell 8,12" eval 'screen_shot && full_tile_at 8 12'
bars_at 8 12 || fail "the guide bars did not jump to the cursor at row 12 and column 8"
xdotool key Down x
wait_for 10 "Down and X put a dot on cell 8,13" eval 'screen_shot && dot_tile_at 8 13'
bars_at 8 13 || fail "the guide bars did not jump to the cursor at row 13 and column 8"
is_red $(($(tile_start 8) - 1)) $(($(tile_start 13) + 5)) || fail "no outline left of cell 8,13"
echo "keys: Space filled 8,12 and X dotted 8,13, the guide bars and the outline at the cursor"
xdotool key ctrl+z ctrl+z
wait_for 10 "two undos clear cells 8,13 and 8,12" eval 'screen_shot && empty_tile_at 8 13 && empty_tile_at 8 12'
full_tile_at 3 5 && dot_tile_at 10 12 || fail "the undos changed a mark of the mouse"
xdotool key ctrl+y
wait_for 10 "a redo fills cell 8,12 again" eval 'screen_shot && full_tile_at 8 12 && empty_tile_at 8 13'
echo "undo, undo, redo: cell 8,13 empty, 8,12 full again, the mouse's marks untouched"

click_client $((96 + 34)) $((320 + 9))
settings=$(timeout 10 xdotool search --sync --onlyvisible --name "^Settings$" | head -n 1) || true
[ -n "$settings" ] || fail "the settings window did not open"
eval "$(xdotool getwindowgeometry --shell "$settings" | sed 's/^/SETTINGS_/')"
echo "settings window at $SETTINGS_X,$SETTINGS_Y"
[ "$SETTINGS_X" -eq $((MAIN_X - 20)) ] && [ "$SETTINGS_Y" -eq $((MAIN_Y + 70)) ] \
  || fail "the settings window is not at the main window's left - 20, top + 70"
wait_for 10 "the settings window covers cell 3,5" eval 'screen_shot && ! full_tile_at 3 5'
xdotool mousemove --sync $((SETTINGS_X + 288 + 34)) $((SETTINGS_Y + 213 + 9)) click 1
wait_for 10 "the settings window closes on OK" eval '! xdotool search --onlyvisible --name "^Settings$" > /dev/null'
wait_for 10 "the main window is repainted with its marks" \
  eval 'screen_shot && full_tile_at 3 5 && dot_tile_at 10 12 && full_tile_at 8 12'
echo "settings opened and closed with OK; the marks shown again"

click_client $((248 + 34)) $((320 + 9))
expect_game_to_quit
echo "quit: the game ended with status 0"
