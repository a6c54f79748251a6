#!/usr/bin/env python3
"""Finds words for the user outside the catalogue of texts (core/texte/Katalog.cpp).

Scans the sources of the core, the desktop, the tools and the page for string literals
that read as German or English prose: two or more words of letters, or one word with an
umlaut or ß. Comments are skipped. What is code rather than text (identifiers, format
strings, font names, CSS, the names of the page's address parts) stands in ERLAUBT, each
with the file it may occur in. Prints each literal found with its place and exits with 1
if there is one."""

import pathlib
import re
import sys

WURZEL = pathlib.Path(sys.argv[1] if len(sys.argv) > 1 else '.')
ORDNER = ['core', 'desktop', 'tools', 'web']
ENDUNGEN = {'.cpp', '.h', '.js', '.html', '.mjs'}
# The glyph generator runs at build time for the developer, never for a user.
AUSGENOMMEN = {'core/texte/Katalog.cpp', 'core/glyphen/GlyphDaten.inc', 'tools/glyphen/glyphen.cpp'}

# Literals that are code, not text for a user: (file, exact literal).
ERLAUBT = {
    ('core/fenster/TForm1.cpp', 'Courier New'),
    ('desktop/MalerSenke.cpp', 'Courier New'),
    ('desktop/Steuerelemente.cpp', 'Courier New'),
    ('desktop/Steuerelemente.cpp', 'MS Sans Serif'),
    ('desktop/Steuerelemente.cpp', 'Liberation Mono'),
    ('desktop/Steuerelemente.cpp', 'Liberation Sans'),
    ('desktop/Schriftpruefung.cpp', 'Liberation Sans'),
    ('desktop/Schriftpruefung.cpp', 'Liberation Mono'),
    ('core/canvas/Werkzeuge.h', 'MS Sans Serif'),
    ('core/plot/Geometrie.cpp', 'Courier New'),
    ('web/seite/buehne.js', '${aufbau.schriftgroesse}px "Kivora Sans"'),
    ('web/seite/kern.js', '1em "Kivora Sans"'),
    ('web/seite/kern.js', '1em "Kivora Mono"'),
    # The classes of an element, a media query, a key of the session's storage.
    ('web/seite/buehne.js', 'knopf umschalter'),
    ('web/seite/buehne.js', 'knopf abspielknopf'),
    ('web/seite/buehne.js', 'meldung fehlerzeile'),
    ('web/seite/anordnung.js', '(pointer: coarse)'),
    ('web/offline.js', 'kivora2 neu geladen'),
    ('web/index.html', 'width=device-width, initial-scale=1'),
    # What the toolkit's help says of --help-all: the key of its translation.
    ('desktop/Startoptionen.cpp', 'Displays help including Qt specific options.'),
    # Faults of the program itself, for its developer: a broken invariant, a page built
    # from another core, the service worker's log.
    ('core/glyphen/Glyphen.cpp', 'the lookup searches the glyphs by code point'),
    ('core/glyphen/Glyphen.cpp', 'glyphen::maske: pixel ratio must be 1, 2 or 3'),
    ('tools/Ausgabe.cpp', 'output written without being registered first'),
    ('core/uebung/Generator.cpp', 'Keine lesbare Aufgabe gefunden'),
    ('core/fenster/Aufbau.cpp', 'kein Steuerelement '),
    ('web/seite/buehne.js', 'Unbekannte Art ${s.art} für ${s.name}'),
    ('web/seite/kern.js', 'Der Kern hat keine Funktion ${name}'),
    ('web/seite/vorhersage.js', "Der Kern kennt die Nachrichten ${fremd.join(', ')} nicht"),
    ('web/offline-dienst.js', "${name}: the server does not hold this build's file"),
    ('web/offline.js', 'KIVORA_2: kept without offline use:'),
    # The page without JavaScript: the core cannot say it.
    ('web/index.html', 'KIVORA_2 braucht JavaScript und WebAssembly.'),
}

LITERAL = re.compile(r'"((?:[^"\\\n]|\\.)*)"|\'((?:[^\'\\\n]|\\.)*)\'|`((?:[^`\\]|\\.)*)`')
KOMMENTAR = re.compile(r'//[^\n]*|/\*.*?\*/|<!--.*?-->', re.S)
WORT = re.compile(r'[A-Za-zÄÖÜäöüß]{2,}')


def prosa(s: str) -> bool:
    s = re.sub(r'\$\{[^}]*\}', ' ', s)  # a template's expressions are code
    return re.search(r'[äöüÄÖÜß]|[A-Za-z]{2,}[,.:;!?]? [A-Za-z(]{2,}', s) is not None


def ohneKommentare(text: str, endung: str) -> str:
    # Keeps the line numbers: a comment becomes as many newlines as it had.
    def leer(m):
        return '\n' * m.group(0).count('\n')
    if endung in {'.cpp', '.h', '.js', '.mjs'}:
        # Literals first, so that "//" inside a literal is no comment.
        teile, ende = [], 0
        for m in re.finditer(r'"(?:[^"\\\n]|\\.)*"|\'(?:[^\'\\\n]|\\.)*\'|`(?:[^`\\]|\\.)*`|//[^\n]*|/\*.*?\*/', text, re.S):
            teile.append(text[ende:m.start()])
            teile.append(leer(m) if m.group(0).startswith('/') else m.group(0))
            ende = m.end()
        teile.append(text[ende:])
        return ''.join(teile)
    return KOMMENTAR.sub(leer, text)


def main() -> int:
    funde = []
    for ordner in ORDNER:
        for pfad in sorted((WURZEL / ordner).rglob('*')):
            rel = pfad.relative_to(WURZEL).as_posix()
            if pfad.suffix not in ENDUNGEN or rel in AUSGENOMMEN or not pfad.is_file():
                continue
            text = ohneKommentare(pfad.read_text(encoding='utf-8'), pfad.suffix)
            for zeile_nr, zeile in enumerate(text.split('\n'), 1):
                if zeile.lstrip().startswith('#include'):
                    continue
                funde_zeile = [next(g for g in m.groups() if g is not None) for m in LITERAL.finditer(zeile)]
                if pfad.suffix == '.html':
                    # An element's text too, between its tags.
                    funde_zeile += [t.strip() for t in re.findall(r'>([^<>]+)<', zeile)]
                for s in funde_zeile:
                    if prosa(s) and (rel, s) not in ERLAUBT:
                        funde.append(f'{rel}:{zeile_nr}: "{s}"')
    for f in funde:
        print(f)
    return 1 if funde else 0


if __name__ == '__main__':
    sys.exit(main())
