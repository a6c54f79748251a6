#pragma once
// Text on the canvas: the classic face names, the cell a text stands in, and the
// letters of the "Symbol" face. The picture uses one face: "Courier New" at a character
// height of 13 px, drawn in its metric twin Liberation Mono; "Symbol" shows Latin
// letters as Greek ones, which are drawn as the Greek letters themselves in that same
// face. The glyphs come from committed masks (core/glyphen), so every build draws the
// same pixels without a font library.

#include "core/canvas/Werkzeuge.h"

#include <string>
#include <string_view>

namespace kivora::canvas {

/// Rows of a text's cell: from its top to the baseline, and below the baseline.
struct Zellmass {
    int oben;
    int unten;
};

bool istSymbol(const TFont& f);
/// The letters the "Symbol" face shows for `text` (t → τ, a → α, …).
std::u32string symbolZeichen(std::u32string_view text);
/// The code points `text` shows in font `f`.
std::u32string gezeigterText(const TFont& f, std::string_view utf8);
Zellmass zellmass(const TFont& f);
/// Width in logical pixels of the code points `gezeigt` in the picture's face.
int textBreite(std::u32string_view gezeigt);

} // namespace kivora::canvas
