#pragma once
// The student's own pair of signals, example " Nr. 4": the two formulas as typed, the
// formulas in force with their samples, and the convolution a(t) computed from those
// samples. A formula typed into a field comes into force only when it can be read and
// has a finite value of moderate size at every sample, and is 0 before −5 s; otherwise
// the field keeps its error and the formula in force stays, so the last good picture
// stays too.
//
// a(t) is the very sum whose area diagram 3 fills, Σ e(τ)·g(t − τ)·Δτ with Δτ = 1/500 s,
// taken in `double` over every sample pair of the tables, once for every change of a
// formula in force and never per step. A jump on a sample counts as the middle of its
// two sides (ε(0) counts ½), so that the sum is the trapezoid rule over the pieces
// between the samples and exact for pulses whose edges lie on samples, however narrow.
// An impulse is exact: an impulse of e at t0 adds its weight times g(t − t0), g read as
// the mean of its sides (on a jump: the middle), and likewise for an impulse of g; an
// impulse into an impulse is an impulse of a(t), kept apart. Because both signals are 0 before −5 s, every pair
// that adds to a(t) for −5 s ≤ t ≤ 5 s lies within the tables (−10 s … 10 s), and the
// sum is the same whichever signal is folded: it is computed once for both.
//
// The samples, a(t) and its ranges of a pair of formulas are one `Formelsignale`, made from
// any two formula texts that can be taken (a generated pair as well); the own pair's is
// unit-level state of this module, with the fields' texts, reset by `eigeneZuruecksetzen`
// (which `plot::zustandZuruecksetzen` calls). The free functions below read the own pair.

#include "core/signale/Formel.h"

#include <array>
#include <memory>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace kivora::signale {

/// The two fields: index 0 is e(t) (volts), index 1 is g(t) (1/s).
inline constexpr int feld_e = 0;
inline constexpr int feld_g = 1;

/// The first values of the fields: example 3's pair written as formulas.
extern const std::array<std::string, 2> eigene_startformeln;
/// Largest magnitude a sample may have; beyond it a formula is not taken.
inline constexpr double eigene_hoechstwert = 1.0e6;

/// The fields' texts as last typed.
extern std::array<std::string, 2> eigene_eingabe;
/// The formulas in force (the last good text of each field).
extern std::array<std::string, 2> eigene_formel;
/// Each field's error line, German; empty while its text is in force.
extern std::array<std::string, 2> eigene_fehler;

/// The error line for `text` as a formula of a field (empty: it can be taken), without
/// changing anything.
std::string formelPruefen(std::string_view text);

/// Takes `text` as the new content of field `feld`: checks it and, if good, puts it into
/// force and recomputes the samples and a(t). Returns whether it came into force (then
/// `eigene_fehler[feld]` is empty); a text equal to the one in force changes nothing.
bool formelEingeben(int feld, std::string_view text);

/// e(t) (feld_e) or g(t) (feld_g) of the formulas in force at sample k, t = k/500 s,
/// k = −5000..5000, impulses left out; at a jump the middle of its sides.
double eigenerWert(int feld, std::int32_t k);

/// a(t) in volts at diagram 4's column 300 + i, t = i/50 s, i = −250..250: the value that
/// diagram 4 draws and prints for " Nr. 4", from the formulas in force.
double eigenesErgebnis(std::int32_t i);

/// Smallest and largest value (0 included) that a diagram of " Nr. 4" can show, whatever
/// the time t: the signals over the drawn span −5 s … 5 s (unfolded) or over all samples
/// (folded, which shows them from t − 5 s to t + 5 s); the product as diagram 3 draws it
/// with g or with e folded; and a(t) over all columns.
struct Wertebereich {
    double min = 0.0, max = 0.0;
};
enum class Groesse { E, EGeklappt, G, GGeklappt, ProduktGGeklappt, ProduktEGeklappt, A };
Wertebereich eigenerBereich(Groesse g);

/// The product that diagram 3 draws at τ sample k with the folded signal at sample i:
/// e(k)·g(i) with g folded, e(i)·g(k) with e folded, each the mean of the product's two
/// sides; the same numbers as the sum.
double eigenesProdukt(std::int32_t e_index, std::int32_t g_index);

/// The impulses of e(t) (feld_e) or g(t) (feld_g) in force.
const std::vector<Impuls>& eigeneImpulse(int feld);
/// The impulses of diagram 3's product at column i (t = i/50 s) over τ, with g folded
/// or with e folded: the same weights that the sum adds to a(t); none of weight 0.
std::vector<Impuls> eigeneProduktimpulse(std::int32_t i, bool g_geklappt);
/// The impulses of a(t) itself, where an impulse of e meets one of g.
const std::vector<Impuls>& eigeneErgebnisimpulse();
/// Where e(t) (feld_e) or g(t) (feld_g) in force is not zero, in seconds: from where it
/// starts to where it ends (`bis` +∞ where it is not zero at the tables' end), impulses
/// included; none where it is 0 throughout.
struct Eigentraeger {
    double von = 0.0, bis = 0.0;
};
std::optional<Eigentraeger> eigenerTraeger(int feld);
/// The time from which a(t) can be other than 0: the sum of the times where e and g
/// start (a jump at its sample, a continuous rise a sample before, an impulse at its
/// time); none where a signal is 0 throughout.
std::optional<double> eigenerBeginn();

/// A pair of formulas in force with their samples, a(t) at every column and the ranges of
/// what the diagrams show: everything above, for any two formula texts.
class Formelsignale {
public:
    /// The pair of `formeln` (e, g); throws `basis::Laufzeitfehler` with the error line of
    /// the first that cannot be taken.
    explicit Formelsignale(const std::array<std::string, 2>& formeln);
    Formelsignale(const Formelsignale&) = delete;
    Formelsignale& operator=(const Formelsignale&) = delete;
    ~Formelsignale();

    /// Takes `text` as field `feld`'s formula: the error line where it cannot be taken
    /// (then nothing changes), or empty and the pair recomputed where it differs.
    std::string setzen(int feld, std::string_view text);
    const std::array<std::string, 2>& formeln() const { return formeln_; }

    double wert(int feld, std::int32_t k) const;
    double ergebnis(std::int32_t i) const;
    Wertebereich bereich(Groesse g) const;
    double produkt(std::int32_t e_index, std::int32_t g_index) const;
    const std::vector<Impuls>& impulse(int feld) const;
    std::vector<Impuls> produktimpulse(std::int32_t i, bool g_geklappt) const;
    const std::vector<Impuls>& ergebnisimpulse() const;
    std::optional<Eigentraeger> traeger(int feld) const;
    std::optional<double> beginn() const;

private:
    struct Daten;
    std::array<std::string, 2> formeln_;
    std::unique_ptr<Daten> d_;
};

/// The own pair's signals, from the formulas in force (`eigene_formel`).
const Formelsignale& eigenePaarsignale();

/// The start values: the first formulas in force, no errors.
void eigeneZuruecksetzen();

} // namespace kivora::signale
