#!/usr/bin/python3
"""Assembles the browser version's static site from the page's sources and the built core.

    scripts/site.py bauen MODUL SITE   the whole site into SITE (emptied first); MODUL is
                                       the folder holding the built kivora2.mjs and .wasm
    scripts/site.py dienst SITE        only (re)writes SITE's service worker for the files
                                       SITE holds now (after a file there was changed)

The site is nothing but files: the page, the core, the two faces of the controls as WOFF2
subsets holding only the characters the program's texts use, the web app manifest with
icons scaled from the program's own 32 x 32 icon, and the service worker that keeps the
site for use without a network. The worker carries the list of the site's files with the
SHA-256 of each and the build's content hash, which names its cache: a build that changes
any file changes the worker's bytes, and so the browser installs it as an update. The
worker's registration (offline.js) carries the version too, so that a page can tell that
it was loaded from a build that a newer one has replaced.

Every step is reproducible: the same sources give the same bytes (no time stamps in the
icons or the fonts), so rebuilding without a change does not make every visitor download
the site again.
"""

import hashlib
import json
import re
import shutil
import subprocess
import sys
from pathlib import Path

OBEN = Path(__file__).resolve().parent.parent
WEB = OBEN / "web"
SCHRIFTEN = Path("/usr/share/fonts/truetype/liberation2")
LIZENZ = Path("/usr/share/doc/fonts-liberation2/copyright")
SYMBOL = OBEN / "desktop/resources/kivora2.png"
DESKTOP_EINTRAG = OBEN / "desktop/resources/kivora2.desktop"

# The page's files copied as they are; the worker is written, not copied, and the
# worker's registration is given the build's version.
SEITE = ["index.html", "style.css", "favicon.ico", "offline.js"]
DIENST = "offline-dienst.js"
DIENST_MARKE = "const BAU = null; // written when the site is built"
ANMELDUNG = "offline.js"
VERSION_MARKE = "const BAU_VERSION = null; // written when the site is built"
VERSION_ZEILE = re.compile(r"^const BAU_VERSION = .*; // written when the site is built$", re.M)

# (source face, the subset's family name, its file). The subsets are Modified Versions in
# the sense of the faces' licence (SIL OFL 1.1), which reserves the name "Liberation": they
# carry the names the page's CSS gives them.
FACES = [
    ("LiberationSans-Regular.ttf", "Kivora Sans", "KivoraSans-Regular.woff2"),
    ("LiberationMono-Regular.ttf", "Kivora Mono", "KivoraMono-Regular.woff2"),
]

SYMBOLGROESSEN = [192, 512]
THEMENFARBE = "#404040"  # the page's background around the stage


# --- the characters the page shows ----------------------------------------------------

# A string literal on one line: "…", '…' or `…` with backslash escapes. Quotes inside a
# comment may pair up across it and add a few characters: a superset does no harm.
LITERAL = re.compile(r'"(?:[^"\\\n]|\\.)*"|\'(?:[^\'\\\n]|\\.)*\'|`(?:[^`\\]|\\.)*`')
HTML_KOMMENTAR = re.compile(r"<!--.*?-->", re.S)
UNICODE_ESCAPE = re.compile(r"\\u([0-9A-Fa-f]{4})")


def zeichensatz():
    """Every character the page can show from the program's own texts.

    The texts come from the core (core/texte: the catalogue of every text in both
    languages; core/fenster, core/basis, core/plot: what they put together of them), from the page's markup and from
    the strings of its script and style sheet. Not from core/canvas and core/glyphen: they
    draw the picture's text into pixels themselves. Added: ASCII printable and the German
    letters (what a user types into the example box; numbers with either decimal
    separator and their signs) and the no-break space.
    """
    zeichen = set(chr(c) for c in range(0x20, 0x7F)) | set("\u00a0ÄÖÜäöüß")
    quellen = [p for ordner in ["texte", "basis", "fenster", "plot", "signale"]
               for p in sorted((OBEN / "core" / ordner).glob("*.[ch]*"))]
    quellen += [*sorted(WEB.glob("*.cpp")), *sorted((WEB / "seite").glob("*.js")), WEB / "style.css", WEB / "offline.js"]
    for quelle in quellen:
        if not quelle.exists():
            continue
        for literal in LITERAL.findall(quelle.read_text(encoding="utf-8")):
            # A character written as its escape ("\u03C4") is shown as that character.
            zeichen.update(UNICODE_ESCAPE.sub(lambda m: chr(int(m.group(1), 16)), literal[1:-1]))
    zeichen.update(HTML_KOMMENTAR.sub("", (WEB / "index.html").read_text(encoding="utf-8")))
    # Escapes and layout characters are not glyphs.
    return {z for z in zeichen if z.isprintable() or z == "\u00a0"}


