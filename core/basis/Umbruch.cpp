/*
 * Splits the text into alternating runs of spaces and non-spaces and builds one line at a time,
 * measuring the whole candidate line before it grows. A break moves the line to the result.
 */
#include "core/basis/Umbruch.h"

namespace kivora::basis {

std::vector<std::string> umbrechen(std::string_view text, const Textbreite& breiteVon, double breite)
{
    std::vector<std::string> zeilen;
    std::string zeile;
    bool nachUmbruch = false;
    std::size_t i = 0;
    while (i < text.size()) {
        // The next run: of spaces, or of anything else.
        const bool leer = text[i] == ' ';
        std::size_t j = i;
        while (j < text.size() && (text[j] == ' ') == leer)
            ++j;
        const std::string_view stueck = text.substr(i, j - i);
        i = j;
        if (leer) {
            // Spaces that open the text itself stay, as no break precedes them.
            if (zeile.empty() && nachUmbruch)
                continue;
            std::size_t k = 0;
            while (k < stueck.size() && breiteVon(zeile + ' ') <= breite) {
                zeile += ' ';
                ++k;
            }
            // The spaces left over vanish with the break: at width 3, one unit per character,
            // "ab", two spaces and "cd" give "ab " and "cd".
            if (k < stueck.size()) {
                zeilen.push_back(std::move(zeile));
                zeile.clear();
                nachUmbruch = true;
            }
        } else if (zeile.empty() || breiteVon(zeile + std::string(stueck)) <= breite) {
            zeile += stueck;
        } else {
            zeilen.push_back(std::move(zeile));
            zeile = std::string(stueck);
            nachUmbruch = true;
        }
    }
    // Trailing spaces that caused a break add no empty line, yet empty text still yields one.
    if (!zeile.empty() || zeilen.empty())
        zeilen.push_back(std::move(zeile));
    return zeilen;
}

} // namespace kivora::basis
