#!/usr/bin/env bash
# wayland-test.sh PROGRAM: the game runs natively on a Wayland compositor (headless weston) and its window shows the board and guide bars.
set -euo pipefail
program=$1
source "$(dirname "$0")/session-cleanup.sh"

fail() {
  echo "FAIL: $*"
  [ -f "$work/game.log" ] && grep -v '^ALSA' "$work/game.log" | tail -n 20
  exit 1
}

# A compositor of our own: private runtime folder and socket, no X server to fall back on.
mkdir -m 700 "$work/runtime"
export XDG_RUNTIME_DIR="$work/runtime" WAYLAND_DISPLAY=wayland-korvanite
unset DISPLAY
# --debug lets weston-screenshooter read the screen.
weston --backend=headless-backend.so --use-pixman --socket="$WAYLAND_DISPLAY" --width=1024 --height=768 \
  --idle-time=0 --debug > "$work/weston.log" 2>&1 &
session_pids+=($!)
for _ in $(seq 50); do
  [ -S "$XDG_RUNTIME_DIR/$WAYLAND_DISPLAY" ] && break
  sleep 0.1
done
[ -S "$XDG_RUNTIME_DIR/$WAYLAND_DISPLAY" ] || { cat "$work/weston.log"; fail "weston did not start"; }

QT_QPA_PLATFORM=wayland "$program" > "$work/game.log" 2>&1 &
game_pid=$!

# The compositor places the window, so it is found on the screen by its board: 20 x 20 white
# cells of 10 pixels, the only white squares that large. Eroding by 9 x 9 keeps two pixels in
# each cell's middle, so the board leaves a box of 211 x 211 starting 4 pixels into cell 0,0.
find_board() {
  kill -0 "$game_pid" 2>/dev/null || fail "the game ended on Wayland"
  rm -f "$work"/wayland-screenshot*.png
  (cd "$work" && weston-screenshooter > /dev/null 2>&1) || return 1
  shot=$(ls "$work"/wayland-screenshot*.png 2>/dev/null | head -n 1)
  [ -n "$shot" ] || return 1
  read -r width height left top < <(convert "$shot" -alpha off -fill black +opaque white \
    -morphology Erode Square:4 -trim -format '%w %h %X %Y\n' info: 2>/dev/null)
  [ "$width" = 211 ] && [ "$height" = 211 ]
}
found=
for _ in $(seq 50); do
  if find_board; then found=1; break; fi
  sleep 0.2
done
[ -n "$found" ] || fail "no board on the Wayland screen"
client_x=$((left - 4 - 96))
client_y=$((top - 4 - 96))
echo "board found: window client area at $client_x,$client_y"

# Both guide bars stand at row 0 and column 0 until the pointer moves over the board.
colours=$(convert "$shot" -alpha off -depth 8 \
  -format "%[hex:p{$((client_x + 94)),$((client_y + 101))}] %[hex:p{$((client_x + 101)),$((client_y + 94))}]" info:)
for hex in $colours; do
  (( 16#${hex:0:2} >= 0xE0 && 16#${hex:2:2} <= 0x40 && 16#${hex:4:2} <= 0x40 )) || fail "guide bar pixel is $hex, not red"
done
echo "guide bars shown beside row 0 and above column 0"

kill -TERM "$game_pid"
status=0
wait "$game_pid" || status=$?
game_pid=
[ "$status" -eq $((128 + 15)) ] || fail "the game ended with status $status rather than by the signal"
echo "the game ran on Wayland until ended"
