// Diagram 1: the input signal e over the τ axis, band y 40..170.

#include "core/plot/Beispielpaar.h"
#include "core/plot/Datenstufen.h"
#include "core/plot/Kurve.h"
#include "core/plot/Neuzeichnen.h"
#include "core/basis/Zahlenformat.h"
#include "core/plot/Zustand.h"
#include "core/signale/Eigene.h"

namespace kivora::plot {

using namespace basis;
using namespace canvas;

namespace {

void StufenE(Canvas& c, int nr)
{
    const auto text = [](std::int64_t n) { return formatD(n) + "V"; };
    // Each label stands 8 rows above the row it names: y_min names 170, y_max 40.
    switch (nr) {
    case 1:
    case 3:
        // The level 0 has no line of its own: the τ axis lies on it.
        Stufenlinie(c, 40);
        Stufentext(c, 18, 162, text(gerundet(y_min)));
        Stufentext(c, 18, 32, text(gerundet(y_max)));
        break;
    case 2:
        Stufenlinie(c, 105);
        Stufentext(c, 18, 97, text(0));
        Stufenlinie(c, 40);
        Stufentext(c, 18, 162, text(gerundet(y_min)));
        Stufenlinie(c, 72);
        Stufentext(c, 18, 64, text(1));
        Stufenlinie(c, 138);
        Stufentext(c, 18, 130, text(-1));
        Stufenlinie(c, 170);
        Stufentext(c, 18, 32, text(gerundet(y_max)));
        break;
    }
}

} // namespace

void BeispielstufenE(Canvas& c, int nr)
{
    const std::array beispiele{Stufenbeispiel{170, 0.0L, 1.0L}, Stufenbeispiel{105, -2.0L, 2.0L},
                               Stufenbeispiel{170, 0.0L, 5.0L}};
    BeispielStufen(beispiele.at(static_cast<std::size_t>(nr - 1)));
    c.Pen.Color = bild.farbe_achse;
    StufenE(c, nr);
}

void ZeichneE(Canvas& c, bool geklappt)
{
    c.Pen.Color = bild.farbe_achse;
    c.Pen.Width = 1;
    // Without an example (a typed text that names none) the diagram draws nothing of
    // its own: there is no level range and no baseline to draw on.
    const Signalpaar* paar = aktuellesPaar();
    if (!paar)
        return;

    c.Pen.Style = psSolid;
    paar->stufenE(c, geklappt);

    // Name and value axis: at τ = 0, or at τ = t for the folded signal, where only
    // the τ of the name moves (by 5 px) from zeit_pos 100 on.
    if (!geklappt) {
        c.TextOut(315, 20, "e(  )");
        ZeichneTau(c, 335, 20);
    } else {
        c.TextOut(plus(bild.zeit_pos, 310), 20, "e(t -  )");
        ZeichneTau(c, plus(bild.zeit_pos, bild.zeit_pos < 100 ? 360 : 355), 20);
    }
    c.Pen.Style = psSolid;
    c.Pen.Color = bild.farbe_achse;
    c.Pen.Width = 3;
    ZeichneWertachse(c, geklappt ? plus(300, bild.zeit_pos) : 300, 20, 175);
    ZeichneZeitachse(c, grundlinie);

    c.Pen.Color = bild.farbe_e;
    c.Pen.Width = 3;
    ZeichneKurve(c, signale::e_tab, geklappt, Reihenfolge::A, KurvenStart::Ungeprueft);
    ZeichneImpulse(c, paar->impulse(signale::feld_e), geklappt, 40, 170);
    c.Pen.Width = 1;
    c.Pen.Color = bild.farbe_achse;
}

} // namespace kivora::plot
