// The fast redraw paints exactly the pixels of the straightforward one, in which every
// stroke's rectangles are filled as the strokes are given.

#include "tests/kern/Hilfen.h"

#include "core/canvas/Canvas.h"
#include "core/plot/Zustand.h"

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

/// Draws each of `zeichnungen` (each with a `name`) with `zeichnen(canvas, zeichnung)`
/// through one sink over its kept layer, in their order, and each alone through a sink
/// that writes every operation as it comes: the pictures must be the same.
template <class Zeichnungen, class Zeichnen>
void wieAllein(int breite, int hoehe, std::initializer_list<int> faktoren, const Zeichnungen& zeichnungen,
               const Zeichnen& zeichnen)
{
    for (const int faktor : faktoren) {
        canvas::Pixelpuffer puffer(breite, hoehe, faktor, canvas::Pixelformat::RGBA8);
        canvas::PufferSenke senke(puffer);
        canvas::Canvas c;
        c.binden(&senke);
        for (const auto& z : zeichnungen) {
            zeichnen(c, z);
            canvas::Pixelpuffer allein(breite, hoehe, faktor, canvas::Pixelformat::RGBA8);
            canvas::PufferSenke senkeAllein(allein, true);
            canvas::Canvas neu;
            neu.binden(&senkeAllein);
            zeichnen(neu, z);
            neu.binden(nullptr);
            EXPECT_TRUE(gleich(puffer, allein)) << "ratio " << faktor << ": " << z.name;
        }
        c.binden(nullptr);
    }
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

/// One state of a user's way through the window: a step to `lage`, in the dark colours or not.
struct Schritt {
    Lage lage;
    bool dunkel;
};

void schrittSetzen(const Schritt& s)
{
    lageSetzen(s.lage);
    if (s.dunkel) {
        plot::bild.farbe_hintergrund = basis::clBlack;
        plot::bild.farbe_raster = basis::clGray;
        plot::bild.farbe_achse = basis::clWhite;
    }
}

void zeichnen(canvas::Canvas& c, const Schritt& s)
{
    schrittSetzen(s);
    FalscherRegler regler;
    plot::Neuzeichnen(c, regler);
    c.beenden();
}

TEST(Schnell, KeptBackgroundGivesThePixelsOfAFullRedraw)
{
    // One window goes through the steps, each drawn twice (the second time the outline
    // takes the pen of its own state): a layer is kept, put back where the steps before
    // wrote, or dropped when the colours change. Each picture must be the one a window
    // drawing only that state shows.
    const LocaleScope locale(".");
    const Schritt schritte[] = {
        {{3, 'e', -250}, false}, {{3, 'e', -249}, false}, {{3, 'e', 125}, false}, {{1, 'e', 250}, false},
        {{1, 'e', -250}, false}, {{1, 'g', 0}, true},     {{1, 'g', 1}, true},    {{2, 'g', -100}, false},
        {{0, 'n', 0}, false},    {{3, 'n', 0}, false},    {{3, 'g', 200}, false},
    };
    for (const int faktor : {1, 3}) {
        canvas::Pixelpuffer puffer(630, 710, faktor, canvas::Pixelformat::RGBA8);
        canvas::PufferSenke senke(puffer);
        canvas::Canvas c;
        c.binden(&senke);
        c.Font.Name = "Courier New";
        c.Font.Height = -13;
        for (const Schritt& s : schritte) {
            zeichnen(c, s);
            zeichnen(c, s);

            canvas::Pixelpuffer allein(630, 710, faktor, canvas::Pixelformat::RGBA8);
            canvas::PufferSenke senkeAllein(allein, true);
            canvas::Canvas neu;
            neu.direktSchreiben(false);
            neu.binden(&senkeAllein);
            neu.Font = c.Font;
            neu.Font.Name = "Courier New";
            neu.Font.Height = -13;
            zeichnen(neu, s);
            neu.Pen = c.Pen; // the pen the window's last redraw left, for the outline
            zeichnen(neu, s);
            neu.binden(nullptr);
            EXPECT_TRUE(gleich(puffer, allein)) << "ratio " << faktor << ", " << ::testing::PrintToString(s.lage)
                                                << (s.dunkel ? ", dark" : "");
        }
        c.binden(nullptr);
    }
}

TEST(Schnell, TheChangedRectanglesHoldEveryChangedPixel)
{
    // A screen that copies only the rectangles the sink reports after each redraw shows
    // the buffer's picture at every step: through layers kept, put back and dropped, and
    // through changes of example, fold and colours. A run of steps of t reports a small part.
    const LocaleScope locale(".");
    const Schritt schritte[] = {
        {{3, 'e', -250}, false}, {{3, 'e', -249}, false}, {{3, 'e', -248}, false}, {{3, 'e', 125}, false},
        {{1, 'e', 250}, false},  {{1, 'g', 0}, true},     {{1, 'g', 1}, true},     {{1, 'g', 2}, true},
        {{2, 'g', -100}, false}, {{0, 'n', 0}, false},    {{3, 'n', 0}, false},    {{3, 'g', 200}, false},
        {{3, 'g', 201}, false},  {{3, 'g', 202}, false},
    };
    for (const int faktor : {1, 2}) {
        canvas::Pixelpuffer puffer(630, 710, faktor, canvas::Pixelformat::RGBA8);
        canvas::PufferSenke senke(puffer);
        canvas::Pixelpuffer schirm(630, 710, faktor, canvas::Pixelformat::RGBA8);
        schirm.fuellen(basis::clRed); // whatever the screen held before
        canvas::Canvas c;
        c.binden(&senke);
        c.Font.Name = "Courier New";
        c.Font.Height = -13;
        const int b = puffer.geraeteBreite();
        for (std::size_t n = 0; n < std::size(schritte); ++n) {
            const Schritt& s = schritte[n];
            zeichnen(c, s);
            long long flaeche = 0;
            for (const basis::Rechteck& r : senke.geaenderteAbholen()) {
                ASSERT_TRUE(r.links >= 0 && r.oben >= 0 && r.breite > 0 && r.hoehe > 0 && r.links + r.breite <= b
                            && r.oben + r.hoehe <= puffer.geraeteHoehe());
                for (int y = r.oben; y < r.oben + r.hoehe; ++y)
                    std::copy(puffer.zeile(y) + r.links, puffer.zeile(y) + r.links + r.breite, schirm.zeile(y) + r.links);
                flaeche += static_cast<long long>(r.breite) * r.hoehe;
            }
            EXPECT_TRUE(gleich(puffer, schirm)) << "ratio " << faktor << ", " << ::testing::PrintToString(s.lage)
                                                << (s.dunkel ? ", dark" : "");
            // The first step after another state keeps a new layer (the outline's pen is the
            // one the state's redraw left); the steps after it put that layer back.
            const auto schrittNach = [&](std::size_t m) {
                return m > 0 && schritte[m - 1].lage.bsp == schritte[m].lage.bsp
                       && schritte[m - 1].lage.klapp == schritte[m].lage.klapp && schritte[m - 1].dunkel == schritte[m].dunkel
                       && std::abs(schritte[m - 1].lage.zeit - schritte[m].lage.zeit) == 1;
            };
            if (schrittNach(n) && schrittNach(n - 1)) {
                EXPECT_LT(flaeche, static_cast<long long>(b) * puffer.geraeteHoehe() / 4)
                    << "a step of t at " << ::testing::PrintToString(s.lage);
            }
        }
        c.binden(nullptr);
    }
}

TEST(Schnell, OverTheLayerEachDrawingShowsItsOwnOperationsInTheirOrder)
{
    // Drawings over one kept layer (a frame and a cross), each a few filled rectangles; the
    // sink writes only where a drawing's sequence differs from the one before. Each
    // picture must be the layer under that drawing alone, as a sink drawing it afresh has it.
    struct Flaeche {
        int l, t, r, b;
        TColor farbe;
    };
    const TColor rot = basis::clRed, blau = basis::clBlue, gruen = basis::clGreen;
    const struct {
        const char* name;
        std::vector<Flaeche> flaechen;
    } zeichnungen[] = {
        {"red, then blue over it", {{4, 4, 20, 20, rot}, {12, 12, 28, 28, blau}}},
        {"the same again", {{4, 4, 20, 20, rot}, {12, 12, 28, 28, blau}}},
        {"the same two, the other way round", {{12, 12, 28, 28, blau}, {4, 4, 20, 20, rot}}},
        {"blue alone: red's cells show the layer", {{12, 12, 28, 28, blau}}},
        {"nothing", {}},
        {"moved by one pixel", {{13, 12, 29, 28, blau}, {5, 4, 21, 20, rot}}},
        {"a long bar", {{2, 14, 38, 17, gruen}}},
        {"the bar grown by a pixel at one end: its inner cells stay", {{2, 14, 39, 17, gruen}}},
        {"the bar shrunk at the other end", {{3, 14, 39, 17, gruen}}},
        {"two bars whose parts of a cell are alike", {{1, 2, 6, 3, rot}, {5, 2, 10, 3, rot}}},
        {"the whole buffer, then green", {{0, 0, 40, 32, blau}, {30, 2, 38, 9, gruen}}},
        {"after the whole buffer", {{30, 2, 38, 9, gruen}}},
    };
    const auto schicht = [](canvas::Canvas& c) {
        if (c.schichtWiederholen("kreuz"))
            return;
        c.Brush = {basis::clWhite, canvas::bsSolid};
        c.Pen = {basis::clBlack, 1, canvas::psSolid};
        c.Rectangle(0, 0, 40, 32);
        c.MoveTo(0, 16);
        c.LineTo(40, 16);
        c.MoveTo(20, 0);
        c.LineTo(20, 32);
        c.schichtBehalten();
    };
    const auto zeichnen = [&schicht](canvas::Canvas& c, const std::vector<Flaeche>& flaechen) {
        schicht(c);
        for (const Flaeche& f : flaechen) {
            c.Brush = {f.farbe, canvas::bsSolid};
            c.Pen = {f.farbe, 1, canvas::psSolid};
            c.Rectangle(f.l, f.t, f.r, f.b);
        }
        c.Pen = {basis::clBlack, 1, canvas::psSolid}; // the layer's key stays the same
        c.beenden();
    };
    wieAllein(40, 32, {1, 2}, zeichnungen, [&zeichnen](canvas::Canvas& c, const auto& z) { zeichnen(c, z.flaechen); });
}

TEST(Schnell, OverTheLayerTextsShowTheirGlyphsWhereverTheyStand)
{
    // Texts over a kept layer: a cell keeps its pixels where the glyph images that reach
    // into it stand as before. Each picture must be the layer under that drawing alone,
    // as a sink drawing it afresh has it: digits that change, a text moved by a pixel,
    // another colour, one half outside the buffer, two texts over each other.
    struct Text {
        int x, y;
        const char* text;
        TColor farbe;
    };
    const TColor schwarz = basis::clBlack, rot = basis::clRed;
    const struct {
        const char* name;
        std::vector<Text> texte;
    } zeichnungen[] = {
        {"a value", {{2, 2, "a = 12,50V", schwarz}}},
        {"its last digits change", {{2, 2, "a = 12,52V", schwarz}}},
        {"moved by a pixel", {{3, 2, "a = 12,52V", schwarz}}},
        {"moved down by a pixel", {{3, 3, "a = 12,52V", schwarz}}},
        {"in red", {{3, 3, "a = 12,52V", rot}}},
        {"half outside", {{-20, 24, "a = 12,52V", rot}}},
        {"two over each other", {{3, 3, "a = 12,52V", rot}, {4, 3, "b = 1", schwarz}}},
        {"the same two the other way round", {{4, 3, "b = 1", schwarz}, {3, 3, "a = 12,52V", rot}}},
        {"none", {}},
    };
    const auto schicht = [](canvas::Canvas& c) {
        if (c.schichtWiederholen("raster"))
            return;
        c.Brush = {basis::clWhite, canvas::bsSolid};
        c.Pen = {basis::clGray, 1, canvas::psDot};
        c.Rectangle(0, 0, 96, 40);
        for (int x = 0; x < 96; x += 5) {
            c.MoveTo(x, 39);
            c.LineTo(x, 0);
        }
        c.schichtBehalten();
    };
    const auto zeichnen = [&schicht](canvas::Canvas& c, const std::vector<Text>& texte) {
        c.Font.Name = "Courier New";
        c.Font.Height = -13;
        schicht(c);
        c.Brush.Style = canvas::bsClear;
        for (const Text& t : texte) {
            c.Font.Color = t.farbe;
            c.TextOut(t.x, t.y, t.text);
        }
        c.Pen = {basis::clGray, 1, canvas::psDot}; // the layer's key stays the same
        c.Font.Color = basis::clBlack;
        c.beenden();
    };
    wieAllein(96, 40, {1, 3}, zeichnungen, [&zeichnen](canvas::Canvas& c, const auto& z) { zeichnen(c, z.texte); });
}

TEST(Schnell, AStepWritesWhereItsStrokesAndTextsChangeOnly)
{
    // What a cell shows depends on what reaches into it: a bar grown at one end and a
    // value whose last digit changes write the cells at the bar's end and under that digit,
    // not the whole bar or the whole text.
    canvas::Pixelpuffer puffer(400, 40, 3, canvas::Pixelformat::RGBA8);
    canvas::PufferSenke senke(puffer);
    canvas::Canvas c;
    c.binden(&senke);
    c.Font.Name = "Courier New";
    c.Font.Height = -13;
    const auto zeichnen = [&c](int ende, const char* wert) {
        if (!c.schichtWiederholen("leer")) {
            c.Brush = {basis::clWhite, canvas::bsSolid};
            c.Pen = {basis::clWhite, 1, canvas::psSolid};
            c.Rectangle(0, 0, 400, 40);
            c.schichtBehalten();
        }
        c.Pen = {basis::clBlue, 3, canvas::psSolid};
        c.MoveTo(10, 30);
        c.LineTo(ende, 30);
        c.Brush.Style = canvas::bsClear;
        c.TextOut(10, 4, wert);
        c.Pen = {basis::clWhite, 1, canvas::psSolid};
        c.beenden();
    };
    zeichnen(380, "a(t = 2,50s ) = 13,45V");
    zeichnen(380, "a(t = 2,50s ) = 13,45V");
    senke.geaenderteAbholen();
    zeichnen(381, "a(t = 2,50s ) = 13,46V");
    long geschrieben = 0;
    for (const basis::Rechteck& r : senke.geaenderteAbholen(1))
        geschrieben += static_cast<long>(r.breite) * r.hoehe;
    // A cell is 12 × 12 device pixels here; the bar's end and the one digit touch a few.
    EXPECT_GT(geschrieben, 0);
    EXPECT_LE(geschrieben, 12L * 12 * 12) << "cells written: " << geschrieben / 144;
    c.binden(nullptr);
}

TEST(Schnell, ALayerComesBackForTheSameStartOnly)
{
    // A layer drawn in red with a 3-px pen over a white buffer: asked again with the same
    // key and tools it is put back with the tools it left; another pen, another key, or a
    // recorder that must see the drawing, and the caller draws.
    canvas::Pixelpuffer puffer(64, 48, 2, canvas::Pixelformat::RGBA8);
    canvas::PufferSenke senke(puffer);
    canvas::Canvas c;
    c.binden(&senke);
    const auto schicht = [&c](std::string_view inhalt) {
        if (c.schichtWiederholen(inhalt))
            return true;
        c.Pen = {basis::clRed, 3, canvas::psSolid};
        c.Rectangle(0, 0, 64, 48);
        c.MoveTo(5, 5);
        c.schichtBehalten();
        return false;
    };
    EXPECT_FALSE(schicht("a"));
    const TColor rot = puffer.farbe(0, 0);
    const canvas::TPen gruen{basis::clGreen, 1, canvas::psSolid};
    c.Pen = gruen;
    EXPECT_FALSE(schicht("a")) << "another pen at the start";
    // Something drawn over the layer is gone when it comes back.
    c.Brush = {basis::clBlue, canvas::bsSolid};
    c.Rectangle(10, 10, 30, 30);
    c.Pen = gruen;
    c.Brush = {};
    EXPECT_TRUE(schicht("a"));
    EXPECT_EQ(c.Pen, (canvas::TPen{basis::clRed, 3, canvas::psSolid}));
    EXPECT_EQ(c.PenPos(), (Punkt{5, 5}));
    c.beenden(); // the sink puts what it owes the buffer there when the drawing ends
    EXPECT_EQ(puffer.farbe(40, 40), basis::clWhite);
    EXPECT_EQ(puffer.farbe(0, 0), rot);
    EXPECT_FALSE(schicht("b")) << "another key";
    Aufzeichnung a;
    c.aufzeichnen(&a);
    EXPECT_FALSE(schicht("b")) << "while recording";
    c.aufzeichnen(nullptr);
    c.binden(nullptr);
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
