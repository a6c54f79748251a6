// The classic canvas semantics that the picture depends on, checked on pixels.

#include "Canvas.h"
#include "Hilfen.h"

#include <QImage>
#include <gtest/gtest.h>

using namespace kivora::platform;

namespace {

class CanvasTest : public ::testing::Test {
protected:
    CanvasTest() : bild(48, 48, QImage::Format_RGB32)
    {
        bild.fill(Qt::white);
        c.binden(&bild);
        c.Font.Name = QStringLiteral("Courier New");
        c.Font.Height = -13;
        c.Font.Color = clBlack;
        c.Brush.Style = bsClear;
    }

    bool schwarz(int x, int y)
    {
        c.beenden();
        return bild.pixel(x, y) == qRgb(0, 0, 0);
    }
    QRgb pixel(int x, int y)
    {
        c.beenden();
        return bild.pixel(x, y);
    }
    /// Rows that hold any pixel darker than mid grey.
    std::pair<int, int> dunkleZeilen()
    {
        c.beenden();
        int oben = -1, unten = -1;
        for (int y = 0; y < bild.height(); ++y)
            for (int x = 0; x < bild.width(); ++x)
                if (qGray(bild.pixel(x, y)) < 128) {
                    if (oben < 0)
                        oben = y;
                    unten = y;
                }
        return {oben, unten};
    }

    QImage bild;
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
    EXPECT_EQ(c.PenPos(), QPoint(7, 5));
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
    for (QPoint p : {QPoint(9, 9), QPoint(9, 11), QPoint(16, 9), QPoint(16, 11), QPoint(17, 10)})
        EXPECT_FALSE(schwarz(p.x(), p.y())) << p.x() << "," << p.y();
}

TEST_F(CanvasTest, ZeroLengthWideStrokeLeavesAPlusSign)
{
    c.Pen.Width = 3;
    c.MoveTo(20, 20);
    c.LineTo(20, 20);
    for (QPoint p : {QPoint(20, 20), QPoint(19, 20), QPoint(21, 20), QPoint(20, 19), QPoint(20, 21)})
        EXPECT_TRUE(schwarz(p.x(), p.y()));
    for (QPoint p : {QPoint(19, 19), QPoint(21, 21), QPoint(22, 20)})
        EXPECT_FALSE(schwarz(p.x(), p.y()));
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
    EXPECT_EQ(pixel(2, 2), qRgb(0, 0, 0));
    EXPECT_EQ(pixel(5, 2), qRgb(255, 0, 0));
    EXPECT_EQ(pixel(14, 2), qRgb(255, 255, 255));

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
    for (QPoint p : {QPoint(2, 2), QPoint(7, 2), QPoint(2, 5), QPoint(7, 5), QPoint(4, 2), QPoint(7, 4)})
        EXPECT_EQ(pixel(p.x(), p.y()), qRgb(0, 0, 0)) << p.x() << "," << p.y();
    EXPECT_EQ(pixel(4, 3), qRgb(255, 0, 0));
    EXPECT_EQ(pixel(8, 3), qRgb(255, 255, 255));
    EXPECT_EQ(pixel(4, 6), qRgb(255, 255, 255));
}

TEST_F(CanvasTest, WideRectangleOutlineLeavesOutTheOuterCorners)
{
    c.Pen.Width = 3;
    c.Rectangle(10, 10, 15, 15); // outline through 10 and 14
    for (QPoint p : {QPoint(9, 10), QPoint(10, 9), QPoint(15, 14), QPoint(14, 15), QPoint(11, 11), QPoint(13, 13)})
        EXPECT_TRUE(schwarz(p.x(), p.y())) << p.x() << "," << p.y();
    for (QPoint p : {QPoint(9, 9), QPoint(15, 9), QPoint(9, 15), QPoint(15, 15), QPoint(12, 12)})
        EXPECT_FALSE(schwarz(p.x(), p.y())) << p.x() << "," << p.y();
}

TEST_F(CanvasTest, TextIsPlacedByTheTopOfItsCell)
{
    c.TextOut(5, 5, QStringLiteral("H"));
    const auto [oben, unten] = dunkleZeilen();
    // Baseline at y + 11 for "Courier New" at 13 px: a capital ends on the row above it.
    EXPECT_EQ(unten, 5 + 11 - 1);
    EXPECT_GE(oben, 5);
    EXPECT_EQ(c.PenPos(), QPoint(5 + c.TextWidth(QStringLiteral("H")), 5));
}

TEST_F(CanvasTest, SolidBrushFillsTheTextCell)
{
    c.Brush.Style = bsSolid;
    c.Brush.Color = clRed;
    c.TextOut(5, 5, QStringLiteral("."));
    EXPECT_EQ(pixel(5, 5), qRgb(255, 0, 0));
    EXPECT_EQ(pixel(5, 5 + 14), qRgb(255, 0, 0));
    EXPECT_EQ(pixel(5, 5 + 15), qRgb(255, 255, 255));
}

TEST_F(CanvasTest, SymbolFaceShowsTauForT)
{
    EXPECT_EQ(symbolZeichen(QStringLiteral("tabT")), QStringLiteral("ταβΤ"));

    // Drawn in "Symbol", t is the Greek τ, whose cell stands its baseline 2 rows lower
    // than the Latin face's.
    c.Font.Name = QStringLiteral("Symbol");
    c.TextOut(5, 5, QStringLiteral("t"));
    c.beenden();
    QImage symbol = bild.copy();

    bild.fill(Qt::white);
    c.Font.Name = QStringLiteral("Courier New");
    c.TextOut(5, 7, QString(QChar(0x03C4)));
    c.beenden();
    EXPECT_EQ(symbol, bild);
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
    c.Font.Name = QStringLiteral("Symbol");
    c.TextOut(5, 6, QStringLiteral("t"));
    EXPECT_EQ(a.alsText(), QStringLiteral("MoveTo\t1\t2\n"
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
    c.TextOut(4, 30, QStringLiteral("a(t)"));
    c.beenden();

    QImage kopie(bild.size(), QImage::Format_RGB32);
    kopie.fill(Qt::white);
    Canvas zweite;
    zweite.binden(&kopie);
    a.abspielen(zweite);
    zweite.beenden();
    EXPECT_EQ(kopie, bild);
}

} // namespace
