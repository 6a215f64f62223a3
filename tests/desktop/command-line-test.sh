#!/usr/bin/env bash
# command-line-test.sh PROGRAM VERSION: the options, unknown arguments and a start without a display, each
# with its exit status and what it prints on which stream.
set -uo pipefail
program=$1 version=$2
work=$(mktemp -d)
export XDG_CONFIG_HOME=$work/config XDG_STATE_HOME=$work/state XDG_DATA_HOME=$work/share
trap 'rm -rf "$work"' EXIT
failures=0

# expect WHAT STATUS STDOUT STDERR -- COMMAND...: the status, and each stream matched whole against its
# shell pattern (an empty one: nothing printed there).
expect() {
  local what=$1 status=$2 out=$3 err=$4
  shift 5
  local actual=0
  timeout 20 "$@" > "$work/out" 2> "$work/err" < /dev/null || actual=$?
  local stdout stderr
  stdout=$(cat "$work/out")
  stderr=$(cat "$work/err")
  # shellcheck disable=SC2053 # the expected texts are patterns
  if [ "$actual" -eq "$status" ] && [[ "$stdout" == $out ]] && [[ "$stderr" == $err ]]; then
    echo "ok: $what: status $actual"
  else
    printf 'FAIL: %s: status %s, expected %s\n  stdout: %s\n  stderr: %s\n' "$what" "$actual" "$status" "$stdout" "$stderr"
    failures=$((failures + 1))
  fi
}

for option in --help -h; do
  expect "$option" 0 "Usage: korvanite *--zoom N*Ctrl+Plus, Ctrl+Minus, Ctrl+0*-h, --help*-v, --version*" "" \
    -- "$program" "$option"
done
for option in --version -v; do
  expect "$option" 0 "korvanite $version" "" -- "$program" "$option"
done
for option in --help --version; do
  expect "$option into a full disk" 1 "" "korvanite: cannot write to standard output: No space left on device" \
    -- sh -c 'exec "$0" "$1" > /dev/full' "$program" "$option"
done
unknown() { printf "korvanite: unknown argument '%s'\nTry 'korvanite --help' for more information." "$1"; }
expect "an unknown option" 2 "" "$(unknown --fullscreen)" -- "$program" --fullscreen
expect "a word after a known option" 2 "" "$(unknown puzzle.txt)" -- "$program" --help puzzle.txt
try_help="Try 'korvanite --help' for more information."
for zoom in 0 5 x 2.5 02 +2 ""; do
  expect "--zoom '$zoom'" 2 "" "korvanite: the zoom must be a whole number from 1 to 4, not '$zoom'"$'\n'"$try_help" \
    -- "$program" --zoom "$zoom"
done
expect "--zoom=7" 2 "" "korvanite: the zoom must be a whole number from 1 to 4, not '7'"$'\n'"$try_help" \
  -- "$program" --zoom=7
expect "--zoom without its number" 2 "" "korvanite: '--zoom' needs a whole number from 1 to 4"$'\n'"$try_help" \
  -- "$program" --zoom
expect "a good zoom with --version" 0 "korvanite $version" "" -- "$program" --zoom=4 --version
expect "one of the toolkit's own options" 2 "" "$(unknown -platform)" -- "$program" -platform offscreen

# No window system to open: one line that says so, and no abort of the toolkit's.
no_display() { echo "korvanite: no display to open ($1); start it from a graphical desktop session, X11 or Wayland"; }
expect "neither DISPLAY nor WAYLAND_DISPLAY" 1 "" "$(no_display "neither DISPLAY nor WAYLAND_DISPLAY is set")" \
  -- env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM "$program"
expect "a DISPLAY that nothing answers" 1 "" "$(no_display "none answers at DISPLAY=:99999")" \
  -- env -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM DISPLAY=:99999 "$program"

expect "a window-system plugin that does not exist" 1 "" \
  "korvanite: the window system could not be started: Could not find the Qt platform plugin \"bogus\" in \"\"; Available platform plugins are: *" \
  -- env QT_QPA_PLATFORM=bogus "$program"

echo "$failures failed"
[ "$failures" -eq 0 ]
