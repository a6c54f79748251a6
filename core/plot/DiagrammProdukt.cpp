// Diagram 3: the product under the convolution integral for the current time t,
// band y 380..510, drawn as one vertical stroke per sample from the τ axis to the
// product, so that the signed area between them, whose size is a(t), shows filled.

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

void StufenProdukt(Canvas& c, int nr)
{
    const std::string einheit = "V/s";
    switch (nr) {
    case 1:
    case 3:
        Stufenlinie(c, 380);
        Stufentext(c, 3, 502, formatD(gerundet(y_min)) + einheit);
        Stufentext(c, 3, 372, formatD(gerundet(y_max)) + einheit);
        break;
    case 2:
        // 2 V/s are 32.5 rows; the half rows go to the even row.
        for (int n = 0; n <= 4; ++n) {
            Stufenlinie(c, static_cast<int>(gerundet(380.0L + 32.5L * n)));
            Stufentext(c, 3, static_cast<int>(gerundet(372.0L + 32.5L * n)), formatD(4 - 2 * n) + einheit);
        }
        break;
    }
}

void Produktname(Canvas& c, const std::string& text)
{
    // From t = 2.4 s on the name stands left of the line at τ = t.
    if (bild.zeit_pos < 120) {
        c.TextOut(plus(bild.zeit_pos, 315), 359, text);
        ZeichneTau(c, plus(bild.zeit_pos, 338), 358);
        ZeichneTau(c, plus(bild.zeit_pos, 410), 358);
    } else {
        c.TextOut(plus(bild.zeit_pos, 165), 359, text);
        ZeichneTau(c, plus(bild.zeit_pos, 185), 358);
        ZeichneTau(c, plus(bild.zeit_pos, 255), 358);
    }
}

} // namespace

void BeispielstufenProdukt(Canvas& c, int nr)
{
    const std::array beispiele{Stufenbeispiel{510, 0.0L, 1.0L}, Stufenbeispiel{445, -4.0L, 4.0L},
                               Stufenbeispiel{510, 0.0L, 15.0L}};
    BeispielStufen(beispiele.at(static_cast<std::size_t>(nr - 1)));
    c.Pen.Color = bild.farbe_achse;
    StufenProdukt(c, nr);
}

void ZeichneProdukt(Canvas& c, Reglersicht& regler)
{
    // The track bar can be used exactly while a signal is folded.
    if (!bild.klapp_g && !bild.klapp_e) {
        regler.sichtbarSetzen(false);
        return;
    }
    regler.sichtbarSetzen(true);
    const Signalpaar* paar = aktuellesPaar();
    if (!paar)
        return;

    c.Pen.Style = psSolid;
    paar->stufenProdukt(c, bild.klapp_g);

    c.Pen.Color = bild.farbe_achse;
    c.Pen.Width = 3;
    ZeichneWertachse(c, plus(300, bild.zeit_pos), 360, 510);
    c.Pen.Width = 1;

    if (bild.klapp_g)
        Produktname(c, "e(  )·g(t -  )");
    if (bild.klapp_e)
        Produktname(c, "g(  )·e(t -  )");

    c.Pen.Color = bild.farbe_achse;
    c.Pen.Width = 3;
    ZeichneZeitachse(c, grundlinie);

    c.Pen.Color = bild.farbe_produkt;
    c.Pen.Width = 3;
    // A step changes the products only where an edge of the folded signal passes.
    static Zeilenspeicher zeilen(-2500, 2500);
    zeilen.massstabPruefen(Reihenfolge::A);
    paar->produktstriche(c, zeilen, bild.klapp_g);
    c.Pen.Color = clBlack;
    c.Pen.Width = 1;
}

} // namespace kivora::plot
