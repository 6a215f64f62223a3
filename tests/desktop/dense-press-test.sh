#!/usr/bin/env bash
# dense-press-test.sh PROGRAM: on a high-density X screen, presses and a stroke on the last device pixel of a tile
# and on the first of the grid line after it, each taken by the cell that pixel is drawn as.
set -euo pipefail
program=$1
source "$(dirname "$0")/x-session.sh"
source "$(dirname "$0")/board-geometry.sh"

# Room for the main window at three device pixels per game pixel, and at zoom 2 on a ratio of 2.
start_x_server 1600x1600
tile_side=10
# The cells read back: the first seven columns of the first two rows, where all the presses below land.
read_columns=7 read_rows=2

# device_pixel WHERE:LINE: a client device pixel along a column or row at $scale device pixels a game pixel.
# last is the tile's last device pixel, line the first of the grid line after it, before the last of the line
# before the tile, middle the first of the tile's middle block.
device_pixel() {
  local start=$((scale * (board_origin + cell_pitch * ${1#*:})))
  case ${1%:*} in
    last) echo $((start + scale * tile_side - 1)) ;;
    line) echo $((start + scale * tile_side)) ;;
    before) echo $((start - 1)) ;;
    middle) echo $((start + scale * tile_side / 2)) ;;
  esac
}

# marks: on the last screen shot, the cells read back that show the full tile, and with a "?" any that shows
# neither it nor the empty one. Each is read at its first, middle and last device pixel, found once a scale.
marks() {
  if [ "${points_scale:-}" != "$scale" ]; then
    points=() points_scale=$scale
    local column row x y
    for row in $(seq 0 $((read_rows - 1))); do
      for column in $(seq 0 $((read_columns - 1))); do
        x=$((scale * (board_origin + cell_pitch * column))) y=$((scale * (board_origin + cell_pitch * row)))
        points+=($x $y $((x + scale * tile_side / 2)) $((y + scale * tile_side / 2))
          $((x + scale * tile_side - 1)) $((y + scale * tile_side - 1)))
      done
    done
  fi
  colours "${points[@]}" | awk -v columns=$read_columns '{
    for (cell = 0; cell < NF / 3; cell++) {
      first = $(3 * cell + 1); middle = $(3 * cell + 2); last = $(3 * cell + 3)
      if (first == "52437A" && last == "000000") mark = ""
      else if (first == "FFFFFF" && middle == "FFFFFF" && last == "FFFFFF") continue
      else mark = "?"
      marks = marks (marks == "" ? "" : " ") (cell % columns) "," int(cell / columns) mark
    }
    print marks
  }'
}
# expect_marks WHAT CELL...: within 10 s a screen shot shows the full tile on exactly these cells, row by row.
expect_marks() {
  local what=$1 seen= deadline=$((SECONDS + 10))
  shift
  while [ $SECONDS -lt $deadline ]; do
    screen_shot
    seen=$(marks)
    [ "$seen" = "$*" ] && return 0
    sleep 0.1
  done
  fail "$what: full tiles on '$seen', not on '$*'"
}

# Left presses, each toggling a cell of its own; the cell that a press one logical pixel further would toggle is
# none of the others'. A grid line inside the board is the next cell's (LineFromClient in BoardGeometry.h), the line
# round the board no cell's. Pressed x, pressed y, the cell marked.
presses=(
  "last:0 middle:0 | 0,0"
  "middle:3 last:0 | 3,0"
  "before:0 middle:1 |"
  "line:4 middle:1 | 5,1"
  "middle:2 line:0 | 2,1"
)
# Then a stroke along row 0 from column 4 that ends on column 5's last device pixel: the moves are the cell's, too.
marked="0,0 3,0 4,0 5,0 2,1 5,1"

# expect_presses WHAT [ARGUMENT...]: the game started with the arguments, the presses and the stroke at device
# pixels seen on the screen, and the game quit.
expect_presses() {
  local what=$1 x y press pressed=
  shift
  start_game "$program" "$@"
  [ "$MAIN_WIDTH" = $((scale * 348)) ] || fail "$what: the client area is $MAIN_WIDTH wide, not $scale x 348"
  for press in "${presses[@]}"; do
    read -r x y _ <<< "$press"
    x=$(device_pixel "$x") y=$(device_pixel "$y")
    xdotool mousemove --sync $((MAIN_X + x)) $((MAIN_Y + y)) click 1
    pressed+="$x,$y "
  done
  xdotool mousemove --sync $((MAIN_X + $(device_pixel middle:4))) $((MAIN_Y + $(device_pixel middle:0))) mousedown 1
  xdotool mousemove --sync $((MAIN_X + $(device_pixel last:5))) $((MAIN_Y + $(device_pixel last:0))) mouseup 1
  expect_marks "$what: presses at ${pressed}and a stroke to $(device_pixel last:5),$(device_pixel last:0)" $marked
  echo "$what: $scale device pixels a game pixel, every press and the stroke marked the cell drawn under it"

  # The quit button, in the middle of its game pixels.
  xdotool mousemove --sync $((MAIN_X + scale * (248 + 34))) $((MAIN_Y + scale * (320 + 9))) click 1
  expect_game_to_quit
}

scale=2 QT_SCALE_FACTOR=1.5 expect_presses "QT_SCALE_FACTOR=1.5"
scale=2 QT_SCALE_FACTOR=2 expect_presses "QT_SCALE_FACTOR=2"
scale=3 QT_SCALE_FACTOR=3 expect_presses "QT_SCALE_FACTOR=3"
scale=4 QT_SCALE_FACTOR=2 expect_presses "QT_SCALE_FACTOR=2 at zoom 2" --zoom 2
# What desktops write for a scale of 150 %: the toolkit rounds it to a ratio of 2.
echo 'Xft.dpi: 144' | xrdb -nocpp -merge
scale=2 expect_presses "Xft.dpi: 144"
