#!/usr/bin/env bash
# check-installed-tree.sh ROOT PROGRAM: ROOT/usr holds exactly the game's files, the program at PROGRAM, and each is what a desktop expects.
set -euo pipefail
root=$1
program=$2
here=$(cd "$(dirname "$0")" && pwd)
failed=0
fail() { echo "FAIL: $*"; failed=1; }

# The list holds every file but the program, whose place the package and a plain install choose apart.
actual=$(cd "$root" && find . -type f -printf '%P\n' | LC_ALL=C sort)
expected=$( (cat "$here/installed-files.txt"; echo "$program") | LC_ALL=C sort)
if [ "$actual" != "$expected" ]; then
  fail "installed files differ from the list (< missing, > unexpected):"
  diff <(echo "$expected") <(echo "$actual") || true
fi

[ -x "$root/$program" ] || fail "the program is not executable"
# Both are looked up through PATH, which holds the program's folder (Debian's /usr/games too).
name=$(basename "$program")
metainfo=$root/usr/share/metainfo/org.korvanite.korvanite.metainfo.xml
[ "$(sed -n 's/^Exec=//p' "$root/usr/share/applications/korvanite.desktop")" = "$name" ] \
  || fail "the desktop entry does not start $name"
[ "$(sed -n 's|.*<binary>\(.*\)</binary>.*|\1|p' "$metainfo")" = "$name" ] || fail "the metainfo does not name $name"

# Each icon: its named size, an alpha channel, clear corners and an opaque middle.
for png in "$root"/usr/share/icons/hicolor/*/apps/korvanite.png; do
  [ -f "$png" ] || continue
  named=$(basename "$(dirname "$(dirname "$png")")")
  read -r size alpha corner middle < <(identify -format '%wx%h %A %[fx:p{0,0}.a] %[fx:p{w/2,h/2}.a]\n' "png:$png")
  [ "$size" = "$named" ] || fail "$png is $size"
  [ "$alpha" != False ] && [ "$alpha" != Undefined ] || fail "$png has no alpha channel"
  [ "$corner" = 0 ] || fail "$png has a visible corner (alpha $corner)"
  [ "$middle" = 1 ] || fail "$png is not opaque in the middle (alpha $middle)"
done

# The menu entry's icon name must be one that the theme now holds.
icon=$(sed -n 's/^Icon=//p' "$root/usr/share/applications/korvanite.desktop")
[ -f "$root/usr/share/icons/hicolor/48x48/apps/$icon.png" ] || fail "no icon named '$icon'"

"$here/silent.sh" desktop-file-validate "$root/usr/share/applications/korvanite.desktop" || fail "desktop entry"
# Checks the metainfo against the installed desktop entry and icons too.
appstreamcli validate-tree --no-net "$root" || fail "software-centre data"
zcat "$root/usr/share/man/man6/korvanite.6.gz" | grep -q '^\.TH KORVANITE 6 ' || fail "manual page is not in section 6"

# The copyright file states the terms that the metainfo names.
doc=$root/usr/share/doc/korvanite
license=$(sed -n 's|.*<project_license>\(.*\)</project_license>.*|\1|p' "$metainfo")
terms=$(sed -n 's/^License: *//p' "$doc/copyright" | sort -u)
[ -n "$license" ] && [ "$terms" = "$license" ] || fail "the copyright file's licence '$terms' is not the metainfo's '$license'"

# The changelog and the metainfo's releases name NEWS's releases, each with its day, newest first.
zcat "$doc/changelog.gz" | gzip -9n | cmp -s - "$doc/changelog.gz" || fail "changelog.gz is not as gzip -9n makes it"
news=$(sed -n 's/^Korvanite \([^ ]*\) (\(.*\))$/\1 \2/p' "$here/../../NEWS")
changelog=$(zcat "$doc/changelog.gz" | dpkg-parsechangelog -l - --format rfc822 --all | while IFS= read -r line; do
  case $line in
    Version:*) version=${line#Version: } ;;
    Date:*) echo "$version $(date -u -d "${line#Date: }" +%F)" ;;
  esac
done)
releases=$(sed -n 's|^ *<release version="\([^"]*\)" date="\([^"]*\)".*|\1 \2|p' "$metainfo")
[ -n "$news" ] || fail "NEWS names no release"
[ "$changelog" = "$news" ] || fail "the changelog's releases differ from NEWS: $(echo $changelog) / $(echo $news)"
[ "$releases" = "$news" ] || fail "the metainfo's releases differ from NEWS: $(echo $releases) / $(echo $news)"

exit "$failed"
