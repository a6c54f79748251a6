#!/usr/bin/env bash
# Reads the real program as a screen reader does: a virtual X server of its own
# (tests/mit-xserver.sh), a session bus of its own and on it the accessibility bus
# (mit-zugangsbus.sh), then zugang.py (or the script named third, englisch.py) with
# Debian's AT-SPI client. Arguments: the program, the renderer[, the script].
set -euo pipefail

hier=$(dirname "$(realpath "$0")")

programm=$(realpath "$1")
render=$(realpath "$2")
skript=${3:-zugang.py}

# The buses' sockets in a directory of this run only: other runs on the machine keep theirs.
XDG_RUNTIME_DIR=$(mktemp -d)
export XDG_RUNTIME_DIR
trap 'rm -rf "$XDG_RUNTIME_DIR"' EXIT
export QT_QPA_PLATFORM=xcb QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 QT_ACCESSIBILITY=1

# On an X server of its own, then in a session bus of its own.
set +e
bash "$hier/../mit-xserver.sh" dbus-run-session -- bash "$hier/mit-zugangsbus.sh" \
    /usr/bin/python3 "$hier/$skript" "$programm" "$render" 2>&1 \
    | grep -v -e 'Failed to set fd limit' -e 'Activating service' -e 'Successfully activated' \
        -e 'SpiRegistry daemon is running'
exit "${PIPESTATUS[0]}"
