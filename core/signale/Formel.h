#pragma once
// A student's signal written as a formula in t (seconds), parsed once into a tree that is
// then evaluated at every sample. The grammar, the same for e(t) and g(t):
//
//   summe    = produkt { ("+" | "-") produkt }
//   produkt  = vorzeichen { ("*" | "·" | "/") vorzeichen | potenz }   (the last: implicit, see below)
//   vorzeichen = ("-" | "+") vorzeichen | potenz
//   potenz   = atom [ "^" vorzeichen ]            (right-associative: 2^3^2 = 2^9)
//   atom     = zahl | "t" | "pi" | "e" | name "(" summe ")" | "(" summe ")"
//   zahl     = (ziffern [ ("." | ",") ziffern ] | ("." | ",") ziffern) [ ("e" | "E") ["+" | "-"] ziffern ]
//   name     = eps | ε | rect | tri | exp | sin | cos | sqrt | abs | delta | δ
//
// A factor that is a name or "(" written right after a number or ")" without a blank is
// multiplied as with "*" ("2t", "3eps(t)", "2(t-1)", "(t+1)(t-1)"), except after an
// exponent ("e^-2t" is refused: the exponent is one factor). A number's exponent is
// written without blanks ("2e-3t" is 0.002·t, "2e - 3" two terms); `e` alone is Euler's
// number, and "e(" is refused (the input signal is also called e).
//
// eps(x) = ε(x) is 1 for x ≥ 0 and 0 below; rect(x) is 1 for |x| < ½, ½ at |x| = ½ and 0
// beyond; tri(x) = max(0, 1 − |x|). Blanks may stand between any two tokens. Since every
// function takes one argument, a comma is always a decimal comma.
//
// delta(x) = δ(x) is the unit impulse. It is not a value: `wert` counts it 0, and the
// formula's impulses are kept as a list of positions and weights. An impulse may only be
// added or multiplied with (or divided by) a factor that is a function of t; its argument
// must be linear in t, δ(a·t + b) having the weight 1/|a| at t = −b/a. A factor is taken
// at the impulse as the mean of its two sides (`mittelwert`): at a jump, the middle.
//
// A formula that cannot be read is not an exception but a value: `Formelfehler` with the
// position (in characters, the first is 1) and a German text that names what and where.
// The tree evaluates in `double`: a typed pair has no classic pixels to reproduce.

#include <memory>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace kivora::signale {

/// Longest formula accepted, in characters.
inline constexpr int formel_max_zeichen = 200;

struct Formelfehler {
    int stelle = 0;   ///< character position, from 1; 0 where the error has no position
    std::string text; ///< the whole line as shown under the field, German
    bool operator==(const Formelfehler&) const = default;
};

/// One impulse of a formula: gewicht · δ(t − zeit).
struct Impuls {
    double zeit = 0.0;    ///< s
    double gewicht = 0.0; ///< the area, in the signal's unit times s
    bool operator==(const Impuls&) const = default;
};

/// Distance in seconds at which the two sides of a point are read: far beyond the
/// rounding of t (about 1e-15 s) and far below the 2 ms of the samples.
inline constexpr double formel_seitenabstand = 1.0e-9;

struct Knoten;

/// A parsed formula; cheap to copy (the tree is shared and never changed).
class Formel {
public:
    /// The value at time t in seconds, impulses counted 0; not finite where the formula
    /// has no value (division by zero, sqrt of a negative number, an overflow).
    double wert(double t) const;
    /// The mean of the values just left and right of t (`formel_seitenabstand`): the value
    /// where the formula is continuous, the middle of a jump at a jump.
    double mittelwert(double t) const;
    /// The impulses, ordered by time, those at one time merged; none of weight 0.
    const std::vector<Impuls>& impulse() const { return *impulse_; }

private:
    friend Formel formelBauen(std::shared_ptr<const Knoten> wurzel, std::vector<Impuls> impulse);
    std::shared_ptr<const Knoten> wurzel_;
    std::shared_ptr<const std::vector<Impuls>> impulse_;
};

/// Reads `text` (UTF-8): the formula, or the first error found.
std::variant<Formel, Formelfehler> formelLesen(std::string_view text);

} // namespace kivora::signale
