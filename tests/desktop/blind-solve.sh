#!/usr/bin/env bash
# blind-solve.sh PROGRAM: "Harrow field" solved by keys under Orca at its default settings, with the keys, words
# and delays that the player heard, the win and ten new games of each kind said; fails past 500 keys, 2,500 words,
# a mark's median of 0.25 s or a row move's of 0.35 s.
set -euo pipefail
program=$1
here=$(dirname "$0")
source "$here/x-session.sh"
source "$here/accessibility-bus.sh"
source "$here/orca-session.sh"

start_x_server
start_window_manager
xdotool mousemove 0 0
start_accessibility_bus
start_orca 900
start_game_for_orca "$program"
wait_for 40 "Orca reads the board's first cell" eval 'speech | grep -qF "empty, row 1, column 1"'
figures=$(/usr/bin/python3 "$here/blind-solve.py" "$here/../.." "$orca_log") || fail "$figures"
echo "$figures"
read -r keys < <(sed -n 's/^keys: //p' <<< "$figures")
read -r words < <(sed -n 's/^words from the first key to the win window: //p' <<< "$figures")
read -r mark row_move < <(sed -n 's/^median delay of a mark: \([0-9.]*\) s; of a row move: \([0-9.]*\) s/\1 \2/p' <<< "$figures")
grep -qF "Solved: Harrow field" <<< "$figures" || fail "the win window did not say which picture is solved"
xdotool key Return
# The win window closed, the focus is back on the last cell filled, read as a move there.
wait_for 10 "the focus returns to the last cell" eval 'speech | tail -n 3 | grep -qF "filled, row 20, column 2."'
echo "after the win window: $(speech | tail -n 2 | paste -sd '|')"
new_games_are_said 10 10
[ "$keys" -le 500 ] || fail "the solve took $keys keys"
[ "$words" -le 2500 ] || fail "Orca said $words words"
awk -v m="$mark" -v r="$row_move" 'BEGIN { exit !(m <= 0.25 && r <= 0.35) }' \
  || fail "a mark was said after $mark s, a row move after $row_move s (medians)"
xdotool key ctrl+q
expect_game_to_quit
