#pragma once
// The canvas's pixels through a Qt painter, on any paint device: a surface at a pixel
// ratio that is not a whole number, an SVG generator for the vector export. Rectangles
// of one colour that continue each other in a row or column are merged, and those of
// one colour go to the painter together, so that a vector file groups them; texts are
// drawn with the toolkit's font engine in the substitute face of the classic name.

#include "core/canvas/Senke.h"

#include <QColor>
#include <QFont>
#include <QList>
#include <QRect>

#include <functional>

class QPainter;

namespace kivora::desktop {

/// The Qt font that draws the classic font `f` ("Symbol" in the monospaced face, whose
/// Greek block shows the mapped letters), without antialiasing.
QFont qSchrift(const canvas::TFont& f);

class MalerSenke final : public canvas::PixelSenke {
public:
    /// `maler` gives the painter to draw with, opened when first asked for.
    explicit MalerSenke(std::function<QPainter&()> maler) : maler_(std::move(maler)) {}

    void fuellen(const canvas::Rechteck& r, const basis::TColor& farbe) override;
    void text(canvas::Punkt grundlinie, std::u32string_view text, const canvas::TFont& schrift,
              const basis::TColor& farbe) override;
    void leeren() override;

private:
    void abgeben();

    std::function<QPainter&()> maler_;
    /// Rectangles of one colour held back, merged where they continue each other.
    static constexpr int maxOffen = 8;
    QRgb farbe_ = 0;
    QRect offen_[maxOffen];
    int anzahl_ = 0;
    /// Merged rectangles of `abgabeFarbe_` waiting to be painted together.
    QRgb abgabeFarbe_ = 0;
    QList<QRect> rechtecke_;
};

} // namespace kivora::desktop
