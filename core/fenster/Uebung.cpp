/*
 * Puts the state of a series into words and reads its progress back. uebungsanzeige fills the
 * panel from an Uebungsstand and takes the address from uebungsadresse. uebungsfortschritt writes
 * the same state as name=value parts joined by '&', and fortschrittLesen splits such a line again.
 * The pairs themselves are not in the line, only seed, version and number, so a Fortschritt holds
 * no Serie. None of these functions changes the state it is given.
 */
#include "core/fenster/Uebung.h"

#include "core/basis/Zahlenformat.h"
#include "core/fenster/Startzustand.h"
#include "core/fenster/Texte.h"
#include "core/texte/Katalog.h"

#include <vector>

namespace kivora::fenster {

Uebungsanzeige uebungsanzeige(const std::optional<Uebungsstand>& stand)
{
    Uebungsanzeige a;
    if (!stand)
        return a;
    a.an = true;
    a.adresse = uebungsadresse(*stand);
    if (stand->zusammenfassung) {
        // An exercise without a first check enters the summary with 0, the initial value of its
        // place in richtig.
        const std::string s = UebungZusammenfassung(
            std::vector<int>(stand->richtig.begin(), stand->richtig.end()), static_cast<int>(plot::fragenzahl));
        // The summary's first line becomes the title and the rest the text. Without a line break,
        // npos + 1 would wrap to 0 and both would hold the whole string.
        const std::size_t umbruch = s.find('\n');
        a.titel = s.substr(0, umbruch);
        a.text = s.substr(umbruch + 1);
        a.naechste = NeueSerieText();
        a.vorige = true;
    } else {
        a.titel = UebungTitel(stand->nr, uebung::aufgabenzahl, stand->same);
        a.text = UebungFormeln(stand->paar().e, stand->paar().g);
        a.naechste = NaechsteText();
        // The first exercise has none before it, while the summary can always go back.
        a.vorige = stand->nr > 1;
    }
    return a;
}

std::vector<std::string> uebungsschluessel(const uebung::Serie& serie)
{
    std::vector<std::string> zeilen;
    for (std::size_t k = 0; k < serie.size(); ++k) {
        const plot::Merkmale m = uebung::merkmaleVon(serie[k]);
        std::string z = "e(t) = " + serie[k].e + "; g(t) = " + serie[k].g;
        for (const plot::Frage f : plot::fragen) {
            const auto wahr = plot::wahrerWert(f, m);
            // The question's enum value is the index of its wording. The test is for a missing
            // value, so a true value of 0 is still printed as a number.
            z += "; " + Vorhersagefragen()[static_cast<std::size_t>(f)] + " "
                + (wahr ? basis::format2f(*wahr) + (plot::istZeit(f) ? " s" : " V") : katalog::text(katalog::Text::Keiner));
        }
        zeilen.push_back(katalog::fuellen(katalog::Text::UebungEinzeln, {std::to_string(k + 1), z}));
    }
    return zeilen;
}

std::string uebungsadresse(const Uebungsstand& stand)
{
    std::string s = "uebung=" + std::to_string(stand.same) + "&v=" + std::to_string(stand.version);
    // Number 1 can be left out because Uebungsstart begins with nr = 1.
    if (stand.nr > 1)
        s += "&nr=" + std::to_string(stand.nr);
    return s;
}

std::string uebungsfortschritt(const Uebungsstand& stand)
{
    // Unlike the address, the progress names the exercise even when it is the first.
    std::string s = "uebung=" + std::to_string(stand.same) + "&v=" + std::to_string(stand.version) + "&nr="
        + std::to_string(stand.nr);
    for (std::size_t k = 0; k < stand.geprueft.size(); ++k) {
        if (!stand.geprueft[k])
            continue;
        // Names count from 1 and the arrays from 0: k = 2 writes "r3" and "a3".
        const std::string n = std::to_string(k + 1);
        s += "&r" + n + "=" + std::to_string(stand.richtig[k]) + "&a" + n + "=";
        // Each field is encoded by itself and the bars are added raw, since the reader splits at
        // '|' before it decodes.
        for (std::size_t f = 0; f < plot::fragenzahl; ++f)
            s += (f ? "|" : "") + prozentKodieren((*stand.geprueft[k])[f]);
    }
    if (stand.zusammenfassung)
        s += "&ende=1";
    return s;
}

std::optional<Fortschritt> fortschrittLesen(std::string_view zeile)
{
    Fortschritt f;
    bool same = false;
    // Parts may come in any order, and a repeated name overwrites the earlier value.
    while (!zeile.empty()) {
        const std::size_t ende = zeile.find('&');
        const std::string_view teil = zeile.substr(0, ende);
        zeile = ende == std::string_view::npos ? std::string_view() : zeile.substr(ende + 1);
        const std::size_t gleich = teil.find('=');
        // Refusing an empty name here also lets name.front() and name.substr(1) below rely on at
        // least one character.
        if (gleich == std::string_view::npos || gleich == 0)
            return std::nullopt;
        const std::string_view name = teil.substr(0, gleich), wert = teil.substr(gleich + 1);
        // Index of the exercise named after the first letter: "a3" gives 2. None when no number
        // can be read there, and the part then falls through to the refusal at the end.
        const auto aufgabe = [&name]() -> std::optional<std::size_t> {
            const auto n = uebung::nummerLesen(name.substr(1));
            return n ? std::optional<std::size_t>(static_cast<std::size_t>(*n - 1)) : std::nullopt;
        };
        if (name == "uebung") {
            const auto s = uebung::sameLesen(wert);
            if (!s)
                return std::nullopt;
            f.start.same = *s;
            same = true;
        } else if (name == "v") {
            const auto v = uebung::versionLesen(wert);
            if (!v)
                return std::nullopt;
            f.start.version = *v;
        } else if (name == "nr") {
            const auto n = uebung::nummerLesen(wert);
            if (!n)
                return std::nullopt;
            f.start.nr = *n;
        } else if (name == "ende") {
            f.zusammenfassung = wert == "1";
        } else if (name.front() == 'r' && aufgabe()) {
            // The reader of exercise numbers serves here too, so 0 is admitted beforehand and the
            // upper limit is checked against the number of questions.
            const auto r = wert == "0" ? std::optional<int>(0) : uebung::nummerLesen(wert);
            if (!r || *r > static_cast<int>(plot::fragenzahl))
                return std::nullopt;
            f.richtig[*aufgabe()] = *r;
        } else if (name.front() == 'a' && aufgabe()) {
            Uebungsantworten a;
            std::size_t k = 0;
            // For "0%2C5|2|1|2" the loop leaves at k = 3 after the fourth field; a fifth would
            // meet k == a.size() and refuse the line.
            for (std::string_view rest = wert;; ++k) {
                if (k == a.size())
                    return std::nullopt;
                const std::size_t strich = rest.find('|');
                a[k] = entschluesseln(rest.substr(0, strich));
                if (strich == std::string_view::npos)
                    break;
                rest.remove_prefix(strich + 1);
            }
            // Too few fields: leaving by break skips ++k, so k + 1 is the number read.
            if (k + 1 != a.size())
                return std::nullopt;
            f.geprueft[*aufgabe()] = a;
        } else {
            return std::nullopt;
        }
    }
    // Only the seed is required. A missing version or number keeps the default 1, and an empty
    // line ends here.
    if (!same)
        return std::nullopt;
    return f;
}

} // namespace kivora::fenster
