#!/usr/bin/env bash
# The real game on a real X server (Xvfb, xcb) while the machine fails around it: stop signals,
# the X server going away, audio devices that stall or never open, and a desktop without a
# working address handler. The game must stay up and answer, or end promptly and cleanly.
# Usage: game_under_failures.sh path/to/korvanite [case-name-pattern]
set -uo pipefail

game=$1
only=${2:-}
work=$(mktemp -d)
export XDG_CONFIG_HOME=$work/config XDG_STATE_HOME=$work/state XDG_DATA_HOME=$work/share
display=""
xvfb_pid=""
game_pid=""
helper_pids=()
passed=0
failed=0

# Where the windows stand on an X server without a window manager.
main_x=225 main_y=94
secondary_x=205 secondary_y=164

kill_handlers() {
    [ -s "$work/handler.pids" ] && xargs kill -9 <"$work/handler.pids" 2>/dev/null
    rm -f "$work/handler.pids" "$work/handler.log"
}

clean_up() {
    [ -n "$game_pid" ] && kill -9 "$game_pid" 2>/dev/null
    for pid in "${helper_pids[@]}"; do kill -9 "$pid" 2>/dev/null; done
    [ -n "$xvfb_pid" ] && kill "$xvfb_pid" 2>/dev/null && wait "$xvfb_pid" 2>/dev/null
    kill_handlers
    rm -rf "$work"
}
trap clean_up EXIT
# CTest runs this under timeout(1), whose signal ends it through the clean-up.
trap 'echo "out of time"; exit 1' TERM

source "$(dirname "$0")/../../tools/own-x-server.sh"
start_x() {
    own_x_server 1280x1024 "$work/xvfb.log" || return 1
    xvfb_pid=$own_xvfb_pid
    display=$own_display
}

stop_x() {
    kill "$xvfb_pid" 2>/dev/null
    wait "$xvfb_pid" 2>/dev/null
    xvfb_pid=""
}

visible_windows() {
    DISPLAY=$display xdotool search --onlyvisible --pid "$game_pid" 2>/dev/null | while read -r id; do
        DISPLAY=$display xdotool getwindowname "$id"
    done | sort
}

# within SECONDS COMMAND...: polls until COMMAND succeeds, for at most that long.
within() {
    local seconds=$1
    shift
    for _ in $(seq $((seconds * 10))); do
        "$@" && return 0
        sleep 0.1
    done
    return 1
}

# Waits up to 30 s until the game shows exactly these windows (one name a line, sorted).
shows_windows() {
    local wanted=$1
    for _ in $(seq 300); do
        [ "$(visible_windows)" = "$wanted" ] && return 0
        sleep 0.1
    done
    echo "windows shown: $(visible_windows | tr '\n' '|'), wanted: $(echo "$wanted" | tr '\n' '|')"
    return 1
}

click() { DISPLAY=$display xdotool mousemove "$1" "$2" click 1; }

# Starts the game with extra environment settings, and waits for its main window.
start_game() {
    # Each case starts as a first start, without what an earlier case's game kept.
    rm -rf "$XDG_CONFIG_HOME" "$XDG_STATE_HOME" "$XDG_DATA_HOME"
    env "$@" DISPLAY="$display" QT_QPA_PLATFORM=xcb "$game" >"$work/game.log" 2>&1 &
    game_pid=$!
    shows_windows "Brannock's Korvanite puzzle"
}

# Waits up to $1 seconds for the game to end and checks how it ended: "exit N" or "signal NAME".
ends_within() {
    local seconds=$1 wanted=$2
    for _ in $(seq $((seconds * 10))); do
        kill -0 "$game_pid" 2>/dev/null || break
        sleep 0.1
    done
    if kill -0 "$game_pid" 2>/dev/null; then
        kill -9 "$game_pid"
        wait "$game_pid" 2>/dev/null
        game_pid=""
        echo "still running after $seconds s"
        return 1
    fi
    wait "$game_pid"
    local status=$?
    game_pid=""
    local ended="exit $status"
    [ "$status" -gt 128 ] && ended="signal $(kill -l $((status - 128)))"
    [ "$ended" = "$wanted" ] && return 0
    echo "ended by $ended, wanted $wanted"
    return 1
}

