#pragma once
// How the convolution integral is set up for a pair of signals: where each signal is not
// zero (its support), and from that the cases of t, each with the integration limits
// that hold in it. With f the signal that stays in place and h the folded one,
//
//   a(t) = ∫ f(τ) · h(t − τ) dτ,  τ from max(f₀, t − h₁) to min(f₁, t − h₀),
//
// where [f₀, f₁] and [h₀, h₁] are the supports. Each limit is either an end of f's
// support (a constant) or t minus an end of h's (it moves with t); the case changes
// where one limit switches between the two or the overlap begins or ends, at the four
// sums f₀ + h₀, f₀ + h₁, f₁ + h₀, f₁ + h₁. Folding e or g swaps f and h: the limits read
// otherwise, the breakpoints are the same.
//
// Times are in seconds. A support that does not end inside the tables (a decay) has
// f₁ or h₁ = +∞ and so no leaving case; both supports begin at −5 s or later, so every
// limit is finite. An impulse has a support of one point.

#include "core/signale/Tabellen.h"

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

namespace kivora::canvas {
class Canvas;
}

namespace kivora::plot {

using basis::Extended;

/// The view of the limits is on: diagram 3 marks the integration limits, diagram 4 the
/// breakpoints of t.
extern bool grenzen_an;

/// Where a signal is not zero: the closed interval [von, bis]; `bis` may be +∞.
struct Traeger {
    Extended von = 0, bis = 0;
    bool operator==(const Traeger&) const = default;
};

/// One integration limit: the constant τ = `wert`, or τ = t − `wert` while `mitT`.
struct Grenze {
    bool mitT = false;
    Extended wert = 0;
    Extended bei(Extended t) const { return mitT ? t - wert : wert; }
    bool operator==(const Grenze&) const = default;
};

/// A range of t, [von, bis) (von may be −∞, bis +∞), and the limits that hold in it;
/// no limits where the signals do not overlap there.
struct Fall {
    Extended von = 0, bis = 0;
    std::optional<Grenze> unten, oben;
    bool ueberlappen() const { return unten.has_value(); }
};

/// The cases of t for the fixed signal's support `fest` and the folded one's `gefaltet`
/// (empty: the signal is zero everywhere), in order of t, covering every t; adjacent
/// ranges with the same limits are one case. Only cases that reach into the track
/// bar's span −5 s … 5 s are kept (the first may start before it, the last end after).
std::vector<Fall> faelle(const std::optional<Traeger>& fest, const std::optional<Traeger>& gefaltet);

/// The index in `liste` of the case that holds at t.
std::size_t fallBei(const std::vector<Fall>& liste, Extended t);

/// The supports of e(t) (`signale::feld_e`) and g(t) (`signale::feld_g`) of the pair
/// shown: the worked examples' from their definitions (an interval open at one end has
/// that end in its support's closure), the own pair's from its formulas' samples read at
/// their sides (exact where a jump or a kink lies on a sample) and its impulses; empty
/// before an example is chosen.
std::optional<Traeger> traegerVon(int feld);

/// The cases of the pair shown with the folding chosen; one case of no overlap while no
/// signal is folded.
std::vector<Fall> aktuelleFaelle();

/// A worked example's a(t) as a closed formula in the range of t where it holds: its
/// text and its value in volts.
struct Formelstueck {
    std::string text;
    Extended wert;
};
/// The piece of the worked example's a(t) that holds at t (in seconds); empty for the
/// own pair, whose a(t) is only a sum of samples.
std::optional<Formelstueck> geschlosseneForm(Extended t);

/// The view of the limits over the drawn picture, while a signal is folded: in diagram 3
/// a dotted line at each limit across the band, labelled "τu = 0,00 s" and "τo = 2,50 s"
/// (or "keine Überlappung"); in diagram 4 a mark on the t axis at each breakpoint, unless
/// a prediction waits for its check (they would give its answers away); `grundlinieA` is
/// the row of diagram 4's time axis, as `ZeichneA` returned it. Leaves the pen,
/// brush, font and pen position as it found them, so that the next redraw starts as it
/// would without the view.
void ZeichneGrenzen(canvas::Canvas& c, int grundlinieA);

/// A constant limit as the cases write it: "0" for zero, otherwise the shortest of up to
/// three decimals with the unit ("2,5 s", "-2 s", "0,998 s").
std::string zeitText(Extended s);
/// A limit as an expression in t: "0", "2,5 s", "t", "t − 2,5 s", "t + 2 s".
std::string grenzeText(const Grenze& g);
/// The range of t of a case: "t < 0 s", "0 s ≤ t < 2,5 s", "t ≥ 2,5 s", "alle t".
std::string bereichText(const Fall& f);
/// A case's line: "Fall 2: 0 s ≤ t < 2,5 s: τ von 0 bis t", or with no overlap
/// "Fall 1: t < 0 s: keine Überlappung, a(t) = 0".
std::string fallText(const Fall& f, std::size_t nummer);
/// A case's line without its range of t, which a prediction must not hear before its
/// check: "Fall 2: τ von 0 bis t", "Fall 1: keine Überlappung, a(t) = 0".
std::string fallKurztext(const Fall& f, std::size_t nummer);
/// The case of the pair shown at the track bar's t, as `fallKurztext` words it; empty
/// while no signal is folded.
std::string aktuellerFallText();
/// The track bar's t in seconds, at which the view and its panel read the case.
Extended aktuelleZeit();

} // namespace kivora::plot
