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
# Orca refuses to start while another process named orca runs for the same user (pgrep -u UID -x orca), such as
# the developer's own screen reader. In a process namespace of its own it sees only itself, and can reach no
# other process; it dies with the namespace's first process, which the cleanup ends.
own_processes=(unshare --map-current-user --pid --mount-proc --kill-child)
if ! "${own_processes[@]}" true 2> /dev/null; then
  own_processes=()
  if pgrep -u "$(id -u)" -x orca > /dev/null; then
    echo "SKIP: another Orca runs for this user, and no process namespace can be made to keep it out of sight"
    exit 77
  fi
fi
timeout --kill-after=2 110 "${own_processes[@]}" /usr/bin/python3 "$here/orca-line-log.py" --debug-file="$log" \
  > "$work/orca.log" 2>&1 &
session_pids+=($!)
wait_for 40 "Orca is on" grep -qs "SPEECH OUTPUT: 'Screen reader on.'" "$log"

# Each utterance, without the quotes and the voice settings Orca logs with it.
speech() { grep "SPEECH OUTPUT" "$log" | sed -E "s/^.*SPEECH OUTPUT: '//; s/' ?\{.*$//"; }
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
# said_once KEY WORDS FROM TO: utterances FROM to TO hold WORDS exactly once.
said_once() {
  local heard
  heard=$(speech | sed -n "$3,$4p")
  printf '%s: %s\n' "$1" "$(paste -sd '|' <<< "$heard")"
  [ "$(grep -cF -- "$2" <<< "$heard")" -eq 1 ] || fail "Orca said \"$2\" more than once after $1"
}

export QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1
# With Orca connected, the toolkit's accessibility bridge now and then leaves one block of its own (88 bytes, inside
# libQt6Gui) at the game's exit; this test is about what Orca says, and the other tests look for leaks.
ASAN_OPTIONS="${ASAN_OPTIONS:-}:detect_leaks=0" start_game "$program"
wait_for 40 "Orca reads the board's first cell" eval 'speech | grep -qF "empty, row 1, column 1"'
# Harrow field: column 2's clue is 3 1 1 1, row 1's 1 1 1 1 1.
said_after Right "3 1 1 1 column header empty, row 1, column 2"
said_after space "filled"
said_after x "dot"
said_after r "Row 1, clue 1 1 1 1 1: 1 empty, 1 dot, 18 empty"
# Back to the first cell, which closes what R brought.
said_after Left "empty, row 1, column 1"
xdotool key ctrl+q
expect_game_to_quit
echo "Orca read the game"
