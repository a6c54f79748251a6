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
    // The painter puts each glyph at its pen position, the whole logical pixels of the
    // advances before it times the ratio, and glyphs drawn alone set the same pixels
    // there as within the string: a string's pixels are its glyphs' pixels together.
    struct Gestellt {
        int x; ///< left edge of the glyph's box, device pixels
        const Bild* bild;
    };
    std::vector<Gestellt> gestellt;
    gestellt.reserve(text.size());
    int stift = 0, oben = 0, unten = 0;
    for (const char32_t c : text) {
        const Glyph* g = finden(c);
        if (!g)
            g = &fehlGlyph;
        const Bild& b = g->bilder[faktor - 1];
        if (b.hoehe > 0) {
            oben = gestellt.empty() ? b.y : std::min(oben, int{b.y});
            unten = gestellt.empty() ? b.y + b.hoehe : std::max(unten, b.y + b.hoehe);
            gestellt.push_back({stift * faktor + b.x, &b});
        }
        stift += g->vorschub;
    }
    // Row by row, glyph by glyph: the pixels come in order unless neighbouring glyphs
    // reach into each other's cells, and then that row is sorted and each pixel kept once.
    for (int y = oben; y < unten; ++y) {
        const auto zeile = static_cast<std::ptrdiff_t>(pixel.size());
        bool ungeordnet = false;
        for (const auto& [x0, b] : gestellt) {
            const int r = y - b->y;
            if (r < 0 || r >= b->hoehe)
                continue;
            std::uint32_t bit = b->anfang + static_cast<std::uint32_t>(r * b->breite);
            for (int s = 0; s < b->breite; ++s, ++bit)
                if (gesetzt(bit)) {
                    const bool davor = static_cast<std::ptrdiff_t>(pixel.size()) > zeile;
                    ungeordnet = ungeordnet || (davor && pixel.back().x >= x0 + s);
                    pixel.push_back({x0 + s, y});
                }
        }
        if (ungeordnet) {
            std::sort(pixel.begin() + zeile, pixel.end(), [](const Punkt& a, const Punkt& b) { return a.x < b.x; });
            pixel.erase(std::unique(pixel.begin() + zeile, pixel.end(),
                                    [](const Punkt& a, const Punkt& b) { return a.x == b.x; }),
                        pixel.end());
        }
    }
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
