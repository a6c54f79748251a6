// Diagram 3: the product under the convolution integral for the current time t,
// band y 380..510, drawn as one vertical stroke per sample from the τ axis to the
// product, so that the signed area between them, whose size is a(t), shows filled.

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

void StufenProdukt(Canvas& c)
{
    const std::string einheit = "V/s";
    switch (bsp_nr) {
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
    if (zeit_pos < 120) {
        c.TextOut(plus(zeit_pos, 315), 359, text);
        ZeichneTau(c, plus(zeit_pos, 338), 358);
        ZeichneTau(c, plus(zeit_pos, 410), 358);
    } else {
        c.TextOut(plus(zeit_pos, 165), 359, text);
        ZeichneTau(c, plus(zeit_pos, 185), 358);
        ZeichneTau(c, plus(zeit_pos, 255), 358);
    }
}

} // namespace

void ZeichneProdukt(Canvas& c, Reglersicht& regler)
{
    // The track bar can be used exactly while a signal is folded.
    if (!klapp_g && !klapp_e) {
        regler.sichtbarSetzen(false);
        return;
    }
    regler.sichtbarSetzen(true);
    if (bsp_nr < 1 || bsp_nr > 4)
        return;

    const bool eigene = bsp_nr == 4;
    c.Pen.Style = psSolid;
    if (eigene) {
        DatenStufen(c, 510,
                    signale::eigenerBereich(klapp_g ? signale::Groesse::ProduktGGeklappt
                                                    : signale::Groesse::ProduktEGeklappt),
                    3, "V/s");
    } else {
        BeispielStufen({Stufenbeispiel{510, 0.0L, 1.0L}, Stufenbeispiel{445, -4.0L, 4.0L}, Stufenbeispiel{510, 0.0L, 15.0L}});
        c.Pen.Color = farbe_achse;
        StufenProdukt(c);
    }

    c.Pen.Color = farbe_achse;
    c.Pen.Width = 3;
    ZeichneWertachse(c, plus(300, zeit_pos), 360, 510);
    c.Pen.Width = 1;

    if (klapp_g)
        Produktname(c, "e(  )·g(t -  )");
    if (klapp_e)
        Produktname(c, "g(  )·e(t -  )");

    c.Pen.Color = farbe_achse;
    c.Pen.Width = 3;
    ZeichneZeitachse(c, grundlinie);

    c.Pen.Color = farbe_produkt;
    c.Pen.Width = 3;
    // A step changes the products only where an edge of the folded signal passes.
    static Zeilenspeicher zeilen(-2500, 2500);
    zeilen.massstabPruefen(Reihenfolge::A);
    for (std::int32_t k = -2500; k <= 2500; ++k) {
        const std::int32_t x = XAusIndex(k);
        c.MoveTo(x, grundlinie);
        const std::int32_t i = GeklappterIndex(k);
        std::int32_t y = grundlinie;
        // The own pair's strokes are the very products whose sum diagram 4 shows.
        if (eigene)
            y = zeilen.zeile(k, klapp_g ? signale::eigenesProdukt(k, i) : signale::eigenesProdukt(i, k));
        else if (klapp_g)
            y = zeilen.produktZeile(k, signale::e_tab[k], signale::g_tab[i]);
        else if (klapp_e)
            y = zeilen.produktZeile(k, signale::e_tab[i], signale::g_tab[k]);
        c.LineTo(x, y);
    }
    if (eigene)
        ZeichneImpulse(c, signale::eigeneProduktimpulse(zeit_pos, klapp_g), false, 380, 510);
    c.Pen.Color = clBlack;
    c.Pen.Width = 1;
}

} // namespace kivora::plot
