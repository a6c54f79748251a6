// The fast redraw paints exactly the pixels of the straightforward one, in which the
// painter fills every stroke's rectangles as the strokes are given.

#include "Hilfen.h"
#include "Tabellen.h"
#include "Zustand.h"

#include <QImage>
#include <gtest/gtest.h>

using namespace kivora;
using namespace kivora::test;

namespace {

QImage zeichneBild(const Lage& lage, bool direkt, qreal dpr)
{
    lageSetzen(lage);
    FalscherRegler regler;
    regler.position = lage.zeit;
    QImage bild(QSize(1018, 740) * dpr, QImage::Format_RGB32);
    bild.setDevicePixelRatio(dpr);
    bild.fill(Qt::white);
    platform::Canvas c;
    c.direktSchreiben(direkt);
    c.binden(&bild);
    c.Font.Name = QStringLiteral("Courier New");
    c.Font.Height = -13;
    // Twice, as a user's second step: the background's outline takes the pen the
    // first redraw left.
    plot::Neuzeichnen(c, regler);
    plot::Neuzeichnen(c, regler);
    c.beenden();
    return bild;
}

TEST(Schnell, EveryStateGivesTheSamePixelsBothWays)
{
    const LocaleScope locale(QLocale::c());
    for (int bsp = 0; bsp <= 3; ++bsp)
        for (char klapp : {'n', 'e', 'g'})
            for (int zeit : {-250, -100, 0, 125, 250}) {
                const Lage lage{bsp, klapp, zeit};
                const QImage einfach = zeichneBild(lage, false, 1);
                const QImage schnell = zeichneBild(lage, true, 1);
                ASSERT_EQ(einfach, schnell) << "example " << bsp << ", fold " << klapp << ", zeit_pos " << zeit;
            }
}

TEST(Schnell, DoubleRatioGivesTheSamePixelsBothWays)
{
    const LocaleScope locale(QLocale::c());
    for (const Lage& lage : {Lage{2, 'g', -100}, Lage{3, 'e', 125}})
        EXPECT_EQ(zeichneBild(lage, false, 2), zeichneBild(lage, true, 2)) << lage.bsp;
}

TEST(Schnell, DoubleRatioDrawsEachLogicalPixelAsTwoByTwo)
{
    const LocaleScope locale(QLocale::c());
    const QImage eins = zeichneBild({1, 'g', 50}, true, 1);
    const QImage zwei = zeichneBild({1, 'g', 50}, true, 2);
    // Strokes (not text) scale exactly: a grid dot, a curve pixel, an axis pixel.
    for (QPoint p : {QPoint(305, 170), QPoint(305, 167), QPoint(400, 40), QPoint(300, 100), QPoint(330, 380)})
        for (int dy = 0; dy < 2; ++dy)
            for (int dx = 0; dx < 2; ++dx)
                EXPECT_EQ(zwei.pixel(2 * p.x() + dx, 2 * p.y() + dy), eins.pixel(p)) << p.x() << "," << p.y();
}

} // namespace
