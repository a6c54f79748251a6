#pragma once
// A student's signal written as a formula in t (seconds), parsed once into a tree that is
// then evaluated at every sample. The grammar, the same for e(t) and g(t):
//
//   summe    = produkt { ("+" | "-") produkt }
//   produkt  = vorzeichen { ("*" | "·" | "/") vorzeichen }
//   vorzeichen = ("-" | "+") vorzeichen | potenz
//   potenz   = atom [ "^" vorzeichen ]            (right-associative: 2^3^2 = 2^9)
//   atom     = zahl | "t" | "pi" | name "(" summe ")" | "(" summe ")"
//   zahl     = ziffern [ ("." | ",") ziffern ] | ("." | ",") ziffern
//   name     = eps | ε | rect | tri | exp | sin | cos | sqrt | abs
//
// eps(x) = ε(x) is 1 for x ≥ 0 and 0 below; rect(x) is 1 for |x| < ½, ½ at |x| = ½ and 0
// beyond; tri(x) = max(0, 1 − |x|). Blanks may stand between any two tokens. Since every
// function takes one argument, a comma is always a decimal comma.
//
// A formula that cannot be read is not an exception but a value: `Formelfehler` with the
// position (in characters, the first is 1) and a German text that names what and where.
// The tree evaluates in `double`: a typed pair has no classic pixels to reproduce.

#include <memory>
#include <string>
#include <string_view>
#include <variant>

namespace kivora::signale {

/// Longest formula accepted, in characters.
inline constexpr int formel_max_zeichen = 200;

struct Formelfehler {
    int stelle = 0;   ///< character position, from 1; 0 where the error has no position
    std::string text; ///< the whole line as shown under the field, German
    bool operator==(const Formelfehler&) const = default;
};

struct Knoten;

/// A parsed formula; cheap to copy (the tree is shared and never changed).
class Formel {
public:
    /// The value at time t in seconds; not finite where the formula has no value
    /// (division by zero, sqrt of a negative number, an overflow).
    double wert(double t) const;

private:
    friend Formel formelBauen(std::shared_ptr<const Knoten> wurzel);
    std::shared_ptr<const Knoten> wurzel_;
};

/// Reads `text` (UTF-8): the formula, or the first error found.
std::variant<Formel, Formelfehler> formelLesen(std::string_view text);

} // namespace kivora::signale
