// The colour switch between the dark and the light set.

#include "desktop/Umwandlung.h"
#include "tests/desktop/Programm.h"

#include <QApplication>
#include <QRadioButton>
#include <QTest>
#include <gtest/gtest.h>

using namespace kivora;
using namespace kivora::test;
using namespace kivora::basis;
using desktop::qFarbe;

namespace {

struct Rollen {
    TColor e, g, produkt, a, raster, achse, hintergrund, text;
};

Rollen jetzt()
{
    using namespace plot;
    // Filled by position, so the order here must match the declaration order in Rollen; all
    // members are TColor, and a swap would still compile.
    return {bild.farbe_e, bild.farbe_g, bild.farbe_produkt, bild.farbe_a, bild.farbe_raster, bild.farbe_achse, bild.farbe_hintergrund, bild.farbe_text};
}

void erwarte(const Rollen& ist, const Rollen& soll, int klick)
{
    EXPECT_EQ(ist.e, soll.e) << klick;
    EXPECT_EQ(ist.g, soll.g) << klick;
    EXPECT_EQ(ist.produkt, soll.produkt) << klick;
    EXPECT_EQ(ist.a, soll.a) << klick;
    EXPECT_EQ(ist.raster, soll.raster) << klick;
    EXPECT_EQ(ist.achse, soll.achse) << klick;
    EXPECT_EQ(ist.hintergrund, soll.hintergrund) << klick;
    EXPECT_EQ(ist.text, soll.text) << klick;
}

TEST(Farben, EachClickSwitchesBetweenTheDarkAndTheLightSet)
{
    Programm p;
    const Rollen start{clRed, clBlue, clGreen, clPurple, clSilver, clGray, clWhite, clBlack};
    const Rollen dunkel{clYellow, clAqua, clSilver, clFuchsia, clGray, clWhite, clBlack, clWhite};
    // Not the start set: after two clicks g stays clAqua instead of clBlue and the axes are
    // clBlack instead of clGray.
    const Rollen hell{clRed, clAqua, clGreen, clPurple, clSilver, clBlack, clWhite, clBlack};
    erwarte(jetzt(), start, 0);
    EXPECT_EQ(p->RG_klapp->palette().color(QPalette::Window), qFarbe(clSkyBlue));

    p->CB_bsp->waehlen(0);
    // The curves appear only once a signal is folded; without this the curve pixels below would
    // show background.
    p->RG_klapp->waehlen(1);
    for (int klick = 1; klick <= 3; ++klick) {
        p->ausfuehren(&fenster::TForm1::B_invertClick);
        // Clicks 1 and 3 give the dark set, click 2 the light one, so both directions are covered.
        const bool istDunkel = klick % 2 == 1;
        const Rollen& soll = istDunkel ? dunkel : hell;
        erwarte(jetzt(), soll, klick);
        EXPECT_EQ(plot::bild.dunkel, istDunkel);
        EXPECT_EQ(p->RG_klapp->palette().color(QPalette::Window), qFarbe(soll.hintergrund)) << klick;
        EXPECT_EQ(p->RG_klapp->knopf(0)->palette().color(QPalette::WindowText), qFarbe(soll.text)) << klick;
        EXPECT_EQ(p->palette().color(QPalette::Window), qFarbe(soll.hintergrund)) << klick;
        EXPECT_EQ(p->Form.Canvas.Font.Color, soll.text) << klick;
        // The whole picture in the new colours: background, e curve, g curve.
        const QImage bild = p->flaeche();
        EXPECT_EQ(QColor(bild.pixel(20, 20)), qFarbe(soll.hintergrund)) << klick;
        EXPECT_EQ(QColor(bild.pixel(400, 40)), qFarbe(soll.e)) << klick;
        EXPECT_EQ(QColor(bild.pixel(100, 210)), qFarbe(soll.g)) << klick; // g(t − τ) = 1 for τ < t
    }
    EXPECT_TRUE(p.dialoge.anfragen.empty());
}

TEST(Farben, TheKeyCtrlISwitchesTheColours)
{
    Programm p;
    // Qt matches a window's shortcuts only while that window is active.
    QApplication::setActiveWindow(p.form.get());
    QTest::keyClick(p.form.get(), Qt::Key_I, Qt::ControlModifier);
    EXPECT_TRUE(plot::bild.dunkel);
    EXPECT_EQ(QColor(p->flaeche().pixel(20, 20)), qFarbe(clBlack));
}

} // namespace
