#!/usr/bin/env bash
# Builds with the sanitizers and plays the long soak: 100,000 seeded random events on the real
# windows offscreen, invariants after every one, leaks at the end. Takes about four minutes.
# Usage: tools/soak.sh [EVENTS] [SEED]
set -euo pipefail
cd "$(dirname "$0")/.."
tools/install-deps.sh
cmake -S . -B build-test -DCMAKE_BUILD_TYPE=Debug -DPUZZLE_SANITIZE=ON >/dev/null
cmake --build build-test -j2 --target soak_test
export QT_QPA_PLATFORM=offscreen
export ASAN_OPTIONS=detect_leaks=1:abort_on_error=0
export LSAN_OPTIONS="suppressions=$PWD/tests/lsan.supp:print_suppressions=0"
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
KORV_SOAK_EVENTS=${1:-100000} KORV_SOAK_SEED=${2:-1} build-test/tests/soak/soak_test
