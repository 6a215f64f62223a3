#!/usr/bin/env bash
# dialogs-reader-test.sh PROGRAM: every window's controls reached by keys and named, as an AT-SPI client reads them, on an X server and buses of its own.
set -euo pipefail
program=$1
here=$(dirname "$0")
source "$here/x-session.sh"
source "$here/accessibility-bus.sh"

start_x_server
start_window_manager
xdotool mousemove 0 0
start_accessibility_bus

export QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1
start_game "$program"
/usr/bin/python3 "$here/read-dialogs.py" "$here/../.." || fail "the screen reader's client found faults in the windows"
expect_game_to_quit
echo "quit: the game ended with status 0"
