#!/usr/bin/python3
"""What Orca says while a student drives the real program by keyboard.

Run by orca.sh on a virtual X server with its own session and accessibility bus, in
German. Starts Orca (a speech server that speaks nothing, every utterance in its debug
file) and the program, presses keys with xdotool and waits, up to a generous bound,
for Orca's `SPEECH OUTPUT` lines after each key. Argument: the program.
"""

import json
import os
import re
import shutil
import signal
import subprocess
import sys
import tempfile
import time

# The program; the page's test imports this module for its Orca and sets none.
PROGRAMM = sys.argv[1] if __name__ == "__main__" else None
HIER = os.path.dirname(os.path.realpath(__file__))
arbeit = tempfile.mkdtemp()
# Bounds of the waits: far above what a loaded machine needs (Orca there takes seconds
# for one key), reached only on a fault.
START_S = 120.0
ANTWORT_S = 60.0


class Fehlschlag(Exception):
    pass


class Orca:
    """Orca with a debug file written line by line, and what it has said since a mark."""

    def __init__(self):
        self.log = os.path.join(arbeit, "orca.log")
        einstellungen = os.path.join(os.environ["HOME"], ".local", "share", "orca")
        os.makedirs(einstellungen, exist_ok=True)
        with open(os.path.join(einstellungen, "user-settings.conf"), "w") as f:
            json.dump({
                "general": {"speechServerFactory": "stumme_sprache", "enableSpeech": True,
                            "speechServerInfo": None},
                "profiles": {"default": {"profile": ["Standard", "default"]}},
                "pronunciations": {}, "keybindings": {},
            }, f)
        # Orca's own launcher, with two changes: the debug file is written line by line,
        # and another user's or test's Orca on the machine is no reason to stop.
        with open(shutil.which("orca")) as f:
            quelle = f.read()
        quelle, n1 = re.subn(r"open\(args\.debug_file, 'w'\)", "open(args.debug_file, 'w', buffering=1)", quelle)
        quelle, n2 = re.subn(r"\n    if otherOrcas\(\):", "\n    if False:", quelle)
        if (n1, n2) != (1, 1):
            raise Fehlschlag("this Orca's launcher differs from the one the test knows (Orca 43)")
        starter = os.path.join(arbeit, "orca")
        with open(starter, "w") as f:
            f.write(quelle)
        umgebung = dict(os.environ, PYTHONPATH=HIER)
        self.prozess = subprocess.Popen(
            [sys.executable, starter, "--debug", "--debug-file=" + self.log],
            env=umgebung, stdout=subprocess.DEVNULL, stderr=open(os.path.join(arbeit, "orca.err"), "w"),
            start_new_session=True)
        self.stelle = 0

    def zeilen(self):
        try:
            with open(self.log, encoding="utf-8", errors="replace") as f:
                return f.read().splitlines()
        except FileNotFoundError:
            return []

    def gesagt(self, ab=0):
        """Orca's utterances from line `ab` of its log on."""
        texte = []
        for zeile in self.zeilen()[ab:]:
            m = re.match(r"\d+:\d+:\d+\.\d+ - SPEECH OUTPUT: '(.*?)' ?(?:\{'.*\})?$", zeile)
            if m:
                texte.append(m.group(1))
        return texte

    def markieren(self):
        self.stelle = len(self.zeilen())

    def warten(self, bedingung, text, sekunden=ANTWORT_S):
        """Polls the utterances since the mark until `bedingung` holds for them."""
        ende = time.monotonic() + sekunden
        while True:
            if self.prozess.poll() is not None:
                raise Fehlschlag(f"Orca ended ({self.prozess.returncode}) while waiting for: {text}")
            gesagt = self.gesagt(self.stelle)
            if bedingung(gesagt):
                return gesagt
            if time.monotonic() > ende:
                raise Fehlschlag(f"timed out: {text}\n  Orca said: {gesagt!r}")
            time.sleep(0.1)

    def beenden(self):
        beenden(self.prozess)


def beenden(prozess):
    if prozess.poll() is None:
        try:
            os.killpg(prozess.pid, signal.SIGTERM)
        except ProcessLookupError:
            pass
        try:
            prozess.wait(5)
        except subprocess.TimeoutExpired:
            os.killpg(prozess.pid, signal.SIGKILL)
            prozess.wait()


