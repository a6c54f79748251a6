#!/usr/bin/env bash
# Reads the real program as a screen reader does: a virtual X server of its own
# (tests/mit-xserver.sh), a session bus of its own and on it the accessibility bus
# (at-spi-bus-launcher), then zugang.py
# with Debian's AT-SPI client. Arguments: the program and the renderer.
set -euo pipefail

hier=$(dirname "$(realpath "$0")")

if [ "${1:-}" = --innen ]; then
    # Inside the session bus: the accessibility bus first, then the client.
    launcher=
    for l in /usr/libexec/at-spi-bus-launcher /usr/lib/at-spi2-core/at-spi-bus-launcher; do
        [ -x "$l" ] && launcher=$l && break
    done
    [ -n "$launcher" ] || { echo "FAIL: at-spi-bus-launcher not found (package at-spi2-core)" >&2; exit 1; }
    "$launcher" --launch-immediately --a11y=1 &
    bus=$!
    # The session bus knows the accessibility bus once the launcher holds its name.
    for _ in $(seq 100); do
        dbus-send --session --print-reply --dest=org.a11y.Bus /org/a11y/bus org.a11y.Bus.GetAddress \
            > /dev/null 2>&1 && break
        sleep 0.1
    done
    rc=0
    /usr/bin/python3 "$hier/zugang.py" "$2" "$3" || rc=$?
    kill "$bus" 2> /dev/null || true
    exit $rc
fi

programm=$(realpath "$1")
render=$(realpath "$2")

# The buses' sockets in a directory of this run only: other runs on the machine keep theirs.
XDG_RUNTIME_DIR=$(mktemp -d)
export XDG_RUNTIME_DIR
trap 'rm -rf "$XDG_RUNTIME_DIR"' EXIT
export QT_QPA_PLATFORM=xcb QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 QT_ACCESSIBILITY=1

# On an X server of its own, then in a session bus of its own.
set +e
bash "$hier/../mit-xserver.sh" dbus-run-session -- bash "$0" --innen "$programm" "$render" 2>&1 \
    | grep -v -e 'Failed to set fd limit' -e 'Activating service' -e 'Successfully activated' \
        -e 'SpiRegistry daemon is running'
exit "${PIPESTATUS[0]}"
