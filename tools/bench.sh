#!/usr/bin/env bash
# Builds the benchmarks in Release and runs every one, printing medians, their baselines, ratios and targets.
set -euo pipefail
cd "$(dirname "$0")/.."
tools/install-deps.sh
# The peer games that the start-up is set beside, and the session bus each is launched on: the benchmark's
# alone, so installed here and only if missing.
peers=(sgt-puzzles picmi dbus-daemon dbus-bin)
missing=()
for p in "${peers[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || missing+=("$p")
done
if [ ${#missing[@]} -gt 0 ]; then
  as_root=(env DEBIAN_FRONTEND=noninteractive)
  [ "$(id -u)" -eq 0 ] || as_root=(sudo "${as_root[@]}")
  "${as_root[@]}" apt-get update -qq
  "${as_root[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}"
fi
cmake -S . -B build-bench -DCMAKE_BUILD_TYPE=Release -DPUZZLE_BENCH=ON -DPUZZLE_TESTS=OFF >/dev/null
cmake --build build-bench -j2 >/dev/null

runs=${BENCH_RUNS:-15}
bench=build-bench/bench
out=$(mktemp -d)
xvfb=""
cleanup() {
  if [ -n "$xvfb" ]; then kill "$xvfb" 2>/dev/null || true; wait "$xvfb" 2>/dev/null || true; fi
  rm -rf "$out"
}
trap cleanup EXIT
mkdir -m 700 "$out/runtime"
export XDG_RUNTIME_DIR="$out/runtime"
# The game launched here keeps its files in the run's own folders, never the account's, nor reads a game in play there.
export XDG_CONFIG_HOME="$out/config" XDG_STATE_HOME="$out/state" XDG_DATA_HOME="$out/share"

load() { cut -d' ' -f1-3 /proc/loadavg; }
echo "machine: $(nproc) cores, $(grep -m1 'model name' /proc/cpuinfo | cut -d: -f2- | sed 's/^ *//')"
echo "load average (1, 5, 15 min) at start: $(load)"
echo "repetitions: $runs"

# Google Benchmark, repeated, with only the aggregates shown; the console output is kept for the summary.
gbench() {
  local name=$1; shift
  echo; echo "== $name"
  QT_QPA_PLATFORM=offscreen "$@" --benchmark_repetitions="$runs" --benchmark_report_aggregates_only=true \
    2>/dev/null | tee "$out/$name.txt" | grep -E '_median|^Benchmark|^---'
  echo "load average after: $(load)"
}

# The median of one benchmark in microseconds, from a kept console output.
median_us() {
  awk -v want="$2_median" '$1 == want {
      v = $2; u = $3
      if (u == "ns") v /= 1000; else if (u == "ms") v *= 1000; else if (u == "s") v *= 1000000
      printf "%.3f", v; found = 1 }
    END { if (!found) exit 1 }' "$out/$1.txt"
}

# A line of the summary: name, value, baseline, "ratio" or "bound" with its target, and whether it holds.
verdict() {
  awk -v name="$1" -v value="$2" -v base="$3" -v kind="$4" -v target="$5" 'BEGIN {
    if (kind == "ratio") { r = value / base; ok = r <= target
      printf "%-30s %10.3f us  baseline %10.3f us  ratio %6.2f  target <= %.2f x  %s\n", name, value, base, r, target, ok ? "met" : "MISSED" }
    else { ok = value <= target
      printf "%-30s %10.3f us  baseline %10.3f us  ratio %6.2f  target <= %.0f us  %s\n", name, value, base, value / base, target, ok ? "met" : "MISSED" }
  }'
}

# The keys with a screen reader listening need an accessibility bus: they run under Xvfb below.
gbench main_window "$bench/windows/main_window_bench" --benchmark_filter=-WithScreenReader
gbench play_cue "$bench/media/play_cue_bench"
gbench cue_player "$bench/media/cue_player_bench"
gbench picture_decode "$bench/media/picture_decode_bench" --benchmark_min_time=0.1
gbench save_game "$bench/windows/save_game_bench"

echo; echo "== generated pictures"
"$bench/game/generator_bench" "$runs" | tee "$out/generator.txt"
echo "load average after: $(load)"

echo; echo "== the hint that teaches"
"$bench/game/hint_lesson_bench" "$runs" | tee "$out/hint_lesson.txt"
echo "load average after: $(load)"

