#pragma once
// Geometry shared by the four diagrams and the drawing idioms they have in common.
//
// One time axis serves all diagrams: 50 px per second, t = 0 at x = 300, so the drawn
// span −5 s..+5 s is x 50..550. Sample k of a table stands for k/500 s, ten samples
// per pixel column. Rows grow downward; `grundlinie` is the row of the value 0 of the
// diagram being drawn and `hoehe` the rows that its level range spans.

#include "core/canvas/Canvas.h"
#include "core/basis/Laufzeitfehler.h"

#include <string>

#include <array>

#include <cstdint>

namespace kivora::plot {

using canvas::Canvas;
using basis::Extended;

extern std::int32_t grundlinie;
extern std::int32_t hoehe;
/// Level values of the signal being drawn; entries 1 and 2 are used.
extern basis::Feld<Extended, 1, 5> stufen;
/// Valid entries of `stufen`, by example number (4: the levels chosen from the data).
extern basis::Feld<std::int32_t, 1, 4> stufen_zahl;
extern Extended y_min;
extern Extended y_max;
/// Scratch text of the level label being drawn.
extern std::string beschriftung;

void geometrieZuruecksetzen();

/// Order of the operations in `YAusWert`; it decides the last bit of the quotient,
/// and so the row where the exact value is a whole number.
enum class Reihenfolge {
    A, ///< (hoehe × v) ÷ (y_max − y_min)
    B, ///< ((1 ÷ (y_max − y_min)) × hoehe) × v
    C, ///< (hoehe ÷ (y_max − y_min)) × v
};

/// Column of sample k: 300 + k/10, rounded with ties to even.
std::int32_t XAusIndex(std::int32_t k);
/// The same, always computed anew.
std::int32_t XAusIndexBerechnen(std::int32_t k);
/// Row of value v: grundlinie − (q truncated), q in the given order.
std::int32_t YAusWert(Extended v, Reihenfolge reihenfolge);
/// The same, always computed anew.
std::int32_t YAusWertBerechnen(Extended v, Reihenfolge reihenfolge);
/// y_min, y_max := smallest and largest of the first stufen_zahl[bsp_nr] levels.
void StufenAuswerten();

/// Baseline and lowest and highest level of a diagram in one example.
struct Stufenbeispiel {
    std::int32_t grundlinie;
    Extended unten, oben;
};
/// For the current example (1..3): its baseline, the height of 130 rows, its two
/// levels in the level table, and the scan that gives y_min and y_max.
void BeispielStufen(const std::array<Stufenbeispiel, 3>& beispiele);

/// Vertical axis with an upward arrowhead, in the current pen.
void ZeichneWertachse(Canvas& c, int x, int y_oben, int y_unten);
/// τ axis with a rightward arrowhead, in the current pen; then pen width 1 and the τ.
void ZeichneZeitachse(Canvas& c, int grundlinie);
/// The τ glyph with its cell's top-left corner at (x, y).
void ZeichneTau(Canvas& c, int x, int y);

/// Level line (45, y) → (555, y).
void Stufenlinie(Canvas& c, int y);
/// `text` composed into `beschriftung` and drawn at (x, y).
void Stufentext(Canvas& c, int x, int y, const std::string& text);

} // namespace kivora::plot
