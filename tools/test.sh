#!/usr/bin/env bash
# Installs what is missing, builds with the sanitizers and runs every test headless.
set -euo pipefail
cd "$(dirname "$0")/.."
tools/install-deps.sh
# Every warning fails the build, as CI runs this script.
cmake -S . -B build-test -DCMAKE_BUILD_TYPE=Debug -DPUZZLE_SANITIZE=ON -DCMAKE_C_FLAGS=-Werror -DCMAKE_CXX_FLAGS=-Werror >/dev/null
cmake --build build-test -j2

# The tests take nothing from the desktop or the account they run in: a home, runtime and temporary
# folder and a locale of their own, no session bus or sound server, and only the displays they start
# themselves. The folder is new for each run (short, as socket paths must be) and removed after it.
scratch=$(mktemp -d -t korvanite-tests.XXXXXX)
trap 'rm -rf "$scratch"' EXIT
mkdir -p "$scratch/home" "$scratch/runtime" "$scratch/tmp"
chmod 700 "$scratch/runtime"
unset DISPLAY WAYLAND_DISPLAY XDG_SESSION_TYPE XDG_CURRENT_DESKTOP LANGUAGE
unset "${!QT_@}" "${!SDL_@}" "${!LC_@}"
export HOME="$scratch/home" XDG_RUNTIME_DIR="$scratch/runtime"
export XDG_CONFIG_HOME="$HOME/.config" XDG_CACHE_HOME="$HOME/.cache" XDG_DATA_HOME="$HOME/.local/share"
export LANG=C.UTF-8 LC_ALL=C.UTF-8
# A bus address that leads nowhere: without one, libdbus would fork to autolaunch a bus, and a child forked
# from a sanitized program that has threads can hang for good before it gets to exec.
export DBUS_SESSION_BUS_ADDRESS="unix:path=$scratch/no-session-bus"
export TMPDIR="$scratch/tmp" TEST_TMPDIR="$scratch/tmp"
export SDL_AUDIODRIVER=disk SDL_DISKAUDIOFILE=/dev/null

export QT_QPA_PLATFORM=offscreen
export ASAN_OPTIONS=detect_leaks=1:abort_on_error=0
export LSAN_OPTIONS="suppressions=$PWD/tests/lsan.supp:print_suppressions=0"
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
ctest --test-dir build-test --output-on-failure -j2
