#!/usr/bin/env bash
# screen-reader-bus.sh COMMAND...: runs COMMAND with an accessibility bus of its own, enabled, and a listener on it
# for the events a screen reader hears, on a private session bus; stops all of it afterwards.
set -euo pipefail
if [ -z "${SCREEN_READER_BUS_INNER:-}" ]; then
  exec env SCREEN_READER_BUS_INNER=1 dbus-run-session -- "$0" "$@"
fi
/usr/libexec/at-spi-bus-launcher --launch-immediately &
launcher=$!
listener=""
cleanup() {
  [ -n "$listener" ] && kill "$listener" 2>/dev/null || true
  kill "$launcher" 2>/dev/null || true
  wait 2>/dev/null || true
}
trap cleanup EXIT
status="gdbus call --session --dest org.a11y.Bus --object-path /org/a11y/bus --method org.freedesktop.DBus.Properties"
for _ in $(seq 50); do $status.Get org.a11y.Status IsEnabled >/dev/null 2>&1 && break; sleep 0.1; done
$status.Set org.a11y.Status IsEnabled "<true>" >/dev/null
# Without a listener the toolkit's bridge sends nothing: one that takes focus, showing, name and description events, as a
# reader does.
/usr/bin/python3 -c '
import pyatspi
ignore = lambda event: None
for kind in ("focus:", "object:state-changed:focused", "object:state-changed:showing",
             "object:property-change:accessible-name",
             "object:property-change:accessible-description"):
    pyatspi.Registry.registerEventListener(ignore, kind)
pyatspi.Registry.start()' &
listener=$!
sleep 1
QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 "$@"
