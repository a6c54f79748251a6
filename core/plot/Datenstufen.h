#pragma once
// Levels chosen from the data, for the student's own pair (" Nr. 4"), where no level is
// fixed by hand: a step of 1, 2 or 5 × 10ⁿ, as small as lets at most four steps span the
// data with 0 among the levels. They go into the same `stufen`, `stufen_zahl`, `y_min`,
// `y_max`, `grundlinie` and `hoehe` that the worked examples set, so that the curves, the
// product and the rows of every diagram take one path.

#include "core/canvas/Canvas.h"
#include "core/signale/Eigene.h"

#include <cstdint>
#include <string>

namespace kivora::plot {

/// Levels for data from `min` to `max`: `unten` + j × `schritt` for j = 0..`anzahl` − 1,
/// written with `stellen` decimals.
struct Stufenwahl {
    double unten = 0.0, schritt = 1.0;
    int anzahl = 2;
    int stellen = 0;
};
Stufenwahl stufenWaehlen(double min, double max);

/// Sets the level state for a diagram whose band ends at row `unten` (130 rows high) and
/// whose data run from `min` to `max`: the levels, y_min, y_max, and the row of 0 as
/// `grundlinie`.
void DatenStufenSetzen(std::int32_t unten, double min, double max);

/// A level line from x 45 to `bis_x` at every level, and its label, the value and
/// `einheit`, 8 rows above it at `text_x`.
void DatenStufenZeichnen(canvas::Canvas& c, int text_x, int bis_x, const std::string& einheit);

/// Both for diagrams 1 to 3: the levels of `bereich` set for the band ending at row
/// `unten`, then drawn up to x 555 in the axis colour.
void DatenStufen(canvas::Canvas& c, std::int32_t unten, signale::Wertebereich bereich, int text_x,
                 const std::string& einheit);

} // namespace kivora::plot