def xdotool(*args):
    return subprocess.run(["xdotool", *args], capture_output=True, text=True, timeout=30).stdout.strip()


def gesagt_ist(soll):
    """A condition on the utterances: one of them is `soll` (a string: equal; a pattern:
    matches from its start)."""
    if isinstance(soll, str):
        return lambda g: soll in g
    return lambda g: any(soll.match(t) for t in g)


class Tastatur:
    """A window on the display under Orca (`self.fenster`), driven by keys."""

    tastenabstand_ms = 100
    # Silence awaited before each key of a round with Tab (a student presses the next key
    # once the last control is heard); 0: none.
    stille_s = 0
    # How long a round with Tab waits for Orca to say the focus before it asks where the
    # focus is; 0: it does not ask, the focus must be said.
    nachfrage_s = 0

    def fenster_suchen(self, prozess, titel, wer):
        """Waits for the visible window whose title matches `titel` (a pattern) while
        `prozess` runs."""
        ende = time.monotonic() + START_S
        self.fenster = ""
        while not self.fenster:
            if prozess.poll() is not None:
                raise Fehlschlag(f"{wer} ended at start with code {prozess.returncode}")
            if time.monotonic() > ende:
                raise Fehlschlag(f"the window of {wer} did not appear")
            self.fenster = xdotool("search", "--onlyvisible", "--name", titel).split("\n")[0]
            time.sleep(0.2)

    def fokus(self):
        # Without a window manager the window becomes active when it gets the input focus.
        xdotool("windowfocus", "--sync", self.fenster)

    def taste(self, tasten, *soll, sekunden=ANTWORT_S, abstand_ms=None):
        """Presses keys (xdotool names, blank-separated, `abstand_ms` apart) and waits
        until Orca has said each of `soll` since; returns what it said."""
        self.orca.markieren()
        xdotool("key", "--delay", str(abstand_ms or self.tastenabstand_ms), *tasten.split())
        return self.hoeren(tasten, *soll, sekunden=sekunden)

    def hoeren(self, wozu, *soll, sekunden=ANTWORT_S):
        for s in soll:
            self.orca.warten(gesagt_ist(s), f"after {wozu}: {getattr(s, 'pattern', s)!r}", sekunden)
        return self.orca.gesagt(self.orca.stelle)


def ruhe(orca, sekunden=1.5, hoechstens=ANTWORT_S):
    """Waits until Orca has said nothing new for `sekunden` (at most `hoechstens`)."""
    ende = time.monotonic() + hoechstens
    zahl, seit = len(orca.gesagt()), time.monotonic()
    while time.monotonic() - seit < sekunden:
        if time.monotonic() > ende:
            raise Fehlschlag(f"Orca did not fall silent: {orca.gesagt()[-5:]!r}")
        time.sleep(0.1)
        jetzt = len(orca.gesagt())
        if jetzt != zahl:
            zahl, seit = jetzt, time.monotonic()


def einfach(text):
    """Runs of blanks as one, as a screen reader reads them."""
    return " ".join(text.split())


def aufbau():
    """The controls that take the focus, in the window's tab order, from the window's
    description (orca.sh writes it with tests/a11y/aufbau.cpp)."""
    with open(os.environ["KIVORA_AUFBAU"], encoding="utf-8") as f:
        return json.load(f)


