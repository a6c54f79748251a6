#pragma once
// The classic word wrap of a label, for both front-ends: a run of spaces takes room like
// any text and fills the line up to its right edge; a run that reaches the edge ends the
// line; a line after a break drops its leading spaces; a word that does not fit starts a
// new line (a word wider than the whole line stands alone on it). The front-end supplies
// the width of a text in its face; widths are in the same unit as `breite` (pixels).

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace kivora::basis {

using Textbreite = std::function<double(std::string_view)>;

/// The lines of `text` wrapped at `breite`; at least one line (empty for empty text).
std::vector<std::string> umbrechen(std::string_view text, const Textbreite& breiteVon, double breite);

} // namespace kivora::basis
