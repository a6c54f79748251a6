#!/usr/bin/env bash
# What a screen reader says while a student drives the program by keyboard: a virtual X
# server of its own (tests/mit-xserver.sh), a session bus of its own and on it the
# accessibility bus, Orca in German with a speech server that speaks nothing and a
# debug file written line by line, then vorlesen.py, which starts the program, presses
# the keys and waits for what Orca says. Argument: the program.
set -euo pipefail

hier=$(dirname "$(realpath "$0")")

if [ "${1:-}" = --innen ]; then
    # Inside the session bus: the accessibility bus first, then the driver (it starts
    # and ends Orca and the program itself).
    launcher=
    for l in /usr/libexec/at-spi-bus-launcher /usr/lib/at-spi2-core/at-spi-bus-launcher; do
        [ -x "$l" ] && launcher=$l && break
    done
    [ -n "$launcher" ] || { echo "FAIL: at-spi-bus-launcher not found (package at-spi2-core)" >&2; exit 1; }
    "$launcher" --launch-immediately --a11y=1 &
    bus=$!
    trap 'kill "$bus" 2> /dev/null || true; wait "$bus" 2> /dev/null || true' EXIT
    for _ in $(seq 100); do
        dbus-send --session --print-reply --dest=org.a11y.Bus /org/a11y/bus org.a11y.Bus.GetAddress \
            > /dev/null 2>&1 && break
        sleep 0.1
    done
    /usr/bin/python3 "$hier/vorlesen.py" "${@:2}"
    exit
fi

command -v orca > /dev/null || { echo "FAIL: orca not found (scripts/install-deps.sh installs it)" >&2; exit 1; }
command -v xdotool > /dev/null || { echo "FAIL: xdotool not found" >&2; exit 1; }
programm=$(realpath "$1")

# Home, buses and locale of this run only: other runs and a user's own Orca keep theirs.
arbeit=$(mktemp -d)
trap 'rm -rf "$arbeit"' EXIT
mkdir -p "$arbeit/home" "$arbeit/laufzeit" "$arbeit/locale"
chmod 700 "$arbeit/laufzeit"
export HOME=$arbeit/home XDG_RUNTIME_DIR=$arbeit/laufzeit
unset XDG_CONFIG_HOME XDG_DATA_HOME XDG_CACHE_HOME LC_ALL LC_NUMERIC LC_MESSAGES LANGUAGE
export LANG=de_DE.UTF-8
# Orca reads German messages only under a German locale the C library knows.
if ! locale -a 2> /dev/null | grep -qix 'de_DE.utf-\?8'; then
    localedef -i de_DE -f UTF-8 "$arbeit/locale/de_DE.UTF-8" > /dev/null 2>&1 \
        || { echo "FAIL: localedef de_DE.UTF-8 (package locales)" >&2; exit 1; }
    export LOCPATH=$arbeit/locale
fi
export QT_QPA_PLATFORM=xcb QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 QT_ACCESSIBILITY=1
export NO_AT_BRIDGE=0 GTK_MODULES=

set +e
bash "$hier/../mit-xserver.sh" dbus-run-session -- bash "$0" --innen "$programm" "${@:2}" 2>&1 \
    | grep -v -e 'Failed to set fd limit' -e 'Activating service' -e 'Successfully activated' \
        -e 'SpiRegistry daemon is running'
exit "${PIPESTATUS[0]}"
