#!/usr/bin/python3
"""What Orca says while a student drives the page by keyboard in Chromium.

Run by orca_seite.sh on a virtual X server with its own session and accessibility bus,
in German. Starts Orca as vorlesen.py does, serves the site (tests/web/server.mjs on a
free port), opens it in Chromium on that display with its accessibility bridge on,
presses keys with xdotool and waits, up to a generous bound, for Orca's
`SPEECH OUTPUT` lines after each key. Argument: the site's folder.
"""

import json
import os
import re
import select
import shutil
import subprocess
import sys
import time

sys.dont_write_bytecode = True  # the source tree stays as it is
import vorlesen  # noqa: E402
from vorlesen import (START_S, TIPPABSTAND_MS, ZAHL, Fehlschlag, Orca, Runde, Tastatur, beenden, kinder,  # noqa: E402
                      ruhe, vorhersagen, xdotool)

HIER = os.path.dirname(os.path.realpath(__file__))
SERVER = os.path.join(HIER, "..", "web", "server.mjs")


class Seite(Tastatur):
    """The site served on a free port and open in Chromium, driven by keys."""

    tastenabstand_ms = 150  # Chromium hands each key through its renderer
    # Chromium tells a field's caret before its focus. Orca, when it gets to the caret
    # before the field is focused, takes the caret's field for the focus without a word
    # (Orca 43's web script; the page cannot order the two). A round lets Orca finish the
    # last control first, and asks where the focus is when nothing is said of it.
    stille_s = 0.6
    nachfrage_s = 10

    def __init__(self, orca, site):
        self.orca = orca
        self.server = self.browser = None
        try:
            self.starten(site)
        except Fehlschlag:
            self.beenden()
            raise

    def starten(self, site):
        self.server = subprocess.Popen(["node", SERVER, site, "0"], stdout=subprocess.PIPE,
                                       stderr=subprocess.DEVNULL, text=True, start_new_session=True)
        # The server names its address once it listens.
        bereit, _, _ = select.select([self.server.stdout], [], [], START_S)
        zeile = self.server.stdout.readline() if bereit else ""
        m = re.search(r"(http://127\.0\.0\.1:\d+/)", zeile)
        if not m:
            raise Fehlschlag(f"the site's server did not start: {zeile!r}")

        # A fresh profile that offers no translation and shows no first-run bubble or
        # prompt (each would take Orca's attention), in the page's language (German
        # numbers need the accepted language as well), whatever the machine's language is.
        profil = os.path.join(vorlesen.arbeit, "chromium")
        os.makedirs(os.path.join(profil, "Default"))
        with open(os.path.join(profil, "Default", "Preferences"), "w") as f:
            json.dump({"translate": {"enabled": False}, "translate_blocked_languages": ["de", "en"],
                       "intl": {"accept_languages": "de-DE,de"},
                       "browser": {"has_seen_welcome_page": True, "check_default_browser": False},
                       "session": {"restore_on_startup": 5}}, f)
        # On the display, not headless: only a window on the display reaches the
        # accessibility bus. An application window: no toolbar, so Tab past the page's
        # last control comes back into the page. (--test-type: no bar about the flags.)
        umgebung = dict(os.environ, ACCESSIBILITY_ENABLED="1", GTK_MODULES="gail:atk-bridge", LANGUAGE="de")
        self.browser = subprocess.Popen(
            [shutil.which("chromium"), "--no-sandbox", "--force-renderer-accessibility", "--disable-gpu",
             "--no-first-run", "--no-default-browser-check", "--user-data-dir=" + profil,
             "--disable-features=Translate,TranslateUI,MediaRouter,OptimizationHints",
             "--disable-search-engine-choice-screen", "--disable-sync", "--disable-component-update",
             "--disable-background-networking", "--disable-session-crashed-bubble", "--hide-crash-restore-bubble",
             "--window-size=1100,900", "--window-position=0,0", "--accept-lang=de-DE,de", "--lang=de",
             "--password-store=basic", "--test-type", "--app=" + m.group(1)],
            env=umgebung, stdout=subprocess.DEVNULL, stderr=open(os.path.join(vorlesen.arbeit, "chromium.err"), "w"),
            start_new_session=True)
        self.fenster_suchen(self.browser, "KIVORA_2", "Chromium")

    def beenden(self):
        for p in (self.browser, self.server):
            if p is not None:
                beenden(p)


