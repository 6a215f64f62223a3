#!/usr/bin/env bash
# window-manager-test.sh PROGRAM: the game under openbox, a real X window manager: dialogs transient for the
# main window, above it and modal; frames of fixed size; the manager's close, a window destroyed by another
# client and double clicks that close a window; presses mapped to cells inside the manager's frame.
set -euo pipefail
program=$1
source "$(dirname "$0")/x-session.sh"
source "$(dirname "$0")/board-geometry.sh"
here=$(dirname "$0")

start_x_server
start_window_manager
start_game "$program"
# The client area as the frame holds it, not as xdotool guesses it under a reparenting manager.
client_through_frame "$MAIN_WINDOW" MAIN
echo "main window's client area at $MAIN_X,$MAIN_Y inside the frame"

# click_at X Y BUTTON [CLICK OPTIONS]: a click at a screen pixel. xdotool's --sync waits many seconds for a
# move that is not needed, so a pointer that is there already is not moved.
pointer=
click_at() {
  local x=$1 y=$2
  shift 2
  [ "$pointer" = "$x,$y" ] || xdotool mousemove --sync "$x" "$y"
  pointer="$x,$y"
  xdotool click "$@"
}

cell_tile() {  # COLUMN ROW: full, empty or other, from the last screen shot
  local x y
  x=$(tile_start "$1")
  y=$(tile_start "$2")
  case "$(colours $x $y $((x + 9)) $((y + 9)))" in
    "52437A 000000 ") echo full ;;
    "FFFFFF FFFFFF ") echo empty ;;
    *) echo other ;;
  esac
}
press_cell() {  # BUTTON COLUMN ROW
  click_at $((MAIN_X + $(tile_start "$2") + 5)) $((MAIN_Y + $(tile_start "$3") + 5)) "$1"
}
click_main() { click_at $((MAIN_X + $1)) $((MAIN_Y + $2)) 1; }
expect_tile() {  # COLUMN ROW TILE WHAT
  local column=$1 row=$2 tile=$3
  wait_for 10 "$4" eval 'screen_shot && [ "$(cell_tile $column $row)" = $tile ]'
}

# Neither the toolkit's Motif hints nor the manager offer to resize or maximise a window of fixed size.
expect_fixed_frame() {  # WINDOW NAME
  local hints functions actions
  hints=$(xprop -id "$1" _MOTIF_WM_HINTS | sed 's/.*= //')
  functions=$(( $(cut -d, -f2 <<< "$hints") ))
  (( (functions & 0x12) == 0 )) || fail "$2: the Motif hints offer resizing or maximising ($hints)"
  actions=$(xprop -id "$1" _NET_WM_ALLOWED_ACTIONS)
  grep -qE '_NET_WM_ACTION_(RESIZE|MAXIMIZE)' <<< "$actions" && fail "$2: the manager allows $actions"
  echo "$2: fixed frame, Motif hints $hints"
}

# A dialog: transient for the main window, modal, of fixed size, and above the main window even after a
# press on the main window's title bar.
expect_dialog() {  # WINDOW NAME
  xprop -id "$1" WM_TRANSIENT_FOR | grep -qi "# $(printf '0x%x' "$MAIN_WINDOW")\$" \
    || fail "$2 is not transient for the main window"
  xprop -id "$1" _NET_WM_STATE | grep -q _NET_WM_STATE_MODAL || fail "$2 is not modal"
  expect_fixed_frame "$1" "$2"
  local functions
  functions=$(( $(xprop -id "$1" _MOTIF_WM_HINTS | sed 's/.*= //' | cut -d, -f2) ))
  (( (functions & 0x08) == 0 )) || fail "$2: the Motif hints offer minimising"
  click_at $((MAIN_X + 150)) $((MAIN_Y - 8)) 1
  sleep 0.3
  local stacking
  stacking=$(xprop -root _NET_CLIENT_LIST_STACKING | sed 's/.*# //; s/,//g')
  local main_at dialog_at i=0
  for id in $stacking; do
    [ $((id)) -eq $((MAIN_WINDOW)) ] && main_at=$i
    [ $((id)) -eq $(($1)) ] && dialog_at=$i
    i=$((i + 1))
  done
  [ "${dialog_at:-0}" -gt "${main_at:-99}" ] || fail "$2 is not stacked above the main window ($stacking)"
  echo "$2: transient for the main window, modal, above it"
}

open_dialog() {  # NAME BUTTON_X: presses the main window's button, sets DIALOG and DIALOG_X, DIALOG_Y
  click_main "$2" $((320 + 9))
  DIALOG=$(timeout 10 xdotool search --sync --onlyvisible --name "^$1\$" | head -n 1) || true
  [ -n "$DIALOG" ] || fail "the $1 window did not open"
  # Its first opening as every later one.
  expect_placed "$DIALOG" "$1 window" -20 70
  client_through_frame "$DIALOG" DIALOG
}
# The manager's own close: Alt+F4 on the focused window.
close_through_manager() {  # NAME
  expect_focus "$DIALOG" "$1"
  xdotool key alt+F4
  expect_closed "$1" "the manager's close"
}
# What window killers do: the X window destroyed without a word to the game, which must go on.
destroy_from_outside() {  # NAME COLUMN ROW
  xdotool windowclose "$DIALOG"
  expect_closed "$1" "being destroyed by another client"
  press_cell 1 "$2" "$3"
  expect_tile "$2" "$3" full "a press marks cell $2,$3 after the $1 window was destroyed"
  press_cell 1 "$2" "$3"
  expect_tile "$2" "$3" empty "a second press clears cell $2,$3 again"
}

