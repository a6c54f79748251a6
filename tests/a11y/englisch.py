#!/usr/bin/python3
"""The program with `--lang en` read through the accessibility bus: the controls' names, the
drawing area's text with the decimal point under a German number format, and an
announcement, all in English.

Run by zugang.sh on a virtual X server with its own session and accessibility bus.
Arguments: the program, the renderer (unused here).
"""

import os
import subprocess
import sys
import time

import pyatspi

from baum import Fehlschlag, aktion, finde, gleich, hat, programm_im_baum, warten

PROGRAMM = sys.argv[1]
UMGEBUNG = dict(os.environ, LANG="de_DE.UTF-8")
UMGEBUNG.pop("LC_ALL", None)
UMGEBUNG.pop("LC_NUMERIC", None)

programm = subprocess.Popen([PROGRAMM, "--lang", "en", "--example", "3", "--fold", "e", "--position", "125",
                             "--predict"], env=UMGEBUNG)
try:
    start = time.monotonic()

    app = programm_im_baum(programm)
    fenster = warten(lambda: finde(app, pyatspi.ROLE_FILLER, anfang="    PROGRAM    KIVORA_2"), "the window")
    bild = warten(lambda: finde(fenster, pyatspi.ROLE_IMAGE), "the drawing area")
    beispiel = finde(fenster, pyatspi.ROLE_COMBO_BOX, "Example")
    gleich(beispiel.description, "1. Choose an example", "combo box description")
    regler = finde(fenster, pyatspi.ROLE_SLIDER, "Time t")
    vorhersage = finde(fenster, pyatspi.ROLE_CHECK_BOX, "Prediction")
    finde(fenster, pyatspi.ROLE_PUSH_BUTTON, "Check")
    finde(fenster, pyatspi.ROLE_TEXT, "Start")
    finde(fenster, pyatspi.ROLE_PUSH_BUTTON, " Quit  program")
    warten(lambda: hat(vorhersage, pyatspi.STATE_CHECKED), "the prediction on")
    warten(lambda: regler.description == "t = 2.50 s", f"track bar's time text, not {regler.description!r}")
    soll = ("Example 3, folded: the input signal e(t), t = 2.50 s. The signals overlap from τ = 0.00 s to "
            "τ = 2.50 s.")
    warten(lambda: bild.name.startswith(soll), f"graphic says {soll!r}, not {bild.name!r}")

    # An announcement, as a screen reader hears it: the notification's text when it shows.
    gesagt = []

    def mitschreiben(e):
        if e.source.getRole() == pyatspi.ROLE_NOTIFICATION and e.detail1:
            gesagt.append(e.source.name)

    pyatspi.Registry.registerEventListener(mitschreiben, "object:state-changed:showing")
    time.sleep(0.5)  # the program learns of the listener through the registry
    aktion(vorhersage, "Press")
    warten(lambda: "Prediction off: a(t) is shown again." in gesagt, f"the announcement, heard {gesagt!r}")
    pyatspi.Registry.deregisterEventListener(mitschreiben, "object:state-changed:showing")
    print(f"1 passed, 0 failed ({time.monotonic() - start:.1f} s)")
except Fehlschlag as f:
    print(f"FAIL: {f}", file=sys.stderr)
    sys.exit(1)
finally:
    if programm.poll() is None:
        programm.kill()
        programm.wait()
