#pragma once
// Where rasterised pixels go. The canvas produces axis-aligned rectangles of one
// colour and texts placed on their baseline, in logical pixels; a sink puts them on its
// device, possibly later: `leeren` puts what it still holds. The core's sink writes
// into its own pixel buffer (core/canvas/Pixelpuffer.h); a front-end may bring one that
// paints through its toolkit (any resolution, vector files).

#include "core/basis/Farben.h"
#include "core/basis/Geometrie.h"
#include "core/canvas/Werkzeuge.h"

#include <string>
#include <string_view>

namespace kivora::canvas {

using basis::Punkt;
using basis::Rechteck;

class PixelSenke {
public:
    virtual ~PixelSenke() = default;
    /// Fills the pixels of `r` (width and height > 0) with `farbe`.
    virtual void fuellen(const Rechteck& r, const TColor& farbe) = 0;
    /// Draws `text` (already in the code points shown) in `schrift`'s face with its
    /// baseline starting at `grundlinie`, setting whole pixels in `farbe`.
    virtual void text(Punkt grundlinie, std::u32string_view text, const TFont& schrift, const TColor& farbe) = 0;
    /// Puts on the device what the sink still holds.
    virtual void leeren() {}
    /// A dotted run of `schritte` pixels from `von` in steps of `schritt`, 3 on and 3
    /// off, the gaps in `luecke` unless it is null. False: not taken here, the canvas
    /// fills the runs one by one.
    virtual bool punktiert(Punkt /*von*/, Punkt /*schritt*/, int /*schritte*/, const TColor& /*farbe*/,
                           const TColor* /*luecke*/)
    {
        return false;
    }
    /// A kept layer: the pixels a drawing left, under a key that names everything they
    /// depend on. `schichtZeigen` puts the pixels kept under `schluessel` back on the whole
    /// device, as everything else, possibly later (by `leeren`, under what is drawn after
    /// it), and returns true; or it does nothing and returns false (nothing kept under
    /// that key, or a sink that keeps none). `schichtMerken` keeps what the device holds
    /// now under `schluessel`. Called with nothing held back.
    virtual bool schichtZeigen(const std::string& /*schluessel*/) { return false; }
    virtual void schichtMerken(const std::string& /*schluessel*/) {}
};

} // namespace kivora::canvas
