#include "core/plot/Zustand.h"

#include "core/plot/Geometrie.h"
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

TColor farbe_e = clRed;
TColor farbe_g = clBlue;
TColor farbe_produkt = clGreen;
TColor farbe_a = clPurple;
TColor farbe_raster = clSilver;
TColor farbe_achse = clGray;
TColor farbe_hintergrund = clWhite;
TColor farbe_text = clBlack;

Faltung faltung()
{
    return klapp_e ? Faltung::E : (klapp_g ? Faltung::G : Faltung::Keine);
}

void farbenStartwerte()
{
    farbe_e = clRed;
    farbe_g = clBlue;
    farbe_produkt = clGreen;
    farbe_a = clPurple;
    farbe_achse = clGray;
    farbe_hintergrund = clWhite;
    farbe_text = clBlack;
}

void zustandZuruecksetzen()
{
    bsp_nr = 1;
    klapp_e = false;
    klapp_g = false;
    zeit_pos = 0;
    dunkel = false;
    tau_zeichen = 't';
    farbenStartwerte();
    farbe_raster = clSilver;
    geometrieZuruecksetzen();
    vorhersageZuruecksetzen();
    signale::eigeneZuruecksetzen();
}

} // namespace kivora::plot
