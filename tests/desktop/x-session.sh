# Sourced by the real-window tests: an X server of their own, pointer and screen helpers, and cleanup.

source "$(dirname "${BASH_SOURCE[0]}")/session-cleanup.sh"

fail() {
  echo "FAIL: $*"
  if [ -f "$work/shot.png" ]; then
    cp "$work/shot.png" "$PWD/$(basename "$0" .sh)-failure.png"
    echo "last screen: $PWD/$(basename "$0" .sh)-failure.png"
  fi
  exit 1
}

# wait_for SECONDS DESCRIPTION COMMAND...: polls until COMMAND succeeds.
wait_for() {
  local seconds=$1 what=$2
  shift 2
  local tries=$((seconds * 5))
  until "$@"; do
    tries=$((tries - 1))
    [ "$tries" -gt 0 ] || fail "$what"
    sleep 0.2
  done
}

# start_x_server [WIDTHxHEIGHT]: an X server of our own. It does not reset when its last client
# leaves, so resources set before the game starts stay.
source "$(dirname "${BASH_SOURCE[0]}")/../../tools/own-x-server.sh"
start_x_server() {
  own_x_server "${1:-1024x768}" "$work/xvfb.log" || fail "no X server could be started"
  session_pids+=("$own_xvfb_pid")
  export DISPLAY=$own_display
}

# start_window_manager: openbox with the settings of tests/desktop/openbox-rc.xml, once it manages the screen.
start_window_manager() {
  openbox --sm-disable --config-file "$(dirname "${BASH_SOURCE[0]}")/openbox-rc.xml" > "$work/openbox.log" 2>&1 &
  session_pids+=($!)
  wait_for 10 "openbox manages the screen" eval 'xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q "window id"'
}

# client_through_frame WINDOW PREFIX: sets PREFIX_X and PREFIX_Y to the screen place of the window's client
# area as the window manager's frame holds it: the frame's place plus the frame's left and top extents.
client_through_frame() {
  local frame frame_x frame_y extents
  frame=$(xwininfo -id "$1" -tree | sed -n 's/^  Parent window id: \(0x[0-9a-f]*\).*/\1/p')
  frame_x=$(xwininfo -id "$frame" | sed -n 's/.*Absolute upper-left X: *//p')
  frame_y=$(xwininfo -id "$frame" | sed -n 's/.*Absolute upper-left Y: *//p')
  read -r -a extents <<< "$(xprop -id "$1" _NET_FRAME_EXTENTS | sed 's/.*= //; s/,//g')"
  [ "${#extents[@]}" -eq 4 ] || fail "window $1 has no frame extents"
  printf -v "$2_X" %d $((frame_x + extents[0]))
  printf -v "$2_Y" %d $((frame_y + extents[2]))
}

# frame_place WINDOW PREFIX: sets PREFIX_FX and PREFIX_FY to the screen place of the manager's frame round WINDOW.
frame_place() {
  local frame
  frame=$(xwininfo -id "$1" -tree | sed -n 's/^  Parent window id: \(0x[0-9a-f]*\).*/\1/p')
  printf -v "$2_FX" %d "$(xwininfo -id "$frame" | sed -n 's/.*Absolute upper-left X: *//p')"
  printf -v "$2_FY" %d "$(xwininfo -id "$frame" | sed -n 's/.*Absolute upper-left Y: *//p')"
}

# expect_placed WINDOW NAME DX DY: the window's frame stands at DX, DY from the main window's frame.
expect_placed() {
  local tries=25
  frame_place "$MAIN_WINDOW" MAIN
  until frame_place "$1" PLACED && [ $((PLACED_FX - MAIN_FX)) -eq "$3" ] && [ $((PLACED_FY - MAIN_FY)) -eq "$4" ]; do
    tries=$((tries - 1))
    [ "$tries" -gt 0 ] || fail "$2 stands at $((PLACED_FX - MAIN_FX)),$((PLACED_FY - MAIN_FY)), not $3,$4, from the main window's frame"
    sleep 0.2
  done
  echo "$2: frame at $3,$4 from the main window's frame"
}

# expect_focus WINDOW NAME: the window manager gives WINDOW the focus within 10 s.
expect_focus() {
  local window=$1
  wait_for 10 "$2 has the focus" eval '[ $(($(xprop -root _NET_ACTIVE_WINDOW | sed "s/.*# //"))) -eq $((window)) ]'
}

# expect_closed NAME HOW: no visible window of that title is left within 10 s.
expect_closed() {
  local name=$1
  wait_for 10 "$1 closes on $2" eval '! xdotool search --onlyvisible --name "^$name\$" > /dev/null'
}

# start_game PROGRAM [ARGUMENT...]: runs the game on the X server and sets MAIN_WINDOW, and MAIN_X, MAIN_Y,
# MAIN_WIDTH, MAIN_HEIGHT to its window's client area on the screen, as the X server maps it.
start_game() {
  # Each start is a first one, unless the test keeps what the game kept before ($keep_files).
  [ -n "${keep_files:-}" ] || rm -rf "$XDG_CONFIG_HOME" "$XDG_STATE_HOME" "$XDG_DATA_HOME"
  QT_QPA_PLATFORM=xcb "$@" > "$work/game.log" 2>&1 &
  game_pid=$!
  local main
  main=$(timeout 30 xdotool search --sync --onlyvisible --name "Korvanite" | head -n 1) || true
  [ -n "$main" ] || { cat "$work/game.log"; fail "no window named Korvanite appeared"; }
  eval "$(xdotool getwindowgeometry --shell "$main" | sed 's/^/MAIN_/')"
  echo "main window $main at $MAIN_X,$MAIN_Y, $MAIN_WIDTH x $MAIN_HEIGHT"
}

# expect_game_to_end HOW STATUS: the game ends within 10 s with that status (128 + N for the signal N).
expect_game_to_end() {
  for _ in $(seq 50); do
    kill -0 "$game_pid" 2>/dev/null || break
    sleep 0.2
  done
  kill -0 "$game_pid" 2>/dev/null && fail "the game still runs 10 s after $1"
  local status=0
  wait "$game_pid" || status=$?
  game_pid=
  [ "$status" -eq "$2" ] || { cat "$work/game.log"; fail "after $1 the game ended with status $status, not $2"; }
}

# expect_game_to_quit: the game ends within 10 s with status 0.
expect_game_to_quit() { expect_game_to_end Quit 0; }

screen_shot() { import -window root "png:$work/shot.png"; }

# colours X Y ...: the colours (RRGGBB) at screen pixels of the main window's client area on
# the last screen shot.
colours() {
  local format=""
  while [ $# -gt 0 ]; do
    format+="%[hex:p{$((MAIN_X + $1)),$((MAIN_Y + $2))}] "
    shift 2
  done
  convert "$work/shot.png" -alpha off -depth 8 -format "$format" info:
}
