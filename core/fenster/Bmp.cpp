/*
 * Builds an uncompressed 24-bit BMP in memory, the headers first and then the pixel rows. Numbers
 * are split by shifts, low byte first, so the result does not depend on the host's byte order.
 */
#include "core/fenster/Bmp.h"

namespace kivora::fenster {

namespace {

void wort16(std::vector<std::uint8_t>& d, std::uint32_t v)
{
    d.push_back(static_cast<std::uint8_t>(v));
    d.push_back(static_cast<std::uint8_t>(v >> 8));
}

void wort32(std::vector<std::uint8_t>& d, std::uint32_t v)
{
    wort16(d, v & 0xffffu);
    wort16(d, v >> 16);
}

} // namespace

std::vector<std::uint8_t> alsBmp(const Aufnahme& bild)
{
    constexpr std::uint32_t kopf = 14 + 40;
    const auto breite = static_cast<std::uint32_t>(bild.breite);
    const auto hoehe = static_cast<std::uint32_t>(bild.hoehe);
    // Each row fills a multiple of 4 bytes: 5 pixels take 15 bytes, and (120 + 31) / 32 * 4 gives
    // 16.
    const std::uint32_t zeile = (breite * 24 + 31) / 32 * 4;
    const std::uint32_t groesse = zeile * hoehe;

    std::vector<std::uint8_t> d;
    d.reserve(kopf + groesse);
    d.push_back('B');
    d.push_back('M');
    wort32(d, kopf + groesse);
    wort32(d, 0);
    wort32(d, kopf);
    wort32(d, 40);
    wort32(d, breite);
    wort32(d, hoehe);
    wort16(d, 1);  // planes
    wort16(d, 24); // bits per pixel
    wort32(d, 0);  // no compression
    wort32(d, groesse);
    wort32(d, static_cast<std::uint32_t>(bild.punkteProMeterX));
    wort32(d, static_cast<std::uint32_t>(bild.punkteProMeterY));
    wort32(d, 0); // colours used
    wort32(d, 0); // important colours
    // A positive height in the header means the bottom row comes first. Testing before the
    // decrement lets the unsigned `y` reach 0 and stop there; a height of 0 writes no row.
    for (std::uint32_t y = hoehe; y-- > 0;) {
        const std::uint8_t* p = bild.rgb.data() + static_cast<std::size_t>(y) * breite * 3;
        for (std::uint32_t x = 0; x < breite; ++x, p += 3) {
            // BMP stores blue, green, red, the reverse of the source's order.
            d.push_back(p[2]);
            d.push_back(p[1]);
            d.push_back(p[0]);
        }
        for (std::uint32_t i = breite * 3; i < zeile; ++i)
            d.push_back(0);
    }
    return d;
}

} // namespace kivora::fenster