def schrift_teilmenge(quelle, familie, ziel, zeichen):
    """Writes the WOFF2 subset of `quelle` holding `zeichen`, renamed to `familie`."""
    from fontTools import subset
    from fontTools.ttLib import TTFont

    optionen = subset.Options()
    optionen.flavor = "woff2"
    optionen.name_IDs = [0, 1, 2, 3, 4, 5, 6]  # the copyright stays in the face
    optionen.notdef_outline = True
    optionen.drop_tables += ["FFTM"]  # FontForge's time stamps: nothing a browser reads
    optionen.recalc_timestamp = False  # no time stamp of this build: same sources, same bytes
    font = subset.load_font(str(quelle), optionen)
    subsetter = subset.Subsetter(optionen)
    subsetter.populate(text="".join(sorted(zeichen)))
    subsetter.subset(font)

    fehlend = sorted(z for z in zeichen if ord(z) not in font.getBestCmap())
    if fehlend:
        # The face itself lacks them: the browser would take them from another face.
        print(f"site: {quelle.name} has no glyph for {' '.join(f'U+{ord(z):04X}' for z in fehlend)}",
              file=sys.stderr)

    postscript = familie.replace(" ", "") + "-Regular"
    namen = font["name"]
    for eintrag in list(namen.names):
        if eintrag.nameID in (1, 16):
            namen.setName(familie, eintrag.nameID, eintrag.platformID, eintrag.platEncID, eintrag.langID)
        elif eintrag.nameID == 4:
            namen.setName(f"{familie} Regular", 4, eintrag.platformID, eintrag.platEncID, eintrag.langID)
        elif eintrag.nameID == 6:
            namen.setName(postscript, 6, eintrag.platformID, eintrag.platEncID, eintrag.langID)
        elif eintrag.nameID == 3:
            namen.setName(f"{postscript}: subset of {quelle.stem}", 3,
                          eintrag.platformID, eintrag.platEncID, eintrag.langID)
    subset.save_font(font, str(ziel), optionen)


def lizenz_schreiben(ziel):
    kopf = ("The faces in this folder are subsets of Liberation Sans and Liberation Mono 2.x\n"
            "(Debian package fonts-liberation2), holding only the characters KIVORA_2 shows,\n"
            "converted to WOFF2 and renamed " + " and ".join(f'"{f}"' for _, f, _ in FACES) + "\n"
            "as the SIL Open Font License asks of a modified version. Their licence follows.\n\n")
    ziel.write_text(kopf + LIZENZ.read_text(encoding="utf-8"), encoding="utf-8")


# --- installable: the icons and the manifest -------------------------------------------

def symbole_schreiben(site):
    """The program's 32 x 32 icon at the manifest's sizes, each pixel a square of pixels.

    Its colour chunks (gAMA, cHRM) stay, so that a browser shows the same colours; the time
    stamps go.
    """
    namen = []
    for groesse in SYMBOLGROESSEN:
        name = f"symbol-{groesse}.png"
        subprocess.run(["convert", str(SYMBOL), "-filter", "point", "-resize", f"{groesse}x{groesse}",
                        "-define", "png:exclude-chunks=date,time", str(site / name)],
                       check=True)
        namen.append((name, groesse))
    return namen


