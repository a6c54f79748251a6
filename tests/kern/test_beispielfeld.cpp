// The example box's completion, replayed key by key on a model of a text field: a typed
// character replaces the selection, Backspace deletes the selection or the character
// before the caret. The same table drives the desktop's and the page's tests.

#include "core/fenster/Beispielfeld.h"
#include "core/fenster/Texte.h"
#include "tests/kern/Beispielfeldfaelle.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using kivora::fenster::Beispieleintraege;
using kivora::fenster::Feldstand;
using kivora::fenster::feldBearbeitet;
using kivora::test::Beispielfeldfall;
using kivora::test::ruecktaste;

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
    Feldstand feld;
    for (std::size_t i = 0; i < tasten.size();) {
        const std::size_t von = stelle(feld.text, feld.anfang), bis = stelle(feld.text, feld.ende);
        if (tasten.compare(i, ruecktaste.size(), ruecktaste) == 0) {
            i += ruecktaste.size();
            if (feld.anfang != feld.ende) {
                feld.text.erase(von, bis - von);
                feld = feldBearbeitet(Beispieleintraege(), feld.text, feld.anfang, false);
            } else if (feld.anfang > 0) {
                const std::size_t davor = stelle(feld.text, feld.anfang - 1);
                feld.text.erase(davor, von - davor);
                feld = feldBearbeitet(Beispieleintraege(), feld.text, feld.anfang - 1, false);
            }
        } else {
            feld.text.replace(von, bis - von, tasten.substr(i, 1));
            ++i;
            feld = feldBearbeitet(Beispieleintraege(), feld.text, feld.anfang + 1, true);
        }
    }
    return feld;
}

class Beispielfeld : public testing::TestWithParam<Beispielfeldfall> {};

TEST_P(Beispielfeld, KeysGiveTextSelectionAndItem)
{
    EXPECT_EQ(tippen(GetParam().tasten), GetParam().erwartet);
}

INSTANTIATE_TEST_SUITE_P(Tasten, Beispielfeld,
                         testing::ValuesIn(kivora::test::beispielfeldFaelle(KIVORA_DATEN "/beispielfeld.tsv")),
                         [](const testing::TestParamInfo<Beispielfeldfall>& i) { return i.param.name; });

TEST(Beispielfeld, AnEditInsideTheTextDoesNotComplete)
{
    // " N" typed with the caret before the last character: no completion, no item.
    EXPECT_EQ(feldBearbeitet(Beispieleintraege(), " N", 1, true), (Feldstand{" N", 1, 1, -1}));
}

TEST(Beispielfeld, PickingAnItemShowsItsTextWithTheCaretAtTheEnd)
{
    EXPECT_EQ(kivora::fenster::feldMitEintrag(Beispieleintraege(), 1), (Feldstand{" Nr. 2", 6, 6, 1}));
    EXPECT_EQ(kivora::fenster::feldMitEintrag(Beispieleintraege(), -1), Feldstand{});
}

} // namespace
