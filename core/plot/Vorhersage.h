#pragma once
// Predict, then check: the student's prediction of a(t) and what it is checked against.
// While the mode is on, diagram 4 draws its axes, scale and level lines but neither the
// curve nor the value text until the prediction is checked; then it draws a(t) over the
// whole axis, −5 s to 5 s, and marks the student's points. The true features come from
// `aAnSpalte`, the very a(t) that diagram 4 draws column by column, so the verdict and the
// curve cannot disagree. The mode's state is unit-level state of this module, reset with
// the rest of the drawing state (`zustandZuruecksetzen`); the words of the form and of
// the verdict are the window's (core/fenster/Vorhersage.h).

#include "core/basis/Laufzeitfehler.h"
#include "core/canvas/Canvas.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace kivora::plot {

using basis::Extended;

/// a(t) in volts at the column offset i of diagram 4 (−250..250: column 300 + i stands
/// for t = i / 50 s), of the pair shown (`aktuellesPaar`), exactly as diagram 4 computes
/// it for its curve and its value text: the closed forms of examples 1–3, the sums of a
/// pair of formulas (core/signale/Eigene.h); 0 while no pair is chosen.
Extended aAnSpalte(std::int32_t i);

/// Whether diagram 4 draws a curve in the current state: a signal is folded and the
/// example has an a(t).
bool aGezeichnet();

/// The four questions of the prediction, in the form's order: where a(t) leaves zero, its
/// value of the largest magnitude (with its sign, so that the question gives no sign
/// away), when that is first reached, and a(5 s).
enum class Frage { Beginn, Extremwert, Zeitpunkt, Ende };
inline constexpr std::size_t fragenzahl = 4;
inline constexpr std::array<Frage, fragenzahl> fragen{Frage::Beginn, Frage::Extremwert, Frage::Zeitpunkt, Frage::Ende};
/// Beginn and Zeitpunkt ask for a time in s (within −5 s … 5 s), the others for a value in V.
bool istZeit(Frage f);

/// The features of a(t) over −5 s ≤ t ≤ 5 s, read column by column from `aAnSpalte`.
struct Merkmale {
    /// The time in s where a(t) leaves zero, also between two columns: where the signals'
    /// starts add up to, held between the last column where a(t) is zero and the first
    /// where it is not; none where a(t) is zero throughout.
    std::optional<Extended> beginn;
    Extended extremwert = 0;           ///< the value of the largest |a(t)|, with its sign, V
    std::int32_t extremwertBei = -250; ///< the first column offset where it is reached
    /// The last column offset of the run from `extremwertBei` on which a(t) keeps that value:
    /// the end of a plateau (two rectangles of different widths), else `extremwertBei`.
    std::int32_t extremwertBis = -250;
    Extended ende = 0;                 ///< a(5 s), V
    Extended groessterBetrag = 0;      ///< the largest |a(t)|, V: the scale of the value tolerance
};
Merkmale merkmale();

/// What a field holds.
enum class Eingabe {
    Leer,           ///< nothing (or only spaces): not answered
    Zahl,           ///< a number, and for a time one within −5 s … 5 s
    KeineZahl,      ///< text that is no number
    ZeitAusserhalb, ///< a time outside −5 s … 5 s
    Keiner,         ///< "keiner" for the start: a(t) never leaves zero
};

struct Antwort {
    Eingabe art = Eingabe::Leer;
    Extended wert = 0; ///< s or V, where `art` is `Zahl` or `ZeitAusserhalb`
};

/// Reads a field: an optional sign (+, - or −), digits with at most one decimal comma or
/// point (",5", "2," and "2.50" are numbers), spaces around it, and optionally the
/// question's unit after it ("2,5 s", "13 V"). No exponent, no thousands separator. The
/// start also takes "keiner" (any case): a(t) is zero throughout.
Antwort antwortLesen(Frage f, std::string_view text);

/// One question checked.
struct Bewertung {
    Frage frage = Frage::Beginn;
    Antwort antwort;
    /// The true value (s or V); none for the start of an a(t) that is zero throughout.
    std::optional<Extended> wahr;
    bool richtig = false;
};

/// The tolerance of a question: 0.1 s for a time; for a value 3 % of the largest |a(t)|,
/// at least 0.05 V.
Extended toleranz(Frage f, const Merkmale& m);
/// The true value of a question, in s or V.
std::optional<Extended> wahrerWert(Frage f, const Merkmale& m);
/// Checks one answer against the features. Right is within the tolerance, its edge
/// included (a margin of 1e-9 absorbs that a typed decimal is not exact in binary); an
/// unreadable field is never right, an empty one only as the start of an a(t) that is
/// zero throughout, where "keiner" is right too.
Bewertung bewerten(Frage f, const Antwort& antwort, const Merkmale& m);

// The mode's state.
/// The mode is on: diagram 4 hides its curve until the prediction is checked.
extern bool vorhersage_an;
/// The prediction was checked: diagram 4 draws a(t) over the whole axis with the marks.
extern bool vorhersage_geprueft;
/// The four fields as the student typed them, in the order of `fragen`.
extern std::array<std::string, fragenzahl> vorhersage_eingaben;
/// The answers as they were checked: what the marks show.
extern std::array<Antwort, fragenzahl> vorhersage_antworten;

/// Fields emptied and the check undone; the mode stays as it is.
void vorhersageLeeren();
/// The mode off, fields empty, nothing checked.
void vorhersageZuruecksetzen();

/// Marks the checked answers in band 4: Beginn on the time axis, the extreme value at its time,
/// the end at t = 5 s; each a cross, its row from the example's scale (`grundlinie`,
/// `hoehe`, `y_min`, `y_max` as diagram 4 set them), kept within the band. Leaves the pen
/// as diagram 4 leaves it.
void ZeichneVorhersage(canvas::Canvas& c);

} // namespace kivora::plot
