// Diagram 4: the convolution result a(t) from −5 s up to the current time, one point
// per pixel column, from closed formulas per example (for the own pair, " Nr. 4", from
// the sum that diagram 3 fills), band y 550..680, and its value at the current time as
// text. With the prediction on (core/plot/Vorhersage.h) nothing of a(t) is drawn until
// the check (no curve, no value, none of example 2's dots), and then the curve runs over
// the whole axis.

#include "core/plot/DiagrammA.h"
#include "core/plot/Datenstufen.h"
#include "core/plot/Signalpaar.h"
#include "core/texte/Katalog.h"
#include "core/plot/Geometrie.h"
#include "core/plot/Kurve.h"
#include "core/plot/Neuzeichnen.h"
#include "core/basis/Zahlenformat.h"
#include "core/plot/Vorhersage.h"
#include "core/plot/Zustand.h"
#include "core/signale/Eigene.h"

#include <cmath>
#include <optional>
#include <string>
#include <vector>

namespace kivora::plot {

using namespace basis;
using namespace canvas;

std::string ergebnis_text;
std::optional<Extended> ergebnis_wert;

namespace {

constexpr int x_start = 50;

/// Example 2: a(t) at the whole seconds −5 s..5 s, in volts.
const Feld<Extended, -5, 5> eckwerte = [] {
    Feld<Extended, -5, 5> f;
    const Extended werte[] = {0, 0, 0, 0, 2, -3, -5, -1, 5, 2, 0};
    for (int s = -5; s <= 5; ++s)
        f[s] = werte[s + 5];
    return f;
}();

/// The time t in seconds.
Extended zeitInSekunden()
{
    return static_cast<Extended>(bild.zeit_pos) * 0.02L;
}

void Ergebnistext(Canvas& c, Extended a, const std::string& zusatz = {})
{
    ergebnis_wert = a;
    ergebnis_text = "a(t = " + format2f(zeitInSekunden()) + "s ) = " + format2f(a) + "V" + zusatz;
    c.TextOut(310, 530, ergebnis_text);
}

} // namespace

/// Example 2: the polygon through `eckwerte`, linear within each second, in the order
/// the difference, divided by 50, times the offset into the second, plus its start value.
Extended beispiel2(std::int32_t i)
{
    std::int32_t s = (i >= 0 ? i : i - 49) / 50; // the whole second at or before i/50 s
    if (s > 4)
        s = 4;
    return (eckwerte[plus(s, 1)] - eckwerte[s]) / 50.0L * static_cast<Extended>(minus(i, mal(50, s))) + eckwerte[s];
}

namespace {

/// The last column offset the curve reaches: the current time, or the whole axis once a
/// prediction has been checked; none while a prediction waits for its check.
std::optional<std::int32_t> kurvenende()
{
    if (!vorhersage_an)
        return bild.zeit_pos;
    if (vorhersage_geprueft)
        return 250;
    return std::nullopt;
}

} // namespace

/// Example 3: 15 V · (1 − e^(−t/1 s)) while the pulse lasts (t ≤ 2.5 s), then the decay.
Extended beispiel3(std::int32_t i)
{
    const Extended t = teile(static_cast<Extended>(-i), 50.0L);
    if (i <= 125)
        return gleitkommaPruefen(15.0L * (1.0L - std::exp(t)));
    return gleitkommaPruefen(167.74L * std::exp(t));
}

void ErgebnisBeispiel1(Canvas& c)
{
    Extended a = zeitInSekunden();
    if (!(a > 0.0L))
        a = 0.0L;
    c.Pen.Style = psSolid;
    c.Pen.Color = bild.farbe_achse;
    c.MoveTo(45, 550);
    c.LineTo(555, 550);
    y_min = 0.0L;
    y_max = 5.0L;
    c.TextOut(10, 542, format1f(y_max) + "V");
    c.TextOut(10, 672, format1f(y_min) + "V");
    for (int n = 1; n <= 4; ++n) {
        c.TextOut(10, 672 - 26 * n, format1f(n) + "V");
        c.MoveTo(45, 680 - 26 * n);
        c.LineTo(550, 680 - 26 * n);
    }
    ZeichneAchseA(c, 680);

    // A ramp of 1 V/s, 26 rows per second; rows truncated.
    c.Pen.Color = bild.farbe_a;
    c.Pen.Width = 3;
    c.MoveTo(x_start, 680);
    const std::optional<std::int32_t> bis = kurvenende();
    if (!bis)
        return;
    if (*bis <= 0) {
        c.LineTo(plus(300, *bis), 680);
    } else {
        c.LineTo(300, 680);
        for (std::int32_t i = 0; i <= *bis; ++i)
            c.LineTo(300 + i, 680 - mal(130, i) / 250);
    }
    Ergebnistext(c, a);
}

void ErgebnisBeispiel2(Canvas& c)
{
    grundlinie = 615;
    ZeichneAchseA(c, 615);
    c.Pen.Style = psSolid;
    c.Pen.Color = bild.farbe_achse;
    y_min = -5.0L;
    y_max = 5.0L;
    for (int s = -5; s <= 5; ++s) {
        c.TextOut(10, 607 - 13 * s, formatD(s) + "V");
        c.MoveTo(45, 615 - 13 * s);
        c.LineTo(550, 615 - 13 * s);
    }

    // Dots where both signals jump: black in either colour set. They are values of a(t):
    // while a prediction waits they would tell the answer.
    const std::optional<std::int32_t> bis = kurvenende();
    c.Pen.Color = clBlack;
    c.Pen.Width = 3;
    for (int s = -5; bis && s <= 5; ++s) {
        const int x = 300 + 50 * s;
        const int y = static_cast<int>(gerundet(615.0L - 13.0L * eckwerte[s]));
        c.Rectangle(x - 1, y - 1, x + 2, y + 2);
    }

    // A polygon through the corner values, linear within each second; rows rounded
    // with ties to even.
    c.Pen.Color = bild.farbe_a;
    c.Pen.Width = 3;
    c.MoveTo(x_start, 615);
    if (!bis)
        return;
    for (std::int32_t i = -250; i <= *bis; ++i)
        c.LineTo(plus(300, i), bereich<std::int32_t>(gerundet(615.0L - 13.0L * beispiel2(i))));
    // The value at the current time: the curve's last point unless it runs on.
    Ergebnistext(c, beispiel2(bild.zeit_pos));
}

void ErgebnisBeispiel3(Canvas& c)
{
    const Extended a = bild.zeit_pos < 0 ? 0.0L : beispiel3(bild.zeit_pos);
    c.Pen.Style = psSolid;
    c.Pen.Color = bild.farbe_achse;
    ZeichneAchseA(c, 680);
    c.MoveTo(45, 550);
    c.LineTo(555, 550);
    y_min = 0.0L;
    y_max = 15.0L;
    c.TextOut(10, 542, formatD(gerundet(y_max)) + "V");
    c.TextOut(10, 672, formatD(gerundet(y_min)) + "V");
    for (int n = 1; n <= 4; ++n) {
        c.TextOut(10, 672 - 26 * n, formatD(gerundet(3.0L * n)) + "V");
        c.MoveTo(45, 680 - 26 * n);
        c.LineTo(550, 680 - 26 * n);
    }

    c.Pen.Color = bild.farbe_a;
    c.Pen.Width = 3;
    c.MoveTo(50, 680);
    const std::optional<std::int32_t> bis = kurvenende();
    if (!bis)
        return;
    if (*bis <= 0) {
        c.LineTo(plus(300, *bis), 680);
    } else {
        c.LineTo(300, 680);
        for (std::int32_t i = 0; i <= *bis; ++i)
            c.LineTo(plus(300, i),
                     bereich<std::int32_t>(minus<std::int64_t>(680, gerundet(teile(beispiel3(i), y_max) * 130.0L))));
    }
    // The value at the current time: the curve's last point unless it runs on (at
    // t = 0 the rise's value is 0, as before the curve starts).
    Ergebnistext(c, a);
}

void ErgebnisFormeln(Canvas& c, const signale::Formelsignale& paar)
{
    const auto b = paar.bereich(signale::Groesse::A);
    DatenStufenSetzen(680, b.min, b.max);
    ZeichneAchseA(c, grundlinie);
    c.Pen.Style = psSolid;
    c.Pen.Color = bild.farbe_achse;
    DatenStufenZeichnen(c, 10, 550, "V");

    c.Pen.Color = bild.farbe_a;
    c.Pen.Width = 3;
    c.MoveTo(x_start, YAusWert(paar.ergebnis(-250), Reihenfolge::A));
    const std::optional<std::int32_t> bis = kurvenende();
    if (!bis)
        return;
    for (std::int32_t i = -250; i <= *bis; ++i)
        c.LineTo(plus(300, i), YAusWert(paar.ergebnis(i), Reihenfolge::A));
    // An impulse into an impulse gives an impulse of a(t): an arrow, and at its time the
    // text says it is there, beside the value of the rest.
    std::vector<signale::Impuls> impulse;
    std::string zusatz;
    for (const signale::Impuls& imp : paar.ergebnisimpulse()) {
        if (imp.zeit * 50.0 > *bis + 1e-6)
            continue;
        impulse.push_back(imp);
        if (std::fabs(imp.zeit * 50.0 - bild.zeit_pos) < 1e-6)
            zusatz += katalog::fuellen(katalog::Text::Impuls, {format2f(imp.gewicht)});
    }
    ZeichneImpulse(c, impulse, false, 550, 680);
    Ergebnistext(c, paar.ergebnis(bild.zeit_pos), zusatz);
}

Extended beispiel2Eckwert(int sekunde)
{
    return eckwerte[sekunde];
}

void ZeichneAchseA(Canvas& c, int g)
{
    c.Pen.Width = 3;
    c.Pen.Color = bild.farbe_achse;
    ZeichneWertachse(c, 300, 530, 685);
    c.MoveTo(45, g);
    c.LineTo(565, g);
    c.MoveTo(565, g);
    c.LineTo(559, g - 6);
    c.MoveTo(565, g);
    c.LineTo(559, g + 6);
    c.Pen.Width = 1;
    c.TextOut(580, g - 9, "t");
}

int ZeichneA(Canvas& c)
{
    const Signalpaar* paar = aktuellesPaar();
    if ((!bild.klapp_g && !bild.klapp_e) || !paar)
        return grundlinie;
    grundlinie = 680;
    hoehe = 130;
    paar->ergebnisZeichnen(c);
    // The baseline of a(t); the prediction's marks below keep to it.
    const int achse = grundlinie;
    if (vorhersage_an && vorhersage_geprueft)
        ZeichneVorhersage(c);
    return achse;
}

Extended aAnSpalte(std::int32_t i)
{
    const Signalpaar* paar = aktuellesPaar();
    return paar ? paar->aAnSpalte(i) : 0.0L;
}

} // namespace kivora::plot
