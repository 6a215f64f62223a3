#!/usr/bin/env bash
# refused-files-test.sh PROGRAM: on Xvfb, the game starts past each kind of bad kept file, a folder it cannot write
# and a full disk: it plays, quits with status 0, says one line naming the file and sets the bad file aside.
set -euo pipefail
program=$1
here=$(dirname "$0")
source "$here/x-session.sh"
source "$here/board-tiles.sh"

press_cell() {  # BUTTON COLUMN ROW
  xdotool mousemove --sync $((MAIN_X + $(tile_start $2) + 5)) $((MAIN_Y + $(tile_start $3) + 5)) click "$1"
}
quit_game() {
  xdotool mousemove --sync $((MAIN_X + 248 + 34)) $((MAIN_Y + 320 + 9)) click 1
  expect_game_to_quit
}
# mark WHAT [ROW]: a fill and a dot on the row (4 unless given), seen on the board.
mark() {
  local row=${2:-4}
  press_cell 1 4 "$row"
  press_cell 3 5 "$row"
  wait_for 10 "$1: the board does not show the marks" eval 'screen_shot && full_tile_at 4 $row && dot_tile_at 5 $row'
}
# play WHAT: the marks, then Quit, which must end the game with status 0.
play() {
  mark "$1"
  quit_game
}
# lines_naming FILE: the lines of standard error that name the file.
lines_naming() { grep -F "korvanite: $1: " "$work/game.log" || true; }

game_file=$XDG_STATE_HOME/korvanite/game
settings_file=$XDG_CONFIG_HOME/korvanite/settings.conf
solved_file=$XDG_DATA_HOME/korvanite/solved
fresh_folders() {
  rm -rf "$XDG_CONFIG_HOME" "$XDG_STATE_HOME" "$XDG_DATA_HOME"
  mkdir -p "${game_file%/*}" "${settings_file%/*}" "${solved_file%/*}"
}
# Each start below finds what the case put in place.
keep_files=1

start_x_server
# A game as the game itself keeps it, the ground of the damaged ones.
fresh_folders
start_game "$program"
play "a first start"
valid_game=$work/valid-game
cp "$game_file" "$valid_game"
grep -q '^steps 2 2$' "$valid_game" || fail "the game kept after two marks holds no two steps"

# Past the game's bound of 1 MiB, a saved game in its first lines.
huge_game() { cat "$valid_game"; head -c 1100000 /dev/zero | tr '\0' '.'; }
newer_settings() { printf '[General]\nversion=2\nsound=false\n'; }

# Cases: name | file | how it is made | what the line says | set aside (yes) or left alone (no).
cases=(
  "wrong magic|$game_file|sed '1s/.*/korvanite-gam 1/' \$valid_game > \$file|not a saved game|yes"
  "newer version|$game_file|sed '1s/.*/korvanite-game 2/' \$valid_game > \$file|newer than this game's|yes"
  "cut short|$game_file|head -c 500 \$valid_game > \$file|cut short|yes"
  "a history that does not replay|$game_file|sed '/^steps/{n;s/ empty / dot /}' \$valid_game > \$file|does not follow from the board|yes"
  "a huge file|$game_file|huge_game > \$file|more than the 1048576 it may have|yes"
  "a folder in its place|$game_file|mkdir \$file|a folder, not a file; left as it is|no"
  "a named pipe in its place|$game_file|mkfifo \$file|a named pipe, not a file|yes"
  "settings of a newer version|$settings_file|newer_settings > \$file|format version 2 is newer|yes"
  "solved pictures, wrong magic|$solved_file|echo korvanite-solve 1 > \$file|not a solved pictures record|yes"
)
for case_line in "${cases[@]}"; do
  IFS='|' read -r name file make says aside <<< "$case_line"
  fresh_folders
  eval "$make"
  [ -d "$file" ] || [ -p "$file" ] || cp "$file" "$work/made"
  start_game "$program"
  play "$name"
  told=$(lines_naming "$file")
  # The folder also stops the save, which says so once.
  unsaved=$(grep -F 'could not be saved' <<< "$told" || true)
  refused=$(grep -vF 'could not be saved' <<< "$told" || true)
  [ "$(grep -c . <<< "$refused")" -eq 1 ] && grep -qF "$says" <<< "$refused" \
    || { cat "$work/game.log"; fail "$name: standard error has not one line naming $file with \"$says\""; }
  if [ "$aside" = yes ]; then
    [ -z "$unsaved" ] || fail "$name: the game was not saved after the refusal: $unsaved"
    grep -qF "kept as ${file##*/}.bad" <<< "$refused" || fail "$name: the line does not say where the file is kept"
    case $name in
      *pipe*) [ -p "$file.bad" ] || fail "$name: no named pipe at $file.bad" ;;
      *) cmp -s "$work/made" "$file.bad" || fail "$name: $file.bad is not the refused file" ;;
    esac
    # Play went on to be kept.
    [ "$file" != "$game_file" ] || grep -q '^steps 2 2$' "$game_file" || fail "$name: the new game was not kept"
  else
    [ -d "$file" ] && [ ! -e "$file.bad" ] || fail "$name: the folder was not left where it stood"
    [ "$(grep -c . <<< "$unsaved")" -eq 1 ] || fail "$name: the failed saves were not told in one line"
  fi
  echo "$name: started, played, quit with status 0; one line: ${refused#korvanite: }"
done

# A state folder the game may not write, and one on a full disk: in a mount namespace of the game's own, which a user
# namespace allows without root, the folder mounted again read-only, or a 16 KiB file system filled up. The game kept
# before is in it.
read_only='mount --bind "$1" "$1" && mount -o remount,bind,ro "$1"'
full_disk='mount -t tmpfs -o size=16k tmpfs "$1" && cp "$2" "$1/game" && { head -c 65536 /dev/zero > "$1/filler" 2> /dev/null || true; }'
if ! unshare --user --map-root-user --mount true 2> /dev/null; then
  echo "a read-only folder and a full disk: not tried, as this system gives no user namespaces (unshare --user)"
  exit 0
fi
for case_line in "a read-only folder|read_only|is not writable" "a full disk|full_disk|No space left on device"; do
  IFS='|' read -r name setup says <<< "$case_line"
  setup=${!setup}
  fresh_folders
  cp "$valid_game" "$game_file"
  start_game unshare --user --map-root-user --mount sh -c "$setup && exec \"\$3\"" sh "${game_file%/*}" "$valid_game" "$program"
  wait_for 10 "$name: the kept game is not shown" eval 'screen_shot && full_tile_at 4 4 && dot_tile_at 5 4'
  mark "$name" 6
  # Long enough for the save that follows a change; the exit tries again.
  sleep 1.5
  # As the game sees its folder: the game kept before as it was, and no new file begun beside it.
  seen=/proc/$game_pid/root${game_file%/*}
  cmp -s "$seen/game" "$valid_game" || fail "$name: the kept game was changed"
  [ "$(ls "$seen" | grep -v '^filler$' | tr '\n' ' ')" = "game " ] || fail "$name: the folder holds $(ls "$seen")"
  quit_game
  told=$(lines_naming "$game_file")
  [ "$(grep -c . <<< "$told")" -eq 1 ] && grep -F "could not be saved: " <<< "$told" | grep -qF "$says" \
    || { cat "$work/game.log"; fail "$name: standard error has not one line naming $game_file with \"$says\""; }
  echo "$name: started, played, quit with status 0; one line: ${told#korvanite: }"
done
