#include "core/plot/Kurve.h"

#include "core/plot/Zustand.h"

#include <algorithm>
#include <map>

namespace kivora::plot {

using namespace basis;
using namespace canvas;

void ZeichneKurve(Canvas& c, const signale::Stichprobentabelle& tab, bool geklappt, Reihenfolge reihenfolge,
                  KurvenStart start)
{
    std::int64_t i0 = -2500;
    if (geklappt)
        i0 = start == KurvenStart::Begrenzt ? GeklappterIndex(-2500) : plus(mal(zeit_pos, 10), 2500);
    c.MoveTo(50, YAusWert(tab[i0], reihenfolge));
    // One store of rows per table: the rows of a table's samples stay as its curve moves.
    static std::map<const signale::Stichprobentabelle*, Zeilenspeicher> speicher;
    Zeilenspeicher& zeilen = speicher.try_emplace(&tab, -5000, 5000).first->second;
    zeilen.massstabPruefen(reihenfolge);
    for (std::int32_t k = -2500; k <= 2500; ++k) {
        const std::int32_t i = geklappt ? GeklappterIndex(k) : k;
        c.LineTo(XAusIndex(k), zeilen.zeile(i, tab[i]));
    }
}

} // namespace kivora::plot
