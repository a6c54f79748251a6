#pragma once
// The sampled signals of the three examples and of the student's own pair (" Nr. 4",
// core/signale/Eigene.h). Sample k stands for the time
// k/500 s; the tables span −10 s..+10 s, of which the diagrams draw −5 s..+5 s.
// Values are in the units the diagrams print: e in volts, g in 1/s.

#include "core/basis/Laufzeitfehler.h"

#include <cstdint>

namespace kivora::signale {

using basis::Extended;

using Stichprobentabelle = basis::Feld<Extended, -5000, 5000>;

/// Half the drawn time span, in seconds.
inline constexpr Extended t_max = 5.0L;

extern Stichprobentabelle g_tab; ///< unit impulse response g(t), 1/s
extern Stichprobentabelle e_tab; ///< input signal e(t), V

// The tables are written by the two fills alone: a fill that would write what the table
// already holds (the same example, for " Nr. 4" the same formula in force) leaves it as it is.

/// Fills `tab` with g(t) of example `nr` (4: the formula in force); any other number leaves it all zero.
void EiaBerechnen(std::int32_t nr, Stichprobentabelle& tab);
/// Fills `tab` with e(t) of example `nr` (4: the formula in force); any other number leaves it all zero.
void EingangBerechnen(std::int32_t nr, Stichprobentabelle& tab);

} // namespace kivora::signale
