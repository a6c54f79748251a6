#include "core/signale/Tabellen.h"

#include "core/signale/Eigene.h"

#include <cmath>
#include <map>
#include <string>
#include <utility>
#include <vector>

namespace kivora::signale {

Stichprobentabelle g_tab;
Stichprobentabelle e_tab;

namespace {

/// 3 · exp(−t / 1 s), t = k/500 s, for each sample k of example 3: the same every redraw, so the
/// exponentials are taken once.
Extended tiefpass(std::int32_t k)
{
    static const std::vector<Extended> werte = [] {
        std::vector<Extended> w(5001);
        for (int i = 0; i <= 5000; ++i)
            w[static_cast<std::size_t>(i)] =
                basis::gleitkommaPruefen(std::exp(-((static_cast<Extended>(i) * t_max) / 2500.0L)) * 3.0L);
        return w;
    }();
    return werte.at(static_cast<std::size_t>(k));
}

/// Whether `tab` already holds what a fill for example `nr` writes (for " Nr. 4": the
/// formula `formel` in force); remembers that it will from now on. Every redraw asks for
/// both tables, and a step of t asks for the ones it already has. Only the program's two
/// tables are known so: no one else writes them. Any other table is filled each time (a
/// caller's table may live where one filled before did, with other contents).
bool schonGefuellt(const Stichprobentabelle& tab, std::int32_t nr, const std::string& formel)
{
    if (&tab != &g_tab && &tab != &e_tab)
        return false;
    static std::map<const Stichprobentabelle*, std::pair<std::int32_t, std::string>> gefuellt;
    const auto [it, neu] = gefuellt.try_emplace(&tab, nr, formel);
    if (!neu && it->second.first == nr && it->second.second == formel)
        return true;
    it->second = {nr, formel};
    return false;
}

} // namespace

void EiaBerechnen(std::int32_t nr, Stichprobentabelle& tab)
{
    if (schonGefuellt(tab, nr, nr == 4 ? eigene_formel[feld_g] : std::string()))
        return;
    if (nr == 4) {
        for (int k = -5000; k <= 5000; ++k)
            tab[k] = eigenerWert(feld_g, k);
        return;
    }
    for (int k = -5000; k <= 5000; ++k)
        tab[k] = 0.0L;
    // g(0) stays 0 in every example: each interval of g is open at its lower end.
    for (int k = 0; k <= 5000; ++k) {
        switch (nr) {
        case 1:
            if (k > 0)
                tab[k] = 1.0L;
            break;
        case 2:
            if (k > 0 && k <= 500)
                tab[k] = -1.0L;
            if (k > 500 && k <= 1000)
                tab[k] = 2.0L;
            if (k > 1000 && k <= 1500)
                tab[k] = 1.0L;
            break;
        case 3:
            // First-order lag, gain 3, time constant 1 s: g(t) = 3/s · exp(−t / 1 s).
            if (k > 0)
                tab[k] = tiefpass(k);
            break;
        default:
            break;
        }
    }
}

void EingangBerechnen(std::int32_t nr, Stichprobentabelle& tab)
{
    if (schonGefuellt(tab, nr, nr == 4 ? eigene_formel[feld_e] : std::string()))
        return;
    if (nr == 4) {
        for (int k = -5000; k <= 5000; ++k)
            tab[k] = eigenerWert(feld_e, k);
        return;
    }
    // Intervals of e are closed at their lower end and open at their upper end,
    // except the pulse of example 3, which includes both.
    for (int k = -5000; k <= 5000; ++k) {
        tab[k] = 0.0L;
        switch (nr) {
        case 1:
            if (k >= 0)
                tab[k] = 1.0L;
            break;
        case 2:
            if (k >= -1000 && k < -500)
                tab[k] = -2.0L;
            if (k >= -500 && k < 0)
                tab[k] = -1.0L;
            if (k >= 0 && k < 500)
                tab[k] = 1.0L;
            if (k >= 500 && k < 1000)
                tab[k] = 2.0L;
            break;
        case 3:
            if (k >= 0 && k <= 1250)
                tab[k] = 5.0L;
            break;
        default:
            break;
        }
    }
}

} // namespace kivora::signale
