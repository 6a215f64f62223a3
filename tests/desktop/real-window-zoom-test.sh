#!/usr/bin/env bash
# real-window-zoom-test.sh PROGRAM: the game started at zoom 3 under openbox: window sizes, presses on the edges of
# tiles and grid lines, the dialogs' places, and the zoom keys with marks on the board.
set -euo pipefail
program=$1
source "$(dirname "$0")/x-session.sh"
source "$(dirname "$0")/board-geometry.sh"

# Big enough for zoom 3 (1044 and the frame), too small for zoom 4.
screen_width=1600 screen_height=1200
# The main window's side and a tile's, in game pixels.
artwork=348 tile_side=10
start_x_server ${screen_width}x${screen_height}
start_window_manager
start_game "$program" --zoom 3
zoom=3
client_through_frame "$MAIN_WINDOW" MAIN
# The size start_game read from the X server.
[ "$MAIN_WIDTH $MAIN_HEIGHT" = "$((artwork * 3)) $((artwork * 3))" ] \
  || fail "at --zoom 3 the client area is $MAIN_WIDTH x $MAIN_HEIGHT, not $((artwork * 3)) square"
echo "zoom 3: client area $MAIN_WIDTH x $MAIN_HEIGHT at $MAIN_X,$MAIN_Y"

for line in $(seq 0 19); do starts[line]=$(tile_start "$line"); done

# board_marks: on the last screen shot at the zoom, the cells showing the full tile, row by row, and any cell that
# shows neither the full nor the empty tile, with a "?". Each tile is read at its first window pixel, its last
# and one in its middle block, so a tile drawn a window pixel off or at another size does not pass.
board_marks() {
  if [ "${points_zoom:-}" != "$zoom" ]; then
    points=() points_zoom=$zoom
    local column row x y
    for row in $(seq 0 19); do
      for column in $(seq 0 19); do
        x=$((zoom * starts[column])) y=$((zoom * starts[row]))
        points+=($x $y $((x + zoom * 5 + zoom / 2)) $((y + zoom * 5 + zoom / 2))
          $((x + zoom * tile_side - 1)) $((y + zoom * tile_side - 1)))
      done
    done
  fi
  colours "${points[@]}" | awk '{
    for (cell = 0; cell < 400; cell++) {
      first = $(3 * cell + 1); middle = $(3 * cell + 2); last = $(3 * cell + 3)
      if (first == "52437A" && last == "000000") mark = ""
      else if (first == "FFFFFF" && middle == "FFFFFF" && last == "FFFFFF") continue
      else mark = "?"
      marks = marks (marks == "" ? "" : " ") (cell % 20) "," int(cell / 20) mark
    }
    print marks
  }'
}
# expect_marks WHAT CELL...: within 10 s a screen shot shows the full tile on exactly these cells (given row by
# row) and the empty one on every other.
expect_marks() {
  local what=$1 seen=
  shift
  for _ in $(seq 50); do
    screen_shot
    seen=$(board_marks)
    [ "$seen" = "$*" ] && return 0
    sleep 0.2
  done
  fail "$what: full tiles on '$seen', not on '$*'"
}

# window_pixel WHERE:LINE: a client pixel at the zoom along a column or row. first and last are the tile's first and
# last window pixels, middle the first of its middle block; line and line_end the first and last of the grid line
# after the tile, before the window pixel just before the tile.
window_pixel() {
  local start=$((zoom * starts[${1#*:}]))
  case ${1%:*} in
    first) echo $start ;;
    last) echo $((start + zoom * tile_side - 1)) ;;
    middle) echo $((start + zoom * tile_side / 2)) ;;
    line) echo $((start + zoom * tile_side)) ;;
    line_end) echo $((start + zoom * cell_pitch - 1)) ;;
    before) echo $((start - 1)) ;;
  esac
}