ZEIT = re.compile(r"t = (-?\d+,\d\d) s$")
HALT = re.compile(r"Angehalten, der Knopf heißt jetzt Abspielen\. t = (-?\d+,\d\d) s, a\(t\) = -?\d+,\d\d V\.$")
GEWAEHLT = "Beispiel Nr. {} gewählt. Seine Erklärung steht im Textfeld Text zum Beispiel."


def zeitansage(t):
    """The live region after a step of t: the time with a(t), both with their units."""
    return re.compile(re.escape(f"t = {t} s, a(t) = ") + r"-?\d+,\d\d V\.$")


# The role Orca says for each kind of control of the window's description, on the page.
ROLLEN = {"Knopf": "Druckknopf", "Umschalter": "Auslöseknopf", "Abspielknopf": "Auslöseknopf",
          "Kombifeld": "Auswahlfeld", "Radiogruppe": "Radioknopf", "Memo": "Eingabefeld", "Zeitregler": "Schieberegler",
          "Eingabefeld": "Eingabefeld", "Formelfeld": "Eingabefeld"}


def pfad(orca, seite):
    # (Marked before the browser started: the page may be read before its window is found.)
    seite.fokus()
    # The page read once loaded. (Whether Orca also says the button that the page focuses
    # while loading depends on which of the two it hears of first; the round with Tab
    # below speaks it.)
    seite.hoeren("load", re.compile(r"Seite hat "), sekunden=START_S)

    # The box by its name and role; an example typed, then one from the list with its
    # item: each choice told, and where its explanation is
    seite.taste("Tab", "Beispiel Bearbeitbares Auswahlfeld.")
    seite.taste("space N r period space 3 Return", GEWAEHLT.format(3))
    seite.taste("alt+Down", "Liste mit 4 Einträgen", "Nr. 3.")
    seite.taste("Up", "Nr. 2.")
    seite.taste("Return", "Beispiel Bearbeitbares Auswahlfeld.", " Nr. 2.", GEWAEHLT.format(2))

    # The folded signal by arrows, in focus mode as a student would: chosen, the track bar
    # there, and a(t); the language switch on the way
    seite.taste("Tab", "DE | EN: Deutsch, auf Englisch umschalten Druckknopf.")
    seite.taste("Tab", "nicht ausgewählt Radioknopf")
    seite.taste("Insert+a", "Fokus-Modus")
    seite.taste("Down", "ausgewählt Radioknopf", "Gefaltet wird die Einheits-Impuls-Antwort g(t). "
                "Der Zeitregler Zeit t ist jetzt da. t = -2,00 s, a(t) = 0,00 V.")

    # t by arrows, Page Up and End: the time and a(t) with their units, German decimals.
    # (The focus moved while the announcement still came in is at times not spoken: the
    # test lets Orca finish first, as a listening student would.)
    ruhe(orca, 1.0)
    seite.taste("Tab", re.compile(r"Text zum Beispiel nur lesbar Eingabefeld"))
    seite.taste("Tab", "Zeit t Horizontaler Schieberegler t = -2,00 s.")
    seite.taste("Right", "t = -1,98 s", zeitansage("-1,98"))
    seite.taste("Prior", "t = -1,94 s", zeitansage("-1,94"))
    seite.taste("End", "t = 5,00 s", zeitansage("5,00"))

    # Playing and stopping: both told by the button's new name (Space on the track bar
    # takes the focus there), the steps at the long pause, and where t stopped
    orca.markieren()
    beginn = orca.stelle
    seite.taste("space", re.compile(re.escape("t läuft, der Knopf heißt jetzt Anhalten.")),
                re.compile(r"Anhalten Auslöseknopf"))
    time.sleep(4)
    seite.taste("space", HALT)
    ruhe(orca)
    gespielt = orca.gesagt(beginn)
    zeiten = [t for t in gespielt if ZEIT.match(t)]
    if zeiten:
        raise Fehlschlag(f"the track bar's values spoken while t played: {zeiten[:5]!r}")
    schritte = [t for t in gespielt if re.match(r"t = -?\d+,\d\d s, a\(t\)", t)]
    if len(schritte) > 2:  # 4 s of playing at a pause of 3 s
        raise Fehlschlag(f"steps told while t played: {schritte!r}")

    # The colours after Ctrl+I, and back
    seite.taste("ctrl+i", "Dunkle Farben: schwarzer Hintergrund, e gelb, g türkis, Produkt silbern, a(t) magenta.")
    seite.taste("ctrl+i", "Helle Farben: weißer Hintergrund, e rot, g türkis, Produkt grün, a(t) violett.")

    # Ctrl+S asks; Escape saves nothing and gives the focus back
    frage = re.compile(re.escape("Bestätigen Dialog Möchten Sie die aktuelle Bildschirm- Anzeige "
                                 "wirklich als BITMAP- DATEI abspeichern ?"))
    try:
        seite.taste("ctrl+s", frage, "Ja Druckknopf.", sekunden=seite.nachfrage_s)
    except Fehlschlag:
        # Orca at times still takes the document for loading and says nothing of the
        # dialog's focus; a student who heard nothing asks where the focus is.
        print("ctrl+s: Orca said nothing of the dialog; asked where the focus is")
        seite.taste("KP_Enter", "Ja Druckknopf")
    orca.markieren()
    geschlossen = orca.stelle
    seite.taste("Escape", "Escape ")
    seite.taste("shift+Tab", re.compile(r"Zeit t Horizontaler Schieberegler"))
    wiederholt = [t for t in orca.gesagt(geschlossen) if t.startswith("Helle Farben")]
    if wiederholt:
        raise Fehlschlag(f"the last announcement said again after the dialog: {wiederholt!r}")

    # A round with Tab; " Nr. 4" and a round with its fields; the prediction, blind
    ruhe(orca)
    runde = Runde(seite, ROLLEN, lambda an: "gedrückt" if an else "nicht gedrückt")
    runde.rundum(an=False)
    while runde.schritt()["art"] != "Kombifeld":
        pass
    seite.taste("alt+Down Down Down Return", re.compile(re.escape("Beispiel Nr. 4 gewählt: eigene Signale.")),
                abstand_ms=TIPPABSTAND_MS)
    ruhe(orca)
    runde.rundum(pflicht=kinder("P_eigene"), an=False)
    vorhersagen(seite, runde, "")

    zahlen = [t for t in orca.gesagt() if ZAHL.match(t)]
    if zahlen:
        raise Fehlschlag(f"bare numbers spoken: {zahlen!r}")


def main():
    orca = Orca()
    seite = None
    try:
        orca.warten(lambda g: len(g) > 0, "Orca's greeting", START_S)
        orca.markieren()
        seite = Seite(orca, SITE)
        pfad(orca, seite)
        print("Orca said what the path asks for")
    finally:
        if seite is not None:
            seite.beenden()
        orca.beenden()
        if os.environ.get("KIVORA_ORCA_LOG"):
            shutil.copy(orca.log, os.environ["KIVORA_ORCA_LOG"])
        shutil.rmtree(vorlesen.arbeit, ignore_errors=True)


SITE = sys.argv[1]

if __name__ == "__main__":
    try:
        main()
    except Fehlschlag as e:
        print(f"FAIL: {e}", file=sys.stderr)
        sys.exit(1)
