/*
 * Draws a signal table as a polyline and impulses as arrows, both on the scale held in the shared
 * geometry variables, which the diagram must therefore set first. Folding only changes which
 * sample or place is read; the columns stay fixed.
 */
#include "core/plot/Kurve.h"

#include "core/basis/Zahlenformat.h"
#include "core/plot/Zustand.h"

#include <algorithm>
#include <cmath>
#include <map>

namespace kivora::plot {

using namespace basis;
using namespace canvas;

void ZeichneKurve(Canvas& c, const signale::Stichprobentabelle& tab, bool geklappt, Reihenfolge reihenfolge,
                  KurvenStart start)
{
    std::int64_t i0 = -2500;
    // With zeit_pos = 100 both variants give 1000 + 2500 = 3500; they differ only when the sum
    // leaves −5000..5000.
    if (geklappt)
        i0 = start == KurvenStart::Begrenzt ? GeklappterIndex(-2500) : plus(mal(bild.zeit_pos, 10), 2500);
    c.MoveTo(50, YAusWert(tab[i0], reihenfolge));
    // One store of rows per table: the rows of a table's samples stay as its curve moves.
    static std::map<const signale::Stichprobentabelle*, Zeilenspeicher> speicher;
    Zeilenspeicher& zeilen = speicher.try_emplace(&tab, -5000, 5000).first->second;
    // Must precede the loop: stored rows are matched by sample value alone, so a changed scale
    // would otherwise return stale rows.
    zeilen.massstabPruefen(reihenfolge);
    for (std::int32_t k = -2500; k <= 2500; ++k) {
        const std::int32_t i = geklappt ? GeklappterIndex(k) : k;
        c.LineTo(XAusIndex(k), zeilen.zeile(i, tab[i]));
    }
}

void ZeichneImpulse(Canvas& c, const std::vector<signale::Impuls>& impulse, bool geklappt, int oben, int unten)
{
    const double t = static_cast<double>(bild.zeit_pos) / 50.0;
    for (const signale::Impuls& i : impulse) {
        const double tau = geklappt ? t - i.zeit : i.zeit;
        // The tolerance keeps an impulse at ±5 s that rounding in t − zeit pushes slightly
        // outside.
        if (tau < -5.0 - 1e-9 || tau > 5.0 + 1e-9)
            continue;
        // For example, tau = 1.5 gives sample 750 and column 375.
        const std::int32_t x = XAusIndex(static_cast<std::int32_t>(std::lround(tau * 500.0)));
        const std::int32_t y = std::clamp(YAusWert(i.gewicht, Reihenfolge::A), oben, unten);
        const int spitze = y < grundlinie ? 6 : -6; // the head points away from the axis
        c.MoveTo(x, grundlinie);
        c.LineTo(x, y);
        c.MoveTo(x - 4, y + spitze);
        c.LineTo(x, y);
        c.LineTo(x + 4, y + spitze);
        c.TextOut(x + 6, y < grundlinie ? y : y - 14, "(" + format2f(i.gewicht) + ")");
    }
}

} // namespace kivora::plot
