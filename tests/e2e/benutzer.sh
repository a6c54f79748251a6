#!/usr/bin/env bash
# A user's path through the real program on an X server (run by tests/mit-xserver.sh):
# pick " Nr. 2" in the combo box's list, fold g with the radio button, move the
# track bar with the keyboard, look at the screen; then save the picture with
# Ctrl+S, answer the dialogs, and quit with the button.
set -euo pipefail

programm=$(realpath "$1")
arbeit=$(mktemp -d)
pid=
aufraeumen() {
    [ -n "$pid" ] && kill "$pid" 2>/dev/null || true
    rm -rf "$arbeit"
}
trap aufraeumen EXIT
cd "$arbeit"

fehler() { echo "FAIL: $*" >&2; exit 1; }
# The colour of one screen pixel as rrggbb.
pixel() { convert "$1" -format "%[hex:p{$2,$3}]" info: | tr 'A-F' 'a-f' | cut -c1-6; }
# How many pixels of a region have exactly this colour.
anzahl() { convert "$1" -crop "$2" +repage -fill white +opaque "#$3" -fill black -opaque "#$3" -negate -format '%[fx:mean*w*h]' info: | cut -d. -f1; }

"$programm" &
pid=$!
fenster=$(timeout 20 xdotool search --sync --onlyvisible --name 'PROGRAMM +KIVORA_2' | head -n 1)
[ -n "$fenster" ] || fehler "no window"
sleep 1
eval "$(xdotool getwindowgeometry --shell "$fenster")"
echo "window $fenster at $X,$Y size ${WIDTH}x$HEIGHT"
[ "$WIDTH" = 1018 ] && [ "$HEIGHT" = 740 ] || fehler "client area ${WIDTH}x$HEIGHT"

klick() { xdotool mousemove --sync $((X + $1)) $((Y + $2)) click 1; sleep 0.3; }

# Example 2 from the combo box's list: open it with its arrow, click the second item.
klick 945 24
klick 912 58
# Fold g: the second radio button.
klick 690 591
# The track bar: click its thumb, then 25 steps to the right with the arrow key.
klick 193 725
for _ in $(seq 25); do xdotool key Right; done
sleep 0.5

import -window root bild.png
rel() { pixel bild.png $((X + $1)) $((Y + $2)); }

# Band 1: e of example 2 unfolded, 0 V on row 105 left of −2 s.
[ "$(rel 100 105)" = ff0000 ] || fehler "e curve: $(rel 100 105)"
# Band 2: g folded, blue somewhere in its band.
[ "$(anzahl bild.png 500x130+$((X + 50))+$((Y + 210)) 0000ff)" -gt 300 ] || fehler "g curve"
# Band 3: the product, green strokes.
[ "$(anzahl bild.png 500x140+$((X + 50))+$((Y + 375)) 008000)" -gt 200 ] || fehler "product"
# Band 4: the result curve up to t and the black dots of example 2, all eleven.
[ "$(anzahl bild.png 500x140+$((X + 50))+$((Y + 545)) 800080)" -gt 100 ] || fehler "result curve"
for punkt in "450 550" "500 589" "550 615" "300 654" "350 680"; do
    set -- $punkt
    [ "$(rel "$1" "$2")" = 000000 ] || fehler "dot at $1,$2: $(rel "$1" "$2")"
done
# The track bar is shown: its groove breaks the lime panel.
[ "$(anzahl bild.png 525x20+$((X + 35))+$((Y + 715)) 00ff00)" -lt 9000 ] || fehler "track bar hidden"
# The result text "a(t = …" stands at (310, 530).
[ "$(anzahl bild.png 250x15+$((X + 310))+$((Y + 530)) 000000)" -gt 100 ] || fehler "result text"

# Ctrl+S, then Enter for "&Ja" and Enter for the report.
xdotool key ctrl+s
timeout 10 xdotool search --sync --onlyvisible --name '^Bestätigen$' > /dev/null || fehler "no confirmation"
sleep 0.5
xdotool key Return
sleep 1
timeout 10 xdotool search --sync --onlyvisible --name '^Bestätigen$' > /dev/null || fehler "no report"
xdotool key Return
sleep 0.5
[ -f KIVORA_201.BMP ] || fehler "KIVORA_201.BMP not written"
[ "$(identify -format '%wx%h' KIVORA_201.BMP)" = 1018x740 ] || fehler "size $(identify -format '%wx%h' KIVORA_201.BMP)"
for punkt in "100 105" "450 550" "300 654"; do
    set -- $punkt
    [ "$(pixel KIVORA_201.BMP "$1" "$2")" = "$(rel "$1" "$2")" ] || fehler "saved picture differs at $1,$2"
done

# Shrunk without a window manager (the size hints are not enforced), the window is
# still saved whole: the second capture equals the first.
xdotool windowsize "$fenster" 500 400
sleep 0.5
eval "$(xdotool getwindowgeometry --shell "$fenster")"
[ "$WIDTH" = 500 ] || fehler "window not shrunk: ${WIDTH}x$HEIGHT"
klick 100 100 # the keyboard focus back on the window, on the plain drawing area
xdotool key ctrl+s
timeout 10 xdotool search --sync --onlyvisible --name '^Bestätigen$' > /dev/null || fehler "no confirmation"
sleep 0.5
xdotool key Return
sleep 1
timeout 10 xdotool search --sync --onlyvisible --name '^Bestätigen$' > /dev/null || fehler "no report"
xdotool key Return
sleep 0.5
[ -f KIVORA_202.BMP ] || fehler "KIVORA_202.BMP not written"
cmp -s KIVORA_201.BMP KIVORA_202.BMP || fehler "the shrunk window's capture differs from the full one"
xdotool windowsize "$fenster" 1018 740
sleep 0.5

# " Programm  beenden" ends the program.
klick 827 709
for _ in $(seq 50); do kill -0 "$pid" 2>/dev/null || break; sleep 0.1; done
kill -0 "$pid" 2>/dev/null && fehler "program still running"
pid=
echo "1 passed, 0 failed"
