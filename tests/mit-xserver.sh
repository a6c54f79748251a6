#!/usr/bin/env bash
# Runs a command on a virtual X server of its own (Xvfb, 1280 × 1024 × 24) and stops the
# server before it returns; the command's exit code is this script's. The server picks a
# free display itself and names it once it accepts clients, so runs side by side (ctest
# --parallel, other builds on the machine) never race for a display number. By default
# Xvfb resets whenever its last client leaves and refuses connections while it does: a
# check (xdpyinfo here, the accessibility bus launcher, the program's own) followed by
# the next client lost that race a few times in a hundred on a loaded machine, so this
# server never resets.
# Usage: tests/mit-xserver.sh COMMAND [ARGUMENT …]
set -euo pipefail

[ $# -ge 1 ] || { echo "usage: $0 COMMAND [ARGUMENT …]" >&2; exit 2; }

ordner=$(mktemp -d)
xvfb=
aufraeumen() {
    # Gone before the next run starts: a server still shutting down would remove the
    # socket of a new one on the same display.
    if [ -n "$xvfb" ]; then
        kill "$xvfb" 2> /dev/null || true
        wait "$xvfb" 2> /dev/null || true
    fi
    rm -rf "$ordner"
}
trap aufraeumen EXIT

Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp -noreset 3> "$ordner/display" 2> "$ordner/xvfb.log" &
xvfb=$!
for _ in $(seq 100); do
    [ -s "$ordner/display" ] && break
    kill -0 "$xvfb" 2> /dev/null || break
    sleep 0.1
done
[ -s "$ordner/display" ] || { echo "FAIL: Xvfb did not start: $(cat "$ordner/xvfb.log")" >&2; exit 1; }
DISPLAY=":$(cat "$ordner/display")"
export DISPLAY
for _ in $(seq 50); do
    xdpyinfo > /dev/null 2>&1 && break
    sleep 0.1
done
xdpyinfo > /dev/null 2>&1 || { echo "FAIL: Xvfb on $DISPLAY does not answer" >&2; exit 1; }
unset WAYLAND_DISPLAY

rc=0
"$@" || rc=$?
exit $rc
