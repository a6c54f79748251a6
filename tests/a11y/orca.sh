#!/usr/bin/env bash
# What a screen reader says while a student drives the program by keyboard: a virtual X
# server of its own (tests/mit-xserver.sh), a session bus of its own and on it the
# accessibility bus (mit-zugangsbus.sh), a German locale, then vorlesen.py, which starts
# Orca and the program, presses the keys and waits for what Orca says. With --seite, the
# same for the page in Chromium (vorlesen_seite.py): builds the site first as the browser
# tests do (scripts/web.sh --build-only; KIVORA_WEB_BUILD names a WebAssembly build to
# take the core from).
# AUFBAU is the program that prints the window's description (tests/a11y/aufbau.cpp),
# against which both runs walk the focus order.
# Usage: tests/a11y/orca.sh AUFBAU PROGRAM | tests/a11y/orca.sh AUFBAU --seite
set -euo pipefail

hier=$(dirname "$(realpath "$0")")
aufbau=$(realpath "$1")
shift

command -v orca > /dev/null || { echo "FAIL: orca not found (scripts/install-deps.sh installs it)" >&2; exit 1; }
command -v xdotool > /dev/null || { echo "FAIL: xdotool not found" >&2; exit 1; }
beschreibung=()
if [ "${1:-}" = --seite ]; then
    fahrer=vorlesen_seite.py
    beschreibung=(--seite)
    "$hier/../../scripts/web.sh" --build-only
    ziel=$(realpath "$hier/../../build-web/site")
else
    fahrer=vorlesen.py
    ziel=$(realpath "$1")
fi

# Home, buses and locale of this run only: other runs and a user's own Orca keep theirs.
arbeit=$(mktemp -d)
trap 'rm -rf "$arbeit"' EXIT
mkdir -p "$arbeit/home" "$arbeit/laufzeit" "$arbeit/locale"
chmod 700 "$arbeit/laufzeit"
"$aufbau" "${beschreibung[@]}" > "$arbeit/aufbau.json"
export KIVORA_AUFBAU=$arbeit/aufbau.json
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

# On an X server of its own, then in a session bus of its own.
set +e
bash "$hier/../mit-xserver.sh" dbus-run-session -- bash "$hier/mit-zugangsbus.sh" \
    /usr/bin/python3 "$hier/$fahrer" "$ziel" 2>&1 \
    | grep -v -e 'Failed to set fd limit' -e 'Activating service' -e 'Successfully activated' \
        -e 'SpiRegistry daemon is running'
exit "${PIPESTATUS[0]}"
