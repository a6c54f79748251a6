#pragma once
// An exercise as the window runs it: a series of five generated pairs (core/uebung/
// Generator.h), one shown at a time as the own signals (" Nr. 4") with the prediction on,
// what the student typed at each exercise's first check (the summary counts that, and an
// exercise visited again shows it so), and the panel and button the port is told. The
// behaviour (`TForm1`) starts, goes on and leaves; this module holds the series' state
// and words it, and reads and writes the series' address and its progress.

#include "core/fenster/Port.h"
#include "core/plot/Vorhersage.h"
#include "core/uebung/Generator.h"

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace kivora::fenster {

/// The answers of one exercise as first checked: the four fields as typed.
using Uebungsantworten = std::array<std::string, plot::fragenzahl>;

struct Uebungsstand {
    std::uint32_t same = 1;
    int version = uebung::generatorversion;
    int nr = 1; ///< the exercise shown, 1 … 5
    uebung::Serie serie;
    std::array<std::optional<Uebungsantworten>, uebung::aufgabenzahl> geprueft;
    std::array<int, uebung::aufgabenzahl> richtig{}; ///< right numbers at the first check
    bool zusammenfassung = false; ///< the summary is shown (after the last exercise)
    /// The fields of the own signals and the prediction's mode before the series, given
    /// back when it ends.
    std::array<std::string, 2> eingabeVorher, formelVorher, fehlerVorher;
    bool vorhersageVorher = false;

    const uebung::Paar& paar() const { return serie.at(static_cast<std::size_t>(nr - 1)); }
};

/// Where a series starts: its seed, the exercise, the generator's version.
struct Uebungsstart {
    std::uint32_t same = 1;
    int nr = 1;
    int version = 1;
    bool operator==(const Uebungsstart&) const = default;
};

/// The panel and the button for `stand` (none: hidden).
Uebungsanzeige uebungsanzeige(const std::optional<Uebungsstand>& stand);

/// A lecturer's key: for each exercise of the series one line with the pair's formulas and
/// the true values of the four answers, numbers in the decimal separator in force.
std::vector<std::string> uebungsschluessel(const uebung::Serie& serie);

/// The address of the exercise shown: "uebung=123456&v=1", with "&nr=N" beyond the first.
std::string uebungsadresse(const Uebungsstand& stand);

/// The progress of a series as one line for the page's session storage: the address, then
/// for each exercise checked "&rN=" its right numbers and "&aN=" its four fields,
/// percent-encoded, joined by '|' ("…&r1=3&a1=0%2C5|2|1|2"), and "&ende=1" while the
/// summary is shown.
std::string uebungsfortschritt(const Uebungsstand& stand);
/// Reads such a line for the series `start`; none where it is another series' or cannot
/// be read.
struct Fortschritt {
    Uebungsstart start;
    std::array<std::optional<Uebungsantworten>, uebung::aufgabenzahl> geprueft;
    std::array<int, uebung::aufgabenzahl> richtig{};
    bool zusammenfassung = false;
};
std::optional<Fortschritt> fortschrittLesen(std::string_view zeile);

} // namespace kivora::fenster
