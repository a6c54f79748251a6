#include "core/plot/Grenzen.h"
#include "core/texte/Katalog.h"

#include "core/basis/Zahlenformat.h"
#include "core/canvas/Canvas.h"
#include "core/plot/Geometrie.h"
#include "core/plot/Beispielpaar.h"
#include "core/plot/Neuzeichnen.h"
#include "core/plot/Vorhersage.h"
#include "core/plot/Zustand.h"
#include "core/signale/Eigene.h"

#include <algorithm>
#include <tuple>
#include <cmath>
#include <limits>

namespace kivora::plot {

bool grenzen_an = false;

namespace {

constexpr Extended unendlich = std::numeric_limits<Extended>::infinity();
/// The track bar's span of t.
constexpr Extended t_links = -5.0L, t_rechts = 5.0L;

/// The limits at one t strictly inside a case's range, where no limit switches.
Fall grenzenBei(const Traeger& f, const Traeger& h, Extended t)
{
    Fall fall;
    const Grenze unten = f.von >= t - h.bis ? Grenze{false, f.von} : Grenze{true, h.bis};
    const Grenze oben = f.bis <= t - h.von ? Grenze{false, f.bis} : Grenze{true, h.von};
    // An impulse overlaps in one point: a case of equal limits still has a product.
    if (unten.bei(t) <= oben.bei(t)) {
        fall.unten = unten;
        fall.oben = oben;
    }
    return fall;
}

bool gleicheGrenzen(const Fall& a, const Fall& b)
{
    return a.unten == b.unten && a.oben == b.oben;
}

/// A point strictly inside [von, bis), either end possibly infinite.
Extended innen(Extended von, Extended bis)
{
    if (std::isinf(von) && std::isinf(bis))
        return 0.0L;
    if (std::isinf(von))
        return bis - 1.0L;
    if (std::isinf(bis))
        return von + 1.0L;
    return (von + bis) / 2.0L;
}

/// The shortest of up to three decimals, trailing zeros dropped, in the separator in force.
std::string kurz(Extended v)
{
    std::string s = basis::formatFest(v, 3);
    const std::size_t trenner = s.rfind(basis::dezimaltrenner);
    if (trenner == std::string::npos)
        return s;
    while (!s.empty() && s.back() == '0')
        s.pop_back();
    if (s.size() == trenner + basis::dezimaltrenner.size())
        s.erase(trenner);
    return s;
}

const std::string minuszeichen = "\u2212";

} // namespace

std::vector<Fall> faelle(const std::optional<Traeger>& fest, const std::optional<Traeger>& gefaltet)
{
    if (!fest || !gefaltet)
        return {Fall{-unendlich, unendlich, {}, {}}};
    const Traeger& f = *fest;
    const Traeger& h = *gefaltet;

    std::vector<Extended> knicke;
    for (const Extended a : {f.von, f.bis})
        for (const Extended b : {h.von, h.bis})
            if (std::isfinite(a + b))
                knicke.push_back(a + b);
    std::sort(knicke.begin(), knicke.end());
    knicke.erase(std::unique(knicke.begin(), knicke.end()), knicke.end());

    std::vector<Extended> grenzen{-unendlich};
    grenzen.insert(grenzen.end(), knicke.begin(), knicke.end());
    grenzen.push_back(unendlich);

    std::vector<Fall> liste;
    for (std::size_t i = 0; i + 1 < grenzen.size(); ++i) {
        Fall fall = grenzenBei(f, h, innen(grenzen[i], grenzen[i + 1]));
        fall.von = grenzen[i];
        fall.bis = grenzen[i + 1];
        if (!liste.empty() && gleicheGrenzen(liste.back(), fall))
            liste.back().bis = fall.bis;
        else
            liste.push_back(fall);
    }
    // Only what the track bar reaches: a case that ends at −5 s or starts after 5 s is
    // never shown.
    std::erase_if(liste, [](const Fall& fall) { return fall.bis <= t_links || fall.von > t_rechts; });
    return liste;
}

std::size_t fallBei(const std::vector<Fall>& liste, Extended t)
{
    for (std::size_t i = 0; i < liste.size(); ++i)
        if (t < liste[i].bis)
            return i;
    return liste.empty() ? 0 : liste.size() - 1;
}

std::string zeitText(Extended s)
{
    const std::string zahl = kurz(s);
    return zahl == "0" ? zahl : zahl + " s";
}

std::string grenzeText(const Grenze& g)
{
    if (!g.mitT)
        return zeitText(g.wert);
    const std::string betrag = zeitText(std::fabs(g.wert));
    if (betrag == "0")
        return "t";
    return "t " + (g.wert > 0 ? minuszeichen : std::string("+")) + " " + betrag;
}

std::string bereichText(const Fall& f)
{
    const auto mitEinheit = [](Extended s) { return kurz(s) + " s"; };
    const bool links = std::isfinite(f.von), rechts = std::isfinite(f.bis);
    if (links && rechts)
        return mitEinheit(f.von) + " \u2264 t < " + mitEinheit(f.bis);
    if (links)
        return "t \u2265 " + mitEinheit(f.von);
    if (rechts)
        return "t < " + mitEinheit(f.bis);
    return katalog::text(katalog::Text::AlleT);
}

namespace {

std::string grenzenText(const Fall& f)
{
    if (!f.ueberlappen())
        return katalog::text(katalog::Text::FallKeineUeberlappung);
    return katalog::fuellen(katalog::Text::FallGrenzen, {grenzeText(*f.unten), grenzeText(*f.oben)});
}

std::string fallKopf(std::size_t nummer)
{
    return katalog::fuellen(katalog::Text::FallKopf, {basis::formatD(static_cast<std::int64_t>(nummer))});
}

} // namespace

std::string fallText(const Fall& f, std::size_t nummer)
{
    return fallKopf(nummer) + bereichText(f) + ": " + grenzenText(f);
}

std::string fallKurztext(const Fall& f, std::size_t nummer)
{
    return fallKopf(nummer) + grenzenText(f);
}

Extended aktuelleZeit()
{
    return static_cast<Extended>(bild.zeit_pos) / 50.0L;
}

std::string aktuellerFallText()
{
    if (!bild.klapp_e && !bild.klapp_g)
        return {};
    const std::vector<Fall> liste = aktuelleFaelle();
    const std::size_t i = fallBei(liste, aktuelleZeit());
    return fallKurztext(liste[i], i + 1);
}

namespace {

/// The column of τ (or t) in seconds, 50 px per second from x = 300.
int spalte(Extended sekunden)
{
    return static_cast<int>(basis::gerundet(300.0L + 50.0L * sekunden));
}

/// Diagram 3's band, y 380..510, and the part of the axis that the diagrams draw.
constexpr int band_oben = 380, band_unten = 510, x_links = 50, x_rechts = 550;

/// A label beside the line at x: on the preferred side, or on the other where it would
/// leave the diagram.
void beschriften(canvas::Canvas& c, int x, int y, bool links, const std::string& text)
{
    const int breite = c.TextWidth(text);
    if (links && x - 4 - breite < x_links - 5)
        links = false;
    else if (!links && x + 4 + breite > x_rechts + 10)
        links = true;
    c.TextOut(links ? x - 4 - breite : x + 4, y, text);
}

} // namespace

void ZeichneGrenzen(canvas::Canvas& c, int grundlinieA)
{
    // Diagrams 3 and 4 are drawn only for an example while a signal is folded.
    if ((!bild.klapp_e && !bild.klapp_g) || !aktuellesPaar())
        return;
    const canvas::TPen stift = c.Pen;
    const canvas::TBrush pinsel = c.Brush;
    const basis::Punkt stelle = c.PenPos();

    const std::vector<Fall> liste = aktuelleFaelle();
    const Extended t = aktuelleZeit();
    const Fall& fall = liste[fallBei(liste, t)];
    c.Brush.Style = canvas::bsClear;
    c.Pen.Color = bild.farbe_text;
    c.Pen.Width = 1;
    if (!fall.ueberlappen()) {
        const std::string& text = katalog::text(katalog::Text::BildKeineUeberlappung);
        c.TextOut(300 - c.TextWidth(text) / 2, 437, text);
    } else {
        const Extended unten = fall.unten->bei(t), oben = fall.oben->bei(t);
        for (const auto& [tau, links, y, name] :
             {std::tuple{unten, true, band_oben + 2, katalog::text(katalog::Text::TauUnten)},
              std::tuple{oben, false, band_oben + 17, katalog::text(katalog::Text::TauOben)}}) {
            const int x = spalte(tau);
            if (x >= x_links && x <= x_rechts) {
                c.Pen.Style = canvas::psDot;
                c.MoveTo(x, band_unten);
                c.LineTo(x, band_oben - 5);
                c.Pen.Style = canvas::psSolid;
            }
            beschriften(c, std::clamp(x, x_links, x_rechts), y, links, name + basis::format2f(tau) + " s");
        }
    }

    // Where a(t) changes its formula; a prediction's answers are read off there.
    if (!vorhersage_an || vorhersage_geprueft) {
        c.Pen.Width = 3;
        for (std::size_t i = 1; i < liste.size(); ++i) {
            const int x = spalte(liste[i].von);
            if (x < x_links || x > x_rechts)
                continue;
            c.MoveTo(x, grundlinieA - 7);
            c.LineTo(x, grundlinieA + 8);
        }
    }

    c.Pen = stift;
    c.Brush = pinsel;
    c.MoveTo(stelle.x, stelle.y);
}

std::optional<Traeger> traegerVon(int feld)
{
    const Signalpaar* paar = aktuellesPaar();
    return paar ? paar->traeger(feld) : std::nullopt;
}

std::vector<Fall> aktuelleFaelle()
{
    if (!bild.klapp_e && !bild.klapp_g)
        return faelle(std::nullopt, std::nullopt);
    const int gefaltet = bild.klapp_e ? signale::feld_e : signale::feld_g;
    const int fest = bild.klapp_e ? signale::feld_g : signale::feld_e;
    return faelle(traegerVon(fest), traegerVon(gefaltet));
}

std::optional<Formelstueck> geschlosseneForm(Extended t)
{
    const Signalpaar* paar = aktuellesPaar();
    return paar ? paar->geschlosseneForm(t) : std::nullopt;
}

std::optional<Formelstueck> beispielform(int nr, Extended t)
{
    const Formelstueck null{"a(t) = 0", 0.0L};
    switch (nr) {
    case 1:
        if (t < 0)
            return null;
        return Formelstueck{"a(t) = 1 V/s \u00B7 t", t};
    case 2: {
        // Linear within each whole second between the corner values a(s).
        if (t < -2 || t >= 5)
            return null;
        const int s = static_cast<int>(std::floor(t));
        const int a0 = static_cast<int>(beispiel2Eckwert(s)), a1 = static_cast<int>(beispiel2Eckwert(s + 1));
        const int steigung = a1 - a0, achse = a0 - steigung * s;
        std::string text = "a(t) = ";
        if (steigung != 0)
            text += basis::formatD(steigung) + " V/s \u00B7 t";
        if (achse != 0 || steigung == 0)
            text += steigung == 0 ? basis::formatD(achse) + " V"
                                  : (achse < 0 ? " " + minuszeichen + " " : std::string(" + "))
                                        + basis::formatD(std::abs(achse)) + " V";
        return Formelstueck{text, static_cast<Extended>(steigung) * t + static_cast<Extended>(achse)};
    }
    case 3:
        // The pulse charges the lag while it lasts, then the charge decays:
        // 15 V · (e^2.5 − 1) · e^(−t/1 s), with the factor as the drawing takes it.
        if (t < 0)
            return null;
        if (t <= 2.5L)
            return Formelstueck{"a(t) = 15 V \u00B7 (1 " + minuszeichen + " e^(" + minuszeichen + "t/1 s))",
                                15.0L * (1.0L - std::exp(-t))};
        return Formelstueck{"a(t) = " + kurz(167.74L) + " V \u00B7 e^(" + minuszeichen + "t/1 s)",
                            167.74L * std::exp(-t)};
    default:
        return std::nullopt;
    }
}

} // namespace kivora::plot
