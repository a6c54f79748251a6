#pragma once
// The view of the limits as the window shows it: the panel with the cases of t, the
// integral with the limits of the case that holds, and the worked example's closed form
// of a(t) there, built from the drawing state (core/plot/Grenzen.h); where the panel
// stands and what it and the prediction's form cover. While a prediction waits for its
// check, only what holds at the current t shows: the list of cases with their ranges of
// t and the closed form would give its answers away.

#include "core/fenster/Port.h"

#include <string>

namespace kivora::fenster {

/// The panel's text at the track bar's t: the title with the case's number, the cases
/// (the one that holds marked with "► "), the integral in the folding chosen with that
/// case's limits, and where they overlap a(t)'s closed form ("a(t) numerisch" for the
/// own pair); lines joined by "\n". Only the title and the integral while a prediction
/// waits for its check.
std::string grenzentafelText();

/// The integral of the case that holds, in the folding chosen: "a(t) = ∫ g(τ)·e(t − τ) dτ,
/// τ von 0 bis t" with e folded, e(τ)·g(t − τ) with g folded, "keine Überlappung: a(t) = 0"
/// where the signals do not overlap.
std::string grenzenIntegral();

/// The toggle and the panel as the modes' state has them: the panel at the integral's
/// explanation's place, or under the prediction's form while both are on.
Grenzenanzeige grenzenanzeige();

} // namespace kivora::fenster
