#pragma once
// The picture's text as committed data: which device pixels a string sets when it is
// drawn in the picture's one face (Liberation Mono standing in for "Courier New", 13 px,
// no antialiasing, full hinting) and how wide it is, so that the core draws text with
// no font library and sets exactly the pixels the desktop's painter sets. The glyph
// images come from core/glyphen/GlyphDaten.inc, which tools/glyphen writes.

#include <string_view>
#include <vector>

namespace kivora::glyphen {

/// One device pixel of a text mask, relative to the start of the baseline.
struct Punkt { int x, y; };

/// Device pixels that `text` sets when drawn in the picture's face with its baseline
/// starting at (0, 0) at device pixel ratio `faktor` (1, 2 or 3): appended to `pixel`,
/// row by row (y, then x ascending), each pixel once.
///
/// Each character's glyph image stands at its pen position: the sum of the advances
/// before it in logical pixels (whole pixels, the face being hinted), times `faktor`;
/// there are no fractional positions and no kerning. The images differ per ratio: at 1
/// the glyph is hinted at 13 px, at 2 and 3 it is the unhinted 13-px outline scaled up,
/// which no scaling of the ratio-1 image gives. A character without data is drawn as
/// the face's missing-glyph box, one cell wide, as the painter draws a character that
/// no installed face holds.
///
/// Throws std::invalid_argument for any other `faktor`.
void maske(std::u32string_view text, int faktor, std::vector<Punkt>& pixel);

/// Width of `text` in logical pixels, as the desktop's font metrics give it: the sum of
/// the characters' advances, a character without data counting one cell.
int breite(std::u32string_view text);

/// True when the data holds this character.
bool vorhanden(char32_t zeichen);

} // namespace kivora::glyphen
