"""What the AT-SPI tests share: waiting for the tree, finding an object by role and name,
its states and actions. Imported by zugang.py and englisch.py."""

import time

import pyatspi
from gi.repository import GLib


class Fehlschlag(Exception):
    pass


def pumpen():
    """Delivers the events that have arrived."""
    kontext = GLib.MainContext.default()
    while kontext.iteration(False):
        pass


def warten(bedingung, text, sekunden=10.0):
    """Polls `bedingung` until it is true; objects that vanish meanwhile count as not yet."""
    ende = time.monotonic() + sekunden
    letzter = None
    while True:
        pumpen()
        try:
            wert = bedingung()
            if wert:
                return wert
        except (GLib.Error, LookupError, AttributeError) as e:
            letzter = e
        if time.monotonic() > ende:
            raise Fehlschlag(f"timed out: {text}" + (f" ({letzter})" if letzter else ""))
        time.sleep(0.05)


def gleich(ist, soll, text):
    if ist != soll:
        raise Fehlschlag(f"{text}:\n  is:        {ist!r}\n  should be: {soll!r}")


def finde(wurzel, rolle, name=None, anfang=None):
    """The first descendant with this role and this name (or a name beginning so)."""
    def passt(o):
        return o is not None and o.getRole() == rolle and (name is None or o.name == name) \
            and (anfang is None or o.name.startswith(anfang))
    o = pyatspi.findDescendant(wurzel, passt)
    if o is None:
        raise LookupError(f"no {pyatspi.Role(rolle).value_nick} {name or anfang or ''!r}")
    return o


def hat(o, zustand):
    return o.getState().contains(zustand)


def aktion(o, name):
    a = o.queryAction()
    namen = [a.getName(i) for i in range(a.nActions)]
    if name not in namen:
        raise Fehlschlag(f"{o.name!r} offers {namen}, not {name}")
    a.doAction(namen.index(name))


def programm_im_baum(programm, sekunden=20):
    """The accessible application of the started `programm` (a subprocess.Popen), once it
    stands on the accessibility bus with its window; fails if the program ends first."""
    def anwendung():
        if programm.poll() is not None:
            raise Fehlschlag(f"the program ended at start with code {programm.returncode}")
        desktop = pyatspi.Registry.getDesktop(0)
        desktop.clear_cache()  # the list of applications as the registry has it now
        for i in range(desktop.childCount):
            a = desktop.getChildAtIndex(i)
            if a is not None and a.name == "KIVORA_2" and a.childCount > 0:
                return a
        return None

    return warten(anwendung, "the program on the accessibility bus", sekunden)
