#!/usr/bin/python3
"""The real program read through the accessibility bus (AT-SPI) as a screen reader
reads it: names and roles of the controls, an example and a folding chosen through
the items' actions, the track bar moved with keys and through its value, the drawing
area's text against what diagram 4 prints, the change events while t moves, the play
button pressed through its action while t runs in real time, and the tab order with a
visible focus on every stop.

Run by zugang.sh on a virtual X server with its own session and accessibility bus.
Arguments: the program, the renderer (for the printed result of a state).
"""

import os
import subprocess
import sys
import tempfile
import time

import pyatspi

from baum import Fehlschlag, aktion, finde, gleich, hat, programm_im_baum, pumpen, warten

PROGRAMM, RENDER = sys.argv[1], sys.argv[2]
arbeit = tempfile.TemporaryDirectory()
# German number format, as the program's users see it (Qt reads the name, whether or
# not the C library knows the locale).
UMGEBUNG = dict(os.environ, LANG="de_DE.UTF-8")
UMGEBUNG.pop("LC_ALL", None)
UMGEBUNG.pop("LC_NUMERIC", None)


def gedruckt(beispiel, klapp, position):
    """The result text that diagram 4 prints in this state, from the renderer's trace."""
    spur = f"{arbeit.name}/spur.tsv"
    subprocess.run([RENDER, "--example", str(beispiel), "--fold", klapp, "--position", str(position),
                    "--output", f"{arbeit.name}/bild.png", "--trace", spur], check=True,
                   env=UMGEBUNG, stderr=subprocess.DEVNULL)
    with open(spur, encoding="utf-8") as f:
        for zeile in f:
            teile = zeile.rstrip("\n").split("\t")
            if teile[0] == "TextOut" and teile[1:3] == ["310", "530"]:
                return teile[-1]
    raise Fehlschlag("the renderer printed no result")


def bildschirm(datei):
    subprocess.run(["import", "-window", "root", datei], check=True)


def deutlich_anders(a, b, r):
    """How many pixels of two screenshots differ inside the rectangle r = (x, y, w, h)
    by more than 40 % of the colour range: a contrasting frame counts, a tint does not."""
    x, y, w, h = r
    geom = f"[{w}x{h}+{x}+{y}]"
    lauf = subprocess.run(["compare", "-fuzz", "40%", "-metric", "AE", a + geom, b + geom, "null:"],
                          capture_output=True, text=True)
    return float(lauf.stderr.split()[0])


# ---------------------------------------------------------------------------

