#include "core/fenster/Port.h"

#include <algorithm>

namespace kivora::fenster {

std::string knopfText(Dialogknopf k)
{
    switch (k) {
    case Dialogknopf::OK: return "OK";
    case Dialogknopf::Ja: return "&Ja";
    case Dialogknopf::Nein: return "&Nein";
    }
    return {};
}

std::string titelFuer(DialogArt art)
{
    switch (art) {
    case DialogArt::Information: return "Informationen";
    case DialogArt::Bestaetigung: return "Bestätigen";
    case DialogArt::Warnung: return "Warnung";
    case DialogArt::Fehler: return anwendungsTitel;
    }
    return {};
}

Dialogknopf escapeKnopf(const std::vector<Dialogknopf>& knoepfe, Dialogknopf standard)
{
    return std::find(knoepfe.begin(), knoepfe.end(), Dialogknopf::Nein) != knoepfe.end() ? Dialogknopf::Nein : standard;
}

} // namespace kivora::fenster
