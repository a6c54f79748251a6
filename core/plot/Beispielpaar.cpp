/*
 * Supplies the worked examples' tables, levels, drawing and values of a(t), chosen by the example
 * number nr_. The drawing methods mostly pass that number on to functions beside the diagrams.
 * produktstriche reads the shared tables e_tab and g_tab, which must hold this example's samples
 * by then, whereas beginn fills tables of its own.
 */
#include "core/plot/Beispielpaar.h"

#include "core/plot/DiagrammA.h"
#include "core/signale/Eigene.h"

#include <limits>
#include <memory>

namespace kivora::plot {

namespace {

// End of a support that never stops.
constexpr Extended unendlich = std::numeric_limits<Extended>::infinity();

} // namespace

// Positions count fiftieths of a second, so −100 means −2 s. The other examples ask for no
// position of their own.
std::optional<std::int32_t> Beispielpaar::startposition() const
{
    // Example 2 starts at t = −2 s.
    if (nr_ == 2)
        return -100;
    return std::nullopt;
}

std::string Beispielpaar::tabelleninhalt(int feld) const
{
    return signale::beispielinhalt(nr_, feld == signale::feld_e ? 'e' : 'g');
}

void Beispielpaar::fuellen(int feld, signale::Stichprobentabelle& tab) const
{
    if (feld == signale::feld_e)
        signale::EingangBerechnen(nr_, tab);
    else
        signale::EiaBerechnen(nr_, tab);
}

// The folding flag is ignored here and in the next two methods: the levels depend on the example
// alone.
void Beispielpaar::stufenE(canvas::Canvas& c, bool) const
{
    BeispielstufenE(c, nr_);
}

void Beispielpaar::stufenG(canvas::Canvas& c, bool) const
{
    BeispielstufenG(c, nr_);
}

void Beispielpaar::stufenProdukt(canvas::Canvas& c, bool) const
{
    BeispielstufenProdukt(c, nr_);
}

void Beispielpaar::produktstriche(canvas::Canvas& c, Zeilenspeicher& zeilen, bool g_geklappt) const
{
    using signale::e_tab, signale::g_tab;
    // The folded signal is read at i and the other at k. Either way produktZeile receives the
    // sample of e before that of g.
    if (g_geklappt)
        Produktstriche(c, [&zeilen](std::int32_t k, std::int32_t i) { return zeilen.produktZeile(k, e_tab[k], g_tab[i]); });
    else
        Produktstriche(c, [&zeilen](std::int32_t k, std::int32_t i) { return zeilen.produktZeile(k, e_tab[i], g_tab[k]); });
}

void Beispielpaar::ergebnisZeichnen(canvas::Canvas& c) const
{
    switch (nr_) {
    case 1: ErgebnisBeispiel1(c); break;
    case 2: ErgebnisBeispiel2(c); break;
    case 3: ErgebnisBeispiel3(c); break;
    default: break;
    }
}

// Column i stands for i / 50 s: in example 1, i = 125 gives 125 · 0.02 = 2.5 V.
Extended Beispielpaar::aAnSpalte(std::int32_t i) const
{
    switch (nr_) {
    // Example 1 draws its rows as the integer ramp 680 − trunc(130 i / 250); its value is
    // the time itself, 1 V per second, as its value text prints it.
    case 1: return i > 0 ? static_cast<Extended>(i) * 0.02L : 0.0L;
    case 2: return beispiel2(i);
    // The formula is asked only from t = 0 on; before that the result is 0.
    case 3: return i < 0 ? 0.0L : beispiel3(i);
    default: return 0.0L;
    }
}

// Start and end in seconds.
std::optional<Traeger> Beispielpaar::traeger(int feld) const
{
    const bool e = feld == signale::feld_e;
    switch (nr_) {
    case 1: return Traeger{0, unendlich};                          // ε(t) either
    case 2: return e ? Traeger{-2, 2} : Traeger{0, 3};             // the staircases
    case 3: return e ? Traeger{0, 2.5L} : Traeger{0, unendlich};  // the pulse, the lag
    default: return std::nullopt;
    }
}

std::optional<Formelstueck> Beispielpaar::geschlosseneForm(Extended t) const
{
    return beispielform(nr_, t);
}

std::optional<Extended> Beispielpaar::beginn() const
{
    // The example's own tables, filled here: the drawing's may hold another example's.
    const auto erstes = [this](int feld) -> std::optional<Extended> {
        // On the heap, as a table holds at least the 10001 samples scanned below.
        const auto tab = std::make_unique<signale::Stichprobentabelle>();
        fuellen(feld, *tab);
        // Samples lie 1/500 s apart, so the scan covers −10 s to 10 s, and a first nonzero sample
        // at k = −1000 gives −2 s.
        for (std::int32_t k = -5000; k <= 5000; ++k)
            if ((*tab)[k] != 0)
                return static_cast<Extended>(k) / 500;
        return std::nullopt;
    };
    const auto e = erstes(signale::feld_e), g = erstes(signale::feld_g);
    if (!e || !g)
        return std::nullopt;
    // A convolution begins at the sum of its signals' beginnings: −2 s and 0 s give −2 s.
    return *e + *g;
}

} // namespace kivora::plot
