/*
 * Answers the questions that a message dialog raises in any front-end: the caption of a button,
 * the title for a dialog's kind and the button that Escape stands for.
 */
#include "core/fenster/Port.h"
#include "core/texte/Katalog.h"

#include <algorithm>

namespace kivora::fenster {

std::string knopfText(Dialogknopf k)
{
    switch (k) {
    case Dialogknopf::OK: return katalog::text(katalog::Text::KnopfOk);
    case Dialogknopf::Ja: return katalog::text(katalog::Text::KnopfJa);
    case Dialogknopf::Nein: return katalog::text(katalog::Text::KnopfNein);
    }
    return {};
}

std::string titelFuer(DialogArt art)
{
    switch (art) {
    case DialogArt::Information: return katalog::text(katalog::Text::TitelInformation);
    case DialogArt::Bestaetigung: return katalog::text(katalog::Text::TitelBestaetigung);
    case DialogArt::Warnung: return katalog::text(katalog::Text::TitelWarnung);
    case DialogArt::Fehler: return anwendungsTitel;
    }
    return {};
}

Dialogknopf escapeKnopf(const std::vector<Dialogknopf>& knoepfe, Dialogknopf standard)
{
    // With OK alone the default comes back; with Ja and Nein it is Nein, even where Ja is the
    // default.
    return std::find(knoepfe.begin(), knoepfe.end(), Dialogknopf::Nein) != knoepfe.end() ? Dialogknopf::Nein : standard;
}

} // namespace kivora::fenster
