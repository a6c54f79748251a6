#pragma once
// The core's small values as the page receives them: lists of texts as arrays of
// strings, rectangles as `{links, oben, breite, hoehe}`, the example box's field as
// `{text, anfang, ende, itemIndex}`. The port, the window's description and the exports
// all hand these shapes over, so they are built in one place.

#include "core/basis/Geometrie.h"
#include "core/fenster/Beispielfeld.h"

#include <emscripten/val.h>

#include <string>
#include <vector>

namespace kivora::web {

emscripten::val zeichenketten(const std::vector<std::string>& liste);

/// A rectangle in logical pixels as `{links, oben, breite, hoehe}`.
emscripten::val rechteck(const basis::Rechteck& r);

/// The example box's field as the page shows it: `{text, anfang, ende, itemIndex}`, the
/// selection in characters.
emscripten::val feldstand(const fenster::Feldstand& f);

} // namespace kivora::web
