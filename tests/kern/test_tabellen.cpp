// The sample tables of the three examples.

#include "core/signale/Tabellen.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace kivora::signale;

namespace {

struct Stichprobe {
    const char* name;
    int nr;
    bool g; ///< g table, else e
    int k;
    long double wert;
};

void PrintTo(const Stichprobe& f, std::ostream* os)
{
    *os << f.name;
}

class TabellenTest : public ::testing::TestWithParam<Stichprobe> {};

TEST_P(TabellenTest, EdgeValues)
{
    const Stichprobe& s = GetParam();
    Stichprobentabelle tab;
    if (s.g)
        EiaBerechnen(s.nr, tab);
    else
        EingangBerechnen(s.nr, tab);
    EXPECT_NEAR(static_cast<double>(tab[s.k]), static_cast<double>(s.wert), 5e-6 * std::abs(static_cast<double>(s.wert)) + 1e-12);
}

// Intervals of g are open at the lower end (g(0) = 0), those of e closed.
INSTANTIATE_TEST_SUITE_P(
    Beispiele, TabellenTest,
    ::testing::Values(
        Stichprobe{"g1_0", 1, true, 0, 0}, Stichprobe{"g1_1", 1, true, 1, 1}, Stichprobe{"g1_5000", 1, true, 5000, 1},
        Stichprobe{"g1_neg", 1, true, -1, 0}, Stichprobe{"g2_0", 2, true, 0, 0}, Stichprobe{"g2_1", 2, true, 1, -1},
        Stichprobe{"g2_500", 2, true, 500, -1}, Stichprobe{"g2_501", 2, true, 501, 2},
        Stichprobe{"g2_1000", 2, true, 1000, 2}, Stichprobe{"g2_1001", 2, true, 1001, 1},
        Stichprobe{"g2_1500", 2, true, 1500, 1}, Stichprobe{"g2_1501", 2, true, 1501, 0},
        Stichprobe{"g2_neg", 2, true, -700, 0}, Stichprobe{"g3_0", 3, true, 0, 0},
        // Time constant 1 s: g(t) = 3/s · exp(−t / 1 s) at t = k/500 s.
        Stichprobe{"g3_1", 3, true, 1, 2.994008L}, Stichprobe{"g3_500", 3, true, 500, 1.103638L},
        Stichprobe{"g3_1250", 3, true, 1250, 0.246255L}, Stichprobe{"g3_5000", 3, true, 5000, 1.36200e-4L},
        Stichprobe{"e1_m1", 1, false, -1, 0}, Stichprobe{"e1_0", 1, false, 0, 1},
        Stichprobe{"e1_5000", 1, false, 5000, 1}, Stichprobe{"e2_m1001", 2, false, -1001, 0},
        Stichprobe{"e2_m1000", 2, false, -1000, -2}, Stichprobe{"e2_m501", 2, false, -501, -2},
        Stichprobe{"e2_m500", 2, false, -500, -1}, Stichprobe{"e2_m1", 2, false, -1, -1},
        Stichprobe{"e2_0", 2, false, 0, 1}, Stichprobe{"e2_499", 2, false, 499, 1},
        Stichprobe{"e2_500", 2, false, 500, 2}, Stichprobe{"e2_999", 2, false, 999, 2},
        Stichprobe{"e2_1000", 2, false, 1000, 0}, Stichprobe{"e3_m1", 3, false, -1, 0},
        Stichprobe{"e3_0", 3, false, 0, 5}, Stichprobe{"e3_1250", 3, false, 1250, 5},
        Stichprobe{"e3_1251", 3, false, 1251, 0}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(Tabellen, ExampleThreeIsExactlyThreeTimesExpOfMinusTime)
{
    Stichprobentabelle g;
    EiaBerechnen(3, g);
    for (int k : {1, 250, 500, 1250, 2500, 5000})
        EXPECT_EQ(g[k], 3.0L * std::exp(-static_cast<long double>(k) / 500.0L)) << k;
}

TEST(Tabellen, AnotherExampleOrNoneLeavesNoTrace)
{
    Stichprobentabelle g, e;
    EiaBerechnen(2, g);
    EingangBerechnen(2, e);
    EiaBerechnen(1, g);
    EingangBerechnen(1, e);
    for (int k = -5000; k <= 5000; ++k) {
        ASSERT_EQ(g[k], k > 0 ? 1.0L : 0.0L) << k;
        ASSERT_EQ(e[k], k >= 0 ? 1.0L : 0.0L) << k;
    }
    EiaBerechnen(0, g);
    EingangBerechnen(0, e);
    for (int k = -5000; k <= 5000; ++k) {
        ASSERT_EQ(g[k], 0.0L) << k;
        ASSERT_EQ(e[k], 0.0L) << k;
    }
}

TEST(Tabellen, ACallersTableIsFilledEachTime)
{
    // Only the program's own tables are left as they are for the same example: a table
    // of a caller's, which may be written in between or live where another one lived,
    // gets every sample again.
    Stichprobentabelle g;
    EiaBerechnen(2, g);
    g[1] = 7.0L;
    EiaBerechnen(2, g);
    EXPECT_EQ(g[1], -1.0L);
}

} // namespace
