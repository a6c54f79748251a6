#include "core/plot/Zustand.h"

#include "core/plot/Geometrie.h"
#include "core/plot/Grenzen.h"
#include "core/plot/Vorhersage.h"
#include "core/signale/Eigene.h"

namespace kivora::plot {

using namespace basis;
using namespace canvas;

std::uint8_t bsp_nr = 1;
bool klapp_e = false;
bool klapp_g = false;
std::int32_t zeit_pos = 0;
bool dunkel = false;
char tau_zeichen = 't';

TColor farbe_e = startfarben.e;
TColor farbe_g = startfarben.g;
TColor farbe_produkt = startfarben.produkt;
TColor farbe_a = startfarben.a;
TColor farbe_raster = startfarben.raster;
TColor farbe_achse = startfarben.achse;
TColor farbe_hintergrund = startfarben.hintergrund;
TColor farbe_text = startfarben.text;

Faltung faltung()
{
    return klapp_e ? Faltung::E : (klapp_g ? Faltung::G : Faltung::Keine);
}

void farbenSetzen(const Farbsatz& satz)
{
    farbe_e = satz.e;
    farbe_g = satz.g;
    farbe_produkt = satz.produkt;
    farbe_a = satz.a;
    farbe_raster = satz.raster;
    farbe_achse = satz.achse;
    farbe_hintergrund = satz.hintergrund;
    farbe_text = satz.text;
}

void farbenStartwerte()
{
    const TColor raster = farbe_raster;
    farbenSetzen(startfarben);
    farbe_raster = raster;
}

void zustandZuruecksetzen()
{
    bsp_nr = 1;
    klapp_e = false;
    klapp_g = false;
    zeit_pos = 0;
    dunkel = false;
    tau_zeichen = 't';
    farbenSetzen(startfarben);
    geometrieZuruecksetzen();
    vorhersageZuruecksetzen();
    grenzen_an = false;
    signale::eigeneZuruecksetzen();
}

} // namespace kivora::plot
