/*
 * Works out how a text will look before it is drawn: the font's name decides whether letters turn
 * Greek, its height gives the cell.
 */
#include "core/canvas/Schrift.h"

#include "core/basis/Text.h"
#include "core/glyphen/Glyphen.h"

#include <algorithm>
#include <cmath>

namespace kivora::canvas {

namespace {

int pixelHoehe(const TFont& f)
{
    // A negative height is the character height itself; otherwise it counts as cell height, scaled
    // by 2048/2320 and truncated: 16 gives 14, 0 gives 1.
    return f.Height < 0 ? -f.Height : std::max(1, f.Height * 2048 / (1705 + 615));
}

bool gleichOhneGross(std::string_view a, std::string_view b)
{
    // Passing both ends makes texts of unequal length differ; only ASCII letters are folded.
    return std::equal(a.begin(), a.end(), b.begin(), b.end(), [](char x, char y) {
        const auto klein = [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; };
        return klein(x) == klein(y);
    });
}

} // namespace

bool istSymbol(const TFont& f)
{
    return gleichOhneGross(f.Name, "Symbol");
}

std::u32string symbolZeichen(std::u32string_view text)
{
    static constexpr std::u32string_view latein = U"abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ";
    // Must keep the order and length of `latein`, whose index is used here unchecked: t at 19
    // gives τ.
    static constexpr std::u32string_view griechisch = U"αβχδεφγηιϕκλμνοπθρστυϖωξψζΑΒΧΔΕΦΓΗΙϑΚΛΜΝΟΠΘΡΣΤΥςΩΞΨΖ";
    std::u32string ergebnis(text);
    for (char32_t& c : ergebnis) {
        const std::size_t i = latein.find(c);
        if (i != std::u32string_view::npos)
            c = griechisch[i];
    }
    return ergebnis;
}

std::u32string gezeigterText(const TFont& f, std::string_view utf8)
{
    const std::u32string text = basis::alsUtf32(utf8);
    return istSymbol(f) ? symbolZeichen(text) : text;
}

Zellmass zellmass(const TFont& f)
{
    // The cell of "Courier New" (and its metric twin) is ascent 1705 + descent 615
    // units of 2048; the classic "Symbol" face stands its glyphs about one em above
    // the baseline.
    const int h = pixelHoehe(f);
    const int unten = static_cast<int>(std::lround(615.0 * h / 2048.0));
    if (istSymbol(f))
        return {h, unten};
    // For h = 13 this gives 11 above and 4 below; "Symbol" gets 13 above.
    return {static_cast<int>(std::lround(1705.0 * h / 2048.0)), unten};
}

int textBreite(std::u32string_view gezeigt)
{
    return glyphen::breite(gezeigt);
}

} // namespace kivora::canvas
