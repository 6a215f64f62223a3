#!/usr/bin/env bash
# real-window-keep-test.sh PROGRAM: on Xvfb, the marks, the undo history, the zoom, the clue help and the sound are
# there again after every way the game can end, and after a kill two seconds after a mark.
set -euo pipefail
program=$1
here=$(dirname "$0")
source "$here/x-session.sh"
source "$here/board-geometry.sh"

# The main window's side in game pixels; the zoom the test plays at from the first start's Ctrl+Plus on.
artwork=348 zoom=1

# A tile is read at four pixels from its corner at the zoom: the corner, two in its middle and the last; a full tile's
# middle is its picture's, and its corners tell it.
tile_points() { echo 0 0 $((4 * zoom)) $((4 * zoom)) $((5 * zoom)) $((5 * zoom)) $((10 * zoom - 1)) $((10 * zoom - 1)); }
tile_colours() {  # TILE: full, dot or empty
  case $1 in
    full) echo "52437A ? ? 000000" ;;
    dot) echo "FFFFFF 9F9F9F 000000 FFFFFF" ;;
    empty) echo "FFFFFF FFFFFF FFFFFF FFFFFF" ;;
  esac
}
# colours_match "WANTED" "SEEN": the colours seen are those wanted, where "?" takes any.
colours_match() {
  local want seen i
  read -r -a want <<< "$1"
  read -r -a seen <<< "$2"
  [ "${#want[@]}" -eq "${#seen[@]}" ] || return 1
  for i in "${!want[@]}"; do
    [ "${want[i]}" = "?" ] || [ "${want[i]}" = "${seen[i]}" ] || return 1
  done
}

