#pragma once
// What a screen reader is told after the window's state changed, for both front-ends:
// the example chosen and where its explanation (or the own pair's editor) stands, the
// folded signal and that the track bar has appeared, the colour set after the switch,
// playing started or stopped with the play button's new name, a formula refused with
// its error, the prediction turned on or off, the error under one of its fields, the
// verdict of "Prüfen", and the time with a(t). German, UTF-8, numbers with the user's decimal
// separator. `Sprecher` decides when, at the pace of `Ansagetakt`; the front-end only
// keeps its timer and hands the text to the screen reader.

#include "core/fenster/Ansagetakt.h"
#include "core/plot/Vorhersage.h"

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace kivora::fenster {

/// The part of the window's state that an announcement tells.
struct Ansagestand {
    int beispiel = 0;                ///< 1..4; 0 while the box names none
    bool eigene = false;             ///< the pair shown is the own signals, whose editor is shown
    char gefaltet = 0;               ///< 'e' or 'g'; 0 before the first choice
    bool dunkel = false;             ///< the dark colour set is shown
    std::int32_t position = 0;       ///< the track bar, t in 1/50 s
    std::optional<long double> a;    ///< a(t) in volts as diagram 4 prints it; empty: none
    bool spielt = false;             ///< t plays
    std::array<std::string, 2> formeln; ///< " Nr. 4": the formulas in force, e and g
    std::array<std::string, 2> fehler;  ///< " Nr. 4": the fields' error lines
    bool vorhersage = false;            ///< the prediction's mode is on
    std::array<std::string, plot::fragenzahl> vorhersagefehler; ///< the lines under its fields
    int pruefung = 0;                   ///< counts the answers of "Prüfen"
    std::string urteil;                 ///< the last answer, lines joined by "\n"
    bool grenzen = false;               ///< the view of the limits is on
    std::string fall;                   ///< while it is: the case at t with its limits (`plot::aktuellerFallText`)
    /// In an exercise: its title and formulas, or the summary, as sentences; empty outside.
    std::string uebung;
    bool operator==(const Ansagestand&) const = default;
};

class TForm1;

/// The state as the last redraw left it: the example chosen in the box (not the
/// example drawn before the first choice), the drawing state of core/plot, playing.
Ansagestand aktuellerAnsagestand(const TForm1& form);

/// What is said after the change from `vorher` to `jetzt`, sentences in this order:
/// the example, the folding, the colours, playing, a formula field's new error, the
/// prediction turned on or off, a new error under one of its fields, a new answer of
/// "Prüfen" whole (its lines as sentences), the view of the limits turned on (with the case
/// at t) or off, or another case entered while it is on, then the time with a(t) where t or what a(t)
/// depends on (the example, the folding, a formula in force) changed or playing stopped,
/// and a signal is folded, unless a case entered while t plays takes its place. Empty when
/// nothing that is told changed.
std::string Ansage(const Ansagestand& vorher, const Ansagestand& jetzt, std::string_view dezimaltrenner);

/// The announcements of one window: what changed since the last one, at the pace of
/// `Ansagetakt`, with its long pause between the steps of playing. The front-end calls
/// `geaendert` after each change of the window's state (a redraw, a field's error line,
/// playing started or stopped) and keeps one timer; when that runs out it calls
/// `faellig` and hands a text that is not empty to the screen reader. While t plays, a
/// step into another case of the limits is told at the short pace: the long one would let
/// a case pass unsaid.
class Sprecher {
public:
    /// The state changed at `jetzt` (milliseconds, the front-end's clock). Returns the
    /// wait after which to call `faellig`, for the front-end's timer to start with (a wait
    /// it runs is replaced), or nothing: the running wait stays.
    std::optional<int> geaendert(const TForm1& form, std::int64_t jetzt);
    /// The wait has ended at `jetzt`: what to say now; empty when nothing is to be said.
    std::string faellig(const TForm1& form, std::int64_t jetzt, std::string_view dezimaltrenner);

private:
    Ansagetakt takt_;
    Ansagestand gesagt_;                    ///< the state the last announcement told
    std::int64_t gesagtUm_ = -1'000'000;    ///< the clock at the last announcement
    std::optional<std::int64_t> faelligUm_; ///< where the running wait ends
};

} // namespace kivora::fenster