programm = subprocess.Popen([PROGRAMM], cwd=arbeit.name, env=UMGEBUNG)
ereignisse = []
try:
    start = time.monotonic()

    app = programm_im_baum(programm)
    fenster = warten(lambda: finde(app, pyatspi.ROLE_FILLER, anfang="    PROGRAMM    KIVORA_2"), "the window")
    bild = warten(lambda: finde(fenster, pyatspi.ROLE_IMAGE), "the drawing area")
    print(f"tree after {time.monotonic() - start:.1f} s")

    # --- names and roles, before the first choice
    beenden = finde(fenster, pyatspi.ROLE_PUSH_BUTTON, " Programm  beenden")
    beispiel = finde(fenster, pyatspi.ROLE_COMBO_BOX, "Beispiel")
    gleich(beispiel.description, "1. Wählen Sie ein Beispiel aus", "combo box description")
    gruppe = finde(fenster, pyatspi.ROLE_PANEL, '2. Wählen Sie, welches Signal "gefaltet" werden soll .')
    klapp_e = finde(gruppe, pyatspi.ROLE_RADIO_BUTTON, "das Eingangs-Signal e ( t )")
    klapp_g = finde(gruppe, pyatspi.ROLE_RADIO_BUTTON, "die Einheits-Impuls-Antwort EIA  g ( t )")
    regler = finde(fenster, pyatspi.ROLE_SLIDER, "Zeit t")
    memo = finde(fenster, pyatspi.ROLE_TEXT, "Text zum Beispiel")
    feld = finde(beispiel, pyatspi.ROLE_TEXT, "Beispiel")
    eintraege = [finde(beispiel, pyatspi.ROLE_LIST_ITEM, f" Nr. {n}") for n in (1, 2, 3)]
    for anfang in ("1. Wählen Sie ein Beispiel aus", "Das Ergebnis des Faltungs-Integrals a ( t ) ist unabhängig",
                   "Die Zeitfunktion a ( t ) am Ausgang", "a ( t ) = Integral { g ( tau ) · e ( t - tau ) }",
                   "3. Variieren Sie die Zeit t durch Anklicken"):
        finde(fenster, pyatspi.ROLE_LABEL, anfang=anfang)
    gleich(bild.name, "Noch ist nichts gezeichnet. Wählen Sie ein Beispiel und das Signal, das gefaltet werden soll.",
           "graphic before the first choice")
    ausdehnung = bild.queryComponent().getExtents(pyatspi.WINDOW_COORDS)
    gleich((ausdehnung.width, ausdehnung.height), (630, 710), "graphic's size")
    # Without a window manager the window becomes active when it gets the X input focus.
    kennung = subprocess.run(["xdotool", "search", "--sync", "--onlyvisible", "--name", "PROGRAMM +KIVORA_2"],
                             check=True, capture_output=True, text=True, timeout=20).stdout.split()[0]
    subprocess.run(["xdotool", "windowfocus", "--sync", kennung], check=True, timeout=20)
    warten(lambda: hat(beenden, pyatspi.STATE_FOCUSED), "focus on the quit button at start")
    gleich(hat(regler, pyatspi.STATE_SHOWING), False, "track bar shown before a folding")
    gleich(regler.queryValue().currentValue, 0.0, "track bar's value in seconds")
    gleich(regler.description, "t = 0,00 s", "track bar's time text")

    # --- example 2 through its list item, then g folded through the radio button
    aktion(eintraege[1], "Press")
    warten(lambda: memo.queryText().getText(0, -1).startswith("Text zum Beispiel Nr. 2:"), "memo of example 2")
    warten(lambda: hat(eintraege[1], pyatspi.STATE_SELECTED), "item 2 selected")
    gleich(feld.queryText().getText(0, -1), " Nr. 2", "the combo box's field")
    gleich(regler.queryValue().currentValue, -2.0, "example 2 starts at t = -2 s")
    warten(lambda: bild.name.startswith("Beispiel 2: Diagramm 1 zeigt"), "graphic of example 2, nothing folded")
    aktion(klapp_g, "Toggle")
    warten(lambda: hat(klapp_g, pyatspi.STATE_CHECKED) and hat(regler, pyatspi.STATE_SHOWING), "g folded")
    soll = ("Beispiel 2, gefaltet wird die Einheits-Impuls-Antwort g(t), t = -2,00 s. "
            "Die Signale überlappen nicht. Ergebnis: " + gedruckt(2, "g", -100))
    warten(lambda: bild.name == soll, f"graphic says {soll!r}, not {bild.name!r}")

    # --- the track bar with keys: value, text and the events a screen reader speaks from
    def mitschreiben(e):
        ereignisse.append((time.monotonic(), e.type, e.source.getRole(), e.source.name, e.detail1))

    def angesagt():
        """What the notification said each time it appeared (screen readers speak it then)."""
        return [e for e in ereignisse if e[1].endswith("showing") and e[2] == pyatspi.ROLE_NOTIFICATION and e[4]]

    typen = ["object:property-change:accessible-value", "object:property-change:accessible-name",
             "object:state-changed:showing"]
    pyatspi.Registry.registerEventListener(mitschreiben, *typen)
    time.sleep(0.5)  # the program learns of the listener through the registry
    pumpen()
    regler.queryComponent().grabFocus()
    warten(lambda: hat(regler, pyatspi.STATE_FOCUSED), "focus on the track bar")
    ereignisse.clear()
    tasten_beginn = time.monotonic()
    subprocess.run(["xdotool", "key", "--delay", "20"] + ["Right"] * 25, check=True)
    tasten_ende = time.monotonic()
    warten(lambda: regler.queryValue().currentValue == -1.5, "track bar at -1.5 s after 25 steps")
    soll = ("Beispiel 2, gefaltet wird die Einheits-Impuls-Antwort g(t), t = -1,50 s. "
            "Die Signale überlappen von τ = -2,00 s bis τ = -1,50 s. Ergebnis: " + gedruckt(2, "g", -75))
    warten(lambda: bild.name == soll, f"graphic says {soll!r}, not {bild.name!r}")
    gleich(regler.description, "t = -1,50 s", "track bar's time text")
    # The last announcement comes at most 300 ms after the last key.
    warten(lambda: any(e[1].endswith("accessible-name") and e[3] == soll for e in ereignisse),
           "a name change of the graphic with the final text", 3)
    time.sleep(0.7)
    pumpen()
    werte = [e for e in ereignisse if e[1].endswith("accessible-value") and e[2] == pyatspi.ROLE_SLIDER]
    namen = [e for e in ereignisse if e[1].endswith("accessible-name") and e[2] == pyatspi.ROLE_IMAGE]
    ansagen = angesagt()
    dauer = max(e[0] for e in ereignisse) - tasten_beginn
    erlaubt = int(dauer / 0.3) + 2
    print(f"25 keys in {tasten_ende - tasten_beginn:.2f} s: {len(ansagen)} announcements and {len(namen)} name "
          f"events in {dauer:.2f} s (at most {erlaubt})")
    if not 1 <= len(ansagen) <= erlaubt or not 1 <= len(namen) <= erlaubt:
        raise Fehlschlag(f"announcements while keys repeat: {len(ansagen)} notifications, {len(namen)} name events")
    gleich(namen[-1][3], soll, "the last announcement tells the final state")
    gleich(ansagen[-1][3], "t = -1,50 s, a(t) = " + gedruckt(2, "g", -75).split("= ")[-1].replace("V", " V."),
           "the last notification tells the final time with a(t)")
    # A screen reader speaks a value event as a bare number: a step is told by the notification.
    gleich(len(werte), 0, "value events while keys step t")

    # --- the value set through the Value interface, as a voice control does
    ereignisse.clear()
    regler.queryValue().currentValue = 2.5
    warten(lambda: regler.queryValue().currentValue == 2.5, "track bar at 2.5 s")
    soll = ("Beispiel 2, gefaltet wird die Einheits-Impuls-Antwort g(t), t = 2,50 s. "
            "Die Signale überlappen von τ = -0,50 s bis τ = 2,00 s. Ergebnis: " + gedruckt(2, "g", 125))
    warten(lambda: bild.name == soll, f"graphic says {soll!r}, not {bild.name!r}")
    warten(lambda: any(e[1].endswith("accessible-value") for e in ereignisse), "a value change event", 3)

    # --- the play button: found by role and name, pressed through its action; t runs
    # in real time, the announcements keep their pace, the state where it stops is told
    abspielen = finde(fenster, pyatspi.ROLE_PUSH_BUTTON, "Abspielen")
    vorhersage = finde(fenster, pyatspi.ROLE_CHECK_BOX, "Vorhersage")
    grenzen = finde(fenster, pyatspi.ROLE_CHECK_BOX, "Grenzen")
    uebung = finde(fenster, pyatspi.ROLE_CHECK_BOX, "Übung")
    gleich(hat(abspielen, pyatspi.STATE_CHECKED), False, "play button checked before playing")
    gleich(hat(abspielen, pyatspi.STATE_SHOWING), True, "play button shown with the track bar")
    pyatspi.Registry.registerEventListener(mitschreiben, "object:state-changed:checked")
    time.sleep(0.3)
    pumpen()
    ereignisse.clear()
    vorher = regler.queryValue().currentValue
    aktion(abspielen, "Press")
    warten(lambda: hat(abspielen, pyatspi.STATE_CHECKED) and abspielen.name == "Anhalten",
           "playing: the button checked and named Anhalten", 3)
    gedrueckt = time.monotonic()
    time.sleep(1.0)
    pumpen()
    gespielt = regler.queryValue().currentValue - vorher
    dauer = time.monotonic() - gedrueckt
    print(f"t moved by {gespielt:.2f} s in {dauer:.2f} s of playing")
    # Real time, less what the bus's round trips take on a busy machine.
    if not dauer - 0.5 <= gespielt <= dauer + 0.1:
        raise Fehlschlag(f"t moved by {gespielt:.2f} s in {dauer:.2f} s of playing")
    aktion(abspielen, "Press")
    warten(lambda: not hat(abspielen, pyatspi.STATE_CHECKED) and abspielen.name == "Abspielen",
           "stopped: the button not checked and named Abspielen", 3)
    halt = regler.queryValue().currentValue
    time.sleep(0.7)
    pumpen()
    gleich(regler.queryValue().currentValue, halt, "t stays where playing stopped")
    gleich(regler.description, f"t = {halt:.2f} s".replace(".", ","), "track bar's time text where it stopped")
    namen = [e for e in ereignisse if e[1].endswith("accessible-name") and e[2] == pyatspi.ROLE_IMAGE]
    geprueft = [e for e in ereignisse if e[1].endswith("checked") and e[2] == pyatspi.ROLE_PUSH_BUTTON]
    warten(lambda: angesagt() and angesagt()[-1][3].startswith("Angehalten"), "the stop announced", 3)
    ansagen = angesagt()
    dauer = max(e[0] for e in ereignisse) - gedrueckt
    erlaubt = int(dauer / 0.3) + 2
    print(f"playing: {len(ansagen)} announcements and {len(namen)} name events in {dauer:.2f} s (at most "
          f"{erlaubt}), {len(geprueft)} checked-state changes of the button")
    if not 2 <= len(ansagen) <= erlaubt or not 2 <= len(namen) <= erlaubt:
        raise Fehlschlag(f"announcements while playing: {len(ansagen)} notifications, {len(namen)} name events")
    gleich(ansagen[0][3].startswith("t läuft, der Knopf heißt jetzt Anhalten."), True, "the start announced first")
    gleich(len(geprueft), 2, "the button's checked state told as it started and stopped")
    gleich(namen[-1][3], bild.name, "the last announcement tells the state where playing stopped")
    pyatspi.Registry.deregisterEventListener(mitschreiben, "object:state-changed:checked")
    regler.queryValue().currentValue = 2.5
    warten(lambda: regler.queryValue().currentValue == 2.5, "track bar back at 2.5 s")

    # --- example 3 with e folded
    aktion(eintraege[2], "Press")
    warten(lambda: memo.queryText().getText(0, -1).startswith("Text zum Beispiel Nr. 3:"), "memo of example 3")
    aktion(klapp_e, "Toggle")
    warten(lambda: hat(klapp_e, pyatspi.STATE_CHECKED) and not hat(klapp_g, pyatspi.STATE_CHECKED), "e folded")
    druck = gedruckt(3, "e", 125)
    gleich(druck, "a(t = 2,50s ) = 13,77V", "diagram 4 of example 3 at t = 2.5 s")
    soll = ("Beispiel 3, gefaltet wird das Eingangs-Signal e(t), t = 2,50 s. "
            "Die Signale überlappen von τ = 0,00 s bis τ = 2,50 s. Ergebnis: " + druck)
    warten(lambda: bild.name == soll, f"graphic says {soll!r}, not {bild.name!r}")

    # --- Tab from the quit button through every control and back, the focus visible on each
    pyatspi.Registry.deregisterEventListener(mitschreiben, *typen)
    beenden.queryComponent().grabFocus()
    warten(lambda: hat(beenden, pyatspi.STATE_FOCUSED), "focus on the quit button")
    # (the object that takes the focus, where its focus shows): the editable field of the
    # combo box takes it; the frame of a radio button runs round its whole row.
    reihe = [(beenden, beenden), (feld, beispiel), (klapp_e, gruppe), (memo, memo),
             (regler, regler), (abspielen, abspielen), (vorhersage, vorhersage),
             (grenzen, grenzen), (uebung, uebung), (beenden, beenden)]
    time.sleep(0.3)
    bildschirm(f"{arbeit.name}/fokus0.png")
    for schritt in range(1, len(reihe)):
        subprocess.run(["xdotool", "key", "Tab"], check=True)
        traeger = reihe[schritt][0]
        warten(lambda: hat(traeger, pyatspi.STATE_FOCUSED), f"Tab {schritt} to {reihe[schritt][1].name!r}")
        time.sleep(0.3)
        bildschirm(f"{arbeit.name}/fokus{schritt}.png")
        # The control that had the focus looks plainly different with it than without it.
        flaeche = reihe[schritt - 1][1]
        e = flaeche.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
        anders = deutlich_anders(f"{arbeit.name}/fokus{schritt - 1}.png", f"{arbeit.name}/fokus{schritt}.png",
                                 (e.x - 3, e.y - 3, e.width + 6, e.height + 6))
        name = reihe[schritt - 1][0].name
        print(f"focus on {name!r}: {anders:.0f} pixels differ plainly")
        # A frame round the control's whole edge at least; 500 pixels where that is longer.
        if anders < min(500, 2 * (e.width + e.height)):
            raise Fehlschlag(f"focus on {name!r} hardly visible: {anders:.0f} pixels differ plainly")

    # --- the quit button's action ends the program
    aktion(beenden, "Press")
    gleich(programm.wait(10), 0, "the program's exit code")
    print(f"1 passed, 0 failed ({time.monotonic() - start:.1f} s)")
except Fehlschlag as f:
    print(f"FAIL: {f}", file=sys.stderr)
    sys.exit(1)
finally:
    if programm.poll() is None:
        programm.kill()
        programm.wait()