class Runde:
    """One walk with Tab round the window: each control that takes the focus must be
    spoken with its name (from the window's description) and its role; a text field with
    what it asks as well; a toggle with its state. `rollen` gives, per kind of control,
    the role word Orca says for it in this front-end; `zustand(an)`, the state word of a
    toggle. `ausser` tells the utterances that are no focus (announcements)."""

    def __init__(self, tastatur, rollen, zustand, ausser=lambda t: False):
        self.tastatur, self.rollen, self.zustand, self.ausser = tastatur, rollen, zustand, ausser
        self.steuerelemente = aufbau()

    def genannt(self, gesagt):
        """The control of the description whose name an utterance begins with (the
        longest such name; a radio group's buttons name it too), or None."""
        bester, laenge = None, 0
        for t in gesagt:
            if self.ausser(t):
                continue
            t = einfach(t)
            for s in self.steuerelemente:
                namen = [s["zugangsname"]] + (s["eintraege"] if s["art"] == "Radiogruppe" else [])
                for name in map(einfach, namen):
                    if name and t.startswith(name) and len(name) > laenge:
                        bester, laenge = s, len(name)
        return bester

    def schritt(self, taste="Tab", an=None):
        """Presses `taste` and waits until Orca has said the control that took the focus
        with its name, role, a field's description and a toggle's state (`an`: whether
        the prediction is on; None: not checked; the other toggles stay off in these
        runs); returns the control."""
        orca = self.tastatur.orca
        if self.tastatur.stille_s:
            ruhe(orca, self.tastatur.stille_s)
        orca.markieren()
        xdotool("key", taste)
        wozu = f"after {taste}: a control of the window's description named"
        gefragt = False
        try:
            gesagt = orca.warten(lambda g: self.genannt(g) is not None, wozu,
                                 self.tastatur.nachfrage_s or ANTWORT_S)
        except Fehlschlag:
            if not self.tastatur.nachfrage_s:
                raise
            # Asked where the focus is (Orca's "where am I"), as a student who heard
            # nothing would ask.
            print(f"{taste}: Orca said nothing of the focus; asked where it is")
            gefragt = True
            orca.markieren()
            xdotool("key", "KP_Enter")
            gesagt = orca.warten(lambda g: self.genannt(g) is not None, wozu)
        s = self.genannt(gesagt)
        wer = f"{taste} to {s['name']} ({s['zugangsname']!r})"
        if s["art"] not in self.rollen:
            raise Fehlschlag(f"{wer}: no role word known for a control of kind {s['art']}; teach the test what "
                             "Orca says for it")
        soll = [self.rollen[s["art"]]]
        if s["art"] in ("Eingabefeld", "Formelfeld") and s["beschreibung"] and not gefragt:
            soll.append(einfach(s["beschreibung"]))
        if s["art"] == "Umschalter" and an is not None:
            soll.append(self.zustand(an and s["name"] == VORHERSAGE))
        for wort in soll:
            orca.warten(lambda g: wort in einfach(" ".join(g)), f"{wer}: {wort!r}")
        return s

    def rundum(self, pflicht=(), an=None, taste="Tab"):
        """Tabs from the focused control until a control comes again, checking each; the
        controls named in `pflicht` must be among them. Returns their names in order."""
        besucht = []
        for _ in range(len(self.steuerelemente) + 2):
            s = self.schritt(taste, an)
            if besucht and s["name"] == besucht[0]:
                break
            if s["name"] in besucht:
                raise Fehlschlag(f"the focus came back to {s['name']} before the round was closed: {besucht}")
            besucht.append(s["name"])
        else:
            raise Fehlschlag(f"the round did not close: {besucht}")
        fehlt = [n for n in pflicht if n not in besucht]
        if fehlt:
            raise Fehlschlag(f"not reached by Tab: {fehlt}; the round: {besucht}")
        print(f"a round with Tab: {' '.join(besucht)}")
        return besucht


class Fahrt(Tastatur):
    """The program under Orca, driven by keys."""

    def __init__(self, orca):
        self.orca = orca
        self.ordner = os.path.join(arbeit, "programm")
        os.makedirs(self.ordner)
        self.prozess = subprocess.Popen([PROGRAMM], cwd=self.ordner,
                                        stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL, start_new_session=True)
        try:
            self.fenster_suchen(self.prozess, "PROGRAMM +KIVORA_2", "the program")
        except Fehlschlag:
            self.beenden()
            raise

    def beenden(self):
        beenden(self.prozess)


# Typing into the example box: slow enough for Orca's event queue (see the path).
TIPPABSTAND_MS = 250

NOTIZ = "Benachrichtigung "
ZAHL = re.compile(r"-?\d+\.\d+$")  # a value as Orca speaks a bare value event


def zeitansage(t):
    return re.compile(re.escape(f"{NOTIZ}t = {t} s, a(t) = ") + r"-?\d+,\d\d V\.$")


# The role Orca says for each kind of control of the window's description.
# The prediction's toggle, whose state the rounds with Tab check.
VORHERSAGE = "B_vorhersage"
ROLLEN = {"Knopf": "Druckknopf", "Umschalter": "Kontrollkästchen", "Abspielknopf": "Druckknopf",
          "Kombifeld": "Auswahlfeld", "Radiogruppe": "Radioknopf", "Memo": "Text", "Zeitregler": "Schieber",
          "Eingabefeld": "Text", "Formelfeld": "Text"}


