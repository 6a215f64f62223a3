#!/usr/bin/env bash
# Runs scripted games under valgrind memcheck, on a build without sanitizers (build-valgrind/, Debug):
# the real program on Xvfb, played through xdotool with sound on SDL's disk driver, and the soak's
# random player for a shorter sequence. Passes when memcheck finds no errors and no definite leaks
# beyond tests/valgrind.supp (what Qt, fontconfig, SDL and the system libraries keep).
# Takes about two minutes once built. Usage: tools/valgrind-game.sh [SOAK_EVENTS]
set -euo pipefail
cd "$(dirname "$0")/.."
root=$PWD
tools/install-deps.sh
command -v valgrind >/dev/null || {
    as_root=()
    [ "$(id -u)" -eq 0 ] || as_root=(sudo)
    "${as_root[@]}" apt-get install -y -qq --no-install-recommends valgrind
}
cmake -S . -B build-valgrind -DCMAKE_BUILD_TYPE=Debug -DPUZZLE_SANITIZE=OFF -DPUZZLE_TESTS=ON >/dev/null
cmake --build build-valgrind -j2 --target korvanite soak_test

work=$(mktemp -d)
xvfb_pid=""
game_pid=""
clean_up() {
    [ -n "$game_pid" ] && kill -9 "$game_pid" 2>/dev/null
    [ -n "$xvfb_pid" ] && kill "$xvfb_pid" 2>/dev/null
    rm -rf "$work"
}
trap clean_up EXIT

memcheck=(valgrind --tool=memcheck --leak-check=full --show-leak-kinds=definite --errors-for-leak-kinds=definite
          --suppressions="$root/tests/valgrind.supp" --num-callers=30 --error-exitcode=99
          --child-silent-after-fork=yes)

# Memcheck's verdict from its log: no errors, no definite leaks.
verdict() {
    local log=$1 what=$2
    grep -E "ERROR SUMMARY|definitely lost" "$log" | sed "s/^==[0-9]*== /$what: /"
    grep -q "ERROR SUMMARY: 0 errors" "$log" || { echo "$what: memcheck found errors, see above"; cat "$log"; return 1; }
}

source tools/own-x-server.sh
own_x_server 1280x1024 /dev/null || exit 1
xvfb_pid=$own_xvfb_pid
export DISPLAY=$own_display

start=$(date +%s)
# The real program: presses, the settings window with a typed title, the info window and its
# scroll, then the quit button.
SDL_AUDIODRIVER=disk SDL_DISKAUDIOFILE="$work/cues.raw" QT_QPA_PLATFORM=xcb \
    "${memcheck[@]}" --log-file="$work/game.log" build-valgrind/app/korvanite >/dev/null 2>&1 &
game_pid=$!
for _ in $(seq 600); do
    xdotool search --onlyvisible --name "^Brannock's Korvanite puzzle$" >/dev/null 2>&1 && break
    sleep 0.1
done
sleep 2
click() { xdotool mousemove "$1" "$2" click "${3:-1}"; sleep "${4:-0.4}"; }
for cell in 0 3 7 11 15 19; do
    click $((225 + 101 + 11 * cell)) $((94 + 101 + 11 * cell)) 1
    click $((225 + 101 + 11 * cell)) $((94 + 112 + 11 * cell)) 3
done
click $((225 + 130)) $((94 + 329)) 1 3                        # settings
click $((205 + 280)) $((164 + 50)) 1 1                        # the chooser's text
xdotool key --delay 100 ctrl+a
xdotool type --delay 100 "Quill parade"
click $((205 + 215)) $((164 + 84)) 1 1                        # sound off
click $((205 + 215)) $((164 + 84)) 1 1                        # and on
click $((205 + 322)) $((164 + 222)) 1 3                       # OK
click $((225 + 206)) $((94 + 329)) 1 3                        # info
click $((205 + 371)) $((164 + 88)) 1 2                        # scroll down
click $((205 + 371)) $((164 + 40)) 1 2                        # and up
click $((205 + 326)) $((164 + 223)) 1 3                       # OK
click $((225 + 282)) $((94 + 329)) 1 0                        # quit
for _ in $(seq 600); do
    kill -0 "$game_pid" 2>/dev/null || break
    sleep 0.1
done
if kill -0 "$game_pid" 2>/dev/null; then
    echo "the game did not end after its quit button"
    exit 1
fi
wait "$game_pid" || true
game_pid=""
verdict "$work/game.log" "real game" || exit 1

# The soak's player reaches what a script cannot: wins, popups, pastes, every close.
QT_QPA_PLATFORM=offscreen KORV_SOAK_EVENTS=${1:-1500} \
    "${memcheck[@]}" --log-file="$work/soak.log" build-valgrind/tests/soak/soak_test >"$work/soak.out" 2>&1 || true
grep "soak:" "$work/soak.out" || true
grep -q "\[  PASSED  \] 1 test" "$work/soak.out" || { cat "$work/soak.out"; exit 1; }
verdict "$work/soak.log" "soak" || exit 1
echo "valgrind: clean in $(( $(date +%s) - start )) s"
