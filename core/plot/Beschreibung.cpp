#include "core/plot/Beschreibung.h"
#include "core/texte/Katalog.h"

#include "core/plot/Grenzen.h"
#include "core/plot/Kurve.h"
#include "core/plot/Neuzeichnen.h"
#include "core/plot/Signalpaar.h"
#include "core/signale/Tabellen.h"
#include "core/plot/Zustand.h"
#include "core/signale/Eigene.h"

#include <cmath>
#include <optional>

namespace kivora::plot {

namespace {

/// `hundertstel` / 100 with two decimals; no sign on zero.
std::string festkomma(std::int64_t hundertstel, std::string_view dezimaltrenner)
{
    const std::int64_t betrag = hundertstel < 0 ? -hundertstel : hundertstel;
    std::string s = hundertstel < 0 ? "-" : "";
    s += std::to_string(betrag / 100);
    s += dezimaltrenner;
    const std::int64_t rest = betrag % 100;
    if (rest < 10)
        s += '0';
    s += std::to_string(rest);
    return s;
}

/// τ of sample k (k/500 s) in hundredths of a second, rounded half away from zero
/// (k/5 never ends in exactly one half).
std::int64_t tauHundertstel(std::int32_t k)
{
    return k >= 0 ? (std::int64_t{k} + 2) / 5 : -((-std::int64_t{k} + 2) / 5);
}

struct Bereich {
    std::int32_t erstes, letztes; ///< sample indices k
};

/// The samples where the product of diagram 3 is not zero, taken as that diagram
/// takes its strokes: k = −2500..2500, the folded signal at the folded index.
std::optional<Bereich> Ueberlappung()
{
    std::optional<Bereich> b;
    for (std::int32_t k = -2500; k <= 2500; ++k) {
        const std::int32_t i = GeklappterIndex(k);
        basis::Extended v = 0.0L;
        if (bild.klapp_g)
            v = signale::e_tab[k] * signale::g_tab[i];
        if (bild.klapp_e)
            v = signale::e_tab[i] * signale::g_tab[k];
        if (v == 0.0L)
            continue;
        if (!b)
            b = Bereich{k, k};
        b->letztes = k;
    }
    return b;
}

} // namespace

std::string Zeittext(std::int32_t position, std::string_view dezimaltrenner)
{
    return "t = " + festkomma(2 * std::int64_t{position}, dezimaltrenner) + " s";
}

std::string Zeitansage(std::int32_t position, std::optional<long double> a, std::string_view dezimaltrenner)
{
    std::string text = Zeittext(position, dezimaltrenner);
    if (a)
        text += ", a(t) = " + festkomma(std::llround(*a * 100.0L), dezimaltrenner) + " V";
    return text;
}

std::string Bildbeschreibung(std::string_view dezimaltrenner, bool gezeichnet)
{
    if (!gezeichnet)
        return katalog::text(katalog::Text::NichtsGezeichnet);

    const Signalpaar* paar = aktuellesPaar();
    const bool beispiel = paar != nullptr;
    std::string kopf = beispiel ? katalog::fuellen(katalog::Text::BeschreibungBeispiel, {std::to_string(paar->nummer())})
                                : katalog::text(katalog::Text::KeinBeispiel);
    if (const auto* formeln = beispiel ? paar->formeln() : nullptr)
        kopf += katalog::fuellen(katalog::Text::EigeneSignale,
                               {(*formeln)[signale::feld_e], (*formeln)[signale::feld_g]});
    if (!bild.klapp_e && !bild.klapp_g) {
        if (!beispiel)
            return kopf + katalog::text(katalog::Text::KeinSignalGefaltet);
        return kopf + katalog::text(katalog::Text::DiagrammeLeer);
    }

    std::string text = kopf + katalog::fuellen(katalog::Text::GefaltetWird,
                                             {katalog::text(bild.klapp_e ? katalog::Text::SignalE : katalog::Text::SignalG),
                                              Zeittext(bild.zeit_pos, dezimaltrenner)});
    if (!beispiel)
        return text;

    if (const auto b = Ueberlappung())
        text += katalog::fuellen(katalog::Text::Ueberlappen, {festkomma(tauHundertstel(b->erstes), dezimaltrenner),
                                                          festkomma(tauHundertstel(b->letztes), dezimaltrenner)});
    else
        text += katalog::text(katalog::Text::UeberlappenNicht);
    // The view of the limits: the case that holds and its limits, not its range of t,
    // which a prediction waiting for its check must not hear.
    if (grenzen_an)
        text += " " + aktuellerFallText() + ".";
    if (!ergebnis_text.empty())
        text += katalog::text(katalog::Text::Ergebnis) + ergebnis_text;
    return text;
}

} // namespace kivora::plot
