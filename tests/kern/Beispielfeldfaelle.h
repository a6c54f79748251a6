#pragma once
// The key sequences of tests/daten/beispielfeld.tsv that every replay of the example
// box's completion reads: the core's on a model of a field, the desktop's on the real
// widget. "⌫" in the keys is the Backspace key.

#include "core/fenster/Beispielfeld.h"

#include <fstream>
#include <ostream>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

namespace kivora::test {

struct Beispielfeldfall {
    std::string name, tasten;
    fenster::Feldstand erwartet;
};

inline void PrintTo(const Beispielfeldfall& f, std::ostream* os)
{
    *os << f.name;
}

inline const std::string ruecktaste = "⌫";

/// The rows of the table in `datei`; a row that is not six tab-separated columns throws.
inline std::vector<Beispielfeldfall> beispielfeldFaelle(const std::string& datei)
{
    const auto entquoten = [](const std::string& s) {
        return s.size() >= 2 && s.front() == '"' && s.back() == '"' ? s.substr(1, s.size() - 2) : s;
    };
    std::ifstream ein(datei);
    if (!ein)
        throw std::runtime_error("cannot read " + datei);
    std::vector<Beispielfeldfall> f;
    std::string zeile;
    while (std::getline(ein, zeile)) {
        if (zeile.empty() || zeile[0] == '#')
            continue;
        std::vector<std::string> spalten;
        std::istringstream z(zeile);
        for (std::string s; std::getline(z, s, '\t');)
            spalten.push_back(s);
        if (spalten.size() != 6)
            throw std::runtime_error("beispielfeld.tsv: " + zeile);
        f.push_back({spalten[0], entquoten(spalten[1]),
                     {entquoten(spalten[2]), std::stoi(spalten[3]), std::stoi(spalten[4]), std::stoi(spalten[5])}});
    }
    return f;
}

} // namespace kivora::test

namespace kivora::fenster {
inline void PrintTo(const Feldstand& f, std::ostream* os)
{
    *os << '"' << f.text << "\" [" << f.anfang << ", " << f.ende << ") item " << f.itemIndex;
}
} // namespace kivora::fenster
