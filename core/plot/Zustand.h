#pragma once
// The state from which the picture is drawn, as one value `bild`: set by the window's
// handlers, read by the drawing at the moment it draws.

#include "core/basis/Farben.h"


#include <cstdint>
#include <string>

namespace kivora::plot {

using basis::TColor;

/// The eight colour roles together.
struct Farbsatz {
    TColor e, g, produkt, a, raster, achse, hintergrund, text;
};
/// The colours at start, and the light and the dark set that the colour switch
/// alternates: the light set is not the start's (its g is aqua, its axes black).
inline constexpr Farbsatz startfarben{basis::clRed,    basis::clBlue,   basis::clGreen,
                                      basis::clPurple, basis::clSilver, basis::clGray,
                                      basis::clWhite,  basis::clBlack};
inline constexpr Farbsatz helleFarben{basis::clRed,    basis::clAqua,   basis::clGreen,
                                      basis::clPurple, basis::clSilver, basis::clBlack,
                                      basis::clWhite,  basis::clBlack};
inline constexpr Farbsatz dunkleFarben{basis::clYellow,  basis::clAqua, basis::clSilver,
                                       basis::clFuchsia, basis::clGray, basis::clWhite,
                                       basis::clBlack,   basis::clWhite};

/// The state of the picture as one value: what the handlers change and the redraw reads.
/// t lives here alone (`zeit_pos`); the track bar's position follows it (see
/// core/fenster/TForm1.h). The redraw's caches take their keys from a copy of this value
/// (`bildBytes`), so that a field added here is part of every key unless a cache says
/// that it does not read it.
struct Bild {
    /// Example number 1..3, 4 for the own pair of signals; 0 while the example box selects
    /// no item. Which pair of signals it shows is chosen from it once (core/plot/Signalpaar.h).
    std::uint8_t bsp_nr = 1;
    /// Which signal is folded (mirrored about τ = t and shifted by t); at most one is.
    bool klapp_e = false;
    bool klapp_g = false;
    /// The time t in pixels of the picture, −250..250 (t = zeit_pos / 50 s).
    std::int32_t zeit_pos = 0;
    /// The dark colour set is in force.
    bool dunkel = false;
    /// Shown in the "Symbol" face, where the Latin t is the Greek τ.
    char tau_zeichen = 't';
    // Colour roles.
    TColor farbe_e = startfarben.e;                     ///< input-signal curve
    TColor farbe_g = startfarben.g;                     ///< impulse-response curve
    TColor farbe_produkt = startfarben.produkt;         ///< product strokes
    TColor farbe_a = startfarben.a;                     ///< result curve
    TColor farbe_raster = startfarben.raster;           ///< dotted grid
    TColor farbe_achse = startfarben.achse;             ///< axes, arrowheads, level and whole-second lines
    TColor farbe_hintergrund = startfarben.hintergrund; ///< background
    TColor farbe_text = startfarben.text;               ///< canvas font and start pen
    bool operator==(const Bild&) const = default;
};

/// The picture's state.
extern Bild bild;

/// The bytes of every field of `b`, in their order, for a cache's key: the binding of
/// every field by name fails to compile when a field is added and not listed.
std::string bildBytes(const Bild& b);

/// Which signal is folded, as one value: for code that speaks of the choice as a whole
/// (a front-end, a tool, a test); the drawing keeps to the two flags of `bild`.
enum class Faltung { Keine, E, G };
Faltung faltung();

/// Every colour role from `satz`.
void farbenSetzen(const Farbsatz& satz);
/// The colour roles' start values (the grid keeps its colour, which at start is the same).
void farbenStartwerte();

/// Back to the values the program starts with, for tests.
void zustandZuruecksetzen();

} // namespace kivora::plot
