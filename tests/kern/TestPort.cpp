/*
 * Starts the behaviour on a test window from freshly reset global state, and unbinds the canvas at
 * the end.
 */
#include "tests/kern/TestPort.h"

#include "core/fenster/Behandler.h"
#include "core/plot/Zustand.h"

namespace kivora::test {

Programm::Programm(int faktor, fenster::Groesse bildschirm, bool zeigen)
    : puffer(1018, 740, faktor, canvas::Pixelformat::XRGB32), senke(puffer), form(port)
{
    plot::zustandZuruecksetzen();
    fenster::behandlerZuruecksetzen();
    port.bildschirm = bildschirm;
    // Needed before starten: without it the port ignores changed descriptions.
    port.form = &form;
    form.Canvas.binden(&senke);
    form.starten();
    if (zeigen)
        form.ersteDarstellung();
}

Programm::~Programm()
{
    form.Canvas.binden(nullptr);
}

} // namespace kivora::test