echo; echo "== graded pictures and grading"
# Each number's picture once (the slowest ten again, over the repetitions): about two minutes.
"$bench/game/grades_bench" "$runs" | tee "$out/grades.txt"
echo "load average after: $(load)"

echo; echo "== window show"
"$bench/windows/window_show_bench" "$runs" 2> >(grep -v 'does not support propagateSizeHints' >&2)
echo "load average after: $(load)"

echo; echo "== start-up under Xvfb"
source tools/own-x-server.sh
own_x_server 1280x1024 /dev/null || exit 1
xvfb=$own_xvfb_pid
display=$own_display
# BENCH_COMPARE_GAME names another build of the game, launched in the same rounds and set against this one.
compare=()
[ -n "${BENCH_COMPARE_GAME:-}" ] && compare=(--compare="$BENCH_COMPARE_GAME")
# The disk driver stands in for a sound card, so that the game opens its device and converts its cues.
# startup_bench also launches the peer games, each on a session bus of its own.
DISPLAY=$display QT_QPA_PLATFORM=xcb SDL_AUDIODRIVER=disk SDL_DISKAUDIOFILE=/dev/null \
  "$bench/startup/startup_bench" "${compare[@]}" "$runs" build-bench/app/korvanite "$bench/startup/startup_baseline" \
  "$bench/startup/startup_floor_text" "$bench/startup/startup_floor_audio" \
  2> >(grep -v '^CRITICAL:' >&2) | tee "$out/startup.txt"
echo "load average after: $(load)"

echo; echo "== first paint with a kept game under Xvfb"
DISPLAY=$display QT_QPA_PLATFORM=xcb SDL_AUDIODRIVER=disk SDL_DISKAUDIOFILE=/dev/null \
  "$bench/startup/kept_game_bench" "$runs" build-bench/app/korvanite 2> >(grep -v '^CRITICAL:' >&2) | tee "$out/kept.txt"
echo "load average after: $(load)"

echo; echo "== zoom under Xvfb"
kill "$xvfb"; wait "$xvfb" 2>/dev/null || true; xvfb=""
# Zoom 4 needs 1392 x 1392 of work area; the window keeps its start place, 225, 94, at every zoom.
own_x_server 1920x1600 /dev/null || exit 1
xvfb=$own_xvfb_pid
DISPLAY=$own_display QT_QPA_PLATFORM=xcb SDL_AUDIODRIVER=disk SDL_DISKAUDIOFILE=/dev/null \
  "$bench/startup/zoom_bench" "$runs" build-bench/app/korvanite "$bench/startup/zoom_baseline" \
  2> >(grep -v '^CRITICAL:' >&2) | tee "$out/zoom.txt"
echo "load average after: $(load)"

echo; echo "== keys with a screen reader listening, under Xvfb"
# The toolkit's bridge speaks D-Bus to an accessibility bus of the run's own, where a listener takes the events.
DISPLAY=$own_display QT_QPA_PLATFORM=xcb tools/screen-reader-bus.sh \
  "$bench/windows/main_window_bench" --benchmark_filter=KeyHandlerWithScreenReader \
  --benchmark_repetitions="$runs" --benchmark_report_aggregates_only=true 2> >(grep -v 'fd limit' >&2) \
  | tee "$out/reader.txt" | grep -E '_median|^Benchmark|^---'
echo "load average after: $(load)"

echo; echo "== a blind solve by keys under Orca at its default settings, under Xvfb"
# One run: Orca's speech paces it, over six minutes on a loaded machine. It fails on a missed target, and the
# benchmark goes on.
tests/desktop/blind-solve.sh build-bench/app/korvanite 2>&1 | tee "$out/blind.txt" || true
echo "load average after: $(load)"

echo; echo "== summary (medians of $runs repetitions)"
grep -E '^(start-up to|peak)' "$out/startup.txt"
grep -E '^peak resident memory, --zoom' "$out/zoom.txt"
grep -E '^(against|floor|peer)' "$out/startup.txt"
grep -E '^(zoom step|first paint, --zoom)' "$out/zoom.txt"
grep -E '^first paint, kept game' "$out/kept.txt"
verdict "paint cycle, unchanged title" "$(median_us main_window BM_FormPaintUnchangedTitle/iterations:10000/manual_time)" \
  "$(median_us main_window BM_CopyTilesWithMemcpy/iterations:10000/manual_time)" ratio 3
