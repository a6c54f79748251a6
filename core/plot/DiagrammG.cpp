// Diagram 2: the unit impulse response g over the τ axis, band y 210..340.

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

// Reads y_min and y_max for the outer labels, so the scale must be set before the call. A number
// other than 1 to 3 draws nothing.
void StufenG(Canvas& c, int nr)
{
    const std::string einheit = "/s";
    // Labels stand 8 rows above their level; y_min names row 340, y_max row 210.
    switch (nr) {
    case 1:
        Stufenlinie(c, 210);
        Stufentext(c, 3, 332, format1f(y_min) + einheit);
        Stufentext(c, 3, 202, format1f(y_max) + einheit);
        break;
    case 2:
        // The inner rows follow the truncating arithmetic of YAusWert: one unit is 130 / 3 = 43.33
        // rows, cut to 43, so from the baseline 297 the level 1 lies at 254 and −1 at 340.
        Stufenlinie(c, 297);
        Stufentext(c, 3, 289, formatD(0) + einheit);
        Stufenlinie(c, 340);
        Stufentext(c, 3, 332, formatD(gerundet(y_min)) + einheit);
        Stufenlinie(c, 254);
        Stufentext(c, 3, 246, formatD(1) + einheit);
        Stufenlinie(c, 210);
        Stufentext(c, 3, 202, formatD(gerundet(y_max)) + einheit);
        break;
    case 3:
        Stufenlinie(c, 210);
        Stufentext(c, 3, 332, format1f(y_min) + einheit);
        Stufentext(c, 3, 202, formatD(gerundet(y_max)) + einheit);
        break;
    }
}

} // namespace

void BeispielstufenG(Canvas& c, int nr)
{
    const std::array beispiele{Stufenbeispiel{340, 0.0L, 1.0L}, Stufenbeispiel{297, -1.0L, 2.0L},
                               Stufenbeispiel{340, 0.0L, 3.0L}};
    // Must precede StufenG, whose labels take the y_min and y_max set here. A number outside 1 to
    // 3 makes at() throw before any state changes.
    BeispielStufen(beispiele.at(static_cast<std::size_t>(nr - 1)));
    c.Pen.Color = bild.farbe_achse;
    StufenG(c, nr);
}

void ZeichneG(Canvas& c, bool geklappt)
{
    const Signalpaar* paar = aktuellesPaar();
    if (!paar) {
        c.Pen.Color = bild.farbe_achse;
        c.Pen.Width = 1;
        return;
    }

    c.Pen.Style = psSolid;
    // Sets the grundlinie, hoehe, y_min and y_max that the time axis and the rows from YAusWert
    // depend on, so it comes before both.
    paar->stufenG(c, geklappt);

    c.Pen.Color = bild.farbe_achse;
    c.Pen.Width = 1;
    if (!geklappt) {
        // The two spaces leave room for the τ, which ZeichneTau draws separately because it needs
        // the Symbol font.
        c.TextOut(310, 190, "g(  )");
        ZeichneTau(c, 330, 188);
        c.Pen.Color = bild.farbe_achse;
        c.Pen.Width = 3;
        ZeichneWertachse(c, 300, 190, 342);
        c.Pen.Width = 1;
    } else {
        // From t = 2 s on the name stands left of the axis, so that it stays in the picture.
        if (bild.zeit_pos < 100) {
            c.TextOut(plus(bild.zeit_pos, 310), 190, "g(t -  )");
            ZeichneTau(c, plus(bild.zeit_pos, 355), 189);
        } else {
            // At zeit_pos 100 the axis stands at x 400 and the name starts at 325; at 250 it
            // starts at 475 instead of 560.
            c.TextOut(plus(bild.zeit_pos, 225), 190, "g(t -  )");
            ZeichneTau(c, plus(bild.zeit_pos, 270), 189);
        }
        c.Pen.Color = bild.farbe_achse;
        c.Pen.Width = 3;
        ZeichneWertachse(c, plus(300, bild.zeit_pos), 190, 345);
    }

    c.Pen.Color = bild.farbe_achse;
    c.Pen.Width = 3;
    ZeichneZeitachse(c, grundlinie);

    c.Pen.Color = bild.farbe_g;
    // Set again because ZeichneZeitachse leaves the width at 1.
    c.Pen.Width = 3;
    // B and C scale by the same factor but round at different steps, and since the row is
    // truncated, exchanging them can move a point by one row.
    ZeichneKurve(c, signale::g_tab, geklappt, geklappt ? Reihenfolge::C : Reihenfolge::B, KurvenStart::Begrenzt);
    ZeichneImpulse(c, paar->impulse(signale::feld_g), geklappt, 210, 340);
    c.Pen.Width = 1;
    c.Pen.Color = bild.farbe_achse;
}

} // namespace kivora::plot
