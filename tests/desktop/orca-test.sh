#!/usr/bin/env bash
# orca-test.sh PROGRAM: Debian's Orca at its default settings, headless on an X server and buses of its own,
# reading the game: the changed clue and the one cell after a move, the new mark after a press, the cursor's row
# after R, and each new game's title.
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

start_orca 110

# said_after KEY WORDS: after the key, Orca says a line that holds WORDS, and says it once. Orca says what each
# key brings in turn, so the key before is judged once this one's words are heard: nothing of it can follow them.
last_key= last_words= last_from=
said_after() {
  local key=$1 words=$2 from heard_at
  from=$(($(speech | wc -l) + 1))
  xdotool key "$key"
  wait_for 20 "Orca says \"$words\" after $key" eval 'speech | tail -n +$from | grep -qF -- "$words"'
  heard_at=$((from - 1 + $(speech | tail -n +"$from" | grep -nF -- "$words" | head -n 1 | cut -d: -f1)))
  [ -z "$last_key" ] || said_once "$last_key" "$last_words" "$last_from" $((heard_at - 1))
  last_key=$key last_words=$words last_from=$from
}
# said_once KEY WORDS FROM TO: utterances FROM to TO hold WORDS exactly once, and name one cell at most: a move
# reads the one cell it reaches, never its whole row.
said_once() {
  local heard
  heard=$(speech | sed -n "$3,$4p")
  printf '%s: %s\n' "$1" "$(paste -sd '|' <<< "$heard")"
  [ "$(grep -cF -- "$2" <<< "$heard")" -eq 1 ] || fail "Orca said \"$2\" more than once after $1"
  [ "$(grep -o ', row [0-9]*, column' <<< "$heard" | wc -l)" -le 1 ] || fail "Orca read more than one cell after $1"
}

start_game_for_orca "$program"
# The first cell with both its clues, as a move there reads it.
wait_for 40 "Orca reads the board's first cell with its clues" \
  eval 'speech | grep -qF "1 1 1 1 1 row header 1 1 1 4 column header empty, row 1, column 1"'
# Harrow field's clues: rows 1, 2 and 20 1 1 1 1 1, 3 1 and 2 2 2 2; columns 1, 2 and 20 1 1 1 4, 3 1 1 1 and 3 3 2.
# A move says the clue that changed and the one cell, as in a spreadsheet; a mark says the mark.
while read -r key words; do
  said_after "$key" "$words"
done << 'KEYS'
Right 3 1 1 1 column header empty, row 1, column 2
space filled
x dot
r Row 1, clue 1 1 1 1 1
Down 3 1 row header empty, row 2, column 2
Left 1 1 1 4 column header empty, row 2, column 1
Page_Down 2 2 2 2 row header empty, row 20, column 1
End 3 3 2 column header empty, row 20, column 20
Page_Up 1 1 1 1 1 row header empty, row 1, column 20
Home 1 1 1 4 column header empty, row 1, column 1
KEYS
# A new game is said each time, whatever the events of its clues.
for game in 1 2 3 4 5 6 7 8 9 10; do
  said_after ctrl+n "New puzzle: "
done
said_after Right "column header"
xdotool key ctrl+q
expect_game_to_quit
echo "Orca read the game"