awk '$1 == "BM_FormPaintUnchangedTitle/iterations:10000/manual_time_median" {
  for (i = 1; i <= NF; i++) if ($i ~ /^clue_label_paints=/) print "  clue label paints during the paint cycles: " substr($i, 19) }' \
  "$out/main_window.txt"
verdict "press, left (sound off)" "$(median_us main_window BM_PressHandler/right:0/iterations:5000/manual_time)" \
  "$(median_us main_window BM_CopyOneTileWithMemcpy/iterations:20000/manual_time)" bound 20
verdict "press, right (sound off)" "$(median_us main_window BM_PressHandler/right:1/iterations:5000/manual_time)" \
  "$(median_us main_window BM_CopyOneTileWithMemcpy/iterations:20000/manual_time)" bound 20
verdict "key, Space (sound off)" "$(median_us main_window BM_KeyHandler/arrows:0/iterations:5000/manual_time)" \
  "$(median_us main_window BM_CopyOneTileWithMemcpy/iterations:20000/manual_time)" bound 20
verdict "key, arrows" "$(median_us main_window BM_KeyHandler/arrows:1/iterations:5000/manual_time)" \
  "$(median_us main_window BM_CopyOneTileWithMemcpy/iterations:20000/manual_time)" bound 20
verdict "key, Space, screen reader on" "$(median_us reader BM_KeyHandlerWithScreenReader/arrows:0/iterations:5000/manual_time)" \
  "$(median_us main_window BM_KeyHandler/arrows:0/iterations:5000/manual_time)" bound 100
verdict "key, arrows, screen reader on" "$(median_us reader BM_KeyHandlerWithScreenReader/arrows:1/iterations:5000/manual_time)" \
  "$(median_us main_window BM_KeyHandler/arrows:1/iterations:5000/manual_time)" bound 100
verdict "undo, Ctrl+Z (sound off)" "$(median_us main_window BM_UndoRedo/redo:0/iterations:5000/manual_time)" \
  "$(median_us main_window BM_CopyOneTileWithMemcpy/iterations:20000/manual_time)" bound 20
verdict "redo, Ctrl+Y (sound off)" "$(median_us main_window BM_UndoRedo/redo:1/iterations:5000/manual_time)" \
  "$(median_us main_window BM_CopyOneTileWithMemcpy/iterations:20000/manual_time)" bound 20
one_tile=$(median_us main_window BM_CopyOneTileWithMemcpy/iterations:20000/manual_time)
verdict "stroke, per cell (sound off)" "$(median_us main_window BM_StrokeHandlers/clues:0/iterations:2000/manual_time)" \
  "$one_tile" bound 20
verdict "stroke, per cell, clue help" "$(median_us main_window BM_StrokeHandlers/clues:1/iterations:2000/manual_time)" \
  "$one_tile" bound 20
# Clue help's share of a press: the same press ticked less unticked; the unticked press is the baseline shown.
press_plain=$(median_us main_window BM_PressClueHelp/clues:0/iterations:5000/manual_time)
press_help=$(median_us main_window BM_PressClueHelp/clues:1/iterations:5000/manual_time)
verdict "clue help, added to a press" "$(awk -v a="$press_help" -v b="$press_plain" 'BEGIN { printf "%.3f", a - b }')" \
  "$press_plain" bound 20
echo "paint cycle, clue help ticked (no target): $(median_us main_window BM_FormPaintClueHelp/iterations:10000/manual_time) us"
# The save after a change, against a bound; reading the same game back at a start is shown beside it.
verdict "save, full history (4096)" "$(median_us save_game BM_SaveFullGame/iterations:200)" \
  "$(median_us save_game BM_ReadFullGame/iterations:200)" bound 5000
verdict "PlayCue return, device open" "$(median_us play_cue BM_PlayCue)" \
  "$(median_us play_cue BM_PlayCueWithoutDevice)" bound 50
grep -E '^generation, ' "$out/generator.txt"
grep -E '^hint step, ' "$out/hint_lesson.txt"
grep -E '^(graded picture|grading), ' "$out/grades.txt"
echo "decoding all pictures once: $(median_us picture_decode Decode/all) us (each picture: picture_decode above)"
echo "blind solve of Harrow field under Orca (targets: 500 keys, 2500 words, 0.25 s a mark, 0.35 s a row move):"
grep -E '^(keys|words|median|FAIL)' "$out/blind.txt" | sed 's/^/  /'
echo "load average at end: $(load)"
