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