open_settings() { click $((main_x + 130)) $((main_y + 329)) && shows_windows "$(printf 'Brannock'"'"'s Korvanite puzzle\nSettings')"; }
open_info() { click $((main_x + 206)) $((main_y + 329)) && shows_windows "$(printf 'Brannock'"'"'s Korvanite puzzle\nInfo')"; }
quit() { click $((main_x + 282)) $((main_y + 329)); }

# The disk audio driver writing into a pipe: with nobody reading, its open never returns; with a
# reader that takes nothing, its writes stall once the pipe is full. Sets audio_device.
audio_pipe() {
    rm -f "$work/audio.fifo"
    mkfifo "$work/audio.fifo"
    if [ "$1" = stalled ]; then
        sleep 600 <>"$work/audio.fifo" >/dev/null 2>&1 &
        helper_pids+=($!)
        disown $!
    fi
    audio_device=(SDL_AUDIODRIVER=disk SDL_DISKAUDIOFILE="$work/audio.fifo")
}

# Whether the pipe holds so much that the driver's next write blocks.
audio_pipe_full() {
    python3 -c '
import fcntl, os, select, struct, sys, termios
pipe = os.open(sys.argv[1], os.O_RDONLY | os.O_NONBLOCK)
queued = struct.unpack("i", fcntl.ioctl(pipe, termios.FIONREAD, b"\0" * 4))[0]
sys.exit(0 if queued > fcntl.fcntl(pipe, fcntl.F_GETPIPE_SZ) - select.PIPE_BUF else 1)
' "$work/audio.fifo"
}

# A stand-in for xdg-open: records that it ran, then fails or hangs.
fake_handler() {
    mkdir -p "$work/bin"
    cat >"$work/bin/xdg-open" <<EOF
#!/bin/sh
echo "\$1" >>"$work/handler.log"
echo \$\$ >>"$work/handler.pids"
$1
EOF
    chmod +x "$work/bin/xdg-open"
}

case_stop_signals_end_the_game_like_a_quit() {
    for signal in TERM INT HUP; do
        start_game SDL_AUDIODRIVER=none || return 1
        kill -s "$signal" "$game_pid"
        ends_within 15 "signal $signal" || return 1
    done
}

case_a_stop_signal_ends_every_modal_window_too() {
    start_game SDL_AUDIODRIVER=none && open_settings || return 1
    kill -s TERM "$game_pid"
    ends_within 15 "signal TERM" || return 1
    start_game SDL_AUDIODRIVER=none && open_info || return 1
    kill -s INT "$game_pid"
    ends_within 15 "signal INT"
}

case_a_stop_signal_ends_the_game_while_the_audio_device_never_opens() {
    audio_pipe never-opens
    start_game "${audio_device[@]}" || return 1
    kill -s TERM "$game_pid"
    ends_within 15 "signal TERM"
}

case_quit_ends_the_game_while_the_audio_device_stalls() {
    audio_pipe stalled
    start_game "${audio_device[@]}" || return 1
    within 30 audio_pipe_full || { echo "the audio pipe never filled"; return 1; }
    click $((main_x + 150)) $((main_y + 150))
    quit
    ends_within 15 "exit 0"
}

case_the_lost_x_server_ends_the_game() {
    for situation in idle settings stalled-audio; do
        [ -n "$xvfb_pid" ] || start_x || return 1
        case $situation in
            idle) start_game SDL_AUDIODRIVER=none || return 1 ;;
            settings) { start_game SDL_AUDIODRIVER=none && open_settings; } || return 1 ;;
            stalled-audio) { audio_pipe stalled && start_game "${audio_device[@]}" && within 30 audio_pipe_full; } || return 1 ;;
        esac
        stop_x
        # Qt ends the program with status 1 when its connection breaks.
        ends_within 15 "exit 1" || { echo "($situation)"; return 1; }
    done
}

case_links_without_a_working_address_handler_change_nothing() {
    mkdir -p "$work/nothing"
    for handler in none failing hanging; do
        local path=$work/nothing
        case $handler in
            failing) fake_handler "exit 4" && path=$work/bin ;;
            hanging) fake_handler "exec /bin/sleep 600" && path=$work/bin ;;
        esac
        { start_game PATH="$path" BROWSER= DEFAULT_BROWSER= SDL_AUDIODRIVER=none && open_info; } || return 1
        click $((secondary_x + 60)) $((secondary_y + 40))
        click $((secondary_x + 60)) $((secondary_y + 88))
        if [ "$handler" != none ]; then
            within 30 eval '[ "$(wc -l <"$work/handler.log" 2>/dev/null)" = 2 ]' \
                || { echo "$handler handler ran $(cat "$work/handler.log" 2>/dev/null)"; return 1; }
        fi
        # Still answering, with no window of its own beyond the game's: OK closes the info window.
        shows_windows "$(printf 'Brannock'"'"'s Korvanite puzzle\nInfo')" || return 1
        click $((secondary_x + 326)) $((secondary_y + 223))
        shows_windows "Brannock's Korvanite puzzle" || return 1
        quit
        ends_within 15 "exit 0" || { echo "($handler handler)"; return 1; }
        kill_handlers
    done
}

case_without_any_audio_device_the_game_plays_and_quits() {
    start_game SDL_AUDIODRIVER=no_such_driver || return 1
    click $((main_x + 101)) $((main_y + 101))
    open_settings || return 1
    click $((secondary_x + 322)) $((secondary_y + 222))
    shows_windows "Brannock's Korvanite puzzle" || return 1
    quit
    ends_within 15 "exit 0"
}

start_x || exit 1
for name in $(declare -F | awk '{print $3}' | grep '^case_' | grep -e "$only"); do
    [ -n "$xvfb_pid" ] || start_x || exit 1
    if $name >"$work/reason" 2>&1; then
        echo "ok     ${name#case_}"
        passed=$((passed + 1))
    else
        echo "FAILED ${name#case_}: $(cat "$work/reason")"
        echo "--- game's output:"
        tail -n 20 "$work/game.log"
        failed=$((failed + 1))
    fi
    [ -n "$game_pid" ] && kill -9 "$game_pid" 2>/dev/null
    game_pid=""
    for pid in "${helper_pids[@]}"; do kill -9 "$pid" 2>/dev/null; done
    helper_pids=()
done
echo "$passed passed, $failed failed"
[ "$failed" -eq 0 ]
