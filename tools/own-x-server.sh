# Sourced by the scripts that run the game on Xvfb: an X server on a display number that the server
# itself finds free, so that no range of numbers, lock file of an earlier run or desktop is assumed.
# own_x_server SIZE LOG: starts it, sets own_xvfb_pid and own_display (":N"); returns 1 if it failed.
own_x_server() {
  local size=$1 log=$2 number_file number=""
  number_file=$(mktemp)
  Xvfb -displayfd 3 -screen 0 "${size}x24" -nolisten tcp -noreset 3>"$number_file" >"$log" 2>&1 &
  own_xvfb_pid=$!
  for _ in $(seq 100); do
    # The number is written once the server listens, ended by a newline.
    [ "$(wc -l < "$number_file")" -ge 1 ] && { number=$(tr -d ' \n' < "$number_file"); break; }
    kill -0 "$own_xvfb_pid" 2>/dev/null || break
    sleep 0.1
  done
  rm -f "$number_file"
  if [ -z "$number" ]; then
    kill -TERM "$own_xvfb_pid" 2>/dev/null && { wait "$own_xvfb_pid" 2>/dev/null || true; }
    own_xvfb_pid=""
    cat "$log" >&2
    return 1
  fi
  own_display=":$number"
}
