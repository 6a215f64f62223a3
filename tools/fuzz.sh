#!/usr/bin/env bash
# Builds the libFuzzer targets with clang into build-fuzz/ and runs each in turn for a bounded time.
#
#   tools/fuzz.sh [SECONDS] [jpeg|bmp|cue|game|solved ...]   default: 60 seconds each, every target
#
# Each target starts from its corpus in tests/fuzz/corpus/ and writes the inputs it finds to
# build-fuzz/fuzz/found/<target>/, which later runs go on from. Afterwards those that add coverage
# to the repository's corpus are merged into build-fuzz/fuzz/new/<target>/, to copy from by hand;
# the repository's corpus is only read. Crashes, hangs and leaks land in
# build-fuzz/fuzz/artifacts/<target>/, the log of each run in build-fuzz/fuzz/<target>.log.
# One fuzzer at a time, in one process: the machine is shared.
set -euo pipefail
cd "$(dirname "$0")/.."

seconds=${1:-60}
shift $(($# > 0 ? 1 : 0))
targets=("$@")
[ ${#targets[@]} -gt 0 ] || targets=(jpeg bmp cue game solved)
declare -A corpus_of=([jpeg]=jpeg [bmp]=bmp [cue]=wave [game]=game [solved]=solved)

tools/install-deps.sh
cmake -S . -B build-fuzz -DCMAKE_C_COMPILER=clang -DCMAKE_CXX_COMPILER=clang++ -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DPUZZLE_FUZZ=ON -DPUZZLE_GUI=OFF >/dev/null
cmake --build build-fuzz -j2 --target "${targets[@]/#/fuzz_}"

export ASAN_OPTIONS=detect_leaks=1:abort_on_error=0
export LSAN_OPTIONS="suppressions=$PWD/tests/lsan.supp:print_suppressions=0"
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
failed=()
for target in "${targets[@]}"; do
  seeds=tests/fuzz/corpus/${corpus_of[$target]}
  found=build-fuzz/fuzz/found/$target
  artifacts=build-fuzz/fuzz/artifacts/$target
  mkdir -p "$found" "$artifacts"
  log=build-fuzz/fuzz/$target.log
  echo "== fuzz_$target for $seconds s (log: $log)"
  status=0
  build-fuzz/tests/fuzz/fuzz_$target "$found" "$seeds" -max_total_time="$seconds" -timeout=10 \
    -print_final_stats=1 -artifact_prefix="$artifacts/" >"$log" 2>&1 || status=$?
  grep -E '^(#[0-9]+[[:space:]]+(INITED|DONE)|stat::|==[0-9]+==ERROR|SUMMARY|Test unit written|fault:)' "$log" || true
  [ $status -eq 0 ] || failed+=("$target")
  new=build-fuzz/fuzz/new/$target
  rm -rf "$new" && mkdir -p "$new" && cp "$seeds"/* "$new"/
  build-fuzz/tests/fuzz/fuzz_$target -merge=1 "$new" "$found" >"$log.merge" 2>&1 || failed+=("$target merge")
  for f in "$seeds"/*; do rm -f "$new/${f##*/}"; done
  echo "$(ls "$new" | wc -l) new inputs in $new"
done
[ ${#failed[@]} -eq 0 ] || { echo "found faults: ${failed[*]} (see build-fuzz/fuzz/artifacts/)"; exit 1; }
