// The point of the program: the signed area under the product of diagram 3 is the
// value a(t) that diagram 4 prints, for every example, folding and time.

#include "tests/kern/Hilfen.h"
#include "core/signale/Tabellen.h"
#include "core/plot/Zustand.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>

using namespace kivora;
using namespace kivora::test;

namespace {

/// The value printed in "a(t = …s ) = …V".
double gedruckterWert(const Aufzeichnung& a)
{
    for (const Text& t : texte(a))
        if (t.text.starts_with("a(t = ")) {
            const std::size_t anfang = t.text.find(") = ") + 4;
            return std::stod(t.text.substr(anfang, t.text.size() - anfang - 1)); // without the "V"
        }
    ADD_FAILURE() << "no result text";
    return NAN;
}

/// Σ e·g × 1/500 s over the drawn samples, from the tables the redraw just filled,
/// with the folded signal's index as diagram 3 takes it.
double flaeche(char klapp, int zeit)
{
    long double summe = 0;
    for (int k = -2500; k <= 2500; ++k) {
        const int i = std::clamp(10 * zeit - k, -5000, 5000);
        summe += klapp == 'g' ? signale::e_tab[k] * signale::g_tab[i] : signale::e_tab[i] * signale::g_tab[k];
    }
    return static_cast<double>(summe / 500.0L);
}

TEST(Lehre, ProductAreaEqualsThePrintedResult)
{
    const LocaleScope c(".");
    std::vector<int> zeiten;
    for (int z = -250; z <= 250; z += 50)
        zeiten.push_back(z);
    for (int z : {-137, -35, -1, 1, 13, 49, 77, 101, 124, 125, 126, 163, 222, 249})
        zeiten.push_back(z);
    for (int bsp = 1; bsp <= 3; ++bsp)
        for (char klapp : {'e', 'g'})
            for (int zeit : zeiten) {
                const Aufzeichnung a = zeichne({bsp, klapp, zeit});
                EXPECT_NEAR(flaeche(klapp, zeit), gedruckterWert(a), 0.02)
                    << "example " << bsp << ", " << klapp << " folded, zeit_pos " << zeit;
            }
}

} // namespace
