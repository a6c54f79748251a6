#pragma once
// The window's description (core/fenster/Aufbau.h) as the page receives it: one
// JavaScript object, built once before start-up, from which the page builds its stage,
// its keys and its modes' names, so that no place, text, name or measure of the window
// stands in the page's script or style sheet. Its fields are listed in web/Schnittstelle.md
// (the export `aufbau`).

#include <emscripten/val.h>

namespace kivora::web {

/// The description: `{anwendungsname, listenknopfName, clientflaeche, zeichenflaeche,
/// schriftgroesse, zeilenhoehe, leistenhoehe, formelfeldZeichen, fehlerfarbe, zeitbereich,
/// steuerelemente, fensterfolge, tasten, abspielsymbol, vorhersage, grenzen}`.
emscripten::val fensterbeschreibung();

} // namespace kivora::web
