/*
 * Writes colours as hex text and converts between UTF-8 and code points. Decoding takes the number
 * of following bytes from the top bits of the lead byte and folds them in six bits at a time;
 * encoding splits a code point back the same way. Malformed input does not stop the decoding:
 * U+FFFD stands in and reading goes on at the next byte.
 */
#include "core/basis/Text.h"

#include "core/basis/Farben.h"

#include <cstdio>

namespace kivora::basis {

std::string farbText(const TColor& c)
{
    // Seven characters and the terminating zero.
    char puffer[8];
    std::snprintf(puffer, sizeof puffer, "#%02x%02x%02x", c.r, c.g, c.b);
    return puffer;
}

std::u32string alsUtf32(std::string_view s)
{
    std::u32string ergebnis;
    ergebnis.reserve(s.size());
    for (std::size_t i = 0; i < s.size();) {
        const auto b = static_cast<unsigned char>(s[i]);
        int folge = 0;
        char32_t c = 0;
        if (b < 0x80) {
            c = b;
        } else if ((b & 0xE0) == 0xC0) {
            folge = 1;
            c = b & 0x1F;
        } else if ((b & 0xF0) == 0xE0) {
            folge = 2;
            c = b & 0x0F;
        } else if ((b & 0xF8) == 0xF0) {
            folge = 3;
            c = b & 0x07;
        } else {
            ergebnis.push_back(U'\uFFFD');
            ++i;
            continue;
        }
        // The last byte of the sequence must exist: for a text of just 0xC3, folge is 1 and 0 + 1
        // >= 1 holds, so nothing is read past the end.
        if (i + static_cast<std::size_t>(folge) >= s.size()) {
            ergebnis.push_back(U'\uFFFD');
            ++i;
            continue;
        }
        bool gut = true;
        for (int j = 1; j <= folge; ++j) {
            const auto f = static_cast<unsigned char>(s[i + static_cast<std::size_t>(j)]);
            if ((f & 0xC0) != 0x80) {
                gut = false;
                break;
            }
            // 0xC3 0xA9 gives 3 from the lead byte, then 3 << 6 | 0x29 = 0xE9.
            c = (c << 6) | (f & 0x3F);
        }
        if (!gut) {
            ergebnis.push_back(U'\uFFFD');
            // Only the lead byte is skipped, so a character that cut the sequence short is still
            // decoded.
            ++i;
            continue;
        }
        ergebnis.push_back(c);
        i += static_cast<std::size_t>(folge) + 1;
    }
    return ergebnis;
}

std::string alsUtf8(std::u32string_view text)
{
    std::string s;
    s.reserve(text.size());
    for (const char32_t c : text) {
        if (c < 0x80) {
            s.push_back(static_cast<char>(c));
        } else if (c < 0x800) {
            s.push_back(static_cast<char>(0xC0 | (c >> 6)));
            s.push_back(static_cast<char>(0x80 | (c & 0x3F)));
        } else if (c < 0x10000) {
            // U+20AC becomes 0xE2 0x82 0xAC.
            s.push_back(static_cast<char>(0xE0 | (c >> 12)));
            s.push_back(static_cast<char>(0x80 | ((c >> 6) & 0x3F)));
            s.push_back(static_cast<char>(0x80 | (c & 0x3F)));
        } else {
            s.push_back(static_cast<char>(0xF0 | (c >> 18)));
            s.push_back(static_cast<char>(0x80 | ((c >> 12) & 0x3F)));
            s.push_back(static_cast<char>(0x80 | ((c >> 6) & 0x3F)));
            s.push_back(static_cast<char>(0x80 | (c & 0x3F)));
        }
    }
    return s;
}

} // namespace kivora::basis
