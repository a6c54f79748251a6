#include "core/fenster/Abspieler.h"

#include <algorithm>
#include <cmath>

namespace kivora::fenster {

void Abspieler::starten()
{
    spielt_ = true;
    beginn_ms_.reset();
}

void Abspieler::anhalten()
{
    spielt_ = false;
    beginn_ms_.reset();
}

int Abspieler::ziel(double jetzt_ms, int position)
{
    if (!spielt_ || !std::isfinite(jetzt_ms))
        return position;
    if (!beginn_ms_) {
        beginn_ms_ = jetzt_ms;
        beginn_position_ = position;
        return position;
    }
    // A tick that falls on a step's boundary counts the step, whatever the rounding of
    // the subtraction; a clock that went back counts nothing.
    const double schritte = std::floor((jetzt_ms - *beginn_ms_) / schritt_ms + 1e-9);
    const double weit = std::clamp(schritte, 0.0, static_cast<double>(ende - anfang));
    return std::min(ende, std::max(position, beginn_position_ + static_cast<int>(weit)));
}

} // namespace kivora::fenster