# Left presses, each toggling the cell it lands on: a press on a grid line inside the board marks the next cell
# (LineFromClient in BoardGeometry.h), one on the lines round the board nothing. Pressed x, pressed y, the marks then.
presses=(
  "first:0 first:0 | 0,0"
  "last:0 last:0 |"
  "first:7 first:3 | 7,3"
  "last:7 last:3 |"
  "first:19 first:19 | 19,19"
  "last:19 last:19 |"
  "line:7 middle:3 | 8,3"
  "middle:7 line_end:3 | 8,3 7,4"
  "line:19 middle:5 | 8,3 7,4"
  "before:0 middle:12 | 8,3 7,4"
  "middle:19 line_end:18 | 8,3 7,4 19,19"
  "first:0 last:0 | 0,0 8,3 7,4 19,19"
)
for press in "${presses[@]}"; do
  read -r x y _ <<< "$press"
  xdotool mousemove --sync $((MAIN_X + $(window_pixel "$x"))) $((MAIN_Y + $(window_pixel "$y"))) click 1
  expect_marks "a press at $x, $y" ${press#*|}
done
marks="0,0 8,3 7,4 19,19"
echo "zoom 3: presses on the first and last window pixels of tiles and on grid lines marked the cells they belong to"

# expect_size WHAT: the client area is the artwork at the zoom, within 10 s.
expect_size() {
  local what=$1 size
  for _ in $(seq 50); do
    size=$(xwininfo -id "$MAIN_WINDOW" | sed -n 's/^  Width: *//p; s/^  Height: *//p' | tr '\n' ' ')
    [ "$size" = "$((artwork * zoom)) $((artwork * zoom)) " ] && return 0
    sleep 0.2
  done
  fail "$what: the client area is ${size% }, not $((artwork * zoom)) square"
}

# Both dialogs at three times their offset from the main window, at the first opening and a later one. They are
# modal: the zoom keys pressed in them leave the main window alone. Ctrl+Plus is held at 3 by this screen anyway; a
# Ctrl+Minus let through would show here or at the first zoom step below.
for dialog in "Settings ctrl+comma" "Info F1"; do
  read -r name key <<< "$dialog"
  for opening in first later; do
    expect_focus "$MAIN_WINDOW" "the main window"
    xdotool key "$key"
    window=$(timeout 10 xdotool search --sync --onlyvisible --name "^$name\$" | head -n 1) || true
    [ -n "$window" ] || fail "$key opened no $name window"
    expect_placed "$window" "$name window, $opening opening" $((3 * -20)) $((3 * 70))
    expect_focus "$window" "the $name window"
    xdotool key ctrl+plus ctrl+minus Escape
    expect_closed "$name" Escape
    expect_size "ctrl+plus and ctrl+minus in the $name window"
  done
done
expect_marks "the dialogs closed" $marks
echo "zoom 3: the dialogs stood at 3 x (-20,70) from the main window, and the zoom keys in them changed nothing"

# zoom_key KEY ZOOM: the key sets the zoom; the client area, its place and the marks follow.
zoom_key() {
  local key=$1 left=$MAIN_X top=$MAIN_Y
  expect_focus "$MAIN_WINDOW" "the main window"
  xdotool key "$key"
  zoom=$2
  expect_size "$key"
  client_through_frame "$MAIN_WINDOW" MAIN
  [ "$MAIN_X,$MAIN_Y" = "$left,$top" ] || fail "$key moved the client area from $left,$top to $MAIN_X,$MAIN_Y"
  expect_marks "$key to zoom $zoom" $marks
  echo "$key: zoom $zoom, client area $((artwork * zoom)) square at $MAIN_X,$MAIN_Y, the marks redrawn"
}
# Each key's answer is seen before the next key, so a step that did more or less than one shows at the next.
zoom_key ctrl+minus 2
zoom_key ctrl+0 1
zoom_key ctrl+equal 2
zoom_key ctrl+KP_Add 3
# Held at 3: zoom 4 does not fit the screen.
zoom_key ctrl+plus 3
zoom_key ctrl+minus 2

frame_ends() {  # the screen pixels just right of and below the main window's frame
  local frame
  frame=$(xwininfo -id "$MAIN_WINDOW" -tree | sed -n 's/^  Parent window id: \(0x[0-9a-f]*\).*/\1/p')
  xwininfo -id "$frame" | awk '/Absolute upper-left X:/ { x = $NF } /Absolute upper-left Y:/ { y = $NF }
    /^  Width:/ { w = $NF } /^  Height:/ { h = $NF } END { print x + w, y + h }'
}
# Grown near the screen's far corner, the window moves in just enough to stand whole on it.
xdotool windowmove "$MAIN_WINDOW" $((screen_width - 400)) $((screen_height - 300))
wait_for 10 "the main window moved near the corner" eval \
  'client_through_frame "$MAIN_WINDOW" MAIN && [ $MAIN_X -gt $((screen_width - artwork * 2)) ]'
expect_focus "$MAIN_WINDOW" "the main window"
xdotool key ctrl+plus
zoom=3
expect_size "ctrl+plus near the corner"
wait_for 10 "the frame grown at zoom 3 ends at the screen's right and bottom edges" eval \
  '[ "$(frame_ends)" = "$screen_width $screen_height" ]'
client_through_frame "$MAIN_WINDOW" MAIN
expect_marks "ctrl+plus near the corner" $marks
echo "ctrl+plus near the corner: the window moved in to $MAIN_X,$MAIN_Y, whole on the screen, the marks redrawn"

xdotool key ctrl+q
expect_game_to_quit
echo "quit: the game ended with status 0"
