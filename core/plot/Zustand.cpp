/*
 * Holds the picture state `bild`, turns it into bytes for cache keys and changes its colours as a
 * set. The full reset also covers state kept outside `bild`: geometry, prediction, limits and the
 * own formulas.
 */
#include "core/plot/Zustand.h"

#include "core/plot/Geometrie.h"
#include "core/plot/Grenzen.h"
#include "core/plot/Vorhersage.h"
#include "core/signale/Eigene.h"

namespace kivora::plot {

using namespace basis;
using namespace canvas;

Bild bild;

std::string bildBytes(const Bild& b)
{
    const auto& [bsp_nr, klapp_e, klapp_g, zeit_pos, dunkel, tau_zeichen, farbe_e, farbe_g, farbe_produkt, farbe_a,
                 farbe_raster, farbe_achse, farbe_hintergrund, farbe_text] = b;
    std::string s;
    s.reserve(sizeof(Bild));
    // Appends one field's object bytes; going field by field leaves out the struct's padding,
    // whose unspecified bytes could give equal states different keys.
    const auto anhaengen = [&s](const auto& feld) {
        s.append(reinterpret_cast<const char*>(&feld), sizeof feld);
    };
    anhaengen(bsp_nr);
    anhaengen(klapp_e);
    anhaengen(klapp_g);
    anhaengen(zeit_pos);
    anhaengen(dunkel);
    anhaengen(tau_zeichen);
    for (const TColor& f : {farbe_e, farbe_g, farbe_produkt, farbe_a, farbe_raster, farbe_achse, farbe_hintergrund,
                            farbe_text})
        s += {static_cast<char>(f.r), static_cast<char>(f.g), static_cast<char>(f.b)};
    return s;
}

Faltung faltung()
{
    // Should both flags be set, E is reported.
    return bild.klapp_e ? Faltung::E : (bild.klapp_g ? Faltung::G : Faltung::Keine);
}

void farbenSetzen(const Farbsatz& satz)
{
    bild.farbe_e = satz.e;
    bild.farbe_g = satz.g;
    bild.farbe_produkt = satz.produkt;
    bild.farbe_a = satz.a;
    bild.farbe_raster = satz.raster;
    bild.farbe_achse = satz.achse;
    bild.farbe_hintergrund = satz.hintergrund;
    bild.farbe_text = satz.text;
}

void farbenStartwerte()
{
    // Saved first because `farbenSetzen` overwrites all eight roles; after the dark set, for
    // example, the grid stays clGray.
    const TColor raster = bild.farbe_raster;
    farbenSetzen(startfarben);
    bild.farbe_raster = raster;
}

void zustandZuruecksetzen()
{
    bild = Bild{};
    geometrieZuruecksetzen();
    vorhersageZuruecksetzen();
    grenzen_an = false;
    signale::eigeneZuruecksetzen();
}

} // namespace kivora::plot
