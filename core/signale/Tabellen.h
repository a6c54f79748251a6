#pragma once
// The sampled signals of the pair shown: the three worked examples' fills are here, a
// pair of formulas fills them from its samples (core/signale/Eigene.h). Sample k stands for the time
// k/500 s; the tables span −10 s..+10 s, of which the diagrams draw −5 s..+5 s.
// Values are in the units the diagrams print: e in volts, g in 1/s.

#include "core/basis/Laufzeitfehler.h"

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

namespace kivora::signale {

using basis::Extended;

using Stichprobentabelle = basis::Feld<Extended, -5000, 5000>;

/// Half the drawn time span, in seconds.
inline constexpr Extended t_max = 5.0L;

extern Stichprobentabelle g_tab; ///< unit impulse response g(t), 1/s
extern Stichprobentabelle e_tab; ///< input signal e(t), V

// The tables are written by `tabelleFuellen` alone: a fill that would write what the table
// already holds (the same bytes `inhalt`) leaves it as it is.

/// Fills `tab` by `fuellen`, unless `tab` is one of the program's two tables (`g_tab`,
/// `e_tab`) and holds `inhalt` already: the bytes that say what `fuellen` writes (the
/// example, the formula). Every redraw asks for both tables, and a step of t asks for the
/// ones it already has. Only the program's two tables are known so: no one else writes
/// them. Any other table is filled each time (a caller's table may live where one filled
/// before did, with other contents).
void tabelleFuellen(Stichprobentabelle& tab, std::string_view inhalt,
                    const std::function<void(Stichprobentabelle&)>& fuellen);

/// What a worked example's fill writes, as `tabelleFuellen` compares it.
std::string beispielinhalt(std::int32_t nr, char signal);

/// Fills `tab` with g(t) of worked example `nr` (1..3); any other number leaves it all zero.
void EiaBerechnen(std::int32_t nr, Stichprobentabelle& tab);
/// Fills `tab` with e(t) of worked example `nr` (1..3); any other number leaves it all zero.
void EingangBerechnen(std::int32_t nr, Stichprobentabelle& tab);

} // namespace kivora::signale
