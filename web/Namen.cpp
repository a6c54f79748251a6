/*
 * Maps the core's enumerations to the strings and numbers the page works with, and button numbers
 * back to buttons. The strings are part of the interface with the page, so a changed spelling here
 * must be changed there too.
 */
#include "web/Namen.h"

namespace kivora::web {

const char* artName(fenster::Art a)
{
    // No default label, so that a compiler can warn when a new kind has no name here; a value
    // outside the enumeration falls through to the empty text.
    switch (a) {
    case fenster::Art::Zeichenflaeche: return "Zeichenflaeche";
    case fenster::Art::Knopf: return "Knopf";
    case fenster::Art::Panel: return "Panel";
    case fenster::Art::Label: return "Label";
    case fenster::Art::Kombifeld: return "Kombifeld";
    case fenster::Art::Radiogruppe: return "Radiogruppe";
    case fenster::Art::Memo: return "Memo";
    case fenster::Art::Zeitregler: return "Zeitregler";
    case fenster::Art::Abspielknopf: return "Abspielknopf";
    case fenster::Art::Umschalter: return "Umschalter";
    case fenster::Art::Eingabefeld: return "Eingabefeld";
    case fenster::Art::Meldung: return "Meldung";
    case fenster::Art::Formelfeld: return "Formelfeld";
    case fenster::Art::Fehlerzeile: return "Fehlerzeile";
    }
    return "";
}

const char* schriftName(fenster::Schriftrolle r)
{
    switch (r) {
    case fenster::Schriftrolle::Standard: return "Standard";
    case fenster::Schriftrolle::Fenster: return "Fenster";
    case fenster::Schriftrolle::Keine: return "Keine";
    }
    return "";
}

const char* dialogTyp(fenster::DialogArt art)
{
    switch (art) {
    case fenster::DialogArt::Information: return "information";
    case fenster::DialogArt::Bestaetigung: return "bestaetigung";
    case fenster::DialogArt::Warnung: return "warnung";
    case fenster::DialogArt::Fehler: return "fehler";
    }
    return "";
}

int knopfCode(fenster::Dialogknopf k)
{
    // Whatever is neither OK nor Ja gets 2.
    return k == fenster::Dialogknopf::OK ? 0 : (k == fenster::Dialogknopf::Ja ? 1 : 2);
}

fenster::Dialogknopf knopfAusCode(int code)
{
    // Not an exact inverse: a number other than 0 or 1, say 7 or -1, counts as Nein.
    return code == 0 ? fenster::Dialogknopf::OK : (code == 1 ? fenster::Dialogknopf::Ja : fenster::Dialogknopf::Nein);
}

} // namespace kivora::web
