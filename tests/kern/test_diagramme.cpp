// What the redraw draws, read from a recording of the canvas operations: the grid,
// the four diagrams, their labels, curves and pens.

#include "core/plot/Geometrie.h"
#include "tests/kern/Hilfen.h"
#include "core/signale/Tabellen.h"
#include "core/plot/Zustand.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>

using namespace kivora;
using namespace kivora::test;
using basis::clBlack;
using basis::clBlue;
using basis::clGray;
using basis::clGreen;
using basis::clPurple;
using basis::clRed;
using basis::clSilver;

namespace {

// Keeps the end point of each stroke in drawing order. The start of the first stroke is left out,
// so a search in the result cannot find a curve's very first point unless a stroke also ends
// there.
std::vector<Punkt> ecken(const std::vector<Strich>& s)
{
    std::vector<Punkt> p;
    for (const Strich& x : s)
        p.push_back(x.bis);
    return p;
}

/// Vertical strokes of a curve: (x, from row, to row).
std::vector<std::tuple<int, int, int>> kanten(const std::vector<Strich>& kurve)
{
    // A curve has about ten strokes per pixel column, and many of them stay on one point.
    // Requiring different rows drops those, so what remains are the jumps, with their direction
    // kept: (300, 170, 40) rises on screen, because rows count downwards.
    std::vector<std::tuple<int, int, int>> k;
    for (const Strich& s : kurve)
        if (s.von.x == s.bis.x && s.von.y != s.bis.y)
            k.emplace_back(s.von.x, s.von.y, s.bis.y);
    return k;
}

// Picks one column of labels by its exact x and keeps the recorded order. Callers compare the
// whole vector, so a change in the order of drawing fails them just as a moved label does. Both
// row limits are inclusive: the time labels are fetched with 695 for both.
std::vector<std::pair<Punkt, std::string>> beschriftungen(const Aufzeichnung& a, int oben, int unten, int x)
{
    std::vector<std::pair<Punkt, std::string>> b;
    for (const Text& t : texteZwischen(a, oben, unten))
        if (t.pos.x == x)
            b.emplace_back(t.pos, t.text);
    return b;
}

// The font is part of the match. A τ is recorded as the letter "t" in the font "Symbol", so a
// caller looking for one must pass that font; with the default, a "t" in Courier New is sought.
bool hatText(const Aufzeichnung& a, Punkt pos, const std::string& text, const std::string& schrift = std::string("Courier New"))
{
    const auto t = texte(a);
    return std::any_of(t.begin(), t.end(),
                       [&](const Text& x) { return x.pos == pos && x.text == text && x.schrift == schrift; });
}

// Sets "." as the decimal separator before the body of each test runs; a test about comma output
// opens a second LocaleScope inside its body. The parameterised suites further down do not derive
// from this class, so one that checks printed numbers needs a scope of its own, as Ergebnis has.
class Diagramme : public ::testing::Test {
protected:
    LocaleScope locale{"."};
};

// ---------------------------------------------------------------------------
// Background and grid

TEST_F(Diagramme, GridHasDottedBandsWholeSecondLinesAndTimeLabels)
{
    // The three values are the example number, the folded signal ('n' for none, 'e' or 'g') and
    // the time in pixel columns. 50 columns are one second and column 0 lies at x = 300, so 125
    // means 2.5 s at x = 425.
    const Aufzeichnung a = zeichne({1, 'n', 0});
    const auto& ops = a.operationen();
    ASSERT_FALSE(ops.empty());
    EXPECT_EQ(ops[0].art, canvas::Operation::Rectangle);
    EXPECT_EQ((std::array{ops[0].x, ops[0].y, ops[0].r, ops[0].b}), (std::array{0, 0, 1023, 768}));
    EXPECT_EQ(ops[0].brush.Style, canvas::bsSolid);
    EXPECT_EQ(ops[0].brush.Color, basis::clWhite);

    std::vector<Strich> punkte;
    for (const Strich& s : striche(a))
        if (s.pen.Style == canvas::psDot)
            punkte.push_back(s);
    // 101 columns times four bands: from x = 50 to x = 550 in steps of 5. The four strokes of a
    // column follow one another, so indices 0 to 3 belong to x = 50 and index 403 is the last band
    // at x = 550.
    ASSERT_EQ(punkte.size(), 404u);
    EXPECT_EQ(punkte[0].von, (Punkt{50, 170}));
    // The direction counts too: the first band is drawn upwards from 170 to 40, the second
    // downwards from 210 to 340.
    EXPECT_EQ(punkte[0].bis, (Punkt{50, 40}));
    EXPECT_EQ(punkte[1].von, (Punkt{50, 210}));
    EXPECT_EQ(punkte[1].bis, (Punkt{50, 340}));
    EXPECT_EQ(punkte[3].bis, (Punkt{50, 680}));
    EXPECT_EQ(punkte[403].von, (Punkt{550, 550}));
    for (const Strich& s : punkte) {
        EXPECT_EQ(s.pen.Color, clSilver);
        EXPECT_EQ(s.pen.Width, 1);
    }

    // 44 solid lines at whole seconds, after the dotted ones, in the axis colour.
    std::vector<Strich> sekunden;
    // Level lines share this pen but run horizontally, so equal x values drop them. The end rows
    // then single out the four bands. The remainder test also holds left of the centre: x = 50
    // gives -250 % 50 = 0.
    for (const Strich& s : striche(a, clGray, 1))
        if (s.von.x == s.bis.x && (s.von.x - 300) % 50 == 0 && (s.bis.y == 40 || s.bis.y == 345
                                                                      || s.bis.y == 515 || s.bis.y == 695))
            sekunden.push_back(s);
    // 11 whole seconds from -5 to 5, times four bands.
    ASSERT_EQ(sekunden.size(), 44u);
    EXPECT_EQ(sekunden[0].von, (Punkt{50, 175}));
    EXPECT_EQ(sekunden[3].bis, (Punkt{50, 695}));

    // A time label starts 8 pixels left of its line: -5 s lies at x = 50, so its text is at 42,
    // and 0 s at 300 gives 292.
    const auto zeit = beschriftungen(a, 695, 695, 42);
    ASSERT_EQ(zeit.size(), 1u);
    EXPECT_EQ(zeit[0].second, std::string("-5s"));
    EXPECT_TRUE(hatText(a, {292, 695}, std::string("0s")));
    EXPECT_TRUE(hatText(a, {542, 695}, std::string("5s")));
    EXPECT_EQ(texteZwischen(a, 695, 695).size(), 11u);
}

// ---------------------------------------------------------------------------
// Diagrams 1 and 2

struct KurvenFall {
    const char* name;
    Lage lage;
    bool e; ///< diagram 1 (else 2)
    // Start of the first stroke and end of the last one, not the first and last end points.
    Punkt erster, letzter;
    // Expected jumps as kanten() returns them, in drawing order; empty means that the curve stays
    // on one row.
    std::vector<std::tuple<int, int, int>> kanten;
};

// GoogleTest finds this overload by argument-dependent lookup and prints the case name in failure
// messages; without it, it would dump the bytes of the struct.
void PrintTo(const KurvenFall& f, std::ostream* os)
{
    *os << f.name;
}

class Kurven : public ::testing::TestWithParam<KurvenFall> {};

TEST_P(Kurven, FirstAndLastPointsAndVerticalEdges)
{
    const KurvenFall& f = GetParam();
    const Aufzeichnung a = zeichne(f.lage);
    const auto kurve = striche(a, f.e ? clRed : clBlue, 3);
    // 5000 steps across 500 columns plus the starting sample, so ten samples share a pixel column.
    // The assertion also guards front() and back() below against an empty curve.
    ASSERT_EQ(kurve.size(), 5001u);
    EXPECT_EQ(kurve.front().von, f.erster);
    EXPECT_EQ(kurve.front().bis.x, 50);
    EXPECT_EQ(kurve.back().bis, f.letzter);
    EXPECT_EQ(kanten(kurve), f.kanten);
}

// Folding moves an edge from x to 600 + zeit - x. For e3 at time 0 the edges 300 and 425 land on
// 300 and 175, so their order swaps. For g1 at 50 the edge at 300 lands on 350. For e1 at 250 it
// lands on the right border, where the curve is still high, so no edge remains; at -250 it lies in
// column 50 and the curve drops within its first column.
INSTANTIATE_TEST_SUITE_P(
    Diagramme12, Kurven,
    ::testing::Values(
        KurvenFall{"e1", {1, 'n', 0}, true, {50, 170}, {550, 40}, {{300, 170, 40}}},
        KurvenFall{"e2", {2, 'n', 0}, true, {50, 105}, {550, 105},
                   {{200, 105, 170}, {250, 170, 137}, {300, 137, 73}, {350, 73, 40}, {400, 40, 105}}},
        KurvenFall{"e3", {3, 'n', 0}, true, {50, 170}, {550, 170}, {{300, 170, 40}, {425, 40, 170}}},
        KurvenFall{"e3_gefaltet_t0", {3, 'e', 0}, true, {50, 170}, {550, 170}, {{175, 170, 40}, {300, 40, 170}}},
        KurvenFall{"e1_gefaltet_ende", {1, 'e', 250}, true, {50, 40}, {550, 40}, {}},
        KurvenFall{"e1_gefaltet_anfang", {1, 'e', -250}, true, {50, 40}, {550, 170}, {{50, 40, 170}}},
        KurvenFall{"g1", {1, 'n', 0}, false, {50, 340}, {550, 210}, {{300, 340, 210}}},
        // A sample 2 lies on row 211, one below its level line; −1 and 1 on theirs.
        KurvenFall{"g2", {2, 'n', 0}, false, {50, 297}, {550, 297},
                   {{300, 297, 340}, {350, 340, 211}, {400, 211, 254}, {450, 254, 297}}},
        // Folded, the step lies on row 210 for τ < t and on 340 for τ ≥ t.
        KurvenFall{"g1_gefaltet", {1, 'g', 50}, false, {50, 210}, {550, 340}, {{350, 210, 340}}},
        KurvenFall{"g2_gefaltet_t0", {2, 'g', 0}, false, {50, 297}, {550, 297},
                   {{150, 297, 254}, {200, 254, 211}, {250, 211, 340}, {300, 340, 297}}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(Diagramme, LevelLabelsOfDiagramsOneAndTwo)
{
    using B = std::vector<std::pair<Punkt, std::string>>;
    const struct {
        int bsp;
        // Labels in the order they are drawn, which is not sorted by value. Each starts 8 rows
        // above its level line: 0V of example 2 has its line on 105 and its label on 97.
        B e, g;
    } faelle[] = {
        {1, {{{18, 162}, "0V"}, {{18, 32}, "1V"}}, {{{3, 332}, "0.0/s"}, {{3, 202}, "1.0/s"}}},
        {2,
         {{{18, 97}, "0V"}, {{18, 162}, "-2V"}, {{18, 64}, "1V"}, {{18, 130}, "-1V"}, {{18, 32}, "2V"}},
         {{{3, 289}, "0/s"}, {{3, 332}, "-1/s"}, {{3, 246}, "1/s"}, {{3, 202}, "2/s"}}},
        {3, {{{18, 162}, "0V"}, {{18, 32}, "5V"}}, {{{3, 332}, "0.0/s"}, {{3, 202}, "3/s"}}},
    };
    for (const auto& f : faelle) {
        const Aufzeichnung a = zeichne({f.bsp, 'n', 0});
        EXPECT_EQ(beschriftungen(a, 0, 200, 18), f.e) << f.bsp;
        EXPECT_EQ(beschriftungen(a, 200, 340, 3), f.g) << f.bsp;
    }
}

TEST_F(Diagramme, FixedPointLabelsUseTheLocaleSeparator)
{
    // Replaces the "." of the fixture for this test. The positions expected below are those of the
    // "." labels; only the separator differs.
    const LocaleScope de(",");
    const Aufzeichnung a = zeichne({1, 'n', 0});
    EXPECT_TRUE(hatText(a, {3, 332}, std::string("0,0/s")));
    EXPECT_TRUE(hatText(a, {3, 202}, std::string("1,0/s")));
}

TEST_F(Diagramme, LevelLinesOfExampleTwo)
{
    // One signal has to be folded, because diagram 3 is drawn only then; which example is open
    // decides the levels.
    const Aufzeichnung a = zeichne({2, 'g', 0});
    std::vector<int> zeilen;
    // The level lines stick out 5 pixels beyond the time range of 50 to 550 on both sides, which
    // tells them from other thin grey strokes.
    for (const Strich& s : striche(a, clGray, 1))
        if (s.von.x == 45 && s.bis.x == 555)
            zeilen.push_back(s.von.y);
    // Diagram 1, then 2, then 3 (whose 2 V/s are 32.5 rows, ties to even).
    const std::vector<int> erwartet = {105, 40, 72, 138, 170, 297, 340, 254, 210, 380, 412, 445, 478, 510};
    // The ties in diagram 3 go both ways: 445 - 32.5 = 412.5 becomes 412, while 445 + 32.5 = 477.5
    // becomes 478. The labels follow the rounded rows, so 412 gives 404 and 478 gives 470.
    EXPECT_EQ(zeilen, erwartet);
    EXPECT_EQ(beschriftungen(a, 372, 502, 3),
              (std::vector<std::pair<Punkt, std::string>>{{{3, 372}, "4V/s"}, {{3, 404}, "2V/s"}, {{3, 437}, "0V/s"},
                                                       {{3, 470}, "-2V/s"}, {{3, 502}, "-4V/s"}}));
}

struct NamensFall {
    const char* name;
    Lage lage;
    std::vector<std::pair<Punkt, std::string>> texte; ///< position, text ("Symbol" glyphs as "τ")
    // Columns of the value axes of diagrams 1 and 2: 300 for an unfolded signal, 300 + zeit for
    // the folded one, whose axis moves with the time.
    int achseE, achseG;
};

void PrintTo(const NamensFall& f, std::ostream* os)
{
    *os << f.name;
}

class Namen : public ::testing::TestWithParam<NamensFall> {};

TEST_P(Namen, NamesTauGlyphsAndValueAxes)
{
    const NamensFall& f = GetParam();
    const Aufzeichnung a = zeichne(f.lage);
    std::vector<std::pair<Punkt, std::string>> ist;
    // The x range leaves out the level labels at 3 and 18. Rows 0 to 200 reach the names of
    // diagram 2 at 188 and 190 but stop short of its level labels, which begin at 202.
    for (const Text& t : texteZwischen(a, 0, 200))
        if (t.pos.x >= 100 && t.pos.x < 570)
            ist.emplace_back(t.pos, t.schrift == "Symbol" ? std::string("τ") : t.text);
    EXPECT_EQ(ist, f.texte);
    const auto achsen = striche(a, clGray, 3);
    EXPECT_TRUE(std::any_of(achsen.begin(), achsen.end(), [&](const Strich& s) {
        return s.von == Punkt{f.achseE, 20} && s.bis == Punkt{f.achseE, 175};
    }));
    // Two end rows are accepted for the axis of diagram 2, whereas the axis of diagram 1 must
    // match exactly.
    EXPECT_TRUE(std::any_of(achsen.begin(), achsen.end(), [&](const Strich& s) {
        return s.von.x == f.achseG && s.von.y == 190 && (s.bis.y == 342 || s.bis.y == 345) && s.bis.x == f.achseG;
    }));
}

// The pairs at 99 and 100 straddle a change of layout. The name of a folded g stands 10 pixels
// right of its axis at 99 (399 + 10 = 409) and 75 pixels left of it at 100 (400 - 75 = 325). The
// name of a folded e stays on the right, but its τ moves from 50 to 45 pixels after the axis.
INSTANTIATE_TEST_SUITE_P(
    Diagramme12, Namen,
    ::testing::Values(
        NamensFall{"ungefaltet", {1, 'n', 0}, {{{315, 20}, "e(  )"}, {{335, 20}, "τ"}, {{310, 190}, "g(  )"}, {{330, 188}, "τ"}}, 300, 300},
        NamensFall{"e_99", {1, 'e', 99}, {{{409, 20}, "e(t -  )"}, {{459, 20}, "τ"}, {{310, 190}, "g(  )"}, {{330, 188}, "τ"}}, 399, 300},
        NamensFall{"e_100", {1, 'e', 100}, {{{410, 20}, "e(t -  )"}, {{455, 20}, "τ"}, {{310, 190}, "g(  )"}, {{330, 188}, "τ"}}, 400, 300},
        NamensFall{"g_99", {1, 'g', 99}, {{{315, 20}, "e(  )"}, {{335, 20}, "τ"}, {{409, 190}, "g(t -  )"}, {{454, 189}, "τ"}}, 300, 399},
        NamensFall{"g_100", {1, 'g', 100}, {{{315, 20}, "e(  )"}, {{335, 20}, "τ"}, {{325, 190}, "g(t -  )"}, {{370, 189}, "τ"}}, 300, 400}),
    [](const auto& info) { return std::string(info.param.name); });

// The four diagrams share one canvas and its pen, so the state one leaves behind is the state the
// next starts with. Reordering the calls here, or resetting the pen between them, would defeat the
// check.
TEST_F(Diagramme, DiagramsLeaveThePenAsTheNextExpectsIt)
{
    FalscherRegler r;
    canvas::Canvas c;
    // This test calls the drawing functions directly instead of through zeichne(), so it has to
    // reset the state, choose the example and fill both tables itself before the first diagram.
    plot::zustandZuruecksetzen();
    plot::bild.bsp_nr = 2;
    signale::EiaBerechnen(2, signale::g_tab);
    signale::EingangBerechnen(2, signale::e_tab);
    plot::ZeichneE(c, false);
    EXPECT_EQ(c.Pen, (canvas::TPen{clGray, 1, canvas::psSolid}));
    EXPECT_EQ(c.Font.Name, std::string("Courier New"));
    plot::ZeichneG(c, true);
    EXPECT_EQ(c.Pen, (canvas::TPen{clGray, 1, canvas::psSolid}));
    plot::bild.klapp_g = true;
    plot::ZeichneProdukt(c, r);
    EXPECT_EQ(c.Pen, (canvas::TPen{clBlack, 1, canvas::psSolid}));
    plot::ZeichneA(c);
    EXPECT_EQ(c.Pen, (canvas::TPen{clPurple, 3, canvas::psSolid}));
}

TEST_F(Diagramme, NoExampleDrawsOnlyBackgroundAndGrid)
{
    const Aufzeichnung ohne = zeichne({0, 'n', 0});
    // Builds the reference from the grid alone. The font is set before recording starts, so that
    // the labels of the grid carry the same font as in a full redraw and the two recordings can be
    // compared as text.
    const Aufzeichnung gitter = [] {
        canvas::Canvas c;
        c.Font.Name = std::string("Courier New");
        c.Font.Height = -13;
        Aufzeichnung a;
        c.aufzeichnen(&a);
        plot::zustandZuruecksetzen();
        plot::Raster(c);
        return a;
    }();
    EXPECT_EQ(ohne.alsText(), gitter.alsText());

    FalscherRegler r;
    // Folding and a time other than 0 must leave no trace in the picture while no example is
    // chosen.
    const Aufzeichnung gefaltet = zeichne({0, 'g', 40}, &r);
    EXPECT_EQ(gefaltet.alsText(), gitter.alsText());
    EXPECT_TRUE(r.sichtbar); // the track bar still follows the folding
}

// ---------------------------------------------------------------------------
// Diagram 3

TEST_F(Diagramme, ProductNameSwitchesSidesAtTwoPointFourSeconds)
{
    const struct {
        int zeit;
        // Expected x of the product's name and of its two τ glyphs, which are separate texts set
        // into the gaps of the name.
        int text, tau1, tau2;
    } faelle[] = {{119, 434, 457, 529}, {120, 285, 305, 375}, {-250, 65, 88, 160}};
    // 120 columns are 2.4 s. At 119 the axis is at 419 and the name 15 pixels right of it, at 434;
    // at 120 the axis is at 420 and the name 135 pixels left of it, at 285.
    for (const auto& f : faelle) {
        for (char klapp : {'e', 'g'}) {
            const Aufzeichnung a = zeichne({1, klapp, f.zeit});
            // The unfolded signal is named first. Both names are expected at the same positions.
            const std::string name = klapp == 'g' ? std::string("e(  )·g(t -  )") : std::string("g(  )·e(t -  )");
            EXPECT_TRUE(hatText(a, {f.text, 359}, name)) << f.zeit << klapp;
            EXPECT_TRUE(hatText(a, {f.tau1, 358}, std::string("t"), std::string("Symbol"))) << f.zeit;
            EXPECT_TRUE(hatText(a, {f.tau2, 358}, std::string("t"), std::string("Symbol"))) << f.zeit;
            const auto achsen = striche(a, clGray, 3);
            const int x = 300 + f.zeit;
            EXPECT_TRUE(std::any_of(achsen.begin(), achsen.end(), [&](const Strich& s) {
                return s.von == Punkt{x, 360} && s.bis == Punkt{x, 510};
            })) << f.zeit;
        }
    }
}

TEST_F(Diagramme, ProductOfExampleOneFillsTheOverlap)
{
    // The times around 0 test the edge of the overlap: at 0 the two steps only touch and no column
    // may be filled, at 1 exactly the columns 300 and 301 are.
    for (int zeit : {-250, -1, 0, 1, 37, 250}) {
        const Aufzeichnung a = zeichne({1, 'g', zeit});
        const auto s = striche(a, clGreen, 3);
        ASSERT_EQ(s.size(), 5001u);
        std::set<int> voll;
        // Each sample is a vertical stroke from the zero line at 510, either without length or up
        // to 380, the row of product 1. The curve is thus a filled area, and a column counts as
        // full once one of its samples reaches the top.
        for (const Strich& x : s) {
            EXPECT_EQ(x.von.y, 510);
            EXPECT_TRUE(x.bis.y == 510 || x.bis.y == 380);
            EXPECT_EQ(x.von.x, x.bis.x);
            if (x.bis.y == 380)
                voll.insert(x.von.x);
        }
        std::set<int> erwartet;
        // The test on zeit inside the loop condition leaves the set empty for times up to 0. For
        // 37 it yields the 38 columns from 300 to 337.
        for (int x = 300; zeit > 0 && x <= 300 + zeit; ++x)
            erwartet.insert(x);
        EXPECT_EQ(voll, erwartet) << zeit;
    }
}

TEST_F(Diagramme, NegativeProductsHangBelowTheAxis)
{
    const Aufzeichnung a = zeichne({2, 'g', 0});
    const auto s = striche(a, clGreen, 3);
    ASSERT_EQ(s.size(), 5001u);
    bool unten = false, oben = false;
    for (const Strich& x : s) {
        // Example 2 has products of both signs, so its zero line is in the middle of the band at
        // 445, with 4V/s on 380 and -4V/s on 510. A negative product ends on a larger row.
        EXPECT_EQ(x.von.y, 445);
        EXPECT_GE(x.bis.y, 380);
        EXPECT_LE(x.bis.y, 510);
        unten |= x.bis.y > 445;
        oben |= x.bis.y < 445;
    }
    EXPECT_TRUE(unten);
    EXPECT_TRUE(oben);
}

TEST_F(Diagramme, TrackBarIsVisibleExactlyWhileASignalIsFolded)
{
    for (char klapp : {'n', 'e', 'g'}) {
        FalscherRegler r;
        // Starts with the opposite of what is expected, so the check passes only if the redraw
        // itself sets the visibility.
        r.sichtbar = klapp == 'n';
        const Aufzeichnung a = zeichne({2, klapp, 0}, &r);
        EXPECT_EQ(r.sichtbar, klapp != 'n') << klapp;
    }
    // Unfolded, bands 3 and 4 keep only the grid, and the level table diagram 2's values.
    const Aufzeichnung a = zeichne({2, 'n', 0});
    EXPECT_TRUE(texteZwischen(a, 350, 690).empty());
    EXPECT_EQ(plot::y_min, -1.0L);
    EXPECT_EQ(plot::y_max, 2.0L);
}

// ---------------------------------------------------------------------------
// Diagram 4

struct ErgebnisFall {
    const char* name;
    Lage lage;
    // The curve stops at the current time, so x is 300 plus the time of the case.
    Punkt letzter;
    const char* text;
};

void PrintTo(const ErgebnisFall& f, std::ostream* os)
{
    *os << f.name;
}

class Ergebnis : public ::testing::TestWithParam<ErgebnisFall> {};

TEST_P(Ergebnis, LastPointAndPrintedValue)
{
    const LocaleScope c(".");
    const ErgebnisFall& f = GetParam();
    const Aufzeichnung a = zeichne(f.lage);
    const auto kurve = striche(a, clPurple, 3);
    ASSERT_FALSE(kurve.empty());
    // Example 2 runs from -5V to 5V and has 0V in the middle, on 615; the other two start at 0V on
    // the bottom row, 680.
    EXPECT_EQ(kurve.front().von, (Punkt{50, f.lage.bsp == 2 ? 615 : 680}));
    EXPECT_EQ(kurve.back().bis, f.letzter);
    EXPECT_TRUE(hatText(a, {310, 530}, std::string(f.text))) << texteZwischen(a, 530, 530).back().text;
}

// The rows follow from the height of 130 rows. Example 2 has 13 rows per volt, so -3.00V lies on
// 615 + 39 = 654. Example 3 spreads 15V over the band, so 13.77V is 119.3 rows above 680 and lands
// on 561.
INSTANTIATE_TEST_SUITE_P(
    Diagramm4, Ergebnis,
    ::testing::Values(ErgebnisFall{"b1_m250", {1, 'g', -250}, {50, 680}, "a(t = -5.00s ) = 0.00V"},
                      ErgebnisFall{"b1_0", {1, 'g', 0}, {300, 680}, "a(t = 0.00s ) = 0.00V"},
                      ErgebnisFall{"b1_1", {1, 'e', 1}, {301, 680}, "a(t = 0.02s ) = 0.02V"},
                      ErgebnisFall{"b1_2", {1, 'g', 2}, {302, 679}, "a(t = 0.04s ) = 0.04V"},
                      ErgebnisFall{"b1_250", {1, 'g', 250}, {550, 550}, "a(t = 5.00s ) = 5.00V"},
                      ErgebnisFall{"b2_m100", {2, 'g', -100}, {200, 615}, "a(t = -2.00s ) = 0.00V"},
                      ErgebnisFall{"b2_0", {2, 'g', 0}, {300, 654}, "a(t = 0.00s ) = -3.00V"},
                      ErgebnisFall{"b2_150", {2, 'e', 150}, {450, 550}, "a(t = 3.00s ) = 5.00V"},
                      ErgebnisFall{"b2_200", {2, 'g', 200}, {500, 589}, "a(t = 4.00s ) = 2.00V"},
                      ErgebnisFall{"b2_250", {2, 'g', 250}, {550, 615}, "a(t = 5.00s ) = 0.00V"},
                      ErgebnisFall{"b3_m10", {3, 'g', -10}, {290, 680}, "a(t = -0.20s ) = 0.00V"},
                      ErgebnisFall{"b3_125", {3, 'e', 125}, {425, 561}, "a(t = 2.50s ) = 13.77V"},
                      ErgebnisFall{"b3_126", {3, 'g', 126}, {426, 563}, "a(t = 2.52s ) = 13.50V"},
                      ErgebnisFall{"b3_250", {3, 'g', 250}, {550, 670}, "a(t = 5.00s ) = 1.13V"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(Diagramme, ExampleTwoRoundsHalfRowsToEven)
{
    const auto kurve = striche(zeichne({2, 'g', 0}), clPurple, 3);
    const auto punkte = ecken(kurve);
    // Between -1 s (2V) and 0 s (-3V) the curve falls by 5V. At x = 265, or -0.7 s, it is at 0.5V,
    // hence 615 - 6.5 = 608.5, which goes down to 608. At x = 255 it is at 1.5V, and 595.5 goes up
    // to 596.
    EXPECT_NE(std::find(punkte.begin(), punkte.end(), (Punkt{265, 608})), punkte.end()); // 608.5
    EXPECT_NE(std::find(punkte.begin(), punkte.end(), (Punkt{255, 596})), punkte.end()); // 595.5
}

TEST_F(Diagramme, ExampleTwoDrawsAllElevenBlackDots)
{
    // At -5 s the curve has only just begun, yet the dots of the later seconds are expected as
    // well: they do not depend on the current time.
    const Aufzeichnung a = zeichne({2, 'g', -250});
    std::vector<std::array<int, 4>> dots;
    for (const auto& op : a.operationen())
        if (op.art == canvas::Operation::Rectangle && op.pen.Color == clBlack && op.pen.Width == 3)
            dots.push_back({op.x, op.y, op.r, op.b});
    // Row of a(t) at the whole seconds from -5 to 5, so index s + 5 belongs to second s.
    const int zeilen[] = {615, 615, 615, 615, 589, 654, 680, 628, 550, 589, 615};
    ASSERT_EQ(dots.size(), 11u);
    for (int s = -5; s <= 5; ++s) {
        const int x = 300 + 50 * s, y = zeilen[s + 5];
        // The point lies inside the rectangle, one pixel from the left and top: for s = -1 it is
        // (250, 589) and the corners are 249, 588 and 252, 591. The index also fixes the drawing
        // order from left to right.
        EXPECT_EQ(dots[s + 5], (std::array{x - 1, y - 1, x + 2, y + 2})) << s;
    }
}

TEST_F(Diagramme, ResultLabelsAndAxes)
{
    const LocaleScope de(",");
    const Aufzeichnung a = zeichne({1, 'g', 125});
    // The top level is drawn first, then the others from 0 upwards, 26 rows apart. Example 3 below
    // has the same order, whereas example 2 runs straight from -5V at the bottom to 5V at the top.
    EXPECT_EQ(beschriftungen(a, 530, 690, 10),
              (std::vector<std::pair<Punkt, std::string>>{{{10, 542}, "5,0V"}, {{10, 672}, "0,0V"}, {{10, 646}, "1,0V"},
                                                       {{10, 620}, "2,0V"}, {{10, 594}, "3,0V"}, {{10, 568}, "4,0V"}}));
    EXPECT_TRUE(hatText(a, {310, 530}, std::string("a(t = 2,50s ) = 2,50V")));
    EXPECT_TRUE(hatText(a, {580, 671}, std::string("t")));

    const Aufzeichnung b3 = zeichne({3, 'e', 0});
    const auto b = beschriftungen(b3, 530, 690, 10);
    std::vector<std::string> zahlen;
    for (const auto& x : b)
        zahlen.push_back(x.second);
    EXPECT_EQ(zahlen, (std::vector<std::string>{"15V", "0V", "3V", "6V", "9V", "12V"}));
    const auto b2 = beschriftungen(zeichne({2, 'e', 0}), 530, 690, 10);
    ASSERT_EQ(b2.size(), 11u);
    EXPECT_EQ(b2.front(), (std::pair<Punkt, std::string>{{10, 672}, "-5V"}));
    EXPECT_EQ(b2.back(), (std::pair<Punkt, std::string>{{10, 542}, "5V"}));
}

} // namespace
