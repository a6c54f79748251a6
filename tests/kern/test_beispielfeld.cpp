// The example box's completion, replayed key by key on a model of a text field: a typed
// character replaces the selection, Backspace deletes the selection or the character
// before the caret. The same table drives the desktop's and the page's tests.

#include "core/fenster/Beispielfeld.h"
#include "core/fenster/Texte.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace {

using kivora::fenster::Beispieleintraege;
using kivora::fenster::Feldstand;
using kivora::fenster::feldBearbeitet;

struct Fall {
    std::string name, tasten;
    Feldstand erwartet;
};

} // namespace

namespace kivora::fenster {
void PrintTo(const Feldstand& f, std::ostream* os)
{
    *os << '"' << f.text << "\" [" << f.anfang << ", " << f.ende << ") item " << f.itemIndex;
}
} // namespace kivora::fenster

namespace {

void PrintTo(const Fall& f, std::ostream* os)
{
    *os << f.name;
}

std::string entquoten(const std::string& s)
{
    return s.size() >= 2 && s.front() == '"' && s.back() == '"' ? s.substr(1, s.size() - 2) : s;
}

std::vector<Fall> faelle()
{
    std::ifstream datei(KIVORA_DATEN "/beispielfeld.tsv");
    std::vector<Fall> f;
    std::string zeile;
    while (std::getline(datei, zeile)) {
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

/// Byte offset of character `n` of ASCII-or-UTF-8 text.
std::size_t stelle(const std::string& t, int n)
{
    std::size_t i = 0;
    for (int k = 0; k < n && i < t.size(); ++k)
        do
            ++i;
        while (i < t.size() && (static_cast<unsigned char>(t[i]) & 0xC0) == 0x80);
    return i;
}

Feldstand tippen(const std::string& tasten)
{
    static const std::string ruecktaste = "⌫";
    Feldstand feld;
    for (std::size_t i = 0; i < tasten.size();) {
        const std::size_t von = stelle(feld.text, feld.anfang), bis = stelle(feld.text, feld.ende);
        if (tasten.compare(i, ruecktaste.size(), ruecktaste) == 0) {
            i += ruecktaste.size();
            if (feld.anfang != feld.ende) {
                feld.text.erase(von, bis - von);
                feld = feldBearbeitet(Beispieleintraege, feld.text, feld.anfang, false);
            } else if (feld.anfang > 0) {
                const std::size_t davor = stelle(feld.text, feld.anfang - 1);
                feld.text.erase(davor, von - davor);
                feld = feldBearbeitet(Beispieleintraege, feld.text, feld.anfang - 1, false);
            }
        } else {
            feld.text.replace(von, bis - von, tasten.substr(i, 1));
            ++i;
            feld = feldBearbeitet(Beispieleintraege, feld.text, feld.anfang + 1, true);
        }
    }
    return feld;
}

class Beispielfeld : public testing::TestWithParam<Fall> {};

TEST_P(Beispielfeld, KeysGiveTextSelectionAndItem)
{
    EXPECT_EQ(tippen(GetParam().tasten), GetParam().erwartet);
}

INSTANTIATE_TEST_SUITE_P(Tasten, Beispielfeld, testing::ValuesIn(faelle()),
                         [](const testing::TestParamInfo<Fall>& i) { return i.param.name; });

TEST(Beispielfeld, AnEditInsideTheTextDoesNotComplete)
{
    // " N" typed with the caret before the last character: no completion, no item.
    EXPECT_EQ(feldBearbeitet(Beispieleintraege, " N", 1, true), (Feldstand{" N", 1, 1, -1}));
}

TEST(Beispielfeld, PickingAnItemShowsItsTextWithTheCaretAtTheEnd)
{
    EXPECT_EQ(kivora::fenster::feldMitEintrag(Beispieleintraege, 1), (Feldstand{" Nr. 2", 6, 6, 1}));
    EXPECT_EQ(kivora::fenster::feldMitEintrag(Beispieleintraege, -1), Feldstand{});
}

} // namespace