def kinder(panel):
    """The names of the controls in `panel` that take the focus, in tab order."""
    return [s["name"] for s in aufbau() if s["eltern"] == panel]


def vorhersagen(tastatur, runde, notiz):
    """The prediction, blind: turned on by its key (told once, with where its fields are),
    a round with Tab while it is on, example 3 chosen (" Nr. 4" is), four numbers typed with the error
    of one spoken as it appears, a field's text heard again, Enter, the whole verdict
    spoken once in the order of the fields; turned off (told once) and a round with Tab
    without it. `notiz` begins each announcement."""
    orca = tastatur.orca
    steuer = {s["name"]: s for s in aufbau()}
    schalter = steuer[VORHERSAGE]
    felder = [steuer[n] for n in kinder("P_vorhersage") if steuer[n]["art"] == "Eingabefeld"]
    namen = [einfach(f["zugangsname"]) for f in felder]

    def einmal(wozu, beginn, ab):
        ruhe(orca, 3.0)
        gesagt = [t for t in orca.gesagt(ab) if t.startswith(notiz + beginn)]
        if len(gesagt) != 1:
            raise Fehlschlag(f"{wozu} said {len(gesagt)} times: {gesagt!r}")
        return gesagt[0]

    orca.markieren()
    ab = orca.stelle
    tastatur.taste("ctrl+p", re.compile(re.escape(notiz + einfach(schalter["zugangsname"]) + " an: ")))
    an = einmal("the prediction turned on", einfach(schalter["zugangsname"]) + " an: ", ab)
    if [n for n in namen if n not in an]:
        raise Fehlschlag(f"turned on, the fields not named: {an!r}")
    runde.rundum(pflicht=[schalter["name"], *kinder("P_vorhersage")], an=True)

    # Example 3 (from " Nr. 4", the item above it in the list), whose a(t) is at its maximum, 13.77 V, at 2.5 s
    while runde.schritt()["art"] != "Kombifeld":
        pass
    tastatur.taste("alt+Down Up Return", re.compile(re.escape(notiz + "Beispiel Nr. 3 gewählt")),
                   abstand_ms=TIPPABSTAND_MS)
    while runde.schritt()["name"] != felder[0]["name"]:
        pass
    antworten = ["0", "x", "2 comma 5", "1 comma 1"]
    for k, antwort in enumerate(antworten):
        if k:
            runde.schritt()
        if antwort == "x":
            # The error under the field, spoken as it appears
            tastatur.taste(antwort, notiz + namen[k] + ": Keine Zahl: bitte etwa 2,5 oder -1 eingeben.",
                           abstand_ms=TIPPABSTAND_MS)
        else:
            tastatur.taste(antwort, re.compile(r"."), abstand_ms=TIPPABSTAND_MS)
    # A field's text is spoken with it when it takes the focus again
    if runde.schritt("shift+Tab")["name"] != felder[2]["name"]:
        raise Fehlschlag(f"shift+Tab did not come back to {namen[2]!r}")
    orca.warten(lambda g: any("2,5" in t for t in g), f"{namen[2]!r} said with its text 2,5")
    runde.schritt()

    orca.markieren()
    ab = orca.stelle
    tastatur.taste("Return", re.compile(re.escape(notiz + "Vorhersage geprüft: 3 von 4 richtig. ")))
    urteil = einmal("the verdict", "Vorhersage geprüft: ", ab)
    stellen = [urteil.find(" " + n + (": " if k == 1 else " ")) for k, n in enumerate(namen)]
    if -1 in stellen or stellen != sorted(stellen):
        raise Fehlschlag(f"the verdict does not name the fields in their order: {urteil!r}")
    teile = [urteil[a:b] for a, b in zip(stellen, stellen[1:] + [len(urteil)])]
    worte = [": richtig (", ": keine gültige Eingabe, richtig wäre 13,77 V bei t = 2,50 s", ": richtig (", ": richtig ("]
    for teil, wort in zip(teile, worte):
        if wort not in teil:
            raise Fehlschlag(f"the verdict: {wort!r} missing in {teil!r}")
    print(f"the verdict: {urteil!r}")

    orca.markieren()
    ab = orca.stelle
    tastatur.taste("ctrl+p", re.compile(re.escape(notiz + einfach(schalter["zugangsname"]) + " aus: ")))
    einmal("the prediction turned off", einfach(schalter["zugangsname"]) + " aus: ", ab)
    runde.rundum(an=False)


