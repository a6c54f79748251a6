#pragma once
// The pair of signals that the picture shows, as one interface: it fills the sample
// tables, chooses the levels of each diagram, draws the product's strokes and diagram 4's
// a(t) with its printed value, gives a(t) per column, where each signal is not zero (for
// the limits), the closed form of a(t) where it has one, and what the words and the
// window say of it. Two kinds implement it: the worked examples 1–3 (closed forms, the
// levels set by hand; core/plot/Beispielpaar.h) and a pair of formulas (the levels and
// a(t) from the samples; core/plot/Formelpaar.h), which is the student's own pair and
// can be any other pair of formula texts.
//
// Which pair is shown is chosen once, from `bild.bsp_nr`, in `aktuellesPaar`; nothing
// else asks for an example's number to decide how to draw or speak.

#include "core/basis/Laufzeitfehler.h"
#include "core/canvas/Canvas.h"
#include "core/plot/Geometrie.h"
#include "core/plot/Grenzen.h"
#include "core/plot/Kurve.h"
#include "core/signale/Formel.h"
#include "core/signale/Tabellen.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace kivora::plot {

class Signalpaar {
public:
    virtual ~Signalpaar() = default;

    /// The number of its item in the example box, as the words name it ("Beispiel 3").
    virtual int nummer() const = 0;
    /// The formula texts of e and g in force, which the words name; none where the memo
    /// explains the pair.
    virtual const std::array<std::string, 2>* formeln() const { return nullptr; }
    /// The own signals' editor stands in the memo's place while this pair is shown, and
    /// its fields' errors are told.
    virtual bool bearbeitbar() const { return false; }
    /// Which of the worked examples' explanations (0..2) the memo shows; none where the
    /// editor stands in its place.
    virtual std::optional<std::size_t> erklaerung() const { return std::nullopt; }
    /// The track bar's position that choosing the pair moves t to; none: t stays.
    virtual std::optional<std::int32_t> startposition() const { return std::nullopt; }

    /// What the sample table of e(t) (`signale::feld_e`) or g(t) (`signale::feld_g`)
    /// holds after `fuellen`, as bytes: equal bytes, equal tables.
    virtual std::string tabelleninhalt(int feld) const = 0;
    /// Fills `tab` with e(t) or g(t); leaves one of the program's two tables as it is
    /// when it holds that already.
    virtual void fuellen(int feld, signale::Stichprobentabelle& tab) const = 0;

    /// Sets the level state (core/plot/Geometrie.h) of diagram 1 (e), 2 (g) or 3 (the
    /// product, with g or with e folded) and draws its level lines and labels; the
    /// product's with `g_geklappt` saying which signal is folded, the signals' with
    /// `geklappt` saying whether this one is.
    virtual void stufenE(canvas::Canvas& c, bool geklappt) const = 0;
    virtual void stufenG(canvas::Canvas& c, bool geklappt) const = 0;
    virtual void stufenProdukt(canvas::Canvas& c, bool g_geklappt) const = 0;
    /// The impulses of e(t) or g(t), drawn as arrows; none for a worked example.
    virtual const std::vector<signale::Impuls>& impulse(int feld) const;
    /// Diagram 3's strokes at the current t, one per sample from the τ axis to the
    /// product, in the current pen; `zeilen` keeps their rows from one step to the next.
    virtual void produktstriche(canvas::Canvas& c, Zeilenspeicher& zeilen, bool g_geklappt) const = 0;
    /// Diagram 4: its levels and axes, the curve of a(t) and the value printed.
    virtual void ergebnisZeichnen(canvas::Canvas& c) const = 0;
    /// a(t) in volts at column 300 + i (t = i/50 s), as diagram 4 draws and prints it.
    virtual Extended aAnSpalte(std::int32_t i) const = 0;

    /// Where e(t) or g(t) is not zero; none where it is zero throughout.
    virtual std::optional<Traeger> traeger(int feld) const = 0;
    /// The piece of a closed formula of a(t) that holds at t seconds; none where a(t) is
    /// only a sum of samples.
    virtual std::optional<Formelstueck> geschlosseneForm(Extended) const { return std::nullopt; }
    /// The time from which a(t) can be other than zero: where the supports of e and g
    /// start, added; none where it is not known.
    virtual std::optional<Extended> beginn() const = 0;
};

/// The pair chosen by the example number `bsp_nr` (1..3 the worked examples, 4 the own
/// formulas); none for any other number (no example chosen). The one place where an
/// example's number decides what is shown.
/// The example box's number of the own pair of formulas (" Nr. 4"), for code that puts it in
/// force (an exercise's check); what it shows is asked of the pair.
inline constexpr std::uint8_t eigene_nr = 4;
const Signalpaar* paarFuer(std::uint8_t bsp_nr);
/// The pair that the picture shows: `paarFuer(bild.bsp_nr)`.
const Signalpaar* aktuellesPaar();

/// Diagram 3's strokes from `zeile(k, i)`, the row of the product at τ sample k with the
/// folded signal at its table index i: for every sample −2500..2500 a stroke from the τ
/// axis at its column.
template <class Zeile>
void Produktstriche(canvas::Canvas& c, Zeile zeile)
{
    for (std::int32_t k = -2500; k <= 2500; ++k) {
        const std::int32_t x = XAusIndex(k);
        c.MoveTo(x, grundlinie);
        c.LineTo(x, zeile(k, GeklappterIndex(k)));
    }
}

} // namespace kivora::plot
