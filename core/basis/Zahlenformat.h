#pragma once
// The classic Format patterns "%d", "%.1f" and "%.2f".
// Fixed-point output rounds the decimal digits half away from zero, taken from the
// 18 significant digits of the extended value, writes the decimal separator in force
// (a front-end sets it from its user's locale: the desktop from the system's, the page
// from the browser's language), never a thousands separator, and no sign on a value
// that rounds to zero.

#include "core/basis/Laufzeitfehler.h"

#include <cstdint>
#include <string>
#include <string_view>

namespace kivora::basis {

/// The decimal separator of the fixed-point patterns ("." until a front-end sets it).
extern std::string dezimaltrenner;

/// The decimal separator for a user whose number format has `ausGebietsschema`: German
/// keeps it, English always writes the point.
std::string dezimaltrennerFuer(std::string_view ausGebietsschema);

std::string formatD(std::int64_t n);
std::string formatFest(Extended v, int nachkommastellen, const std::string& trenner);
inline std::string formatFest(Extended v, int nachkommastellen) { return formatFest(v, nachkommastellen, dezimaltrenner); }
inline std::string format1f(Extended v) { return formatFest(v, 1); }
inline std::string format2f(Extended v) { return formatFest(v, 2); }

} // namespace kivora::basis