def pfad(orca):
    fahrt = Fahrt(orca)
    try:
        orca.markieren()
        fahrt.fokus()
        fahrt.hoeren("start", " Programm  beenden Druckknopf.")
        nach_dem_start = len(orca.zeilen())

        # Tab through: every control by its German name and role; the box as "Beispiel"
        fahrt.taste("Tab", "Beispiel Bearbeitbares Auswahlfeld.")
        fahrt.taste("Tab", '2. Wählen Sie, welches Signal "gefaltet" werden soll . Panel.',
                    "das Eingangs-Signal e ( t )", "nicht ausgewählt Radioknopf")
        fahrt.taste("Tab", "Text zum Beispiel Text.")
        fahrt.taste("Tab", "Vorhersage Kontrollkästchen nicht ausgewählt.")
        fahrt.taste("Tab", "Grenzen Kontrollkästchen nicht ausgewählt.")
        fahrt.taste("Tab", "Übung Kontrollkästchen nicht ausgewählt.")
        fahrt.taste("Tab", " Programm  beenden Druckknopf.")

        # An example by typing, then one from the list: the choice and where its text is
        gewaehlt = "{}Beispiel Nr. {} gewählt. Seine Erklärung steht im Textfeld Text zum Beispiel."
        fahrt.taste("Tab", "Beispiel Bearbeitbares Auswahlfeld.")
        # (Each key in the box sends Orca about ten events; at ten keys a second its queue
        # can pass 50 events, and then Orca drops notifications. A student types slower.)
        fahrt.taste("space N r period space 3 Return", gewaehlt.format(NOTIZ, 3), abstand_ms=TIPPABSTAND_MS)
        fahrt.taste("alt+Down", "Liste mit 4 Einträgen.", re.compile(r" Nr\. 3\b"))
        fahrt.taste("Up", re.compile(r" Nr\. 2\b"))
        fahrt.taste("Return", gewaehlt.format(NOTIZ, 2))
        fahrt.taste("shift+Tab", " Programm  beenden Druckknopf.")
        fahrt.taste("Tab", "Beispiel Bearbeitbares Auswahlfeld.", re.compile(r" Nr\. 2\.?$"))

        # The folded signal by arrows, before any choice: chosen, and the track bar is there
        fahrt.taste("Tab", "nicht ausgewählt Radioknopf")
        fahrt.taste("Down", NOTIZ + "Gefaltet wird die Einheits-Impuls-Antwort g(t). Der Zeitregler Zeit t ist jetzt da. "
                    "t = -2,00 s, a(t) = 0,00 V.")

        # t by arrows, Page Up and End: the time with a(t), German decimals, no bare number
        fahrt.taste("Tab", "Text zum Beispiel nur lesbar Text.")
        fahrt.taste("Tab", re.compile(r"Zeit t Schieber"))
        fahrt.taste("Right", zeitansage("-1,98"))
        fahrt.taste("Prior", zeitansage("-1,94"))
        fahrt.taste("End", zeitansage("5,00"))

        # Playing: started and stopped by name, at most one announcement per pause, and
        # where it stopped
        orca.markieren()
        beginn = orca.stelle
        gestartet = time.monotonic()
        fahrt.taste("space", re.compile(re.escape(NOTIZ + "t läuft, der Knopf heißt jetzt Anhalten.")))
        time.sleep(5)
        fahrt.taste("space", re.compile(re.escape(NOTIZ + "Angehalten, der Knopf heißt jetzt Abspielen. t = ")
                                        + r"-?\d+,\d\d s, a\(t\) = -?\d+,\d\d V\.$"))
        gespielt = [t for t in orca.gesagt(beginn) if t.startswith(NOTIZ)]
        # The program's pace, not Orca's: a screen reader that fell behind speaks what it
        # had queued close together. From the first key to the last utterance t played at
        # most that long.
        dauer = time.monotonic() - gestartet
        erlaubt = int(dauer / 3.0) + 2  # the start, one per pause of 3 s while t plays, and the stop
        print(f"playing: {len(gespielt)} announcements in {dauer:.1f} s (at most {erlaubt})")
        # (A screen reader that falls behind drops announcements of playing: no lower bound
        # between the start and the stop.)
        if not 2 <= len(gespielt) <= erlaubt:
            raise Fehlschlag(f"announcements while playing: {gespielt!r}")

        fahrt.taste("Tab", "Abspielen Druckknopf.")

        # The colours after Ctrl+I, and back
        fahrt.taste("ctrl+i", NOTIZ + "Dunkle Farben: schwarzer Hintergrund, e gelb, g türkis, Produkt silbern, a(t) magenta.")
        fahrt.taste("ctrl+i", NOTIZ + "Helle Farben: weißer Hintergrund, e rot, g türkis, Produkt grün, a(t) violett.")

        # The window's long title is said when the window becomes active, not at a focus
        # within it
        titel = [t for t in orca.gesagt(nach_dem_start) if "PROGRAMM    KIVORA_2" in t]
        if titel:
            raise Fehlschlag(f"the title repeated within the window: {titel[0]!r}")

        # Ctrl+S asks; Escape saves nothing
        fahrt.taste("ctrl+s", "Ja Druckknopf.")
        fahrt.taste("Escape", "Escape ")
        # Without a window manager the window gets the input focus back from the test,
        # once the dialog has gone.
        ende = time.monotonic() + ANTWORT_S
        orca.markieren()
        while True:
            fahrt.fokus()
            try:
                fahrt.hoeren("the dialog closed", "Abspielen Druckknopf.", sekunden=5)
                break
            except Fehlschlag:
                if time.monotonic() > ende:
                    raise
        if os.listdir(fahrt.ordner):
            raise Fehlschlag(f"Escape saved: {os.listdir(fahrt.ordner)}")

        # The own pair: where its fields are, and a refused formula with its field and error
        fahrt.taste("shift+Tab", re.compile(r"Zeit t Schieber"))
        fahrt.taste("shift+Tab", re.compile(r"Text zum Beispiel"))
        fahrt.taste("shift+Tab", re.compile(r".*Radioknopf"))
        fahrt.taste("shift+Tab", "Beispiel Bearbeitbares Auswahlfeld.")
        fahrt.taste("ctrl+a space N r period space 4 Return",
                    re.compile(re.escape(NOTIZ + "Beispiel Nr. 4 gewählt: eigene Signale. An der Stelle des "
                                         "Textfelds stehen die Eingabefelder e(t) und g(t). t = ")),
                    abstand_ms=TIPPABSTAND_MS)
        fahrt.taste("Tab", re.compile(r".*Radioknopf"))
        fahrt.taste("Tab", re.compile(r"e\(t\) "))
        fahrt.taste("ctrl+a s i n n parenleft t parenright",
                    NOTIZ + 'e(t): Unbekannter Name "sinn" an Stelle 1.')

        # The own pair with a good formula again: a round with Tab, its fields spoken with
        # what they ask
        fahrt.taste("ctrl+a r e c t parenleft t parenright", re.compile(re.escape(NOTIZ + "t = ")),
                    abstand_ms=TIPPABSTAND_MS)
        runde = Runde(fahrt, ROLLEN, lambda an: "ausgewählt" if an else "nicht ausgewählt",
                      ausser=lambda t: t.startswith(NOTIZ))
        runde.rundum(pflicht=kinder("P_eigene"), an=False)
        vorhersagen(fahrt, runde, NOTIZ)

        alles = orca.gesagt()
        zahlen = [t for t in alles if ZAHL.match(t)]
        if zahlen:
            raise Fehlschlag(f"bare numbers spoken: {zahlen!r}")
        # An unnamed container that Orca takes for an inactive window silences what is in
        # it; the window itself is rightly inactive while the save dialog is up.
        stumm = [z for z in orca.zeilen() if re.search(r"\[[a-z ]+ \| \] lacks state active", z)]
        if stumm:
            raise Fehlschlag(f"Orca dropped events: {stumm[0]}")
    finally:
        fahrt.beenden()


def main():
    orca = Orca()
    try:
        orca.warten(lambda g: len(g) > 0, "Orca's greeting", START_S)
        pfad(orca)
        print("Orca said what the path asks for")
    finally:
        orca.beenden()
        if os.environ.get("KIVORA_ORCA_LOG"):
            shutil.copy(orca.log, os.environ["KIVORA_ORCA_LOG"])
        shutil.rmtree(arbeit, ignore_errors=True)


if __name__ == "__main__":
    try:
        main()
    except Fehlschlag as e:
        print(f"FAIL: {e}", file=sys.stderr)
        sys.exit(1)