# board_shows COLUMN,ROW=TILE...: the last screen shot shows each of these tiles, read in one look.
board_shows() {
  local cell column row x y i points=() wanted="" offsets
  read -r -a offsets <<< "$(tile_points)"
  for cell in "$@"; do
    column=${cell%%,*} row=${cell#*,} row=${row%=*}
    x=$((zoom * $(tile_start "$column"))) y=$((zoom * $(tile_start "$row")))
    for ((i = 0; i < ${#offsets[@]}; i += 2)); do points+=($((x + offsets[i])) $((y + offsets[i + 1]))); done
    wanted+="$(tile_colours "${cell#*=}") "
  done
  colours_match "$wanted" "$(colours "${points[@]}")"
}
# tile_now COLUMN ROW TILE: the screen shows the tile now, read from a grab of its square alone, which is quick.
tile_now() {
  local format="" offsets i side=$((10 * zoom))
  local x=$((MAIN_X + zoom * $(tile_start "$1"))) y=$((MAIN_Y + zoom * $(tile_start "$2")))
  read -r -a offsets <<< "$(tile_points)"
  for ((i = 0; i < ${#offsets[@]}; i += 2)); do format+="%[hex:p{${offsets[i]},${offsets[i + 1]}}] "; done
  colours_match "$(tile_colours "$3")" \
    "$(import -window root -crop "${side}x${side}+$x+$y" +repage -depth 8 -format "$format" info:)"
}
# expect_board WHAT COLUMN,ROW=TILE...: within 10 s a screen shot shows them all.
expect_board() {
  local what=$1
  expected_tiles=("${@:2}")
  wait_for 10 "$what: the board does not show ${expected_tiles[*]}" eval 'screen_shot && board_shows "${expected_tiles[@]}"'
}

press_cell() {  # BUTTON COLUMN ROW
  xdotool mousemove --sync $((MAIN_X + zoom * ($(tile_start "$2") + 5))) $((MAIN_Y + zoom * ($(tile_start "$3") + 5))) \
    click "$1"
}
click_main() {  # X Y, in the main window's game pixels
  xdotool mousemove --sync $((MAIN_X + zoom * $1)) $((MAIN_Y + zoom * $2)) click 1
}

# Without a window manager the keys go to the window under the pointer: the board's middle. Not --sync, which waits
# for a move that does not come when the pointer is there already.
point_at_board() { xdotool mousemove $((MAIN_X + zoom * 200)) $((MAIN_Y + zoom * 200)); }

# box_ticked LEFT TOP: whether the settings window's check box at game pixels LEFT, TOP shows its tick, read from the
# inside of its indicator, white when it is not ticked, on the last screen shot.
box_ticked() {
  local darkest
  darkest=$(convert "$work/shot.png" -crop "$((10 * zoom))x$((10 * zoom))+$((SETTINGS_X + zoom * ($1 + 3)))+$((SETTINGS_Y + zoom * ($2 + 4)))" \
    +repage -colorspace gray -format "%[fx:minima < 0.3 ? 1 : 0]" info:)
  [ "$darkest" = 1 ]
}
sound_box=(208 76) clue_box=(208 100)

# expect_settings_boxes SOUND CLUES WHAT: the settings window opened by Ctrl+Comma shows the two boxes as given
# (ticked or clear); it stays open, its place in SETTINGS_X, SETTINGS_Y.
expect_settings_boxes() {
  point_at_board
  xdotool key ctrl+comma
  local settings
  settings=$(timeout 10 xdotool search --sync --onlyvisible --name "^Settings$" | head -n 1) || true
  [ -n "$settings" ] || fail "$3: the settings window did not open"
  eval "$(xdotool getwindowgeometry --shell "$settings" | sed 's/^/SETTINGS_/')"
  # Away from the boxes, which would show the pointer over them.
  xdotool mousemove --sync 0 0
  local seen want="sound $1, clue help $2"
  for _ in $(seq 25); do
    screen_shot
    seen="sound clear, clue help clear"
    box_ticked "${sound_box[@]}" && seen=${seen/sound clear/sound ticked}
    box_ticked "${clue_box[@]}" && seen=${seen/clue help clear/clue help ticked}
    [ "$seen" = "$want" ] && return 0
    sleep 0.2
  done
  fail "$3: the settings window shows $seen, not $want"
}
settings_ok() {
  xdotool mousemove --sync $((SETTINGS_X + zoom * (288 + 34))) $((SETTINGS_Y + zoom * (213 + 9))) click 1
  expect_closed Settings "OK"
}

# restart WHAT: the game started again on what it kept, at the kept zoom, with nothing refused.
restart() {
  start_game "$program"
  [ "$MAIN_WIDTH $MAIN_HEIGHT" = "$((artwork * zoom)) $((artwork * zoom))" ] \
    || fail "$1: the client area is $MAIN_WIDTH x $MAIN_HEIGHT, not that of zoom $zoom"
  if grep -q '^korvanite: ' "$work/game.log"; then cat "$work/game.log"; fail "$1: a kept file was refused"; fi
}

# Room for the window at zoom 2 where it starts, 225, 94.
start_x_server 1024x800
start_game "$program"
# From here every start goes on with what the one before kept.
keep_files=1

# Marks by the mouse and by the keys, fills and dots.
press_cell 1 3 5
press_cell 3 10 12
xdotool key Left Left space Down x
kept=(3,5=full 10,12=dot 8,12=full 8,13=dot)
expect_board "the first marks" "${kept[@]}"

xdotool key ctrl+plus
zoom=2
wait_for 10 "Ctrl+Plus makes the client area 696 x 696" \
  eval '[ "$(xdotool getwindowgeometry --shell "$MAIN_WINDOW" | grep -E "^(WIDTH|HEIGHT)=" | tr "\n" " ")" = "WIDTH=696 HEIGHT=696 " ]'
eval "$(xdotool getwindowgeometry --shell "$MAIN_WINDOW" | sed 's/^/MAIN_/')"
expect_board "zoom 2" "${kept[@]}"

# Sound off in the settings window, clue help on by its key: both the other way from a first start.
expect_settings_boxes ticked clear "a first start"
xdotool mousemove --sync $((SETTINGS_X + zoom * (sound_box[0] + 7))) $((SETTINGS_Y + zoom * (sound_box[1] + 8))) click 1
settings_ok
point_at_board
xdotool key c
expect_settings_boxes clear ticked "sound switched off, C pressed"
xdotool key Escape
expect_closed Settings "Escape"
echo "first start: four marks, zoom 2, sound off, clue help on"

# Each way the game ends, with the status it ends with; each after a last mark made just before, which the next
# start shows and its Ctrl+Z takes back.
here_abs=$(cd "$here" && pwd)
endings=(
  "the Quit button|0|click_main $((248 + 34)) $((320 + 9))"
  "the window's close (WM_DELETE_WINDOW)|0|$here_abs/send-delete-window.py \$MAIN_WINDOW"
  "the window destroyed by another client|0|xdotool windowclose \$MAIN_WINDOW"
  "Ctrl+Q|0|point_at_board; xdotool key ctrl+q"
  "SIGTERM|143|kill -TERM \$game_pid"
  "SIGINT|130|kill -INT \$game_pid"
  "SIGHUP|129|kill -HUP \$game_pid"
)
last=0
for ending in "${endings[@]}"; do
  IFS='|' read -r how status end <<< "$ending"
  last=$((last + 1))
  # A fill and a dot in turn, on row 17.
  button=$((last % 2 == 1 ? 1 : 3)) tile=$([ $((last % 2)) = 1 ] && echo full || echo dot)
  press_cell $button "$last" 17
  # Ended at once, well within the half second after which the change would be written anyway.
  wait_for 5 "the mark before $how" tile_now "$last" 17 "$tile"
  eval "$end"
  expect_game_to_end "$how" "$status"
  restart "after $how"
  point_at_board
  expect_board "after $how" "${kept[@]}" "$last,17=$tile"
  expect_settings_boxes clear ticked "after $how"
  xdotool key Escape
  expect_closed Settings "Escape"
  point_at_board
  xdotool key ctrl+z
  expect_board "Ctrl+Z after $how" "${kept[@]}" "$last,17=empty"
  echo "$how: ended with status $status; the marks, zoom 2, sound off, clue help on kept; Ctrl+Z took back the last mark"
done

# A kill gives no time to save: what the half second after a change has written is all there is.
press_cell 1 15 15
expect_board "the mark before the kill" 15,15=full
sleep 2
kill -KILL "$game_pid"
expect_game_to_end SIGKILL 137
restart "after SIGKILL"
expect_board "after SIGKILL" "${kept[@]}" 15,15=full
echo "SIGKILL two seconds after a mark: the mark is there at the next start"

click_main $((248 + 34)) $((320 + 9))
expect_game_to_end "the Quit button" 0
