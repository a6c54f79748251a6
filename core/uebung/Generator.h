#pragma once
// Exercises: a series of five pairs of signals, generated from a seed, for the student to
// predict a(t) of. The same seed and version give the same series on every machine,
// natively and in WebAssembly: the random numbers come from splitmix64 written out here
// (whole-number arithmetic on 64 bits, no library distribution), each draw picks among a
// few listed friendly values (times in halves of a second, amplitudes in whole or half
// volts, g in 1/s), and the pair is written as two formulas of the own signals' grammar
// (core/signale/Formel.h), which the window then shows as " Nr. 4" shows them.
//
// A drawn pair is kept only where it can be shown and its answers read in the window:
// each formula fits one line of the panel (`formel_laenge_max`), both are taken by the
// own signals (0 before −5 s), a(t) starts between −4.5 s and 4 s, its
// largest magnitude is first reached between −4.5 s and 4.5 s and has no rival of the
// other sign (at most 80 % of it), a(t) is not constant, and no earlier exercise of the
// series has the same pair. The margins keep a pair's fate away from the last digits of
// the sum, so that the series stays the same when the sum is computed a little
// differently. A pair that fails is drawn again from the stream that goes on, so the
// redraws are deterministic too.
//
// Versions: `generatorversion` is the version new series get; every version ever
// published stays reproducible (a link names its version; one without names version 1).

#include "core/plot/Vorhersage.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace kivora::uebung {

/// Exercises per series.
inline constexpr int aufgabenzahl = 5;
/// The version new series are made with; versions 1 … this one can be replayed.
inline constexpr int generatorversion = 1;
/// A seed is a whole number 1 … `hoechster_same`, written in decimal without sign or
/// leading zeros.
inline constexpr std::uint32_t hoechster_same = 999999;

/// Longest formula of an exercise, in characters: "e(t) = " and it fit one line of the
/// exercise's panel.
inline constexpr std::size_t formel_laenge_max = 48;

/// splitmix64: a 64-bit state advanced by a constant, each output a mix of the state.
class Zufall {
public:
    explicit Zufall(std::uint64_t same) : zustand_(same) {}
    std::uint64_t naechste();
    /// One of 0 … n − 1 (n ≥ 1): the output's remainder (the bias of at most n / 2^64 is
    /// of no matter here, and it is the same everywhere).
    int wahl(int n);

private:
    std::uint64_t zustand_;
};

/// One exercise: e(t) in volts and g(t) in 1/s, as formulas of the own signals.
struct Paar {
    std::string e, g;
    /// 1: two rectangles; 2: a rectangle or triangle into a decay; 3: delays, negative
    /// parts, sums of two pieces.
    int stufe = 1;
    bool operator==(const Paar&) const = default;
};

using Serie = std::array<Paar, aufgabenzahl>;

/// The level of exercise `nr` (1 … 5): 1, 1, 2, 2, 3.
int stufeVon(int nr);

/// The series of `same` in generator version `version`; none for a version that does not
/// exist. Puts each drawn pair in force as the own signals to check it, and leaves the
/// own signals and the example as they were.
std::optional<Serie> serie(std::uint32_t same, int version = generatorversion);

/// The true features of the pair's a(t), as diagram 4 would show them with the pair as the
/// own signals; leaves the own signals and the example as they were.
plot::Merkmale merkmaleVon(const Paar& paar);

/// Reads a seed of the documented form; none for anything else ("0", "007", "-3", "1e3",
/// more than `hoechster_same`).
std::optional<std::uint32_t> sameLesen(std::string_view text);
/// Reads a number of an exercise, 1 … 5, or a version 1 … `generatorversion`, in the same
/// form; none for anything else.
std::optional<int> nummerLesen(std::string_view text);
std::optional<int> versionLesen(std::string_view text);

/// A fresh seed from the system's source of randomness.
std::uint32_t frischerSame();

} // namespace kivora::uebung
