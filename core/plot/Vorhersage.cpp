#include "core/plot/Vorhersage.h"
#include "core/texte/Katalog.h"

#include "core/plot/Geometrie.h"
#include "core/plot/Signalpaar.h"
#include "core/plot/Zustand.h"
#include "core/signale/Eigene.h"
#include "core/signale/Tabellen.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <memory>
#include <string>

namespace kivora::plot {

using namespace canvas;

bool vorhersage_an = false;
bool vorhersage_geprueft = false;
std::array<std::string, fragenzahl> vorhersage_eingaben;
std::array<Antwort, fragenzahl> vorhersage_antworten;

namespace {

constexpr std::int32_t erste_spalte = -250;
constexpr std::int32_t letzte_spalte = 250;
constexpr Extended spalten_pro_sekunde = 50.0L;

/// The text without spaces (ASCII and no-break) at either end.
std::string_view ohneRand(std::string_view s)
{
    const auto amRand = [](std::string_view t, bool vorn) -> std::size_t {
        if (t.empty())
            return 0;
        if (vorn ? t.front() == ' ' || t.front() == '\t' : t.back() == ' ' || t.back() == '\t')
            return 1;
        if (vorn ? t.starts_with("\u00A0") : t.ends_with("\u00A0"))
            return 2;
        return 0;
    };
    for (std::size_t n; (n = amRand(s, true)) != 0;)
        s.remove_prefix(n);
    for (std::size_t n; (n = amRand(s, false)) != 0;)
        s.remove_suffix(n);
    return s;
}

/// A decimal number with an optional sign and one comma or point; none for anything else.
std::optional<Extended> zahlLesen(std::string_view s)
{
    bool negativ = false;
    if (s.starts_with("\u2212")) {
        negativ = true;
        s.remove_prefix(3);
    } else if (!s.empty() && (s.front() == '-' || s.front() == '+')) {
        negativ = s.front() == '-';
        s.remove_prefix(1);
    }
    // Digits into an integer mantissa, then one division by the power of ten: the value
    // nearest the decimal the student typed, whatever the decimal separator of the system.
    Extended mantisse = 0;
    Extended teiler = 1;
    bool ziffern = false, trenner = false;
    for (const char z : s) {
        if (z >= '0' && z <= '9') {
            ziffern = true;
            mantisse = mantisse * 10 + (z - '0');
            if (trenner)
                teiler *= 10;
        } else if ((z == ',' || z == '.') && !trenner) {
            trenner = true;
        } else {
            return std::nullopt;
        }
    }
    if (!ziffern)
        return std::nullopt;
    const Extended wert = mantisse / teiler;
    if (!std::isfinite(wert))
        return std::nullopt;
    return negativ ? -wert : wert;
}

/// The time from which a(t) can be other than zero: where the starts of e and g add up
/// (a sum of two supports starts at the sum of their starts); none where it is not known.
std::optional<Extended> traegerBeginn()
{
    const Signalpaar* paar = aktuellesPaar();
    return paar ? paar->beginn() : std::nullopt;
}

} // namespace

bool istZeit(Frage f)
{
    return f == Frage::Beginn || f == Frage::Zeitpunkt;
}

bool aGezeichnet()
{
    return (bild.klapp_e || bild.klapp_g) && aktuellesPaar();
}

Merkmale merkmale()
{
    Merkmale m;
    m.extremwert = aAnSpalte(erste_spalte);
    std::optional<std::int32_t> erste;
    for (std::int32_t i = erste_spalte; i <= letzte_spalte; ++i) {
        const Extended a = aAnSpalte(i);
        if (!erste && a != 0)
            erste = i;
        // A later value of the same magnitude, up to rounding, is not a new extreme: the
        // first time counts (example 2: −5 V at 1 s before +5 V at 3 s).
        if (std::fabs(a) > std::fabs(m.extremwert) * (1 + 1e-9L) + 1e-12L) {
            m.extremwert = a;
            m.extremwertBei = i;
        }
        m.groessterBetrag = std::max(m.groessterBetrag, std::fabs(a));
        if (i == letzte_spalte)
            m.ende = a;
    }
    // Every time on a plateau of the extreme is its time: the first and the last column of it
    // (where a(t) is zero throughout, the first time stays the one answer).
    const auto gleich = [&m](Extended a) { return std::fabs(a - m.extremwert) <= std::fabs(m.extremwert) * 1e-9L + 1e-12L; };
    m.extremwertBis = m.extremwertBei;
    while (m.extremwert != 0 && m.extremwertBis < letzte_spalte && gleich(aAnSpalte(m.extremwertBis + 1)))
        ++m.extremwertBis;
    if (erste) {
        const Extended bis = static_cast<Extended>(*erste) / spalten_pro_sekunde;
        const Extended von = *erste == erste_spalte ? bis : bis - 1 / spalten_pro_sekunde;
        const std::optional<Extended> traeger = traegerBeginn();
        m.beginn = std::clamp(traeger.value_or(bis), von, bis);
    }
    return m;
}

Antwort antwortLesen(Frage f, std::string_view text)
{
    std::string_view s = ohneRand(text);
    if (s.empty())
        return {};
    if (f == Frage::Beginn) {
        std::string klein(s);
        std::transform(klein.begin(), klein.end(), klein.begin(), [](unsigned char z) { return std::tolower(z); });
        if (klein == katalog::text(katalog::Text::Keiner))
            return {Eingabe::Keiner, 0};
    }
    // The unit in either case: "2,5 S" and "13,77 v" are typed as often as the right one.
    const char einheit = istZeit(f) ? 's' : 'v';
    if (s.size() > 1 && (s.back() | 0x20) == einheit)
        s = ohneRand(s.substr(0, s.size() - 1));
    const std::optional<Extended> wert = zahlLesen(s);
    if (!wert)
        return {Eingabe::KeineZahl, 0};
    if (istZeit(f) && (*wert < -5 || *wert > 5))
        return {Eingabe::ZeitAusserhalb, *wert};
    return {Eingabe::Zahl, *wert};
}

Extended toleranz(Frage f, const Merkmale& m)
{
    if (istZeit(f))
        return 0.1L;
    return std::max(0.03L * m.groessterBetrag, 0.05L);
}

std::optional<Extended> wahrerWert(Frage f, const Merkmale& m)
{
    switch (f) {
    case Frage::Beginn: return m.beginn;
    case Frage::Extremwert: return m.extremwert;
    case Frage::Zeitpunkt: return static_cast<Extended>(m.extremwertBei) / spalten_pro_sekunde;
    case Frage::Ende: return m.ende;
    }
    return std::nullopt;
}

Bewertung bewerten(Frage f, const Antwort& antwort, const Merkmale& m)
{
    Bewertung b{f, antwort, wahrerWert(f, m), false};
    constexpr Extended rand = 1e-9L;
    if (antwort.art == Eingabe::Zahl && b.wahr) {
        Extended abstand = std::fabs(antwort.wert - *b.wahr);
        // On a plateau of the extreme any of its times is right: the distance is to the run.
        if (f == Frage::Zeitpunkt) {
            const Extended bis = static_cast<Extended>(m.extremwertBis) / spalten_pro_sekunde;
            abstand = std::max<Extended>(0, std::max(*b.wahr - antwort.wert, antwort.wert - bis));
        }
        b.richtig = abstand <= toleranz(f, m) + rand;
    }
    if (f == Frage::Beginn && !b.wahr)
        b.richtig = antwort.art == Eingabe::Leer || antwort.art == Eingabe::Keiner;
    return b;
}

void vorhersageLeeren()
{
    vorhersage_geprueft = false;
    vorhersage_eingaben = {};
    vorhersage_antworten = {};
}

void vorhersageZuruecksetzen()
{
    vorhersage_an = false;
    vorhersageLeeren();
}

void ZeichneVorhersage(Canvas& c)
{
    const auto antwort = [](Frage f) -> const Antwort& {
        return vorhersage_antworten.at(static_cast<std::size_t>(f));
    };
    const auto gelesen = [&](Frage f) { return antwort(f).art == Eingabe::Zahl; };
    // The row of a value on the example's scale; a value beyond the band stands at its edge.
    const auto zeile = [](Extended v) {
        const Extended proVolt = static_cast<Extended>(hoehe) / (y_max - y_min);
        const Extended y = static_cast<Extended>(grundlinie) - v * proVolt;
        return static_cast<int>(std::lround(std::clamp(y, 530.0L, 685.0L)));
    };
    const auto spalte = [](Extended t) { return 300 + static_cast<int>(std::lround(t * spalten_pro_sekunde)); };
    const auto kreuz = [&c](int x, int y) {
        c.MoveTo(x - 5, y - 5);
        c.LineTo(x + 5, y + 5);
        c.MoveTo(x - 5, y + 5);
        c.LineTo(x + 5, y - 5);
    };

    c.Pen.Style = psSolid;
    c.Pen.Color = bild.farbe_e;
    c.Pen.Width = 3;
    if (gelesen(Frage::Beginn))
        kreuz(spalte(antwort(Frage::Beginn).wert), grundlinie);
    if (gelesen(Frage::Extremwert) && gelesen(Frage::Zeitpunkt))
        kreuz(spalte(antwort(Frage::Zeitpunkt).wert), zeile(antwort(Frage::Extremwert).wert));
    if (gelesen(Frage::Ende))
        kreuz(spalte(5), zeile(antwort(Frage::Ende).wert));
    c.Pen.Color = bild.farbe_a;
}

} // namespace kivora::plot
