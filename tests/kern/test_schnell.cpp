// The fast redraw paints exactly the pixels of the straightforward one, in which every
// stroke's rectangles are filled as the strokes are given.

#include "tests/kern/Hilfen.h"

#include <gtest/gtest.h>

using namespace kivora;
using namespace kivora::test;

namespace {

bool gleich(const canvas::Pixelpuffer& a, const canvas::Pixelpuffer& b)
{
    const std::size_t n = static_cast<std::size_t>(a.geraeteBreite()) * static_cast<std::size_t>(a.geraeteHoehe());
    return a.geraeteBreite() == b.geraeteBreite() && a.geraeteHoehe() == b.geraeteHoehe()
        && std::equal(a.daten(), a.daten() + n, b.daten());
}

TEST(Schnell, EveryStateGivesTheSamePixelsBothWays)
{
    const LocaleScope locale(".");
    for (int bsp = 0; bsp <= 3; ++bsp)
        for (char klapp : {'n', 'e', 'g'})
            for (int zeit : {-250, -100, 0, 125, 250}) {
                const Lage lage{bsp, klapp, zeit};
                ASSERT_TRUE(gleich(zeichneBild(lage, 1, false), zeichneBild(lage, 1, true)))
                    << "example " << bsp << ", fold " << klapp << ", zeit_pos " << zeit;
            }
}

TEST(Schnell, HigherRatiosGiveTheSamePixelsBothWays)
{
    const LocaleScope locale(".");
    for (const Lage& lage : {Lage{2, 'g', -100}, Lage{3, 'e', 125}})
        for (int faktor : {2, 3})
            EXPECT_TRUE(gleich(zeichneBild(lage, faktor, false), zeichneBild(lage, faktor, true))) << lage.bsp << " " << faktor;
}

TEST(Schnell, DoubleRatioDrawsEachLogicalPixelAsTwoByTwo)
{
    const LocaleScope locale(".");
    const canvas::Pixelpuffer eins = zeichneBild({1, 'g', 50}, 1);
    const canvas::Pixelpuffer zwei = zeichneBild({1, 'g', 50}, 2);
    // Strokes (not text) scale exactly: a grid dot, a curve pixel, an axis pixel.
    for (Punkt p : {Punkt{305, 170}, Punkt{305, 167}, Punkt{400, 40}, Punkt{300, 100}, Punkt{330, 380}})
        for (int dy = 0; dy < 2; ++dy)
            for (int dx = 0; dx < 2; ++dx)
                EXPECT_EQ(zwei.farbe(2 * p.x + dx, 2 * p.y + dy), eins.farbe(p.x, p.y)) << p.x << "," << p.y;
}

} // namespace
