#include "core/plot/Datenstufen.h"

#include "core/basis/Zahlenformat.h"
#include "core/plot/Geometrie.h"
#include "core/plot/Zustand.h"

#include <algorithm>
#include <cmath>

namespace kivora::plot {

using namespace basis;

namespace {

int stellen_ = 0; ///< decimals of the labels of the levels set last

} // namespace

Stufenwahl stufenWaehlen(double min, double max)
{
    min = std::min(min, 0.0);
    max = std::max(max, 0.0);
    if (!(max > min))
        max = min + 1.0;
    // Start one decade below the step that four steps would need, and go up 1, 2, 5.
    double dekade = std::pow(10.0, std::floor(std::log10((max - min) / 4.0)) - 1.0);
    for (;;) {
        for (const double m : {1.0, 2.0, 5.0}) {
            const double s = m * dekade;
            // A value within a billionth of a step of a level counts as on it.
            const double lo = std::floor(min / s + 1e-9);
            const double hi = std::ceil(max / s - 1e-9);
            if (hi - lo <= 4.0) {
                Stufenwahl w;
                w.unten = lo * s;
                w.schritt = s;
                w.anzahl = static_cast<int>(hi - lo) + 1;
                w.stellen = s >= 1.0 ? 0 : static_cast<int>(std::ceil(-std::log10(s) - 1e-9));
                if (w.anzahl < 2) {
                    w.anzahl = 2;
                    if (hi == 0.0)
                        w.unten -= s;
                }
                return w;
            }
        }
        dekade *= 10.0;
    }
}

void DatenStufenSetzen(std::int32_t unten, double min, double max)
{
    const Stufenwahl w = stufenWaehlen(min, max);
    hoehe = 130;
    stufen_zahl[bild.bsp_nr] = w.anzahl;
    for (int j = 1; j <= w.anzahl; ++j)
        stufen[j] = static_cast<Extended>(w.unten + (j - 1) * w.schritt);
    y_min = stufen[1];
    y_max = stufen[w.anzahl];
    stellen_ = w.stellen;
    // The row of 0 lies as far above the band's bottom as 0 lies above y_min.
    grundlinie = static_cast<std::int32_t>(
        unten - std::lround(130.0 * static_cast<double>(-y_min) / static_cast<double>(y_max - y_min)));
}

void DatenStufenZeichnen(canvas::Canvas& c, int text_x, int bis_x, const std::string& einheit)
{
    for (int j = 1; j <= stufen_zahl[bild.bsp_nr]; ++j) {
        const Extended v = stufen[j];
        const int y = YAusWert(v, Reihenfolge::A);
        c.MoveTo(45, y);
        c.LineTo(bis_x, y);
        const std::string zahl = stellen_ == 0 ? formatD(gerundet(v)) : formatFest(v, stellen_);
        Stufentext(c, text_x, y - 8, zahl + einheit);
    }
}

void DatenStufen(canvas::Canvas& c, std::int32_t unten, signale::Wertebereich bereich, int text_x,
                 const std::string& einheit)
{
    DatenStufenSetzen(unten, bereich.min, bereich.max);
    c.Pen.Color = bild.farbe_achse;
    DatenStufenZeichnen(c, text_x, 555, einheit);
}

} // namespace kivora::plot
