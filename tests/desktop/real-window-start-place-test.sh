#!/usr/bin/env bash
# real-window-start-place-test.sh PROGRAM: under openbox, the game's first window stands with its whole frame on
# the screen where its place would leave an edge off it, and where it fits stays where the game puts it.
set -euo pipefail
program=$1
source "$(dirname "$0")/x-session.sh"

# The client area's place that the game asks for at the start, in its own pixels.
read -r start_x start_y <<< "$(sed -n 's/^ *puzzlemain\.move(\([0-9]*\), \([0-9]*\));$/\1 \2/p' \
  "$(dirname "$0")/../../app/main.cpp")"
[ -n "$start_y" ] || { echo "no start place in app/main.cpp" >&2; exit 1; }

# frame_box WINDOW: "LEFT TOP RIGHT BOTTOM" of the frame round WINDOW in screen pixels (right and bottom its last
# pixels): the client area as the X server maps it, grown by the frame extents the manager sets.
frame_box() {
  local x y width height extents
  eval "$(xdotool getwindowgeometry --shell "$1" | grep -E '^(WIDTH|HEIGHT)=' | tr 'A-Z' 'a-z')"
  x=$(xwininfo -id "$1" | sed -n 's/.*Absolute upper-left X: *//p')
  y=$(xwininfo -id "$1" | sed -n 's/.*Absolute upper-left Y: *//p')
  read -r -a extents <<< "$(xprop -id "$1" _NET_FRAME_EXTENTS | sed -n 's/.*= //p' | tr -d ,)"
  [ "${#extents[@]}" -eq 4 ] || return 1
  echo $((x - extents[0])) $((y - extents[2])) $((x + width - 1 + extents[1])) $((y + height - 1 + extents[3]))
}

# frame_on_screen WINDOW WIDTH HEIGHT: the frame round WINDOW lies wholly on a screen of that size.
frame_on_screen() {
  local box
  read -r -a box <<< "$(frame_box "$1")" || return 1
  [ "${#box[@]}" -eq 4 ] && ((box[0] >= 0 && box[1] >= 0 && box[2] < $2 && box[3] < $3))
}

# start_case SCREEN [VARIABLE=VALUE ...] -- [ARGUMENT ...]: the game on a screen of its own under openbox.
start_case() {
  screen=$1
  shift
  local environment=()
  while [ "$1" != -- ]; do environment+=("$1"); shift; done
  shift
  start_x_server "$screen"
  start_window_manager
  start_game env "${environment[@]}" "$program" "$@"
  width=${screen%x*} height=${screen#*x}
}

# Each case: the screen, the game's environment and arguments, then where the frame must stand. "moved N": the start
# place leaves the frame's bottom edge off the screen, and the game moves the window in just enough, the frame ending
# within N screen pixels (one of the toolkit's at the device pixel ratio N) of the screen's bottom. "kept": the frame
# fits, and the client area stays at the start place.
cases=(
  "1600x1200 QT_SCALE_FACTOR=3 -- | moved 3"
  "1024x768 -- --zoom 2 | moved 1"
  "1024x768 -- | kept"
)
for case in "${cases[@]}"; do
  read -r -a setup <<< "${case%|*}"
  start_case "${setup[@]}"
  what="${case% |*}"
  read -r expected slack <<< "${case#*| }"
  wait_for 10 "$what: the main window has its frame" eval 'frame_box "$MAIN_WINDOW" > /dev/null'
  # A round trip through the game: the settings window opens on a key sent after the frame was known, so whatever
  # the game does with its place once framed has been done when it shows.
  expect_focus "$MAIN_WINDOW" "$what: the main window"
  xdotool key ctrl+comma
  timeout 10 xdotool search --sync --onlyvisible --name "^Settings\$" > /dev/null || fail "$what: no settings window"
  xdotool key Escape
  expect_closed Settings Escape
  read -r -a box <<< "$(frame_box "$MAIN_WINDOW")"
  frame_on_screen "$MAIN_WINDOW" "$width" "$height" || fail "$what: the frame stands at ${box[*]}, off the $screen screen"
  client_x=$(xwininfo -id "$MAIN_WINDOW" | sed -n 's/.*Absolute upper-left X: *//p')
  client_y=$(xwininfo -id "$MAIN_WINDOW" | sed -n 's/.*Absolute upper-left Y: *//p')
  case $expected in
    moved) ((box[3] >= height - slack)) || fail "$what: the frame moved further in than its bottom edge needs, to ${box[*]}" ;;
    kept) [ "$client_x,$client_y" = "$start_x,$start_y" ] \
      || fail "$what: the client area moved from $start_x,$start_y to $client_x,$client_y, where the frame fits" ;;
  esac
  echo "$what: frame ${box[*]} (left top right bottom) on $screen, client area at $client_x,$client_y ($expected)"
  xdotool key ctrl+q
  expect_game_to_quit
done
