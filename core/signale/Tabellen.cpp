#include "core/signale/Tabellen.h"

#include <cmath>
#include <map>
#include <string>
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

void eiaSchreiben(std::int32_t nr, Stichprobentabelle& tab)
{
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

void eingangSchreiben(std::int32_t nr, Stichprobentabelle& tab)
{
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

} // namespace

void tabelleFuellen(Stichprobentabelle& tab, std::string_view inhalt,
                    const std::function<void(Stichprobentabelle&)>& fuellen)
{
    static std::map<const Stichprobentabelle*, std::string, std::less<>> gefuellt;
    if (&tab == &g_tab || &tab == &e_tab) {
        std::string& hat = gefuellt[&tab];
        if (hat == inhalt && !hat.empty())
            return;
        // Forgotten first: a fill that ends with an error leaves a table of unknown contents.
        hat.clear();
        fuellen(tab);
        hat = std::string(inhalt);
        return;
    }
    fuellen(tab);
}

std::string beispielinhalt(std::int32_t nr, char signal)
{
    return std::string("Beispiel") + signal + std::to_string(nr);
}

void EiaBerechnen(std::int32_t nr, Stichprobentabelle& tab)
{
    tabelleFuellen(tab, beispielinhalt(nr, 'g'), [nr](Stichprobentabelle& t) { eiaSchreiben(nr, t); });
}

void EingangBerechnen(std::int32_t nr, Stichprobentabelle& tab)
{
    tabelleFuellen(tab, beispielinhalt(nr, 'e'), [nr](Stichprobentabelle& t) { eingangSchreiben(nr, t); });
}

} // namespace kivora::signale
