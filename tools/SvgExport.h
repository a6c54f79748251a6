#pragma once
// The drawing area as vector graphics, for slides and print.

#include "core/canvas/Aufzeichnung.h"

class QIODevice;

namespace kivora::export_ {

/// Writes the drawing area (`fenster::zeichenflaeche`, logical pixels) as SVG by replaying
/// the recorded redraw on a canvas whose sink paints on an SVG generator: the same drawing
/// code, as vectors.
bool alsSvg(const canvas::Aufzeichnung& zeichnung, QIODevice& ziel);

} // namespace kivora::export_
