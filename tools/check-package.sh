#!/usr/bin/env bash
# check-package.sh DEB: lintian accepts the package, it holds the game's files, names its dependencies, and its program starts.
set -euo pipefail
deb=$1
here=$(cd "$(dirname "$0")/.." && pwd)
scratch=$(mktemp -d)
root=$scratch/root
game_pid=
cleanup() {
  local status=$?
  [ -n "$game_pid" ] && kill -KILL "$game_pid" 2>/dev/null && { wait "$game_pid" 2>/dev/null || true; }
  rm -rf "$scratch"
  exit "$status"
}
trap cleanup EXIT
failed=0
fail() { echo "FAIL: $*"; failed=1; }

# Any error or warning fails; a tag kept on purpose belongs in the package's lintian overrides.
# Lintian's word on being run as root is no finding about the package.
lintian_status=0
lintian --fail-on error,warning --tag-display-limit 0 "$deb" > "$scratch/lintian.log" 2>&1 || lintian_status=$?
grep -v '^running with root privileges is not recommended!$' "$scratch/lintian.log" || true
if [ "$lintian_status" -eq 0 ]; then
  echo "lintian: no error or warning"
else
  fail "lintian found errors or warnings (status $lintian_status)"
fi

depends=$(dpkg-deb --field "$deb" Depends)
echo "Depends: $depends"
# The libraries come from dpkg-shlibdeps reading the binary; the rest are named by hand.
for needed in libqt6widgets6 libsdl2 libjpeg62-turbo fonts-liberation2 fonts-urw-base35 qt6-wayland; do
  [[ ",$depends" == *", $needed"* || ",$depends" == *",$needed"* ]] || fail "Depends lacks $needed"
done
# Every package named must exist here, so that the run below is what an installed game does.
IFS=',' read -ra clauses <<< "$depends"
for clause in "${clauses[@]}"; do
  name=$(sed -E 's/^ *//; s/[ (|].*//' <<< "$clause")
  dpkg-query -W -f='${Status}' "$name" 2>/dev/null | grep -q 'install ok installed' || fail "$name is not installed"
done

dpkg -x "$deb" "$root"
# A game's program lies in /usr/games (Debian policy 11.11).
"$here/tests/desktop/check-installed-tree.sh" "$root" usr/games/korvanite || fail "unpacked files"
newest=$(zcat "$root/usr/share/doc/korvanite/changelog.gz" | dpkg-parsechangelog -l - -S Version)
[ "$newest" = "$(dpkg-deb --field "$deb" Version)" ] || fail "the changelog's newest release $newest is not the package's version"

# The game is started without options, left to run a second and ended: a crash
# or an early exit shows as its process having gone before the signal.
QT_QPA_PLATFORM=offscreen "$root/usr/games/korvanite" > "$scratch/game.log" 2>&1 &
game_pid=$!
sleep 1
if kill -0 "$game_pid" 2>/dev/null; then
  kill -TERM "$game_pid"
  status=0
  wait "$game_pid" || status=$?
  game_pid=
  [ "$status" -eq $((128 + 15)) ] || fail "the program ended with status $status on SIGTERM"
else
  status=0
  wait "$game_pid" || status=$?
  game_pid=
  fail "the program ended by itself within a second, status $status"
fi
[ "$failed" -eq 0 ] || grep -v '^ALSA' "$scratch/game.log" | tail -n 20

[ "$failed" -eq 0 ] && echo "package checked: $(basename "$deb"), $(stat -c %s "$deb") bytes"
exit "$failed"