def desktop_eintrag():
    """Name and comment of the desktop entry, so that both front-ends carry one name."""
    werte = {}
    for zeile in DESKTOP_EINTRAG.read_text(encoding="utf-8").splitlines():
        schluessel, _, wert = zeile.partition("=")
        werte.setdefault(schluessel.strip(), wert.strip())
    return werte


def manifest_schreiben(site, symbole):
    eintrag = desktop_eintrag()
    name = eintrag["Name"]
    manifest = {
        "name": name,
        "short_name": name.split()[0],
        "description": eintrag.get("Comment", ""),
        "lang": "de",
        # Relative to the manifest: the site works from whatever folder it is published in.
        "start_url": "./",
        "scope": "./",
        "display": "standalone",
        "background_color": THEMENFARBE,
        "theme_color": THEMENFARBE,
        "icons": [{"src": n, "sizes": f"{g}x{g}", "type": "image/png", "purpose": "any"} for n, g in symbole],
    }
    (site / "manifest.webmanifest").write_text(json.dumps(manifest, ensure_ascii=False, indent=2) + "\n",
                                               encoding="utf-8")


# --- offline: the service worker -------------------------------------------------------

def dienst_schreiben(site):
    """Writes SITE's build version into its offline.js and its worker's list of files.

    The version is the content hash over every file but the worker, taking offline.js as
    it stands in web/ (without the version it is given), so that offline.js can carry it:
    the page then knows which build it was loaded from.
    """
    anmeldung = site / ANMELDUNG
    text = VERSION_ZEILE.sub(lambda _: VERSION_MARKE, anmeldung.read_text(encoding="utf-8"))
    if text.count(VERSION_MARKE) != 1:
        sys.exit(f"site: {ANMELDUNG} must hold the line '{VERSION_MARKE}' once")
    anmeldung.write_text(text, encoding="utf-8")

    def summen():
        return {datei.relative_to(site).as_posix(): hashlib.sha256(datei.read_bytes()).hexdigest()
                for datei in sorted(p for p in site.rglob("*") if p.is_file())
                if datei.relative_to(site).as_posix() != DIENST}

    gesamt = hashlib.sha256("".join(f"{n}\0{h}\n" for n, h in summen().items()).encode()).hexdigest()
    version = gesamt[:16]
    anmeldung.write_text(text.replace(VERSION_MARKE, VERSION_MARKE.replace("null", json.dumps(version))),
                         encoding="utf-8")

    bau = {"version": version, "dateien": summen()}
    vorlage = (WEB / DIENST).read_text(encoding="utf-8")
    if vorlage.count(DIENST_MARKE) != 1:
        sys.exit(f"site: {WEB / DIENST} must hold the line '{DIENST_MARKE}' once")
    (site / DIENST).write_text(vorlage.replace(DIENST_MARKE, "const BAU = " + json.dumps(bau, indent=2) + ";"),
                               encoding="utf-8")
    return version


def bauen(modul, site):
    if site.exists():
        shutil.rmtree(site)
    (site / "fonts").mkdir(parents=True)
    for name in SEITE:
        shutil.copyfile(WEB / name, site / name)
    for name in ["kivora2.mjs", "kivora2.wasm"]:
        shutil.copyfile(modul / name, site / name)
    zeichen = zeichensatz()
    for quelle, familie, datei in FACES:
        schrift_teilmenge(SCHRIFTEN / quelle, familie, site / "fonts" / datei, zeichen)
    lizenz_schreiben(site / "fonts/LICENSE.txt")
    manifest_schreiben(site, symbole_schreiben(site))
    version = dienst_schreiben(site)
    groesse = sum(p.stat().st_size for p in site.rglob("*") if p.is_file())
    print(f"site: {site} ({groesse} bytes, {len(zeichen)} characters in the faces, build {version})")


def main(argumente):
    if len(argumente) == 3 and argumente[0] == "bauen":
        bauen(Path(argumente[1]), Path(argumente[2]))
    elif len(argumente) == 2 and argumente[0] == "dienst":
        print(f"site: {argumente[1]}: build {dienst_schreiben(Path(argumente[1]))}")
    else:
        sys.exit(__doc__.split("\n\n")[1])


if __name__ == "__main__":
    main(sys.argv[1:])
