#pragma once
// The canvas's tools as the classic toolkit creates them: a pen with colour, width and
// style only (so a wide pen has round caps and joins), a brush, and a font named by its
// classic face name with a height in the classic sign convention (negative: the
// character height in pixels).

#include "core/basis/Farben.h"

#include <string>

namespace kivora::canvas {

using basis::TColor;

enum TPenStyle { psSolid, psDot };
enum TBrushStyle { bsSolid, bsClear };
enum TFontPitch { fpDefault, fpVariable, fpFixed };

struct TPen {
    TColor Color = basis::clBlack;
    int Width = 1;
    TPenStyle Style = psSolid;
    bool operator==(const TPen&) const = default;
};

struct TBrush {
    TColor Color = basis::clWhite;
    TBrushStyle Style = bsSolid;
    bool operator==(const TBrush&) const = default;
};

struct TFont {
    std::string Name = "MS Sans Serif";
    TFontPitch Pitch = fpDefault;
    TColor Color = basis::clBlack;
    int Height = -15; ///< negative: character height in pixels
    bool operator==(const TFont&) const = default;
};

/// Pen pattern of a dotted 1-px pen, in pixels along the major axis.
inline constexpr int punktAn = 3;
inline constexpr int punktPeriode = 6;

} // namespace kivora::canvas
