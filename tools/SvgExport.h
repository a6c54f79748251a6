#pragma once

#include "Canvas.h"

class QIODevice;

namespace kivora::export_ {

/// Writes the drawing area (630 × 710 logical pixels) as SVG by replaying the recorded
/// redraw on a canvas bound to an SVG generator: the same drawing code, as vectors.
bool alsSvg(const platform::Aufzeichnung& zeichnung, QIODevice& ziel);

} // namespace kivora::export_
