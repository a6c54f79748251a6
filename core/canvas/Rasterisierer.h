#pragma once
// The classic stroke rasteriser: turns lines and rectangle outlines drawn with a pen
// into rectangles of one colour for a pixel sink. A 1-px line is Bresenham's and leaves
// out its end point; a dotted 1-px line is 3 pixels on, 3 off, restarting at every
// line; a wide pen sweeps its round tip along the line and paints both end points.
// On the direct way, consecutive wide horizontal or vertical strokes of one pen that
// continue each other are merged into one before they are rasterised: they paint
// exactly the pixels of their union.

#include "core/basis/Geometrie.h"
#include "core/canvas/Werkzeuge.h"

#include <optional>

namespace kivora::canvas {

using basis::Punkt;
using basis::Rechteck;

class PixelSenke;

class Rasterisierer {
public:
    void senkeSetzen(PixelSenke* s) { senke_ = s; }
    void direktSetzen(bool an) { direkt_ = an; }

    /// A line from `von` to `bis` in `pen`; the dotted gaps take `brush` when it is solid.
    void linie(Punkt von, Punkt bis, const TPen& pen, const TBrush& brush);
    /// A rectangle with exclusive right and bottom edges: filled with a solid brush,
    /// then outlined through its outermost pixels with the pen.
    void rechteck(int l, int t, int r, int b, const TPen& pen, const TBrush& brush);
    /// Fills `r` (inclusive corners in any order are not accepted: width, height > 0).
    void fuellen(const Rechteck& r, const TColor& farbe);
    /// Rasterises a held stroke.
    void ausstehendZeichnen();

private:
    bool anhaengen(Punkt von, Punkt bis, const TPen& pen);
    void strich(Punkt von, Punkt bis, const TPen& pen, const TBrush& brush);
    void stempeln(Punkt p, const TPen& pen);

    PixelSenke* senke_ = nullptr;
    bool direkt_ = true;
    /// A wide axis-aligned stroke not yet rasterised (direct way only).
    struct Strecke {
        Punkt von, bis; ///< top-left and bottom-right end
        TPen pen;
    };
    std::optional<Strecke> ausstehend_;
};

} // namespace kivora::canvas
