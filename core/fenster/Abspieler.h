#pragma once
// Playing t in real time: which track-bar position the wall clock asks for. One
// position (0.02 s of t) passes every 20 ms of wall-clock time, so 1 s of t takes 1 s.
// The clock is the front-end's (its ticks carry a monotonic time in milliseconds); the
// first tick after playing starts fixes the origin, so a pause between two runs never
// counts. A late tick gets the position the clock asks for then, however far that is.
// The window's behaviour (core/fenster/TForm1.h) sets each position through the track
// bar's change handler and stops at the end.

#include "core/fenster/Aufbau.h"

#include <optional>

namespace kivora::fenster {

class Abspieler {
public:
    /// Wall-clock milliseconds per track-bar position.
    static constexpr double schritt_ms = 20.0;
    /// The track bar's range.
    static constexpr int anfang = zeitbereich.anfang, ende = zeitbereich.ende;

    bool spielt() const { return spielt_; }
    /// Playing from the position of the next tick on.
    void starten();
    void anhalten();

    /// The position the clock asks for at `jetzt_ms` (monotonic milliseconds) while the
    /// thumb stands at `position`: never behind it, never beyond the end. The
    /// first tick after `starten` is the origin and asks for `position` itself; a time
    /// that is not finite asks for nothing new.
    int ziel(double jetzt_ms, int position);

private:
    bool spielt_ = false;
    std::optional<double> beginn_ms_;
    int beginn_position_ = 0;
};

} // namespace kivora::fenster
