#!/usr/bin/env bash
# orca-test.sh PROGRAM: Debian's Orca, headless on an X server and buses of its own, reading the game: a cell's
# mark, row and column after an arrow key, the new mark after a press, and the cursor's row after R.
set -euo pipefail
program=$1
here=$(dirname "$0")
source "$here/x-session.sh"
source "$here/accessibility-bus.sh"

start_x_server
start_window_manager
# Off the board, so that the cursor starts where the game puts it and not under the pointer.
xdotool mousemove 0 0
start_accessibility_bus

# Orca's first start writes its settings into the scratch home; no speech server is needed for its log.
export HOME=$work/home XDG_CONFIG_HOME=$work/config XDG_DATA_HOME=$work/data XDG_CACHE_HOME=$work/cache
mkdir -p "$HOME" "$XDG_CONFIG_HOME" "$XDG_DATA_HOME" "$XDG_CACHE_HOME"
log=$work/orca.debug
# Orca may not end on TERM; then it would refuse the next run's start ("another screen reader is running").
timeout --kill-after=2 110 /usr/bin/python3 "$here/orca-line-log.py" --debug-file="$log" > "$work/orca.log" 2>&1 &
session_pids+=($!)
wait_for 30 "Orca is on" grep -qs "SPEECH OUTPUT: 'Screen reader on.'" "$log"

# Each utterance, without the quotes and the voice settings Orca logs with it.
speech() { grep "SPEECH OUTPUT" "$log" | sed -E "s/^.*SPEECH OUTPUT: '//; s/' ?\{.*$//"; }
# said_after KEY WORDS: after the key, Orca says a line that holds WORDS, and says it once.
said_after() {
  local key=$1 words=$2 before
  before=$(speech | wc -l)
  xdotool key "$key"
  wait_for 10 "Orca says \"$words\" after $key" eval 'speech | tail -n +$((before + 1)) | grep -qF -- "$words"'
  sleep 0.5
  local heard
  heard=$(speech | tail -n +$((before + 1)))
  printf '%s: %s\n' "$key" "$(paste -sd '|' <<< "$heard")"
  [ "$(grep -cF -- "$words" <<< "$heard")" -eq 1 ] || fail "Orca said \"$words\" more than once after $key"
}

export QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1
# With Orca connected, the toolkit's accessibility bridge now and then leaves one block of its own (88 bytes, inside
# libQt6Gui) at the game's exit; this test is about what Orca says, and the other tests look for leaks.
ASAN_OPTIONS="${ASAN_OPTIONS:-}:detect_leaks=0" start_game "$program"
wait_for 20 "Orca reads the board's first cell" eval 'speech | grep -qF "empty, row 1, column 1"'
# Harrow field: column 2's clue is 3 1 1 1, row 1's 1 1 1 1 1.
said_after Right "3 1 1 1 column header empty, row 1, column 2"
said_after space "filled"
said_after x "dot"
said_after r "Row 1, clue 1 1 1 1 1: 1 empty, 1 dot, 18 empty"
xdotool key ctrl+q
expect_game_to_quit
echo "Orca read the game"
