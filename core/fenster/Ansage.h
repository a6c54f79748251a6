#pragma once
// What a screen reader is told after the window's state changed, for both front-ends:
// the example chosen and where its explanation stands, the folded signal and that the
// track bar has appeared, the colour set after the switch, playing started or stopped
// with the play button's new name, and the time with a(t). German, UTF-8, numbers with
// the user's decimal separator; the front-end decides when (at the pace of
// `Ansagetakt`) and how it reaches the screen reader.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace kivora::fenster {

/// The part of the window's state that an announcement tells.
struct Ansagestand {
    int beispiel = 0;                ///< 1..3; 0 while the box names none
    char gefaltet = 0;               ///< 'e' or 'g'; 0 before the first choice
    bool dunkel = false;             ///< the dark colour set is shown
    std::int32_t position = 0;       ///< the track bar, t in 1/50 s
    std::optional<long double> a;    ///< a(t) in volts as diagram 4 prints it; empty: none
    bool spielt = false;             ///< t plays
    bool operator==(const Ansagestand&) const = default;
};

class TForm1;

/// The state as the last redraw left it: the example chosen in the box (not the
/// example drawn before the first choice), the drawing state of core/plot, playing.
Ansagestand aktuellerAnsagestand(const TForm1& form);

/// What is said after the change from `vorher` to `jetzt`, sentences in this order:
/// the example, the folding, the colours, playing, then the time with a(t) where t
/// or what a(t) depends on changed, playing stopped, and a signal is folded. Empty
/// when nothing that is told changed.
std::string Ansage(const Ansagestand& vorher, const Ansagestand& jetzt, std::string_view dezimaltrenner);

} // namespace kivora::fenster