expect_fixed_frame "$MAIN_WINDOW" "main window"
press_cell 1 3 5
expect_tile 3 5 full "a press at the centre of cell 3,5, found through the frame, marks that cell"
echo "main window: a press at a cell's centre inside the frame marks that cell"

# Settings: OK under the pointer closes the window at the first click; the second click of a double
# click must not reach the board that lies below it.
open_dialog Settings $((96 + 34))
expect_dialog "$DIALOG" "settings window"
ok_x=$((DIALOG_X + 288 + 34)) ok_y=$((DIALOG_Y + 213 + 9))
column=$(( (ok_x - MAIN_X - 95) / 11 )) row=$(( (ok_y - MAIN_Y - 95) / 11 ))
click_at $ok_x $ok_y --repeat 2 --delay 80 1
expect_closed Settings "a double click on OK"
sleep 0.3
screen_shot
[ "$(cell_tile $column $row)" = empty ] || fail "the double click on OK went through to cell $column,$row"
echo "settings window: a double click on OK closed it and left cell $column,$row below it empty"
open_dialog Settings $((96 + 34))
close_through_manager Settings
open_dialog Settings $((96 + 34))
destroy_from_outside Settings 6 6
echo "settings window: closed by the manager, destroyed from outside; the game goes on"

open_dialog Info $((172 + 34))
expect_dialog "$DIALOG" "info window"
close_through_manager Info
open_dialog Info $((172 + 34))
destroy_from_outside Info 7 7
open_dialog Info $((172 + 34))
click_at $((DIALOG_X + 292 + 34)) $((DIALOG_Y + 214 + 9)) 1
expect_closed Info "OK after it was destroyed once"
echo "info window: closed by the manager, destroyed from outside, opened again and closed with OK"

# The win window: every filled cell of the first picture marked (3,5 is already).
rows=$(sed -n '/kHarrowFieldRows = {/,/};/p' "$here/../../game/BuiltInPictures.cpp" | grep -o '"[.#]*"' | tr -d '"')
[ "$(wc -l <<< "$rows")" -eq 20 ] || fail "the first picture's rows were not found"
row=0
while read -r line; do
  for column in $(seq 0 19); do
    [ "${line:$column:1}" = "#" ] && ! { [ $column -eq 3 ] && [ $row -eq 5 ]; } && press_cell 1 $column $row
  done
  row=$((row + 1))
done <<< "$rows"
DIALOG=$(timeout 10 xdotool search --sync --onlyvisible --name "^Yeah !\$" | head -n 1) || true
[ -n "$DIALOG" ] || fail "the win window did not open on the finished picture"
expect_placed "$DIALOG" "win window" 25 80
client_through_frame "$DIALOG" DIALOG
expect_dialog "$DIALOG" "win window"
bg_x=$((DIALOG_X + 200)) bg_y=$((DIALOG_Y + 40))
column=$(( (bg_x - MAIN_X - 95) / 11 )) row=$(( (bg_y - MAIN_Y - 95) / 11 ))
before=$(sed -n "$((row + 1))p" <<< "$rows" | cut -c$((column + 1)))
click_at $bg_x $bg_y --repeat 2 --delay 80 1
expect_closed "Yeah !" "a double click on its background"
sleep 0.3
screen_shot
expected=empty
[ "$before" = "#" ] && expected=full
[ "$(cell_tile $column $row)" = $expected ] || fail "the double click on the win window went through to cell $column,$row"
echo "win window: a double click on its background closed it and left cell $column,$row of the finished picture $expected"
# After a win a middle press opens the win window again.
press_cell 2 0 19
DIALOG=$(timeout 10 xdotool search --sync --onlyvisible --name "^Yeah !\$" | head -n 1) || fail "no win window again"
close_through_manager "Yeah !"
press_cell 2 0 19
DIALOG=$(timeout 10 xdotool search --sync --onlyvisible --name "^Yeah !\$" | head -n 1) || fail "no win window again"
xdotool windowclose "$DIALOG"
expect_closed "Yeah !" "being destroyed by another client"
press_cell 2 0 19
DIALOG=$(timeout 10 xdotool search --sync --onlyvisible --name "^Yeah !\$" | head -n 1) || fail "no win window after it was destroyed"
click_at $((DIALOG_X + 200)) $((DIALOG_Y + 40)) 1
expect_closed "Yeah !" "a click on its background after it was destroyed once"
echo "win window: closed by the manager, destroyed from outside, opened again and closed with a click"

# The main window: the manager's close ends the game, and so does its destruction by another client.
click_at $((MAIN_X + 150)) $((MAIN_Y - 8)) 1
expect_focus "$MAIN_WINDOW" "the main window"
xdotool key alt+F4
expect_game_to_quit
echo "main window: the manager's close ended the game with status 0"
start_game "$program"
client_through_frame "$MAIN_WINDOW" MAIN
open_dialog Info $((172 + 34))
xdotool windowclose "$MAIN_WINDOW"
expect_game_to_quit
echo "main window destroyed from outside while the info window was open: the game ended with status 0"
