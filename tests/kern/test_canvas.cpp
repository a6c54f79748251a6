// The classic canvas semantics that the picture depends on, checked on pixels.

#include "core/canvas/Aufzeichnung.h"
#include "core/canvas/Canvas.h"
#include "core/canvas/Schrift.h"
#include "core/canvas/Senke.h"
#include "tests/kern/Hilfen.h"

#include <gtest/gtest.h>

#include <cmath>

#include <vector>

using namespace kivora::basis;
using namespace kivora::canvas;

namespace {

class CanvasTest : public ::testing::Test {
protected:
    CanvasTest()
    {
        c.binden(&senke);
        c.Font.Name = std::string("Courier New");
        c.Font.Height = -13;
        c.Font.Color = clBlack;
        c.Brush.Style = bsClear;
    }

    bool schwarz(int x, int y)
    {
        c.beenden();
        return bild.farbe(x, y) == clBlack;
    }
    TColor pixel(int x, int y)
    {
        c.beenden();
        return bild.farbe(x, y);
    }
    /// Rows that hold any pixel darker than mid grey.
    std::pair<int, int> dunkleZeilen()
    {
        c.beenden();
        int oben = -1, unten = -1;
        for (int y = 0; y < bild.hoehe(); ++y)
            for (int x = 0; x < bild.breite(); ++x)
                if (const TColor f = bild.farbe(x, y); f.r + f.g + f.b < 3 * 128) {
                    if (oben < 0)
                        oben = y;
                    unten = y;
                }
        return {oben, unten};
    }

