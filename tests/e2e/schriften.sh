#!/usr/bin/env bash
# The program started on an X server (run by tests/mit-xserver.sh) where fontconfig knows no
# font: it reports the missing faces once in its error report, over the window, and
# names the package on stderr.
set -euo pipefail

programm=$(realpath "$1")
arbeit=$(mktemp -d)
pid=
aufraeumen() {
    [ -n "$pid" ] && kill "$pid" 2>/dev/null || true
    rm -rf "$arbeit"
}
trap aufraeumen EXIT
fehler() { echo "FAIL: $*" >&2; exit 1; }

mkdir "$arbeit/leer"
cat > "$arbeit/fonts.conf" <<KONF
<?xml version="1.0"?>
<!DOCTYPE fontconfig SYSTEM "fonts.dtd">
<fontconfig><dir>$arbeit/leer</dir><cachedir>$arbeit/cache</cachedir></fontconfig>
KONF

FONTCONFIG_FILE="$arbeit/fonts.conf" "$programm" 2> "$arbeit/stderr" &
pid=$!
# The error report carries the application's title alone; the main window's is longer.
bericht=$(timeout 20 xdotool search --sync --onlyvisible --name '^KIVORA_2$' | head -n 1)
[ -n "$bericht" ] || fehler "no error report"
xdotool search --onlyvisible --name 'PROGRAMM +KIVORA_2' > /dev/null || fehler "no main window"
grep -q 'fonts-liberation2' "$arbeit/stderr" || fehler "stderr: $(cat "$arbeit/stderr")"
[ "$(grep -c 'Liberation' "$arbeit/stderr")" = 1 ] || fehler "said more than once: $(cat "$arbeit/stderr")"
# Answered, the report does not come back.
sleep 0.5
xdotool key Return
sleep 1
if xdotool search --onlyvisible --name '^KIVORA_2$' > /dev/null; then fehler "report shown again"; fi
echo "1 passed, 0 failed"
