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
#include <string_view>

#include <array>
#include <cstdint>
#include <cstring>
#include <limits>
#include <vector>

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

/// Every value above, as bytes: a diagram leaves them for the next one, and a drawing
/// that repeats a kept diagram (Neuzeichnen) puts back the ones it left.
std::string geometrieStand();
/// Sets every value above from `geometrieStand()`'s bytes.
void geometrieSetzen(std::string_view stand);

/// Order of the operations in `YAusWert`; it decides the last bit of the quotient,
/// and so the row where the exact value is a whole number.
enum class Reihenfolge {
    A, ///< (hoehe × v) ÷ (y_max − y_min)
    B, ///< ((1 ÷ (y_max − y_min)) × hoehe) × v
    C, ///< (hoehe ÷ (y_max − y_min)) × v
};

/// The same as XAusIndex, always computed anew, in extended reals.
std::int32_t XAusIndexBerechnen(std::int32_t k);
/// The columns of the samples −2500..2500, which every redraw asks for, fixed when the
/// program is compiled: XAusIndexBerechnen's results in whole numbers.
extern const std::array<std::int32_t, 5001> spalten_der_proben;
/// Column of sample k: 300 + k/10, rounded with ties to even.
inline std::int32_t XAusIndex(std::int32_t k)
{
    if (k >= -2500 && k <= 2500)
        return spalten_der_proben[static_cast<std::size_t>(k + 2500)];
    return XAusIndexBerechnen(k);
}
/// Row of value v: grundlinie − (q truncated), q in the given order.
std::int32_t YAusWert(Extended v, Reihenfolge reihenfolge);
/// The same, always computed anew.
std::int32_t YAusWertBerechnen(Extended v, Reihenfolge reihenfolge);
/// The rows of one series of samples (a table's, or a diagram's products) at the scale in
/// force, kept per sample index together with the bits of the value they were computed
/// for. A redraw of the next step asks for mostly the same value at the same index (the
/// folded curve moves, the table stays; a product changes only where a signal's edge
/// passes), and comparing the bits costs less than computing the row or hashing the value
/// where the extended real is computed in software (WebAssembly); the 80-bit hardware
/// computes each row anew.
class Zeilenspeicher {
public:
    /// Sample indices `von`..`bis`.
    Zeilenspeicher(std::int32_t von, std::int32_t bis);
    /// To be called before each series: forgets every row when the scale (y_min, y_max,
    /// grundlinie, hoehe) or the order differs from the last series'.
    void massstabPruefen(Reihenfolge reihenfolge);
    /// YAusWert(v, order) for the value v at sample index i (von..bis).
    std::int32_t zeile(std::int32_t i, Extended v)
    {
        const std::size_t stelle = static_cast<std::size_t>(i - von_);
        if (stelle < werte_.size() && bekannt_[stelle] && werte_[stelle] == bits(v))
            return zeilen_[stelle];
        return zeileBerechnen(stelle, v);
    }

    /// YAusWert(a · b, order) at sample index i for two factors of the worked examples'
    /// tables, kept by the bits of both factors: a step of t multiplies mostly the same
    /// factors at the same index again (the folded signal's plateau moves, its value stays),
    /// and comparing them costs less than the software multiplication. A factor of 0 gives
    /// the row of 0: the tables hold finite values, where the product is ±0.
    std::int32_t produktZeile(std::int32_t i, Extended a, Extended b)
    {
        const std::size_t stelle = static_cast<std::size_t>(i - von_);
        if (stelle < produkte_.size()) {
            const Produkt& p = produkte_[stelle];
            if (p.bekannt && p.a == bits(a) && p.b == bits(b))
                return p.zeile;
        }
        return produktBerechnen(stelle, a, b);
    }

    /// The bits of a value's significant bytes as two words: the 80-bit format's ten (the
    /// rest of its storage is padding), or all sixteen of a wider format's.
    static std::array<std::uint64_t, 2> bits(Extended v)
    {
        static_assert(sizeof(Extended) == 16);
        std::array<std::uint64_t, 2> w{};
        std::memcpy(w.data(), &v, sizeof w);
        constexpr std::uint64_t oben = std::numeric_limits<Extended>::digits == 64 ? 0xffffu : ~std::uint64_t{0};
        w[1] &= oben;
        return w;
    }

private:
    std::int32_t zeileBerechnen(std::size_t stelle, Extended v);
    std::int32_t produktBerechnen(std::size_t stelle, Extended a, Extended b);

    std::int32_t von_;
    Reihenfolge reihenfolge_ = Reihenfolge::A;
    std::array<std::uint64_t, 4> massstab_{}; ///< the bits of y_min and y_max
    std::int32_t massstabGrund_ = 0, massstabHoehe_ = 0;
    bool massstabGueltig_ = false;
    std::vector<std::array<std::uint64_t, 2>> werte_;
    std::vector<std::int32_t> zeilen_;
    std::vector<std::uint8_t> bekannt_;
    /// The products' rows by their factors, made at the first product where the store
    /// keeps rows.
    struct Produkt {
        std::array<std::uint64_t, 2> a, b;
        std::int32_t zeile;
        bool bekannt;
    };
    std::vector<Produkt> produkte_;
};

/// y_min, y_max := smallest and largest of the first stufen_zahl[bsp_nr] levels.
void StufenAuswerten();

/// Baseline and lowest and highest level of a diagram in one example.
struct Stufenbeispiel {
    std::int32_t grundlinie;
    Extended unten, oben;
};
/// A worked example's levels `b`: its baseline, the height of 130 rows, its two levels in
/// the level table (the entry of the example drawn), and the scan that gives y_min and y_max.
void BeispielStufen(const Stufenbeispiel& b);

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
