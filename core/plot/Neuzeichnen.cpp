#include "core/plot/Neuzeichnen.h"
#include "core/plot/Grenzen.h"

#include "core/basis/Geometrie.h"
#include "core/plot/Geometrie.h"
#include "core/signale/Tabellen.h"
#include "core/basis/Zahlenformat.h"
#include "core/plot/Zustand.h"
#include "core/signale/Eigene.h"

#include <initializer_list>
#include <string>

namespace kivora::plot {

using namespace basis;
using namespace canvas;

namespace {

/// The colours' bytes, appended to a key.
void farbenAnhaengen(std::string& s, std::initializer_list<TColor> farben)
{
    for (const TColor& f : farben)
        s += {static_cast<char>(f.r), static_cast<char>(f.g), static_cast<char>(f.b)};
}

/// Diagram 1 or 2 of a signal that is not folded: it does not depend on t, so a step of t
/// draws it as the step before did. Its operations for the sink, the tools and the
/// geometry it leaves are kept (Canvas::abschnittWiederholen) under everything it reads
/// besides the tools: which diagram, the example (for " Nr. 4" the formulas, from which
/// its table and its levels come), the colours, the τ glyph, the decimal separator and
/// the geometry the diagram before it left.
template <class Zeichnen>
void unverschoben(Canvas& c, char diagramm, Zeichnen zeichnen)
{
    std::string inhalt{diagramm, static_cast<char>(bsp_nr), tau_zeichen};
    if (bsp_nr == 4)
        for (const std::string& f : signale::eigene_formel)
            inhalt.append(f).push_back('\0');
    farbenAnhaengen(inhalt, {farbe_e, farbe_g, farbe_produkt, farbe_a, farbe_raster, farbe_achse, farbe_hintergrund,
                             farbe_text});
    inhalt.append(dezimaltrenner).push_back('\0');
    inhalt += geometrieStand();
    std::string stand;
    if (c.abschnittWiederholen(inhalt, stand)) {
        geometrieSetzen(stand);
        return;
    }
    try {
        zeichnen();
    } catch (...) {
        c.abschnittVerwerfen();
        throw;
    }
    c.abschnittBehalten(geometrieStand());
}

} // namespace

void Neuzeichnen(Canvas& c, Reglersicht& regler)
{
    ergebnis_text.clear();
    ergebnis_wert.reset();
    signale::EiaBerechnen(bsp_nr, signale::g_tab);
    signale::EingangBerechnen(bsp_nr, signale::e_tab);
    Raster(c);
    if (klapp_e)
        ZeichneE(c, true);
    else
        unverschoben(c, 'e', [&c] { ZeichneE(c, false); });
    if (klapp_g)
        ZeichneG(c, true);
    else
        unverschoben(c, 'g', [&c] { ZeichneG(c, false); });
    ZeichneProdukt(c, regler);
    ZeichneA(c, regler);
    if (grenzen_an)
        ZeichneGrenzen(c);
}

void Raster(Canvas& c)
{
    // The background, grid and time labels depend on their three colours and on the pen
    // and font the last redraw left (the outline takes that pen, the labels that font):
    // the canvas keeps them as a layer under that key, and the next redraw of a step puts
    // the kept pixels back instead of drawing them again.
    std::string farben;
    farbenAnhaengen(farben, {farbe_hintergrund, farbe_raster, farbe_achse});
    if (c.schichtWiederholen(farben))
        return;

    // The outline of the background is drawn with whatever pen the last redraw left.
    c.Brush.Style = bsSolid;
    c.Brush.Color = farbe_hintergrund;
    c.Rectangle(0, 0, basis::fensterbreite - 1, basis::fensterhoehe);
    c.Brush.Style = bsClear;

    c.Pen.Style = psSolid;
    c.Pen.Color = farbe_raster;
    c.Pen.Style = psDot;
    c.Pen.Width = 1;
    for (int i = -50; i <= 50; ++i) {
        const int x = 300 + 5 * i;
        // The first band's lines run upward, the dot pattern starting at its bottom.
        c.MoveTo(x, 170);
        c.LineTo(x, 40);
        c.MoveTo(x, 210);
        c.LineTo(x, 340);
        c.MoveTo(x, 380);
        c.LineTo(x, 510);
        c.MoveTo(x, 550);
        c.LineTo(x, 680);
    }

    // Whole seconds: solid lines over the dotted ones, reaching 5 px below each of the
    // upper bands and down to the label row under the lowest.
    c.Pen.Color = farbe_achse;
    c.Pen.Style = psSolid;
    for (int i = -5; i <= 5; ++i) {
        c.TextOut(292 + 50 * i, 695, formatD(i) + "s");
        const int x = 300 + 50 * i;
        c.MoveTo(x, 175);
        c.LineTo(x, 40);
        c.MoveTo(x, 210);
        c.LineTo(x, 345);
        c.MoveTo(x, 380);
        c.LineTo(x, 515);
        c.MoveTo(x, 550);
        c.LineTo(x, 695);
    }
    c.schichtBehalten();
}

} // namespace kivora::plot
