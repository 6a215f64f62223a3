#!/usr/bin/env bash
# orca-test.sh PROGRAM: Debian's Orca at its default settings, headless on an X server and buses of its own,
# reading the game: the changed clue and the one cell after a move, the new mark after a press, the cursor's row
# after R, each step of a hint, and each new game's title.
set -euo pipefail
program=$1
here=$(dirname "$0")
source "$here/x-session.sh"
source "$here/accessibility-bus.sh"
source "$here/orca-session.sh"

start_x_server
start_window_manager
# Off the board, so that the cursor starts where the game puts it and not under the pointer.
xdotool mousemove 0 0
start_accessibility_bus

start_orca 115

start_game_for_orca "$program"
# The first cell with both its clues, as a move there reads it.
wait_for 40 "Orca reads the board's first cell with its clues" \
  eval 'speech | grep -qF "1 1 1 1 1 row header 1 1 1 4 column header empty, row 1, column 1"'
# Harrow field's clues: rows 1, 2 and 20 1 1 1 1 1, 3 1 and 2 2 2 2; columns 1, 2 and 20 1 1 1 4, 3 1 1 1 and 3 3 2.
# A move says the clue that changed and the one cell with its place across the line kept to; a mark says the mark; a key that
# changes nothing says so, C the clue help's state, and an undo or a redo of a stroke (here over a dot) where. H says
# each step of a hint: on the empty board row 17's one run of 20, its line, its cells and why, then the cells marked
# (one Ctrl+Z takes them back), with the clue help on, whose changed headers add to the marks' events that come before
# the words; a wrong mark comes first, and H again takes it back.
while read -r key words; do
  said_after "$key" "$words"
done << 'KEYS'
c Clue help on
h Look at row 17.
h Row 17: the 20 just fills cells 1 to 20.
h Row 17: cells 1 to 20 filled.
ctrl+z Row 17, columns 1 to 20 emptied
c Clue help off
Page_Up 1 1 1 1 1 row header empty, row 1
Right 3 1 1 1 column header empty, column 2
space filled
h Row 1, column 2 is wrong.
h empty
x dot
r Row 1, clue 1 1 1 1 1: filled none; dots 2; 19 undecided.
Down 3 1 row header empty, row 2
Left 1 1 1 4 column header empty, column 1
Page_Down 2 2 2 2 row header empty, row 20
End 3 3 2 column header empty, column 20
Page_Up 1 1 1 1 1 row header empty, row 1
Home 1 1 1 4 column header empty, column 1
Left Edge of the board
ctrl+y Nothing to redo
c Clue help on
c Clue help off
space filled
shift+Right column header
shift+Right column header
ctrl+z Row 1, columns 1, 3 emptied
ctrl+y Row 1, columns 1, 3 filled
KEYS
# A new game is said each time, whatever the events of its clues (the blind solve checks ten of each).
new_games_are_said 10 3
said_after Right "column header"
# The settings window: the chooser says its title's grade, then whether it was solved, as it takes the focus.
said_after ctrl+comma "Grade: "
speech | tail -n 3 | grep -qE "Grade: (easy|medium|hard|expert)\. Not solved yet" || fail "Orca said no grade with the chooser"
xdotool key Escape
sleep 1
xdotool key ctrl+q
expect_game_to_quit
echo "Orca read the game"
