# Sourced by the real-window tests: a scratch folder, and the game and what it runs under ended however the test ends.

work=$(mktemp -d)
# The game keeps its settings, its game in play and its solved pictures here, for this test alone.
export XDG_CONFIG_HOME=$work/config XDG_STATE_HOME=$work/state XDG_DATA_HOME=$work/share
game_pid=
# What the game runs under (display server, window manager), in the order started; stopped the other way round.
session_pids=()
cleanup() {
  local status=$?
  [ -n "$game_pid" ] && kill -KILL "$game_pid" 2>/dev/null && { wait "$game_pid" 2>/dev/null || true; }
  local i
  for ((i = ${#session_pids[@]} - 1; i >= 0; i--)); do
    kill -TERM "${session_pids[i]}" 2>/dev/null && { wait "${session_pids[i]}" 2>/dev/null || true; }
  done
  rm -rf "$work"
  exit "$status"
}
trap cleanup EXIT
# CTest runs the tests under timeout(1); its signal ends the run through the cleanup above.
trap 'echo "FAIL: out of time"; exit 1' TERM
