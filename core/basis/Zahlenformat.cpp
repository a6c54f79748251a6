#include "core/basis/Zahlenformat.h"

#include "core/texte/Katalog.h"

#include <cmath>
#include <cstdint>
#include <string>
#include <vector>

namespace kivora::basis {

std::string dezimaltrenner = ".";

std::string dezimaltrennerFuer(std::string_view ausGebietsschema)
{
    return katalog::sprache == katalog::Sprache::En ? "." : std::string(ausGebietsschema);
}

namespace {

/// |v| as 18 significant decimal digits d₀d₁…d₁₇ with |v| ≈ d₀.d₁…d₁₇ × 10^exponent,
/// rounded to nearest with ties to even: what the C library's "%.17Le" writes for an
/// 80-bit extended real. The value is first rounded to the 64-bit significand of that
/// format (a no-op where long double is that format; WebAssembly's is wider, and its
/// printf goes through double), then its exact decimal expansion is taken.
struct Dezimal {
    bool negativ = false;
    std::string ziffern;
    int exponent = 0;
};

Dezimal achtzehnStellen(Extended v)
{
    constexpr std::size_t stellen = 18;
    Dezimal d;
    d.negativ = std::signbit(v);
    if (v == 0.0L) {
        d.ziffern.assign(stellen, '0');
        return d;
    }
    int e2 = 0;
    const Extended bruch = std::frexp(std::fabs(v), &e2); // in [0.5, 1)
    Extended ganz = std::nearbyint(std::ldexp(bruch, 64)); // the 64-bit significand, ties to even
    if (ganz == std::ldexp(1.0L, 64)) {
        ganz = std::ldexp(1.0L, 63);
        ++e2;
    }
    const auto m = static_cast<std::uint64_t>(ganz);
    int k = e2 - 64; // |v| = m × 2^k

    // m × 2^k = m × 5^(−k) × 10^k for k < 0; a big number in base 10⁹, lowest limb first.
    std::vector<std::uint32_t> zahl{static_cast<std::uint32_t>(m % 1000000000u),
                                    static_cast<std::uint32_t>(m / 1000000000u % 1000000000u),
                                    static_cast<std::uint32_t>(m / 1000000000u / 1000000000u)};
    const auto malNehmen = [&zahl](std::uint32_t faktor) {
        std::uint64_t uebertrag = 0;
        for (std::uint32_t& glied : zahl) {
            const std::uint64_t p = std::uint64_t{glied} * faktor + uebertrag;
            glied = static_cast<std::uint32_t>(p % 1000000000u);
            uebertrag = p / 1000000000u;
        }
        if (uebertrag)
            zahl.push_back(static_cast<std::uint32_t>(uebertrag));
    };
    int zehner = 0; // |v| = zahl × 10^zehner
    for (; k < 0; ++k) {
        malNehmen(5);
        --zehner;
    }
    for (; k > 0; --k)
        malNehmen(2);

    std::string alle;
    for (std::size_t i = zahl.size(); i-- > 0;) {
        std::string glied = std::to_string(zahl[i]);
        if (!alle.empty())
            glied.insert(0, 9 - glied.size(), '0');
        alle += glied;
    }
    alle.erase(0, alle.find_first_not_of('0'));
    d.exponent = zehner + static_cast<int>(alle.size()) - 1;
    if (alle.size() <= stellen) {
        d.ziffern = alle + std::string(stellen - alle.size(), '0');
        return d;
    }
    d.ziffern = alle.substr(0, stellen);
    const std::string rest = alle.substr(stellen);
    const bool ueberHalb = rest[0] > '5' || (rest[0] == '5' && rest.find_first_not_of('0', 1) != std::string::npos);
    const bool genauHalb = rest[0] == '5' && !ueberHalb;
    if (ueberHalb || (genauHalb && (d.ziffern.back() - '0') % 2 == 1)) {
        int i = static_cast<int>(stellen) - 1;
        while (i >= 0 && d.ziffern[static_cast<std::size_t>(i)] == '9')
            d.ziffern[static_cast<std::size_t>(i--)] = '0';
        if (i < 0) {
            d.ziffern.insert(d.ziffern.begin(), '1');
            d.ziffern.pop_back();
            ++d.exponent;
        } else {
            ++d.ziffern[static_cast<std::size_t>(i)];
        }
    }
    return d;
}

} // namespace

std::string formatD(std::int64_t n)
{
    return std::to_string(n);
}

std::string formatFest(Extended v, int nachkommastellen, const std::string& trenner)
{
    gleitkommaPruefen(v);
    // 18 significant digits: the digits the classic formatter works from.
    const Dezimal d = achtzehnStellen(v);
    const bool negativ = d.negativ;
    const std::string& ziffern = d.ziffern;
    const int exponent = d.exponent;

    // Value = 0.ziffern × 10^(exponent + 1). Keep the digits down to the wanted place.
    const int ganzstellen = exponent + 1;
    const int behalten = ganzstellen + nachkommastellen;
    std::string ergebnis; // digits of |v| × 10^nachkommastellen, rounded
    if (behalten < 0) {
        ergebnis = "0";
    } else {
        ergebnis = ziffern.substr(0, static_cast<std::size_t>(behalten));
        const bool aufrunden = static_cast<std::size_t>(behalten) < ziffern.size()
            && ziffern[static_cast<std::size_t>(behalten)] >= '5';
        if (ergebnis.empty())
            ergebnis = "0";
        if (aufrunden) {
            int i = static_cast<int>(ergebnis.size()) - 1;
            while (i >= 0 && ergebnis[static_cast<std::size_t>(i)] == '9') {
                ergebnis[static_cast<std::size_t>(i)] = '0';
                --i;
            }
            if (i < 0)
                ergebnis.insert(ergebnis.begin(), '1');
            else
                ++ergebnis[static_cast<std::size_t>(i)];
        }
    }
    if (ergebnis.size() < static_cast<std::size_t>(nachkommastellen) + 1)
        ergebnis.insert(0, static_cast<std::size_t>(nachkommastellen) + 1 - ergebnis.size(), '0');
    const bool null = ergebnis.find_first_not_of('0') == std::string::npos;

    std::string text;
    if (negativ && !null)
        text += '-';
    const std::size_t trenn = ergebnis.size() - static_cast<std::size_t>(nachkommastellen);
    text += ergebnis.substr(0, trenn);
    if (nachkommastellen > 0)
        text += trenner + ergebnis.substr(trenn);
    return text;
}

} // namespace kivora::basis
