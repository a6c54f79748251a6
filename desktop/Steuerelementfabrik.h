#pragma once
// The widget factory: the desktop's widgets made from the window's description
// (core/fenster/Aufbau.h), one per control, each of its kind, at its stored place, in its
// colour and face, named by the description's name and nested as it nests them. Made, not
// wired: the window (Hauptfenster) connects them to the behaviour and makes the play
// button, which the factory leaves out.

#include <QWidget>

namespace kivora::desktop {

/// Every control of the description but the play button, under `fenster` (the client
/// area), in the description's order; the invisible ones hidden.
void steuerelementeAnlegen(QWidget& fenster);

} // namespace kivora::desktop
