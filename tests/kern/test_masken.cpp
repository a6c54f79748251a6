// The pixel buffer's memory of text masks: bounded, least recently used forgotten first,
// and never a pixel different from drawing with every mask kept.

#include "core/canvas/Maskenspeicher.h"
#include "tests/kern/Hilfen.h"
#include "tests/kern/TestPort.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

namespace {

using namespace kivora;
using canvas::Maskenspeicher;
using canvas::Textmaske;

Textmaske maskeMit(int punkte)
{
    Textmaske m;
    m.pixel.assign(static_cast<std::size_t>(punkte), basis::Punkt{1, 2});
    return m;
}

TEST(Maskenspeicher, ForgetsTheLeastRecentlyUsedAndCountsItsBytes)
{
    Maskenspeicher speicher(2);
    speicher.ablegen(U"a", maskeMit(3));
    speicher.ablegen(U"bb", maskeMit(5));
    ASSERT_NE(speicher.finden(U"a"), nullptr); // now "bb" is the oldest
    speicher.ablegen(U"c", maskeMit(7));
    EXPECT_EQ(speicher.anzahl(), 2u);
    EXPECT_EQ(speicher.finden(U"bb"), nullptr);
    ASSERT_NE(speicher.finden(U"a"), nullptr);
    EXPECT_EQ(speicher.finden(U"a")->pixel.size(), 3u);
    ASSERT_NE(speicher.finden(U"c"), nullptr);
    EXPECT_EQ(speicher.bytes(), (1 + 1) * sizeof(char32_t) + (3 + 7) * sizeof(basis::Punkt));
}

/// A sweep with the track bar in each example and folding, in both colour sets: every
/// position draws its own result string.
void sweep(test::Programm& p, int schritt)
{
    for (int dunkel = 0; dunkel < 2; ++dunkel) {
        for (int bsp = 0; bsp < 3; ++bsp)
            for (int klapp = 0; klapp < 2; ++klapp) {
                p.form.beispielGewaehlt(bsp);
                p.form.klappenGewaehlt(klapp);
                for (int pos = -250; pos <= 250; pos += schritt)
                    p.form.zeitGewaehlt(pos);
            }
        p.form.ausfuehren(&fenster::TForm1::B_invertClick);
    }
}

TEST(Maskenspeicher, MemoryStaysFlatOverRepeatedSweepsAtRatioThree)
{
    test::Programm p(3);
    p.port.form = nullptr; // nobody reads the words: only the pictures count here
    // Every 0.1 s: 606 result strings, more than could be kept; the sink keeps its
    // characters' masks, which they all share.
    sweep(p, 5);
    const std::size_t anzahl = p.senke.masken().anzahl(), bytes = p.senke.masken().bytes();
    EXPECT_LT(anzahl, 128u);
    EXPECT_LT(bytes, 1u << 20);
    RecordProperty("bytes", std::to_string(bytes));
    sweep(p, 5);
    EXPECT_EQ(p.senke.masken().anzahl(), anzahl);
    EXPECT_EQ(p.senke.masken().bytes(), bytes);
}

/// The buffer's pixels after each step of example 3, e folded, moved through some
/// positions, drawn with at most `grenze` masks kept.
std::vector<std::vector<std::uint32_t>> bilder(int faktor, std::size_t grenze)
{
    test::Programm p(faktor);
    canvas::PufferSenke senke(p.puffer, false, grenze);
    p.form.Canvas.binden(&senke);
    std::vector<std::vector<std::uint32_t>> b;
    const std::size_t n = static_cast<std::size_t>(p.puffer.geraeteBreite()) * static_cast<std::size_t>(p.puffer.geraeteHoehe());
    p.form.beispielGewaehlt(2);
    p.form.klappenGewaehlt(0);
    for (const int pos : {-100, 0, 125, 0}) {
        p.form.zeitGewaehlt(pos);
        b.emplace_back(p.puffer.daten(), p.puffer.daten() + n);
    }
    p.form.Canvas.binden(&p.senke);
    return b;
}

TEST(Maskenspeicher, AMaskComputedAgainGivesTheSamePixels)
{
    // A sink that keeps one mask computes every other string anew on every redraw.
    for (const int faktor : {1, 3})
        EXPECT_TRUE(bilder(faktor, 1) == bilder(faktor, Maskenspeicher::standardGrenze)) << "ratio " << faktor;
}

} // namespace
