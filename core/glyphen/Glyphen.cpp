#include "core/glyphen/Glyphen.h"

#include <algorithm>
#include <cstdint>
#include <iterator>
#include <stdexcept>

namespace kivora::glyphen {

namespace {

/// A glyph's image at one pixel ratio: the bounding box of its pixels relative to the
/// pen position on the baseline (device pixels) and the bit of glyphBits where the
/// box's bits begin, row by row.
struct Bild {
    std::int8_t x, y;
    std::uint8_t breite, hoehe;
    std::uint32_t anfang;
};

struct Glyph {
    char32_t zeichen;
    std::uint8_t vorschub; ///< logical pixels
    Bild bilder[3];        ///< at ratios 1, 2, 3
};

#include "core/glyphen/GlyphDaten.inc"

static_assert(std::is_sorted(std::begin(glyphen), std::end(glyphen),
                             [](const Glyph& a, const Glyph& b) { return a.zeichen < b.zeichen; }),
              "the lookup searches the glyphs by code point");

const Glyph* finden(char32_t zeichen)
{
    const auto it = std::lower_bound(std::begin(glyphen), std::end(glyphen), zeichen,
                                     [](const Glyph& g, char32_t c) { return g.zeichen < c; });
    return it != std::end(glyphen) && it->zeichen == zeichen ? &*it : nullptr;
}

bool gesetzt(std::uint32_t bit)
{
    return glyphBits[bit / 64] >> (bit % 64) & 1u;
}

} // namespace

void maske(std::u32string_view text, int faktor, std::vector<Punkt>& pixel)
{
    if (faktor < 1 || faktor > 3)
        throw std::invalid_argument("glyphen::maske: pixel ratio must be 1, 2 or 3");
    const auto anfang = static_cast<std::ptrdiff_t>(pixel.size());
    // The painter puts each glyph at its pen position, the whole logical pixels of the
    // advances before it times the ratio, and glyphs drawn alone set the same pixels
    // there as within the string: a string's pixels are its glyphs' pixels together.
    int stift = 0;
    for (const char32_t c : text) {
        const Glyph* g = finden(c);
        if (!g)
            g = &fehlGlyph;
        const Bild& b = g->bilder[faktor - 1];
        const int x0 = stift * faktor + b.x;
        std::uint32_t bit = b.anfang;
        for (int r = 0; r < b.hoehe; ++r)
            for (int s = 0; s < b.breite; ++s, ++bit)
                if (gesetzt(bit))
                    pixel.push_back({x0 + s, b.y + r});
        stift += g->vorschub;
    }
    // Neighbouring glyphs may reach into each other's cells: each pixel once, in rows.
    const auto vor = [](const Punkt& a, const Punkt& b) { return a.y != b.y ? a.y < b.y : a.x < b.x; };
    const auto gleich = [](const Punkt& a, const Punkt& b) { return a.x == b.x && a.y == b.y; };
    std::sort(pixel.begin() + anfang, pixel.end(), vor);
    pixel.erase(std::unique(pixel.begin() + anfang, pixel.end(), gleich), pixel.end());
}

int breite(std::u32string_view text)
{
    int summe = 0;
    for (const char32_t c : text) {
        const Glyph* g = finden(c);
        summe += (g ? g : &fehlGlyph)->vorschub;
    }
    return summe;
}

bool vorhanden(char32_t zeichen)
{
    return finden(zeichen) != nullptr;
}

} // namespace kivora::glyphen
