#!/usr/bin/env bash
# Runs a command inside a session bus with the accessibility bus started on it
# (at-spi-bus-launcher), and ends that bus before it returns; the command's exit code is
# this script's. Run it inside a session bus of its own (dbus-run-session).
# Usage: tests/a11y/mit-zugangsbus.sh COMMAND [ARGUMENT …]
set -euo pipefail

launcher=
for l in /usr/libexec/at-spi-bus-launcher /usr/lib/at-spi2-core/at-spi-bus-launcher; do
    [ -x "$l" ] && launcher=$l && break
done
[ -n "$launcher" ] || { echo "FAIL: at-spi-bus-launcher not found (package at-spi2-core)" >&2; exit 1; }
"$launcher" --launch-immediately --a11y=1 &
bus=$!
trap 'kill "$bus" 2> /dev/null || true; wait "$bus" 2> /dev/null || true' EXIT
# The session bus knows the accessibility bus once the launcher holds its name.
for _ in $(seq 100); do
    dbus-send --session --print-reply --dest=org.a11y.Bus /org/a11y/bus org.a11y.Bus.GetAddress \
        > /dev/null 2>&1 && break
    sleep 0.1
done
rc=0
"$@" || rc=$?
exit $rc
