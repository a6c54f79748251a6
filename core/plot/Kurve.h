#pragma once
// The curve idiom of diagrams 1 and 2 and the folded index of diagrams 1 to 3.

#include "core/plot/Geometrie.h"
#include "core/plot/Zustand.h"
#include "core/signale/Tabellen.h"

#include <algorithm>

namespace kivora::plot {

/// Table index of the folded signal at sample k: 10 × zeit_pos − k, held to the table.
/// Point k then shows the signal at t − τ, with τ = k/500 s and t = zeit_pos/50 s.
inline std::int32_t GeklappterIndex(std::int32_t k)
{
    return std::clamp(basis::minus(basis::mal(zeit_pos, 10), k), -5000, 5000);
}

enum class KurvenStart {
    Begrenzt,  ///< the first point's index is held to the table like the others
    Ungeprueft ///< the first point's index is taken as computed; the range check applies
};

/// Polyline of 5002 vertices over k = −2500..2500 in the current pen: a MoveTo to
/// column 50 at the first sample's row, then one LineTo per sample.
void ZeichneKurve(Canvas& c, const signale::Stichprobentabelle& tab, bool geklappt, Reihenfolge reihenfolge,
                  KurvenStart start);

} // namespace kivora::plot
