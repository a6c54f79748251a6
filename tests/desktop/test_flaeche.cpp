// The window's retained surface: what it holds before the next redraw, at every kind of
// device pixel ratio (the core's buffer at a whole number, a painted image otherwise).

#include "core/canvas/Canvas.h"
#include "core/plot/Zustand.h"
#include "desktop/Flaeche.h"
#include "desktop/Umwandlung.h"

#include <QImage>
#include <gtest/gtest.h>

using namespace kivora;
using desktop::Flaeche;
using desktop::qFarbe;

namespace {

constexpr basis::TColor rot{200, 30, 40};
constexpr basis::TColor gruen{20, 160, 60};

/// Every device pixel of the surface's view has `farbe`.
::testing::AssertionResult ueberall(const Flaeche& f, basis::TColor farbe)
{
    const QImage bild = f.ansicht().convertToFormat(QImage::Format_RGB32);
    const QRgb soll = qFarbe(farbe).rgb();
    for (int y = 0; y < bild.height(); ++y)
        for (int x = 0; x < bild.width(); ++x)
            if (bild.pixel(x, y) != soll)
                return ::testing::AssertionFailure() << "pixel " << x << "," << y << " is " << std::hex << bild.pixel(x, y);
    return ::testing::AssertionSuccess();
}

class FlaecheTest : public ::testing::TestWithParam<std::pair<qreal, qreal>> {
protected:
    void TearDown() override { plot::zustandZuruecksetzen(); }
    canvas::Canvas canvas;
};

} // namespace

TEST_P(FlaecheTest, StartsInTheBackgroundAndKeepsItScaledWhenTheRatioChanges)
{
    const auto [vorher, nachher] = GetParam();
    plot::bild.farbe_hintergrund = rot;
    Flaeche f(canvas, QSize(40, 30), vorher);
    EXPECT_TRUE(ueberall(f, rot));

    // A new ratio shows what was shown until the next redraw, not the new background.
    plot::bild.farbe_hintergrund = gruen;
    f.anlegen(nachher);
    EXPECT_EQ(f.pixelverhaeltnis(), nachher);
    EXPECT_TRUE(ueberall(f, rot));
}

INSTANTIATE_TEST_SUITE_P(Verhaeltnisse, FlaecheTest,
                         ::testing::Values(std::pair<qreal, qreal>{1, 2}, std::pair<qreal, qreal>{2, 3},
                                           std::pair<qreal, qreal>{1.5, 1}, std::pair<qreal, qreal>{1, 1.5},
                                           std::pair<qreal, qreal>{1.25, 1.75}));
