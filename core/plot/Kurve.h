#pragma once
// The curve idiom of diagrams 1 and 2, the impulses of the own pair as arrows, and the
// folded index of diagrams 1 to 3.

#include "core/plot/Geometrie.h"
#include "core/plot/Zustand.h"
#include "core/signale/Formel.h"
#include "core/signale/Tabellen.h"

#include <algorithm>
#include <vector>

namespace kivora::plot {

/// Table index of the folded signal at sample k: 10 × zeit_pos − k, held to the table.
/// Point k then shows the signal at t − τ, with τ = k/500 s and t = zeit_pos/50 s.
inline std::int32_t GeklappterIndex(std::int32_t k)
{
    return std::clamp(basis::minus(basis::mal(bild.zeit_pos, 10), k), -5000, 5000);
}

enum class KurvenStart {
    Begrenzt,  ///< the first point's index is held to the table like the others
    Ungeprueft ///< the first point's index is taken as computed; the range check applies
};

/// Polyline of 5002 vertices over k = −2500..2500 in the current pen: a MoveTo to
/// column 50 at the first sample's row, then one LineTo per sample.
void ZeichneKurve(Canvas& c, const signale::Stichprobentabelle& tab, bool geklappt, Reihenfolge reihenfolge,
                  KurvenStart start);

/// Impulses as textbooks draw them, in the current pen: an arrow from the axis
/// (`grundlinie`) up or down to its weight on the diagram's scale, held to the band
/// `oben`..`unten`, labelled with the weight in brackets. `zeit` is the impulse's place on
/// the τ axis in seconds; impulses outside −5 s … 5 s are not drawn. With `geklappt` the
/// place is the folded one, τ = t − zeit.
void ZeichneImpulse(Canvas& c, const std::vector<signale::Impuls>& impulse, bool geklappt, int oben, int unten);

} // namespace kivora::plot
