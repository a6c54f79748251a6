#pragma once
// The core's enumerations as the page names them: a control's kind and face as the
// window's description hands them to the page (the names of core/fenster/Aufbau.h), a
// dialog's kind as the page's dialog class, and a dialog's buttons as the numbers the
// page answers with (0 OK, 1 Ja, 2 Nein).

#include "core/fenster/Aufbau.h"
#include "core/fenster/Port.h"

namespace kivora::web {

const char* artName(fenster::Art a);
const char* schriftName(fenster::Schriftrolle r);
const char* dialogTyp(fenster::DialogArt art);
int knopfCode(fenster::Dialogknopf k);
fenster::Dialogknopf knopfAusCode(int code);

} // namespace kivora::web
