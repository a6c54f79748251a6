#pragma once
// The whole picture in one pass: both sample tables for the current example, the
// background, the grid, then the four diagrams from top to bottom. Each diagram sets
// the pen and font properties it needs and leaves them as it finished; the next one
// starts from there.

#include "core/basis/Laufzeitfehler.h"
#include "core/canvas/Canvas.h"

#include <optional>
#include <string>

namespace kivora::plot {

/// What the drawing needs of the time track bar: its visibility, which the product
/// diagram owns (shown exactly while a signal is folded). Its position is t, which the
/// drawing reads from `bild.zeit_pos` alone.
class Reglersicht {
public:
    virtual ~Reglersicht() = default;
    virtual void sichtbarSetzen(bool sichtbar) = 0;
};

void Neuzeichnen(canvas::Canvas& c, Reglersicht& regler);

/// The value text that diagram 4 printed in the last redraw, UTF-8; empty when it
/// printed none. Cleared at the start of each redraw.
extern std::string ergebnis_text;
/// The value a(t) in volts behind that text; empty where it printed none.
extern std::optional<basis::Extended> ergebnis_wert;
/// Example 2's a(t) in volts at the whole second `sekunde` (−5..5), where both signals
/// jump; diagram 4 draws it linear between them.
basis::Extended beispiel2Eckwert(int sekunde);

/// Background, dotted grid, whole-second lines and time labels; the canvas keeps them as a
/// layer (Canvas::schichtWiederholen), keyed on their colours and the pen and font they start with.
void Raster(canvas::Canvas& c);

/// Diagram 1, the input signal e, folded when `geklappt`.
void ZeichneE(canvas::Canvas& c, bool geklappt);
/// Diagram 2, the impulse response g, folded when `geklappt`.
void ZeichneG(canvas::Canvas& c, bool geklappt);
/// Diagram 3, the product under the integral; shows or hides the track bar.
void ZeichneProdukt(canvas::Canvas& c, Reglersicht& regler);
/// Diagram 4, the convolution result up to the current time, with its value. Returns the
/// row of its time axis (the value 0), which the view of the limits marks.
int ZeichneA(canvas::Canvas& c);
/// Axes of diagram 4 with the Latin "t" at the time axis.
void ZeichneAchseA(canvas::Canvas& c, int grundlinie);

} // namespace kivora::plot
