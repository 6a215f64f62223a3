# Sourced by the screen-reader tests, after x-session.sh: a session bus of the test's own (the test run's address
# leads nowhere on purpose) with the accessibility bus that Debian's launcher starts on it, switched on as a
# desktop switches it on for a screen reader.
start_accessibility_bus() {
  dbus-daemon --session --address="unix:path=$work/session-bus" --fork --print-address=1 --print-pid=1 > "$work/bus.txt"
  local bus_address bus_pid
  { read -r bus_address; read -r bus_pid; } < "$work/bus.txt"
  session_pids+=("$bus_pid")
  export DBUS_SESSION_BUS_ADDRESS=$bus_address
  /usr/libexec/at-spi-bus-launcher --launch-immediately > "$work/at-spi.log" 2>&1 &
  session_pids+=($!)
  wait_for 10 "the accessibility bus is launched" eval 'a11y_bus --method org.a11y.Bus.GetAddress > /dev/null 2>&1'
  a11y_bus --method org.freedesktop.DBus.Properties.Set org.a11y.Status IsEnabled '<true>' > /dev/null
}
a11y_bus() { gdbus call --session --dest org.a11y.Bus --object-path /org/a11y/bus "$@"; }
