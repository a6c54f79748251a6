// The picture and the trace of a table of states, reached as a user reaches them
// (dark colours first if asked, then the example, the folding, the time), against the
// digests recorded before the drawing moved into the core: the native and the
// WebAssembly build must both reproduce every one.

#include "tests/kern/Hilfen.h"
#include "tests/kern/TestPort.h"

#include <gtest/gtest.h>

#include <cinttypes>
#include <cstdio>
#include <fstream>
#include <map>
#include <sstream>

using namespace kivora;
using namespace kivora::test;

namespace {

struct Eintrag {
    int position;
    std::uint64_t bild, spur;
};

/// The states of one example, folding, colour set and ratio.
struct Gruppe {
    int beispiel;
    std::string klappen; ///< none, e, g
    bool dunkel;
    int faktor;
    std::vector<Eintrag> eintraege;
};

void PrintTo(const Gruppe& f, std::ostream* os)
{
    *os << "example " << f.beispiel << ", fold " << f.klappen << (f.dunkel ? ", dark" : ", light") << ", ratio " << f.faktor;
}

std::vector<Gruppe> gruppenLesen()
{
    std::ifstream datei(KIVORA_DATEN "/referenz.tsv");
    std::map<std::tuple<int, std::string, bool, int>, std::vector<Eintrag>> gruppen;
    std::string zeile;
    while (std::getline(datei, zeile)) {
        if (zeile.empty() || zeile[0] == '#')
            continue;
        std::istringstream felder(zeile);
        int bsp = 0, pos = 0, faktor = 0;
        std::string klappen, farben, bild, spur;
        felder >> bsp >> klappen >> pos >> farben >> faktor >> bild >> spur;
        gruppen[{bsp, klappen, farben == "dark", faktor}].push_back(
            {pos, std::stoull(bild, nullptr, 16), std::stoull(spur, nullptr, 16)});
    }
    std::vector<Gruppe> ergebnis;
    for (auto& [schluessel, eintraege] : gruppen)
        ergebnis.push_back({std::get<0>(schluessel), std::get<1>(schluessel), std::get<2>(schluessel),
                            std::get<3>(schluessel), std::move(eintraege)});
    return ergebnis;
}

class Referenz : public ::testing::TestWithParam<Gruppe> {};

TEST_P(Referenz, PictureAndTraceAsRecorded)
{
    const Gruppe& g = GetParam();
    ASSERT_FALSE(g.eintraege.empty());
    const LocaleScope punkt(".");
    for (const Eintrag& e : g.eintraege) {
        Programm p(g.faktor);
        canvas::Aufzeichnung spur;
        p.form.spurAufzeichnen(&spur);
        if (g.dunkel)
            p.form.ausfuehren(&fenster::TForm1::B_invertClick);
        p.form.beispielGewaehlt(g.beispiel - 1);
        if (g.klappen == "e")
            p.form.klappenGewaehlt(0);
        else if (g.klappen == "g")
            p.form.klappenGewaehlt(1);
        p.form.zeitGewaehlt(e.position);
        p.form.spurAufzeichnen(nullptr);
        const std::string text = spur.alsText();
        EXPECT_EQ(bildDigest(p.puffer), e.bild) << "picture at position " << e.position;
        EXPECT_EQ(fnv1a(text.data(), text.size()), e.spur) << "trace at position " << e.position;
    }
}

std::string name(const ::testing::TestParamInfo<Gruppe>& info)
{
    const Gruppe& g = info.param;
    return "example" + std::to_string(g.beispiel) + "_fold_" + g.klappen + (g.dunkel ? "_dark" : "_light") + "_ratio"
        + std::to_string(g.faktor);
}

INSTANTIATE_TEST_SUITE_P(Zustaende, Referenz, ::testing::ValuesIn(gruppenLesen()), name);

} // namespace
