#!/usr/bin/env bash
# real-window-settings-close-test.sh PROGRAM: under openbox, the settings window closed through its frame (the
# manager's Alt+F4, a WM_DELETE_WINDOW message as the close button sends) is Cancel: the board, the heading and the
# settings stay as they were. OK on the same changes commits them.
set -euo pipefail
program=$1
here=$(dirname "$0")
source "$here/x-session.sh"
source "$here/board-tiles.sh"

start_x_server
start_window_manager
start_game "$program"
client_through_frame "$MAIN_WINDOW" MAIN

# Away from every window, so that no control shows the pointer's hover.
park_pointer() { xdotool mousemove --sync 1000 750; }
# window_pixels WINDOW: a digest of what the window's client area shows.
window_pixels() { import -window "$1" rgb:- | md5sum | cut -d' ' -f1; }
# heading_pixels: a digest of the heading, the title's line above the board, on a new screen shot.
heading_pixels() {
  screen_shot
  convert "$work/shot.png" -crop "$((348 - board_origin))x16+$((MAIN_X + board_origin))+$((MAIN_Y + 10))" rgb:- \
    | md5sum | cut -d' ' -f1
}

marks=(2,5 3,5 4,5 5,5 6,5 10,12 11,12 12,12 13,12 14,12)
for cell in "${marks[@]}"; do
  xdotool mousemove --sync $((MAIN_X + $(tile_start ${cell%,*}) + 5)) $((MAIN_Y + $(tile_start ${cell#*,}) + 5)) click 1
done
tiles_are() {  # TILE: every marked cell shows that tile on a new screen shot
  screen_shot
  for cell in "${marks[@]}"; do "${1}_tile_at" ${cell%,*} ${cell#*,} || return 1; done
}
wait_for 10 "ten presses fill ${marks[*]}" tiles_are full
park_pointer
heading=$(heading_pixels)
title=$(xdotool getwindowname "$MAIN_WINDOW")
echo "board: ${#marks[@]} cells filled, title '$title'"

# open_settings: Ctrl+Comma opens the settings window; sets DIALOG, and DIALOG_X, DIALOG_Y to its client area.
open_settings() {
  expect_focus "$MAIN_WINDOW" "the main window"
  xdotool key ctrl+comma
  DIALOG=$(timeout 10 xdotool search --sync --onlyvisible --name "^Settings\$" | head -n 1) || true
  [ -n "$DIALOG" ] || fail "Ctrl+Comma opened no settings window"
  expect_focus "$DIALOG" "the settings window"
  client_through_frame "$DIALOG" DIALOG
}
# focus_sound_box: a click into the chooser's field, then Tab to the sound box; the field's caret, which blinks, goes
# with the focus. Under a window manager the focus an opening starts with follows the last closing; the click makes
# it the same at each reading.
focus_sound_box() {
  xdotool mousemove --sync $((DIALOG_X + 208 + 40)) $((DIALOG_Y + 40 + 10)) click 1
  xdotool key Tab
  park_pointer
}
# settled_pixels: the settings window's pixels once two readings in a row agree, its last repaint done.
settled_pixels() {
  local last now
  last=$(window_pixels "$DIALOG")
  for _ in $(seq 20); do
    now=$(window_pixels "$DIALOG")
    [ "$now" = "$last" ] && { echo "$now"; return 0; }
    last=$now
  done
  return 1
}
# change_settings: a title that names no picture typed into the chooser, the sound box unticked and the clue help
# box ticked; sets as_changed to the window's look then.
change_settings() {
  xdotool mousemove --sync $((DIALOG_X + 208 + 40)) $((DIALOG_Y + 40 + 10)) click 1
  xdotool key ctrl+a
  xdotool type --delay 20 "Quill parade"
  xdotool mousemove --sync $((DIALOG_X + 208 + 7)) $((DIALOG_Y + 76 + 8)) click 1
  xdotool mousemove --sync $((DIALOG_X + 208 + 7)) $((DIALOG_Y + 100 + 8)) click 1
  focus_sound_box
  as_changed=$(settled_pixels) || fail "the settings window keeps changing"
  [ "$as_changed" != "$as_committed" ] || fail "the settings window shows none of the changes"
}

open_settings
focus_sound_box
as_committed=$(settled_pixels) || fail "the settings window keeps changing"
xdotool key Escape
expect_closed Settings Escape

# Each way through the frame: the changes made, the window closed, then the settings window opened again shows what
# it showed before them (the chooser's title and both boxes), and the board and the heading are unchanged.
closes=(
  "the manager's Alt+F4|xdotool key alt+F4"
  "a WM_DELETE_WINDOW message|$here/send-delete-window.py \$DIALOG"
)
for close in "${closes[@]}"; do
  how=${close%%|*}
  open_settings
  change_settings
  eval "${close#*|}"
  expect_closed Settings "$how"
  open_settings
  focus_sound_box
  wait_for 10 "after $how the settings window shows the settings as they were before the changes" \
    eval '[ "$(window_pixels "$DIALOG")" = "$as_committed" ]'
  xdotool key Escape
  expect_closed Settings Escape
  wait_for 10 "after $how the board keeps its ${#marks[@]} filled cells" tiles_are full
  [ "$(heading_pixels)" = "$heading" ] || fail "after $how the heading changed"
  [ "$(xdotool getwindowname "$MAIN_WINDOW")" = "$title" ] || fail "after $how the window's title changed"
  echo "$how: as Cancel; the settings, the board's ${#marks[@]} cells, the heading and the title kept"
done

# The same changes with OK: "Quill parade" starts, and the settings window shows them at its next opening.
open_settings
change_settings
xdotool mousemove --sync $((DIALOG_X + 288 + 34)) $((DIALOG_Y + 213 + 9)) click 1
expect_closed Settings OK
wait_for 10 "OK starts the typed title on an empty board" tiles_are empty
park_pointer
wait_for 10 "OK puts the typed title in the heading" eval '[ "$(heading_pixels)" != "$heading" ]'
open_settings
focus_sound_box
wait_for 10 "after OK the settings window shows the changes" eval '[ "$(window_pixels "$DIALOG")" = "$as_changed" ]'
xdotool key Escape
expect_closed Settings Escape
echo "OK: the typed title started on an empty board, in the heading, and the settings window keeps the changes"

xdotool key ctrl+q
expect_game_to_quit
