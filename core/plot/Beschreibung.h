#pragma once
// What the four diagrams show, said in German words for a screen reader: the example,
// the folded signal, the time t, the τ range where the two signals overlap and the
// result as diagram 4 prints it. Plain UTF-8 strings, no toolkit types, so that the
// desktop window and any other front end tell the same.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace kivora::plot {

/// The picture of the last redraw in words. Reads the drawing state and the sample
/// tables as that redraw left them (call it after `Neuzeichnen`), and diagram 4's text
/// from `ergebnis_text`. `gezeichnet` false: the drawing area shows only its
/// background (the window's first display covers what start-up drew), so the text
/// says that nothing is drawn yet. Times use `dezimaltrenner` as decimal separator.
std::string Bildbeschreibung(std::string_view dezimaltrenner, bool gezeichnet = true);

/// The time of a track-bar position (t in 1/50 s) as "t = 2,50 s".
std::string Zeittext(std::int32_t position, std::string_view dezimaltrenner);

/// The time with the result at that time, as a screen reader announces a step of t:
/// "t = 2,50 s, a(t) = 13,77 V"; without a result (`a` empty) the time alone.
std::string Zeitansage(std::int32_t position, std::optional<long double> a, std::string_view dezimaltrenner);

} // namespace kivora::plot
