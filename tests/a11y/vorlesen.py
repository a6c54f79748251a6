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

PROGRAMM = sys.argv[1]
HIER = os.path.dirname(os.path.realpath(__file__))
arbeit = tempfile.mkdtemp()
# Bounds of the waits: far above what a loaded machine needs, reached only on a fault.
START_S = 60.0
ANTWORT_S = 15.0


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
            m = re.search(r"SPEECH OUTPUT: '(.*?)' ?(?:\{'.*\})?$", zeile)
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


def main():
    orca = Orca()
    programm = None
    try:
        orca.warten(lambda g: len(g) > 0, "Orca's greeting", START_S)
        print("Orca:", orca.gesagt())
        orca.markieren()
        programm = subprocess.Popen([PROGRAMM] + os.environ.get("KIVORA_ARGS", "").split(), stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL,
                                    start_new_session=True)
        ende = time.monotonic() + START_S
        fenster = ""
        while not fenster and time.monotonic() < ende:
            fenster = xdotool("search", "--onlyvisible", "--name", "KIVORA_2")
            time.sleep(0.2)
        if not fenster:
            raise Fehlschlag("the window did not appear")
        fenster = fenster.split()[0]
        xdotool("windowfocus", "--sync", fenster)
        time.sleep(3)
        print("Start:", orca.gesagt(orca.stelle))
        for tasten in sys.argv[2:]:
            orca.markieren()
            xdotool("key", "--delay", "150", *tasten.split())
            time.sleep(4)
            print(tasten, "->", orca.gesagt(orca.stelle))
    finally:
        if programm:
            beenden(programm)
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
