# Sourced by the Orca tests, after x-session.sh and accessibility-bus.sh: Debian's Orca on the test's own buses,
# its debug log written line by line, and each utterance read from it.

# start_orca SECONDS: Orca, held to SECONDS, once it says it is on; its log is $orca_log. Exits 77 where it cannot
# be kept apart from another Orca of the same user.
start_orca() {
  # Orca's first start writes its settings into the scratch home; no speech server is needed for its log.
  export HOME=$work/home XDG_CONFIG_HOME=$work/config XDG_DATA_HOME=$work/data XDG_CACHE_HOME=$work/cache
  mkdir -p "$HOME" "$XDG_CONFIG_HOME" "$XDG_DATA_HOME" "$XDG_CACHE_HOME"
  orca_log=$work/orca.debug
  # Orca refuses to start while another process named orca runs for the same user (pgrep -u UID -x orca), such
  # as the developer's own screen reader. In a process namespace of its own it sees only itself, and can reach no
  # other process; it dies with the namespace's first process, which the cleanup ends.
  local own_processes=(unshare --map-current-user --pid --mount-proc --kill-child)
  if ! "${own_processes[@]}" true 2> /dev/null; then
    own_processes=()
    if pgrep -u "$(id -u)" -x orca > /dev/null; then
      echo "SKIP: another Orca runs for this user, and no process namespace can be made to keep it out of sight"
      exit 77
    fi
  fi
  timeout --kill-after=2 "$1" "${own_processes[@]}" /usr/bin/python3 "$here/orca-line-log.py" \
    --debug-file="$orca_log" > "$work/orca.log" 2>&1 &
  session_pids+=($!)
  wait_for 40 "Orca is on" grep -qs "SPEECH OUTPUT: 'Screen reader on.'" "$orca_log"
}

# Each utterance, without the quotes and the voice settings Orca logs with it.
speech() { grep "SPEECH OUTPUT" "$orca_log" | sed -E "s/^.*SPEECH OUTPUT: '//; s/' ?\{.*$//"; }

# start_game_for_orca PROGRAM: the game with the toolkit's bridge on, read by Orca.
start_game_for_orca() {
  export QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1
  # With Orca connected, the toolkit's accessibility bridge now and then leaves one block of its own (88 bytes,
  # inside libQt6Gui) at the game's exit; these tests are about what Orca says, and the other tests look for leaks.
  ASAN_OPTIONS="${ASAN_OPTIONS:-}:detect_leaks=0" start_game "$1"
}

# said_after KEY WORDS: after the key, Orca says a line that holds WORDS, and says it once. Orca says what each
# key brings in turn, so the key before is judged once this one's words are heard: nothing of it can follow them.
last_key= last_words= last_from=
said_after() {
  local key=$1 words=$2 from heard_at
  from=$(($(speech | wc -l) + 1))
  xdotool key "$key"
  wait_for 20 "Orca says \"$words\" after $key" eval 'speech | tail -n +$from | grep -qF -- "$words"'
  heard_at=$((from - 1 + $(speech | tail -n +"$from" | grep -nF -- "$words" | head -n 1 | cut -d: -f1)))
  [ -z "$last_key" ] || said_once "$last_key" "$last_words" "$last_from" $((heard_at - 1)) $((from - 1))
  last_key=$key last_words=$words last_from=$from
}
# said_once KEY WORDS FROM TO BEFORE_NEXT: utterances FROM to TO hold WORDS exactly once, and those up to
# BEFORE_NEXT (the next key's press) name one cell at most: a move reads the one cell it reaches, never its whole row.
said_once() {
  local heard
  heard=$(speech | sed -n "$3,$4p")
  printf '%s: %s\n' "$1" "$(paste -sd '|' <<< "$heard")"
  [ "$(grep -cF -- "$2" <<< "$heard")" -eq 1 ] || fail "Orca said \"$2\" more than once after $1"
  [ "$(speech | sed -n "$3,$5p" | grep -oE '(empty|filled|dot), (row|column) [0-9]+' | wc -l)" -le 1 ] \
    || fail "Orca read more than one cell after $1"
}

# new_games_are_said BY_KEY BY_SETTINGS: after each of BY_KEY new games by Ctrl+N and BY_SETTINGS titles typed
# into the settings window's chooser, whose closing gives the board back the keyboard, Orca says the new title.
new_games_are_said() {
  local game from
  for game in $(seq "$1"); do
    said_after ctrl+n "New puzzle: "
  done
  for game in $(seq "$2"); do
    from=$(($(speech | wc -l) + 1))
    xdotool key ctrl+comma
    wait_for 20 "the settings window opens" eval 'speech | tail -n +$from | grep -qF "Settings dialog"'
    xdotool key ctrl+a
    xdotool type --delay 2 "Random 47$game"
    said_after Return "New puzzle: Random 47$game."
  done
}
