#pragma once
// A pair of signals given as two formulas (core/signale/Eigene.h's `Formelsignale`): the
// student's own pair, and any pair whose formula texts are given. Its tables are the
// samples of the formulas, its levels chosen from the data (core/plot/Datenstufen.h), a(t)
// the sum that diagram 3 fills, its impulses drawn as arrows; it has no closed form.

#include "core/plot/Signalpaar.h"
#include "core/signale/Eigene.h"

#include <functional>
#include <utility>

namespace kivora::plot {

class Formelpaar final : public Signalpaar {
public:
    /// The pair whose signals `signale` gives at each use (the formulas in force may
    /// change between uses); `nummer` its item's number, `bearbeitbar` whether the own
    /// signals' editor edits it.
    Formelpaar(std::function<const signale::Formelsignale&()> signale, int nummer, bool bearbeitbar)
        : signale_(std::move(signale)), nummer_(nummer), bearbeitbar_(bearbeitbar)
    {
    }

    int nummer() const override { return nummer_; }
    const std::array<std::string, 2>* formeln() const override { return &signale_().formeln(); }
    bool bearbeitbar() const override { return bearbeitbar_; }
    std::string tabelleninhalt(int feld) const override;
    void fuellen(int feld, signale::Stichprobentabelle& tab) const override;
    void stufenE(canvas::Canvas& c, bool geklappt) const override;
    void stufenG(canvas::Canvas& c, bool geklappt) const override;
    void stufenProdukt(canvas::Canvas& c, bool g_geklappt) const override;
    const std::vector<signale::Impuls>& impulse(int feld) const override;
    void produktstriche(canvas::Canvas& c, Zeilenspeicher& zeilen, bool g_geklappt) const override;
    void ergebnisZeichnen(canvas::Canvas& c) const override;
    Extended aAnSpalte(std::int32_t i) const override;
    std::optional<Traeger> traeger(int feld) const override;
    std::optional<Extended> beginn() const override;

private:
    std::function<const signale::Formelsignale&()> signale_;
    int nummer_;
    bool bearbeitbar_;
};

} // namespace kivora::plot
