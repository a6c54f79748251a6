#include "core/basis/Zahlenformat.h"

#include <cstdio>
#include <string>

namespace kivora::basis {

std::string dezimaltrenner = ".";

std::string formatD(std::int64_t n)
{
    return std::to_string(n);
}

std::string formatFest(Extended v, int nachkommastellen, const std::string& trenner)
{
    gleitkommaPruefen(v);
    // 18 significant digits, "d.ddddddddddddddddde±x": the digits the classic
    // formatter works from.
    char puffer[64];
    std::snprintf(puffer, sizeof puffer, "%.17Le", v);
    const std::string s(puffer);
    const bool negativ = s[0] == '-';
    const std::size_t start = negativ ? 1 : 0;
    const std::size_t e = s.find('e');
    std::string ziffern = s.substr(start, 1) + s.substr(start + 2, e - start - 2);
    const int exponent = std::stoi(s.substr(e + 1));

    // Value = 0.ziffern × 10^(exponent + 1). Keep the digits down to the wanted place.
    const int ganzstellen = exponent + 1;
    const int behalten = ganzstellen + nachkommastellen;
    std::string ergebnis; // digits of |v| × 10^nachkommastellen, rounded
    if (behalten < 0) {
        ergebnis = "0";
    } else {
        ergebnis = ziffern.substr(0, static_cast<std::size_t>(behalten));
        const bool aufrunden = static_cast<std::size_t>(behalten) < ziffern.size()
            && ziffern[static_cast<std::size_t>(behalten)] >= '5';
        if (ergebnis.empty())
            ergebnis = "0";
        if (aufrunden) {
            int i = static_cast<int>(ergebnis.size()) - 1;
            while (i >= 0 && ergebnis[static_cast<std::size_t>(i)] == '9') {
                ergebnis[static_cast<std::size_t>(i)] = '0';
                --i;
            }
            if (i < 0)
                ergebnis.insert(ergebnis.begin(), '1');
            else
                ++ergebnis[static_cast<std::size_t>(i)];
        }
    }
    if (ergebnis.size() < static_cast<std::size_t>(nachkommastellen) + 1)
        ergebnis.insert(0, static_cast<std::size_t>(nachkommastellen) + 1 - ergebnis.size(), '0');
    const bool null = ergebnis.find_first_not_of('0') == std::string::npos;

    std::string text;
    if (negativ && !null)
        text += '-';
    const std::size_t trenn = ergebnis.size() - static_cast<std::size_t>(nachkommastellen);
    text += ergebnis.substr(0, trenn);
    if (nachkommastellen > 0)
        text += trenner + ergebnis.substr(trenn);
    return text;
}

} // namespace kivora::basis
