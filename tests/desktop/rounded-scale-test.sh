#!/usr/bin/env bash
# rounded-scale-test.sh PROGRAM: at a scale of 150 %, set by QT_SCALE_FACTOR or by the X desktop, the game is
# drawn at twice its size, every picture pixel a sharp 2 x 2 block.
set -euo pipefail
program=$1
source "$(dirname "$0")/x-session.sh"
source "$(dirname "$0")/board-geometry.sh"

# Runs the game, checks the doubled window and a tile pressed in it, and quits it.
expect_doubled() {  # WHAT
  start_game "$program"
  [ "$MAIN_WIDTH" = 696 ] && [ "$MAIN_HEIGHT" = 696 ] || fail "$1: the client area is $MAIN_WIDTH x $MAIN_HEIGHT, not 2 x 348"

  # Cell 7,4 in device pixels: twice its client place.
  local x y
  x=$((2 * $(tile_start 7)))
  y=$((2 * $(tile_start 4)))
  xdotool mousemove --sync $((MAIN_X + x + 10)) $((MAIN_Y + y + 10)) click 1
  wait_for 10 "$1: a left press on cell 7,4 shows the full tile" \
    eval 'screen_shot && [ "$(colours $x $y $((x + 1)) $((y + 1)) $((x + 19)) $((y + 19)))" = "52437A 52437A 000000 " ]'

  # Every tile pixel a uniform 2 x 2 block: halving and doubling by sampling gives the same picture.
  convert "$work/shot.png" -crop "20x20+$((MAIN_X + x))+$((MAIN_Y + y))" +repage -alpha off "$work/tile.png"
  convert "$work/tile.png" -sample 50% -sample 200% "$work/blocks.png"
  local differing
  differing=$(compare -metric AE "$work/tile.png" "$work/blocks.png" null: 2>&1) || true
  [ "$differing" = 0 ] || fail "$1: $differing device pixels of the tile differ from their 2 x 2 block"
  echo "$1: a 696 x 696 window, cell 7,4 drawn in exact 2 x 2 blocks"

  xdotool mousemove --sync $((MAIN_X + 2 * (248 + 34))) $((MAIN_Y + 2 * (320 + 9))) click 1
  expect_game_to_quit
}

# Room for the doubled window at its doubled place.
start_x_server 1280x1024
# The toolkit's own setting; it would give 522 x 522 and grid lines of 1 and 2 pixels.
QT_SCALE_FACTOR=1.5 expect_doubled "QT_SCALE_FACTOR=1.5"
# What desktops write when the user picks a scale of 150 %; Qt takes its screen scale from it.
echo 'Xft.dpi: 144' | xrdb -nocpp -merge
expect_doubled "Xft.dpi: 144"
echo "quit: the game ended with status 0 both times"
echo 'Xft.dpi: 96' | xrdb -nocpp -merge

# Three times as large, the window asked for at 225,94 would reach past the screen's right edge: it starts on the
# screen, and so does the settings window. (1280 is no multiple of 3: the toolkit's screen is a third of a pixel
# wider than the device's, which a window at the very edge may overhang by one device pixel.)
within_screen() {  # WHAT X Y WIDTH
  [ "$2" -ge 0 ] && [ "$3" -ge 0 ] && [ $(($2 + $4)) -le 1281 ] || fail "$1 at $2,$3, $4 wide, leaves the 1280 x 1024 screen"
}
QT_SCALE_FACTOR=3 start_game "$program"
within_screen "the main window" "$MAIN_X" "$MAIN_Y" "$MAIN_WIDTH"
xdotool key ctrl+comma
settings=$(timeout 10 xdotool search --sync --onlyvisible --name "^Settings$" | head -n 1) || fail "no settings window"
eval "$(xdotool getwindowgeometry --shell "$settings" | sed 's/^/SETTINGS_/')"
within_screen "the settings window" "$SETTINGS_X" "$SETTINGS_Y" "$SETTINGS_WIDTH"
echo "QT_SCALE_FACTOR=3: the main window at $MAIN_X,$MAIN_Y and the settings window at $SETTINGS_X,$SETTINGS_Y, on the screen"
