#pragma once
// The worked examples 1–3 as pairs of signals: their tables filled from their
// definitions, their levels set by hand, a(t) from closed formulas (example 1 a ramp,
// example 2 a polygon through the whole seconds, example 3 the lag's charge and decay)
// with the 80-bit rule of their rows, their supports from their definitions. The parts
// that draw stand beside their diagrams and take the example's number from here.

#include "core/plot/Signalpaar.h"

namespace kivora::plot {

class Beispielpaar final : public Signalpaar {
public:
    /// Worked example `nr`, 1..3.
    explicit Beispielpaar(int nr) : nr_(nr) {}

    int nummer() const override { return nr_; }
    std::optional<std::size_t> erklaerung() const override { return static_cast<std::size_t>(nr_ - 1); }
    std::optional<std::int32_t> startposition() const override;
    std::string tabelleninhalt(int feld) const override;
    void fuellen(int feld, signale::Stichprobentabelle& tab) const override;
    void stufenE(canvas::Canvas& c, bool geklappt) const override;
    void stufenG(canvas::Canvas& c, bool geklappt) const override;
    void stufenProdukt(canvas::Canvas& c, bool g_geklappt) const override;
    void produktstriche(canvas::Canvas& c, Zeilenspeicher& zeilen, bool g_geklappt) const override;
    void ergebnisZeichnen(canvas::Canvas& c) const override;
    Extended aAnSpalte(std::int32_t i) const override;
    std::optional<Traeger> traeger(int feld) const override;
    std::optional<Formelstueck> geschlosseneForm(Extended t) const override;
    std::optional<Extended> beginn() const override;

private:
    int nr_;
};

/// Worked example `nr`'s levels of diagram 1, 2 and 3 (core/plot/DiagrammE.cpp, …G.cpp,
/// …Produkt.cpp): set, then their lines and labels drawn in the axis colour.
void BeispielstufenE(canvas::Canvas& c, int nr);
void BeispielstufenG(canvas::Canvas& c, int nr);
void BeispielstufenProdukt(canvas::Canvas& c, int nr);
/// Worked example `nr`'s closed form of a(t) at t seconds (core/plot/Grenzen.cpp).
std::optional<Formelstueck> beispielform(int nr, Extended t);

} // namespace kivora::plot
