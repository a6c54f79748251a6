#pragma once
// Diagram 4's drawings and values of a(t) per kind of pair, which the pairs
// (core/plot/Signalpaar.h) call: each draws its levels, axes, the curve up to the current
// t (or the whole axis after a prediction's check, nothing while it waits) and the value
// text `ergebnis_text`.

#include "core/basis/Laufzeitfehler.h"
#include "core/canvas/Canvas.h"
#include "core/signale/Eigene.h"

#include <cstdint>

namespace kivora::plot {

/// The worked examples' diagram 4: a ramp (1), a polygon through the whole seconds' values
/// with their dots (2), the lag's charge and decay (3).
void ErgebnisBeispiel1(canvas::Canvas& c);
void ErgebnisBeispiel2(canvas::Canvas& c);
void ErgebnisBeispiel3(canvas::Canvas& c);
/// A pair of formulas: a(t) as computed once per formula change, levels from its values,
/// impulses of a(t) as arrows.
void ErgebnisFormeln(canvas::Canvas& c, const signale::Formelsignale& paar);

/// Example 2's and example 3's a(t) in volts at column 300 + i, as their curves take it.
basis::Extended beispiel2(std::int32_t i);
basis::Extended beispiel3(std::int32_t i);

} // namespace kivora::plot
