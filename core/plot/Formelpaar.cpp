/*
 * Answers the diagrams' questions about a signal pair from two formulas, fetching the signals anew
 * through `signale_` in each method, so that a changed formula takes effect at the next call.
 * Levels go through DatenStufen with the value range of the quantity drawn, and samples, products
 * and a(t) come from the same Formelsignale object. Nothing is cached here; rows of the product
 * strokes are kept in the caller's Zeilenspeicher.
 */
#include "core/plot/Formelpaar.h"

#include "core/plot/Datenstufen.h"
#include "core/plot/DiagrammA.h"
#include "core/plot/Kurve.h"

namespace kivora::plot {

std::string Formelpaar::tabelleninhalt(int feld) const
{
    // The formula text is part of the content name, so different formulas give different names.
    // Any field but feld_e takes the second formula.
    return "Formel" + signale_().formeln()[feld == signale::feld_e ? 0 : 1];
}

void Formelpaar::fuellen(int feld, signale::Stichprobentabelle& tab) const
{
    const signale::Formelsignale& s = signale_();
    signale::tabelleFuellen(tab, tabelleninhalt(feld), [&s, feld](signale::Stichprobentabelle& t) {
        // 500 samples make one second, so the table covers ±10 s, twice the visible axis: at t = 5
        // s the folded signal is needed at t − τ = 10 s for τ = −5 s.
        for (int k = -5000; k <= 5000; ++k)
            t[k] = s.wert(feld, k);
    });
}

void Formelpaar::stufenE(canvas::Canvas& c, bool geklappt) const
{
    DatenStufen(c, 170, signale_().bereich(geklappt ? signale::Groesse::EGeklappt : signale::Groesse::E), 18, "V");
}

void Formelpaar::stufenG(canvas::Canvas& c, bool geklappt) const
{
    DatenStufen(c, 340, signale_().bereich(geklappt ? signale::Groesse::GGeklappt : signale::Groesse::G), 3, "/s");
}

void Formelpaar::stufenProdukt(canvas::Canvas& c, bool g_geklappt) const
{
    DatenStufen(c, 510,
                signale_().bereich(g_geklappt ? signale::Groesse::ProduktGGeklappt : signale::Groesse::ProduktEGeklappt),
                3, "V/s");
}

const std::vector<signale::Impuls>& Formelpaar::impulse(int feld) const
{
    return signale_().impulse(feld);
}

void Formelpaar::produktstriche(canvas::Canvas& c, Zeilenspeicher& zeilen, bool g_geklappt) const
{
    // The strokes are the very products whose sum diagram 4 shows.
    const signale::Formelsignale& s = signale_();
    // The first argument of produkt belongs to e, the second to g, so the indices swap with the
    // folded signal. The store must already have been checked against the current scale.
    if (g_geklappt)
        Produktstriche(c, [&](std::int32_t k, std::int32_t i) { return zeilen.zeile(k, s.produkt(k, i)); });
    else
        Produktstriche(c, [&](std::int32_t k, std::int32_t i) { return zeilen.zeile(k, s.produkt(i, k)); });
    // Not folded again, as the impulses are already requested for the current time and the folded
    // signal.
    ZeichneImpulse(c, s.produktimpulse(bild.zeit_pos, g_geklappt), false, 380, 510);
}

void Formelpaar::ergebnisZeichnen(canvas::Canvas& c) const
{
    ErgebnisFormeln(c, signale_());
}

Extended Formelpaar::aAnSpalte(std::int32_t i) const
{
    return signale_().ergebnis(i);
}

std::optional<Traeger> Formelpaar::traeger(int feld) const
{
    if (const auto t = signale_().traeger(feld))
        return Traeger{t->von, t->bis};
    return std::nullopt;
}

std::optional<Extended> Formelpaar::beginn() const
{
    const std::optional<double> t = signale_().beginn();
    return t ? std::optional<Extended>(*t) : std::nullopt;
}

} // namespace kivora::plot
