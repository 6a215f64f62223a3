#!/usr/bin/env bash
# screen-reader-test.sh PROGRAM: the game read by an AT-SPI client, as a screen reader reads it, on an X server and buses of its own.
set -euo pipefail
program=$1
here=$(dirname "$0")
source "$here/x-session.sh"
source "$here/board-geometry.sh"
source "$here/accessibility-bus.sh"

start_x_server
start_window_manager
# Off the board, so that the cursor starts where the game puts it and not under the pointer.
xdotool mousemove 0 0

start_accessibility_bus

export QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1
start_game "$program"
client_through_frame "$MAIN_WINDOW" MAIN
/usr/bin/python3 "$here/read-game.py" "$here/../.." "$MAIN_X" "$MAIN_Y" "$board_origin" "$cell_pitch" \
  || fail "the screen reader's client found faults"
expect_game_to_quit
echo "quit: the game ended with status 0"
