#pragma once
// The state from which the picture is drawn: set by the window's handlers, read by
// the drawing at the moment it draws. Nothing here is cached elsewhere.

#include "core/basis/Farben.h"


#include <cstdint>

namespace kivora::plot {

using basis::TColor;

/// Example number 1..3, 4 for the own pair of signals; 0 while the example box selects no item.
extern std::uint8_t bsp_nr;
/// Which signal is folded (mirrored about τ = t and shifted by t); at most one is.
extern bool klapp_e;
extern bool klapp_g;
/// The time t in pixels of the picture, −250..250 (t = zeit_pos / 50 s).
extern std::int32_t zeit_pos;
/// Which signal is folded, as one value: for code that speaks of the choice as a whole
/// (a front-end, a tool, a test); the drawing keeps to the two flags above.
enum class Faltung { Keine, E, G };
Faltung faltung();

/// The dark colour set is in force.
extern bool dunkel;
/// Shown in the "Symbol" face, where the Latin t is the Greek τ.
extern char tau_zeichen;

// Colour roles.
extern TColor farbe_e;           ///< input-signal curve
extern TColor farbe_g;           ///< impulse-response curve
extern TColor farbe_produkt;     ///< product strokes
extern TColor farbe_a;           ///< result curve
extern TColor farbe_raster;      ///< dotted grid
extern TColor farbe_achse;       ///< axes, arrowheads, level and whole-second lines
extern TColor farbe_hintergrund; ///< background
extern TColor farbe_text;        ///< canvas font and start pen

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

/// Every colour role from `satz`.
void farbenSetzen(const Farbsatz& satz);
/// The colour roles' start values (the grid keeps its colour, which at start is the same).
void farbenStartwerte();

/// Back to the values the program starts with, for tests.
void zustandZuruecksetzen();

} // namespace kivora::plot
