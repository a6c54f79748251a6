#pragma once
// The classic Format patterns "%d", "%.1f" and "%.2f".
// Fixed-point output rounds the decimal digits half away from zero, taken from the
// 18 significant digits of the extended value, writes the decimal separator of the
// locale in force (QLocale's default, which is the user's unless a test sets it),
// never a thousands separator, and no sign on a value that rounds to zero.

#include "Laufzeitfehler.h"

#include <QString>

#include <cstdint>

namespace kivora::platform {

QString formatD(std::int64_t n);
QString formatFest(Extended v, int nachkommastellen);
inline QString format1f(Extended v) { return formatFest(v, 1); }
inline QString format2f(Extended v) { return formatFest(v, 2); }

/// The decimal separator of the locale in force.
QString dezimaltrenner();

} // namespace kivora::platform
