#include "core/plot/Neuzeichnen.h"
#include "core/plot/Grenzen.h"
#include "core/plot/Signalpaar.h"

#include "core/basis/Geometrie.h"
#include "core/plot/Geometrie.h"
#include "core/signale/Tabellen.h"
#include "core/basis/Zahlenformat.h"
#include "core/plot/Zustand.h"
#include "core/signale/Eigene.h"

#include <string>

namespace kivora::plot {

using namespace basis;
using namespace canvas;

namespace {

/// Diagram 1 or 2 of a signal that is not folded: it does not depend on t, so a step of t
/// draws it as the step before did. Its operations for the sink, the tools and the
/// geometry it leaves are kept (Canvas::abschnittWiederholen) under everything it reads
/// besides the tools: the picture's state except t and the folding (it is drawn only
/// unfolded, at any t), which diagram, what the pair's tables hold (from which its
/// levels come too), the decimal separator and the geometry the diagram before it left.
template <class Zeichnen>
void unverschoben(Canvas& c, const Signalpaar* paar, char diagramm, Zeichnen zeichnen)
{
    Bild gelesen = bild;
    gelesen.zeit_pos = 0;
    gelesen.klapp_e = gelesen.klapp_g = false;
    std::string inhalt = bildBytes(gelesen);
    inhalt.push_back(diagramm);
    if (paar)
        for (const int feld : {signale::feld_e, signale::feld_g})
            inhalt.append(paar->tabelleninhalt(feld)).push_back('\0');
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
    const Signalpaar* paar = aktuellesPaar();
    for (const int feld : {signale::feld_g, signale::feld_e}) {
        signale::Stichprobentabelle& tab = feld == signale::feld_e ? signale::e_tab : signale::g_tab;
        if (paar)
            paar->fuellen(feld, tab);
        else // no example: both tables zero
            (feld == signale::feld_e ? signale::EingangBerechnen : signale::EiaBerechnen)(0, tab);
    }
    Raster(c);
    if (bild.klapp_e)
        ZeichneE(c, true);
    else
        unverschoben(c, paar, 'e', [&c] { ZeichneE(c, false); });
    if (bild.klapp_g)
        ZeichneG(c, true);
    else
        unverschoben(c, paar, 'g', [&c] { ZeichneG(c, false); });
    ZeichneProdukt(c, regler);
    const int achseA = ZeichneA(c);
    if (grenzen_an)
        ZeichneGrenzen(c, achseA);
}

void Raster(Canvas& c)
{
    // The background, grid and time labels depend on their three colours and on the pen
    // and font the last redraw left (the outline takes that pen, the labels that font):
    // the canvas keeps them as a layer under that key, and the next redraw of a step puts
    // the kept pixels back instead of drawing them again.
    // Its key is the state with the fields it does not read (all but those three colours)
    // set to their start values: a field added to the state is part of the key.
    Bild gelesen = bild;
    const Bild start;
    gelesen.bsp_nr = start.bsp_nr;
    gelesen.klapp_e = start.klapp_e;
    gelesen.klapp_g = start.klapp_g;
    gelesen.zeit_pos = start.zeit_pos;
    gelesen.dunkel = start.dunkel;
    gelesen.tau_zeichen = start.tau_zeichen;
    gelesen.farbe_e = start.farbe_e;
    gelesen.farbe_g = start.farbe_g;
    gelesen.farbe_produkt = start.farbe_produkt;
    gelesen.farbe_a = start.farbe_a;
    gelesen.farbe_text = start.farbe_text;
    if (c.schichtWiederholen(bildBytes(gelesen)))
        return;

    // The outline of the background is drawn with whatever pen the last redraw left.
    c.Brush.Style = bsSolid;
    c.Brush.Color = bild.farbe_hintergrund;
    c.Rectangle(0, 0, basis::fensterbreite - 1, basis::fensterhoehe);
    c.Brush.Style = bsClear;

    c.Pen.Style = psSolid;
    c.Pen.Color = bild.farbe_raster;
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
    c.Pen.Color = bild.farbe_achse;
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