    Pixelpuffer bild{48, 48, 1, Pixelformat::XRGB32};
    PufferSenke senke{bild};
    Canvas c;
};

TEST_F(CanvasTest, ThinLineLeavesOutItsEndPoint)
{
    c.MoveTo(2, 5);
    c.LineTo(7, 5);
    for (int x = 2; x <= 6; ++x)
        EXPECT_TRUE(schwarz(x, 5)) << x;
    EXPECT_FALSE(schwarz(7, 5));
    EXPECT_FALSE(schwarz(1, 5));
    EXPECT_EQ(c.PenPos(), (Punkt{7, 5}));
}

TEST_F(CanvasTest, ThinDiagonalLineLeavesOutItsEndPoint)
{
    c.MoveTo(10, 10);
    c.LineTo(16, 16);
    for (int i = 0; i < 6; ++i)
        EXPECT_TRUE(schwarz(10 + i, 10 + i)) << i;
    EXPECT_FALSE(schwarz(16, 16));
}

TEST_F(CanvasTest, ZeroLengthThinStrokeDrawsNothing)
{
    c.MoveTo(5, 5);
    c.LineTo(5, 5);
    EXPECT_EQ(dunkleZeilen().first, -1);
}

TEST_F(CanvasTest, WidePenHasRoundCapsAtBothEnds)
{
    c.Pen.Width = 3;
    c.MoveTo(10, 10);
    c.LineTo(15, 10);
    for (int x = 9; x <= 16; ++x)
        EXPECT_TRUE(schwarz(x, 10)) << x;
    for (int x = 10; x <= 15; ++x) {
        EXPECT_TRUE(schwarz(x, 9)) << x;
        EXPECT_TRUE(schwarz(x, 11)) << x;
    }
    // The caps are round: the corners beside the end points stay free.
    for (Punkt p : {Punkt{9, 9}, Punkt{9, 11}, Punkt{16, 9}, Punkt{16, 11}, Punkt{17, 10}})
        EXPECT_FALSE(schwarz(p.x, p.y)) << p.x << "," << p.y;
}

TEST_F(CanvasTest, AWideAxisLineIsItsTipSweptAlongIt)
{
    // A wide horizontal or vertical line paints, at each offset d across it, the pixels
    // from one end point to the other and hw(d) = ⌊√(h² − d²)⌋ beyond each, h = (w − 1)/2:
    // the round tip swept along the line. Lines of every width the canvas meets and more,
    // of no length too.
    for (const int w : {2, 3, 4, 5, 7, 9})
        for (const auto& [von, bis] : {std::pair{Punkt{12, 24}, Punkt{30, 24}}, std::pair{Punkt{24, 30}, Punkt{24, 12}},
                                       std::pair{Punkt{20, 20}, Punkt{20, 20}}}) {
            bild.fuellen(clWhite);
            c.Pen = {clBlack, w, psSolid};
            c.MoveTo(von.x, von.y);
            c.LineTo(bis.x, bis.y);
            const int h = (w - 1) / 2;
            const bool senkrecht = von.x == bis.x && von.y != bis.y;
            for (int y = 0; y < 48; ++y)
                for (int x = 0; x < 48; ++x) {
                    // Along the line and across it, relative to the line.
                    const int entlang = senkrecht ? y : x, quer = (senkrecht ? x : y) - (senkrecht ? von.x : von.y);
                    const int a0 = senkrecht ? std::min(von.y, bis.y) : std::min(von.x, bis.x);
                    const int a1 = senkrecht ? std::max(von.y, bis.y) : std::max(von.x, bis.x);
                    const int hw = std::abs(quer) <= h ? static_cast<int>(std::sqrt(double(h * h - quer * quer))) : -1;
                    const bool erwartet = hw >= 0 && entlang >= a0 - hw && entlang <= a1 + hw;
                    ASSERT_EQ(schwarz(x, y), erwartet) << "width " << w << " from " << von.x << "," << von.y << " at " << x << ","
                                                       << y;
                }
        }
}

TEST_F(CanvasTest, ZeroLengthWideStrokeLeavesAPlusSign)
{
    c.Pen.Width = 3;
    c.MoveTo(20, 20);
    c.LineTo(20, 20);
    for (Punkt p : {Punkt{20, 20}, Punkt{19, 20}, Punkt{21, 20}, Punkt{20, 19}, Punkt{20, 21}})
        EXPECT_TRUE(schwarz(p.x, p.y));
    for (Punkt p : {Punkt{19, 19}, Punkt{21, 21}, Punkt{22, 20}})
        EXPECT_FALSE(schwarz(p.x, p.y));
}

TEST_F(CanvasTest, DottedPenIsThreeOnThreeOffRestartingAtEveryStroke)
{
    c.Pen.Style = psDot;
    c.MoveTo(5, 30);
    c.LineTo(5, 10); // upward: the pattern starts at the bottom
    const bool erwartet[] = {true, true, true, false, false, false};
    for (int i = 0; i < 20; ++i)
        EXPECT_EQ(schwarz(5, 30 - i), erwartet[i % 6]) << "pixel " << i;
    EXPECT_FALSE(schwarz(5, 10)); // end point left out

    c.MoveTo(8, 10);
    c.LineTo(8, 14);
    c.LineTo(8, 20); // a new stroke starts "on" again
    for (int y : {10, 11, 12, 14, 15, 16})
        EXPECT_TRUE(schwarz(8, y)) << y;
    EXPECT_FALSE(schwarz(8, 13));
    EXPECT_FALSE(schwarz(8, 17));
}

TEST_F(CanvasTest, DottedGapsTakeASolidBrushAndAWideDottedPenIsSolid)
{
    c.Pen.Style = psDot;
    c.Brush.Style = bsSolid;
    c.Brush.Color = clRed;
    c.MoveTo(2, 2);
    c.LineTo(14, 2);
    EXPECT_EQ(pixel(2, 2), clBlack);
    EXPECT_EQ(pixel(5, 2), clRed);
    EXPECT_EQ(pixel(14, 2), clWhite);

    c.Brush.Style = bsClear;
    c.Pen.Width = 3;
    c.MoveTo(2, 20);
    c.LineTo(14, 20);
    for (int x = 2; x <= 14; ++x)
        EXPECT_TRUE(schwarz(x, 20)) << x;
}

TEST_F(CanvasTest, RectangleEdgesAreExclusiveAndTheBrushFillsTheInside)
{
    c.Brush.Style = bsSolid;
    c.Brush.Color = clRed;
    c.Rectangle(2, 2, 8, 6);
    for (Punkt p : {Punkt{2, 2}, Punkt{7, 2}, Punkt{2, 5}, Punkt{7, 5}, Punkt{4, 2}, Punkt{7, 4}})
        EXPECT_EQ(pixel(p.x, p.y), clBlack) << p.x << "," << p.y;
    EXPECT_EQ(pixel(4, 3), clRed);
    EXPECT_EQ(pixel(8, 3), clWhite);
    EXPECT_EQ(pixel(4, 6), clWhite);
}

TEST_F(CanvasTest, WideRectangleOutlineLeavesOutTheOuterCorners)
{
    c.Pen.Width = 3;
    c.Rectangle(10, 10, 15, 15); // outline through 10 and 14
    for (Punkt p : {Punkt{9, 10}, Punkt{10, 9}, Punkt{15, 14}, Punkt{14, 15}, Punkt{11, 11}, Punkt{13, 13}})
        EXPECT_TRUE(schwarz(p.x, p.y)) << p.x << "," << p.y;
    for (Punkt p : {Punkt{9, 9}, Punkt{15, 9}, Punkt{9, 15}, Punkt{15, 15}, Punkt{12, 12}})
        EXPECT_FALSE(schwarz(p.x, p.y)) << p.x << "," << p.y;
}

TEST_F(CanvasTest, TextIsPlacedByTheTopOfItsCell)
{
    c.TextOut(5, 5, std::string("H"));
    const auto [oben, unten] = dunkleZeilen();
    // Baseline at y + 11 for "Courier New" at 13 px: a capital ends on the row above it.
    EXPECT_EQ(unten, 5 + 11 - 1);
    EXPECT_GE(oben, 5);
    EXPECT_EQ(c.PenPos(), (Punkt{5 + c.TextWidth("H"), 5}));
}

TEST_F(CanvasTest, SolidBrushFillsTheTextCell)
{
    c.Brush.Style = bsSolid;
    c.Brush.Color = clRed;
    c.TextOut(5, 5, std::string("."));
    EXPECT_EQ(pixel(5, 5), clRed);
    EXPECT_EQ(pixel(5, 5 + 14), clRed);
    EXPECT_EQ(pixel(5, 5 + 15), clWhite);
}

TEST_F(CanvasTest, SymbolFaceShowsTauForT)
{
    EXPECT_EQ(symbolZeichen(U"tabT"), U"ταβΤ");

    // Drawn in "Symbol", t is the Greek τ, whose cell stands its baseline 2 rows lower
    // than the Latin face's.
    c.Font.Name = std::string("Symbol");
    c.TextOut(5, 5, std::string("t"));
    c.beenden();
    const std::vector<std::uint32_t> symbol(bild.daten(), bild.daten() + 48 * 48);

    bild.fuellen(clWhite);
    c.Font.Name = "Courier New";
    c.TextOut(5, 7, "τ");
    c.beenden();
    EXPECT_EQ(symbol, std::vector<std::uint32_t>(bild.daten(), bild.daten() + 48 * 48));
}

TEST_F(CanvasTest, RecorderListsOperationsWithTheStateInForce)
{
    Aufzeichnung a;
    c.aufzeichnen(&a);
    c.MoveTo(1, 2);
    c.Pen.Color = clRed;
    c.Pen.Width = 3;
    c.LineTo(3, 4);
    c.Pen.Style = psDot;
    c.Brush.Style = bsSolid;
    c.Brush.Color = clSkyBlue;
    c.Rectangle(0, 0, 10, 11);
    c.Font.Name = std::string("Symbol");
    c.TextOut(5, 6, std::string("t"));
    EXPECT_EQ(a.alsText(), std::string("MoveTo\t1\t2\n"
                                          "LineTo\t3\t4\t#ff0000\t3\tsolid\n"
                                          "Rectangle\t0\t0\t10\t11\t#ff0000\t3\tdot\t#a6caf0\tsolid\n"
                                          "TextOut\t5\t6\tSymbol\t#000000\tt\n"));
}

TEST_F(CanvasTest, ReplayDrawsTheSamePixels)
{
    Aufzeichnung a;
    c.aufzeichnen(&a);
    c.Pen.Width = 3;
    c.Pen.Color = clBlue;
    c.MoveTo(3, 3);
    c.LineTo(30, 20);
    c.Pen.Width = 1;
    c.Pen.Style = psDot;
    c.LineTo(30, 40);
    c.TextOut(4, 30, std::string("a(t)"));
    c.beenden();

    Pixelpuffer kopie(48, 48, 1, Pixelformat::XRGB32);
    PufferSenke kopieSenke(kopie);
    Canvas zweite;
    zweite.binden(&kopieSenke);
    a.abspielen(zweite);
    zweite.beenden();
    EXPECT_TRUE(std::equal(bild.daten(), bild.daten() + 48 * 48, kopie.daten()));
}

TEST_F(CanvasTest, ASectionComesBackForTheSameStartOnly)
{
    // A section drawn once (a wide stroke, a text, a thin line) comes back, for the same
    // key, tools and pen position, as the same pixels over a cleared buffer, with the tools
    // and the caller's state it left; the caller draws it again for another start, or
    // while a recorder must see every operation.
    int gezeichnet = 0;
    const auto abschnitt = [this, &gezeichnet](std::string_view inhalt) {
        std::string zusatz;
        if (c.abschnittWiederholen(inhalt, zusatz))
            return zusatz;
        ++gezeichnet;
        c.Pen = {clBlue, 3, psSolid};
        c.MoveTo(4, 4);
        c.LineTo(30, 4);
        c.TextOut(4, 20, std::string("a(t)"));
        c.Pen = {clRed, 1, psSolid};
        c.LineTo(40, 40);
        c.abschnittBehalten("gelassen");
        return std::string();
    };
    const auto leeren = [this] {
        c.beenden();
        bild.fuellen(clWhite);
    };
    const TPen start = c.Pen;
    abschnitt("x");
    c.beenden();
    const std::vector<std::uint32_t> erstes(bild.daten(), bild.daten() + 48 * 48);
    const TPen ende = c.Pen;
    const Punkt endePos = c.PenPos();

    leeren();
    c.Pen = start;
    c.MoveTo(0, 0); // where the pen stood the first time
    EXPECT_EQ(abschnitt("x"), "gelassen");
    c.beenden();
    EXPECT_EQ(gezeichnet, 1);
    EXPECT_TRUE(std::equal(erstes.begin(), erstes.end(), bild.daten()));
    EXPECT_EQ(c.Pen, ende);
    EXPECT_EQ(c.PenPos(), endePos);

    c.Pen = start;
    c.MoveTo(1, 0);
    abschnitt("x");
    EXPECT_EQ(gezeichnet, 2) << "another pen position";
    c.Pen = {clGreen, 1, psSolid};
    c.MoveTo(0, 0);
    abschnitt("x");
    EXPECT_EQ(gezeichnet, 3) << "another pen";
    c.Pen = start;
    c.MoveTo(0, 0);
    abschnitt("y");
    EXPECT_EQ(gezeichnet, 4) << "another key";
    Aufzeichnung a;
    c.aufzeichnen(&a);
    c.Pen = start;
    c.MoveTo(0, 0);
    abschnitt("x");
    EXPECT_EQ(gezeichnet, 5) << "while recording";
    EXPECT_FALSE(a.operationen().empty());
    c.aufzeichnen(nullptr);
}

TEST_F(CanvasTest, ASectionThatDidNotFinishIsNotKept)
{
    std::string zusatz;
    ASSERT_FALSE(c.abschnittWiederholen("x", zusatz));
    c.Pen = {clBlue, 3, psSolid};
    c.MoveTo(4, 4);
    c.LineTo(30, 4);
    c.abschnittVerwerfen();
    c.Pen = {};
    c.MoveTo(0, 0);
    EXPECT_FALSE(c.abschnittWiederholen("x", zusatz));
    c.abschnittVerwerfen();
    // What is drawn after it goes to the sink as before.
    c.Pen = {clBlack, 1, psSolid};
    c.MoveTo(2, 40);
    c.LineTo(10, 40);
    EXPECT_TRUE(schwarz(5, 40));
    EXPECT_EQ(pixel(10, 4), clBlue);
}

TEST(CanvasLinien, ALineLeftOutPaintsNothingThatIsNotPaintedAlready)
{
    // Without a recorder the canvas leaves out a line that repeats the last one or, for a
    // wide pen, one of no length where the last one ended. Each sequence must paint what
    // it paints with a recorder attached, where every line is rasterised.
    struct Fall {
        const char* name;
        void (*zeichnen)(Canvas&, Pixelpuffer&);
    };
    const Fall faelle[] = {
        {"a wide diagonal line twice",
         [](Canvas& c, Pixelpuffer&) {
             c.Pen = {clBlue, 3, psSolid};
             for (int i = 0; i < 2; ++i) {
                 c.MoveTo(5, 5);
                 c.LineTo(30, 20);
             }
         }},
        {"a column of strokes from one baseline, some equal",
         [](Canvas& c, Pixelpuffer&) {
             c.Pen = {clRed, 3, psSolid};
             for (const int y : {30, 30, 20, 20, 20, 35, 30}) {
                 c.MoveTo(20, 40);
                 c.LineTo(20, y);
             }
         }},
        {"a wide line, then lines of no length at its end and elsewhere",
         [](Canvas& c, Pixelpuffer&) {
             c.Pen = {clBlue, 3, psSolid};
             c.MoveTo(5, 5);
             c.LineTo(30, 20);
             c.LineTo(30, 20);
             c.MoveTo(10, 30);
             c.LineTo(10, 30);
         }},
        {"the same line in another colour",
         [](Canvas& c, Pixelpuffer&) {
             c.Pen = {clBlue, 3, psSolid};
             c.MoveTo(5, 5);
             c.LineTo(30, 20);
             c.Pen.Color = clRed;
             c.MoveTo(5, 5);
             c.LineTo(30, 20);
         }},
        {"the same line over a rectangle and a text drawn over it",
         [](Canvas& c, Pixelpuffer&) {
             c.Pen = {clBlue, 3, psSolid};
             c.MoveTo(5, 5);
             c.LineTo(30, 20);
             c.Brush = {clWhite, bsSolid};
             c.Pen = {clWhite, 1, psSolid};
             c.Rectangle(0, 0, 20, 20);
             c.Pen = {clBlue, 3, psSolid};
             c.MoveTo(5, 5);
             c.LineTo(30, 20);
             c.Brush = {clYellow, bsSolid};
             c.TextOut(20, 10, "ab");
             c.LineTo(30, 20);
         }},
        {"a dotted line again with another brush for its gaps",
         [](Canvas& c, Pixelpuffer&) {
             c.Pen = {clBlack, 1, psDot};
             c.Brush = {clRed, bsSolid};
             c.MoveTo(2, 40);
             c.LineTo(40, 40);
             c.Brush = {clBlue, bsSolid};
             c.MoveTo(2, 40);
             c.LineTo(40, 40);
         }},
        {"the same line after the buffer was written from outside",
         [](Canvas& c, Pixelpuffer& bild) {
             c.Pen = {clBlue, 3, psSolid};
             c.MoveTo(5, 5);
             c.LineTo(30, 20);
             c.beenden();
             bild.fuellen(clWhite);
             c.MoveTo(5, 5);
             c.LineTo(30, 20);
         }},
    };
    for (const Fall& f : faelle) {
        const auto malen = [&f](bool mitAufzeichnung) {
            Pixelpuffer bild(48, 48, 2, Pixelformat::RGBA8);
            PufferSenke senke(bild);
            Canvas c;
            c.binden(&senke);
            Aufzeichnung a;
            if (mitAufzeichnung)
                c.aufzeichnen(&a);
            f.zeichnen(c, bild);
            c.beenden();
            c.binden(nullptr);
            return std::vector<std::uint32_t>(bild.daten(), bild.daten() + 96 * 96);
        };
        EXPECT_EQ(malen(false), malen(true)) << f.name;
    }
}

/// Counts what reaches the sink.
class ZaehlSenke final : public PixelSenke {
public:
    void fuellen(const Rechteck&, const TColor&) override { ++flaechen; }
    void text(Punkt, std::u32string_view, const TFont&, const TColor&) override {}
    int flaechen = 0;
};

TEST(CanvasLinien, ARepeatedLineDoesNotReachTheSink)
{
    // A curve's samples that stay in their pixel, or diagram 3's equal strokes of a
    // column, cost a comparison instead of a rasterised line.
    ZaehlSenke senke;
    Canvas c;
    c.binden(&senke);
    c.Pen = {clBlue, 3, psSolid};
    c.MoveTo(5, 5);
    c.LineTo(30, 20);
    c.beenden();
    const int eine = senke.flaechen;
    // The next drawing starts anew (the buffer may have been written meanwhile), then
    // leaves out the repeats.
    for (int i = 0; i < 10; ++i) {
        c.MoveTo(5, 5);
        c.LineTo(30, 20);
        c.LineTo(30, 20);
    }
    c.beenden();
    EXPECT_EQ(senke.flaechen, 2 * eine);
    c.binden(nullptr);
}

} // namespace
