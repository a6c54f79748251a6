// The shared geometry: columns of samples, rows of values, the level scan.

#include "core/plot/Geometrie.h"
#include "core/plot/Zustand.h"

#include <gtest/gtest.h>

#include <map>

using namespace kivora::plot;

namespace {

TEST(Geometrie, XAusIndexRoundsTiesToEven)
{
    const std::pair<int, int> faelle[] = {{-2500, 50}, {2500, 550}, {5, 300},   {6, 301},   {15, 302},
                                          {25, 302},   {-15, 298},  {-2495, 50}, {2495, 550}, {1251, 425}};
    for (auto [k, x] : faelle)
        EXPECT_EQ(XAusIndex(k), x) << "k = " << k;
}

TEST(Geometrie, TheColumnTableIsTheColumnsComputedInExtendedReals)
{
    // ASSERT stops at the first index that differs, so a wrong table gives one message instead of
    // up to 5001.
    for (int k = -2500; k <= 2500; ++k)
        ASSERT_EQ(XAusIndex(k), XAusIndexBerechnen(k)) << "k = " << k;
}

TEST(Geometrie, ColumnsReceiveNineOrElevenSamplesAndTheEndsSix)
{
    std::map<int, int> anzahl;
    for (int k = -2500; k <= 2500; ++k)
        ++anzahl[XAusIndex(k)];
    // The uneven counts follow from ties to even. Column 300 takes both of its halves, k = -5 to
    // 5, which makes 11; column 301 takes neither, k = 6 to 14, which makes 9. Column 50 has only
    // its upper side, k = -2500 to -2495, which makes 6.
    EXPECT_EQ(anzahl[50], 6);
    EXPECT_EQ(anzahl[550], 6);
    EXPECT_EQ(anzahl[300], 11);
    EXPECT_EQ(anzahl[301], 9);
    EXPECT_EQ(anzahl[302], 11);
}

struct YFall {
    const char* name;
    int grundlinie;
    long double ymin, ymax;
    Reihenfolge reihenfolge;
    long double v;
    int zeile;
};

// GoogleTest finds this function by argument-dependent lookup, so it must stay in the namespace of
// YFall.
void PrintTo(const YFall& f, std::ostream* os)
{
    *os << f.name;
}

class YAusWertTest : public ::testing::TestWithParam<YFall> {};

TEST_P(YAusWertTest, Row)
{
    const YFall& f = GetParam();
    // YAusWert is given only the value and the order; the scale reaches it through shared
    // variables, set here after the reset. Rows count downwards: for e2_plus1, 130 × 1 / 4 = 32.5
    // is cut to 32, and 105 - 32 = 73.
    zustandZuruecksetzen();
    grundlinie = f.grundlinie;
    hoehe = 130;
    y_min = f.ymin;
    y_max = f.ymax;
    EXPECT_EQ(YAusWert(f.v, f.reihenfolge), f.zeile);
}

INSTANTIATE_TEST_SUITE_P(
    Faelle, YAusWertTest,
    ::testing::Values(
        // Diagram 1, example 2: q = 32.5 is truncated, so ±1 lies one row inside the level lines.
        YFall{"e2_plus2", 105, -2, 2, Reihenfolge::A, 2, 40}, YFall{"e2_plus1", 105, -2, 2, Reihenfolge::A, 1, 73},
        YFall{"e2_null", 105, -2, 2, Reihenfolge::A, 0, 105}, YFall{"e2_minus1", 105, -2, 2, Reihenfolge::A, -1, 137},
        YFall{"e2_minus2", 105, -2, 2, Reihenfolge::A, -2, 170},
        // Diagram 2, example 2: 130 × 2 / 3 = 86.67 is truncated to 86.
        YFall{"g2_plus2", 297, -1, 2, Reihenfolge::B, 2, 211}, YFall{"g2_plus1", 297, -1, 2, Reihenfolge::B, 1, 254},
        YFall{"g2_minus1", 297, -1, 2, Reihenfolge::B, -1, 340}, YFall{"g2_gekl_plus1", 297, -1, 2, Reihenfolge::C, 1, 254},
        YFall{"g1_eins", 340, 0, 1, Reihenfolge::B, 1, 210}, YFall{"g3_drei", 340, 0, 3, Reihenfolge::C, 3, 210},
        YFall{"e3_fuenf", 170, 0, 5, Reihenfolge::A, 5, 40}, YFall{"p2_minus4", 445, -4, 4, Reihenfolge::A, -4, 510}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(Geometrie, KeptRowsFollowTheScaleTheOrderAndTheValue)
{
    // A row kept for an index is the row of that index's value under the scale in force:
    // another value, another level range, baseline, height or order computes it anew.
    zustandZuruecksetzen();
    Zeilenspeicher zeilen(-10, 10);
    const auto massstab = [](int g, long double unten, long double oben) {
        grundlinie = g;
        hoehe = 130;
        y_min = unten;
        y_max = oben;
    };
    massstab(105, -2, 2);
    // The scale lives in shared variables, so the store is told to compare it after each change
    // and before the next row is asked for.
    zeilen.massstabPruefen(Reihenfolge::A);
    EXPECT_EQ(zeilen.zeile(3, 1), 73);
    EXPECT_EQ(zeilen.zeile(3, 1), 73);
    EXPECT_EQ(zeilen.zeile(3, -1), 137) << "another value at the same index";
    massstab(170, 0, 5);
    zeilen.massstabPruefen(Reihenfolge::A);
    EXPECT_EQ(zeilen.zeile(3, 5), 40);
    // Value 1 now lies at 170 - 26 = 144. The same index and value are asked for again under the
    // next two scales, so only the scale check can tell the rows apart.
    EXPECT_EQ(zeilen.zeile(4, 1), YAusWertBerechnen(1, Reihenfolge::A)) << "another level range";
    massstab(297, -1, 2);
    zeilen.massstabPruefen(Reihenfolge::B);
    EXPECT_EQ(zeilen.zeile(4, 1), 254) << "another baseline and order";
    hoehe = 65;
    zeilen.massstabPruefen(Reihenfolge::B);
    EXPECT_EQ(zeilen.zeile(4, 1), YAusWertBerechnen(1, Reihenfolge::B)) << "another height";
    EXPECT_EQ(zeilen.zeile(40, 1), YAusWertBerechnen(1, Reihenfolge::B)) << "an index outside the store";
}

TEST(Geometrie, StufenAuswertenFindsTheRange)
{
    zustandZuruecksetzen();
    bild.bsp_nr = 2;
    stufen_zahl[2] = 2;
    stufen[1] = -2.0L;
    stufen[2] = 2.0L;
    StufenAuswerten();
    EXPECT_EQ(y_min, -2.0L);
    EXPECT_EQ(y_max, 2.0L);

    // The lower bound has to rise from -2 to 0 here, which works only if the scan begins from its
    // start values again instead of narrowing the previous range.
    stufen[1] = 0.0L;
    stufen[2] = 5.0L;
    StufenAuswerten();
    EXPECT_EQ(y_min, 0.0L);
    EXPECT_EQ(y_max, 5.0L);

    stufen_zahl[2] = 0; // no levels: the start values stay
    StufenAuswerten();
    EXPECT_EQ(y_min, 1000.0L);
    EXPECT_EQ(y_max, -1000.0L);
}

} // namespace
