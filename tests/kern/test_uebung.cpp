// Exercises: the generator's series pinned for a few seeds (the same pairs natively and in
// WebAssembly), every series of many seeds keeping the rules of a readable exercise, the
// reading of a seed, an exercise's number and a version, and the series' progress as the
// page keeps it.

#include "core/fenster/Uebung.h"
#include "core/plot/Vorhersage.h"
#include "core/plot/Zustand.h"
#include "core/signale/Eigene.h"
#include "core/uebung/Generator.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <ostream>
#include <set>
#include <string>

using namespace kivora;
using uebung::Paar;

namespace {

} // namespace

namespace kivora::uebung {
void PrintTo(const Paar& p, std::ostream* os)
{
    *os << "{" << p.e << " | " << p.g << " | " << p.stufe << "}";
}
} // namespace kivora::uebung

namespace {

class Uebung : public ::testing::Test {
protected:
    void SetUp() override { plot::zustandZuruecksetzen(); }
    void TearDown() override { plot::zustandZuruecksetzen(); }
};

TEST(Zufall, IsSplitmix64)
{
    // The first outputs of splitmix64 from state 0, as published with the algorithm.
    uebung::Zufall z(0);
    EXPECT_EQ(z.naechste(), 0xE220A8397B1DCDAFULL);
    EXPECT_EQ(z.naechste(), 0x6E789E6AA1B965F4ULL);
    EXPECT_EQ(z.naechste(), 0x06C45D188009454FULL);
}

TEST_F(Uebung, PinnedSeedsGiveTheirSeries)
{
    struct Fall {
        std::uint32_t same;
        uebung::Serie serie;
    };
    const Fall faelle[] = {
        {1,
         {{{"4*(eps(t+1)-eps(t+0.5))", "eps(t-1)-eps(t-1.5)", 1},
           {"3*(eps(t+2)-eps(t+1.5))", "eps(t-0.5)-eps(t-2)", 1},
           {"1.5*(eps(t-1)-eps(t-4))", "exp(-2*t)*eps(t)", 2},
           {"1.5*(eps(t+1.5)-eps(t+1))", "exp(-2*t)*eps(t)", 2},
           {"4*(eps(t+2)-eps(t-1)) - 4*tri(t-1)", "2*(t-1.5)*(eps(t-1.5)-eps(t-2.5))", 3}}}},
        {999999,
         {{{"1.5*(eps(t-0.5)-eps(t-2))", "2*(eps(t-1)-eps(t-3))", 1},
           {"4*(eps(t+1.5)-eps(t+1))", "1.5*(eps(t)-eps(t-1.5))", 1},
           {"1.5*(eps(t+0.5)-eps(t-1))", "exp(-0.5*t)*eps(t)", 2},
           {"1.5*(eps(t-1)-eps(t-3.5))", "3*exp(-2*t)*eps(t)", 2},
           {"3*(eps(t+1.5)-eps(t+1)) + eps(t-1)-eps(t-2)", "-exp(-2*(t-0.5))*eps(t-0.5)", 3}}}},
    };
    const std::uint8_t beispiel = plot::bild.bsp_nr;
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.same);
        const auto serie = uebung::serie(f.same, 1);
        ASSERT_TRUE(serie);
        EXPECT_EQ(*serie, f.serie);
    }
    // The own signals and the example are as they were before the series was drawn.
    EXPECT_EQ(signale::eigene_formel, signale::eigene_startformeln);
    EXPECT_EQ(plot::bild.bsp_nr, beispiel);
    EXPECT_FALSE(uebung::serie(1, 0));
    EXPECT_FALSE(uebung::serie(1, uebung::generatorversion + 1));
}

TEST_F(Uebung, EverySeriesOfManySeedsKeepsTheRules)
{
    for (std::uint32_t same = 1; same <= 100; ++same) {
        SCOPED_TRACE(same);
        const auto serie = uebung::serie(same * 3331 % uebung::hoechster_same + 1);
        ASSERT_TRUE(serie);
        std::set<std::pair<std::string, std::string>> paare;
        for (int nr = 1; nr <= uebung::aufgabenzahl; ++nr) {
            const Paar& p = (*serie)[static_cast<std::size_t>(nr - 1)];
            SCOPED_TRACE(p.e + " | " + p.g);
            EXPECT_EQ(p.stufe, uebung::stufeVon(nr));
            EXPECT_TRUE(paare.insert({p.e, p.g}).second) << "twice in a series";
            // Taken by the own signals' fields (0 before −5 s), short enough for one line.
            ASSERT_TRUE(signale::formelEingeben(signale::feld_e, p.e));
            ASSERT_TRUE(signale::formelEingeben(signale::feld_g, p.g));
            EXPECT_LE(p.e.size(), uebung::formel_laenge_max);
            EXPECT_LE(p.g.size(), uebung::formel_laenge_max);
            plot::bild.bsp_nr = 4;
            const plot::Merkmale m = plot::merkmale();
            ASSERT_TRUE(m.beginn);
            EXPECT_GE(*m.beginn, -4.5L);
            EXPECT_LE(*m.beginn, 4.0L);
            EXPECT_GE(m.extremwertBei, -225);
            EXPECT_LE(m.extremwertBei, 225);
            long double kleinster = 0, groesster = 0;
            for (std::int32_t i = -250; i <= 250; ++i) {
                kleinster = std::min(kleinster, plot::aAnSpalte(i));
                groesster = std::max(groesster, plot::aAnSpalte(i));
            }
            EXPECT_GE(groesster - kleinster, 0.25L) << "a(t) nearly constant";
            EXPECT_LE(m.extremwert > 0 ? -kleinster : groesster, 0.8L * std::fabs(m.extremwert))
                << "the extreme value's sign is not clear";
            plot::bild.bsp_nr = 0;
        }
    }
}

TEST(Uebungsangaben, AreReadInTheirDocumentedFormOnly)
{
    EXPECT_EQ(uebung::sameLesen("1"), 1u);
    EXPECT_EQ(uebung::sameLesen("999999"), 999999u);
    for (const char* falsch : {"", "0", "007", "-3", "+3", "1e3", "1000000", "12a", " 5", "99999999999"})
        EXPECT_FALSE(uebung::sameLesen(falsch)) << falsch;
    EXPECT_EQ(uebung::nummerLesen("5"), 5);
    for (const char* falsch : {"0", "6", "05", "x"})
        EXPECT_FALSE(uebung::nummerLesen(falsch)) << falsch;
    EXPECT_EQ(uebung::versionLesen("1"), 1);
    EXPECT_FALSE(uebung::versionLesen("2"));
    const std::uint32_t frisch = uebung::frischerSame();
    EXPECT_GE(frisch, 1u);
    EXPECT_LE(frisch, uebung::hoechster_same);
}

TEST_F(Uebung, ProgressComesBackAsWritten)
{
    fenster::Uebungsstand stand;
    stand.same = 4711;
    stand.nr = 3;
    stand.serie = *uebung::serie(4711);
    stand.geprueft[0] = fenster::Uebungsantworten{"0,5", "-2 V", "", "1|&=%"};
    stand.richtig[0] = 2;
    stand.geprueft[2] = fenster::Uebungsantworten{"keiner", "", "", ""};
    stand.zusammenfassung = true;
    const std::string zeile = fenster::uebungsfortschritt(stand);
    EXPECT_EQ(fenster::uebungsadresse(stand), "uebung=4711&v=1&nr=3");
    const auto f = fenster::fortschrittLesen(zeile);
    ASSERT_TRUE(f) << zeile;
    EXPECT_EQ(f->start, (fenster::Uebungsstart{4711, 3, 1}));
    EXPECT_EQ(f->geprueft, stand.geprueft);
    EXPECT_EQ(f->richtig, stand.richtig);
    EXPECT_TRUE(f->zusammenfassung);
    for (const char* falsch : {"", "nr=2", "uebung=0", "uebung=5&r9=1", "uebung=5&a1=1|2", "uebung=5&r1=7", "uebung=5&x=1"})
        EXPECT_FALSE(fenster::fortschrittLesen(falsch)) << falsch;
}

} // namespace

// ---------------------------------------------------------------------------
// The window: a series from the toggle to the summary.

#include "core/fenster/Texte.h"
#include "tests/kern/Hilfen.h"
#include "tests/kern/TestPort.h"

namespace {

using namespace kivora::test;

TEST(Uebungsfenster, ASeriesFromTheToggleThroughEachExerciseToTheSummary)
{
    const LocaleScope komma(",");
    Programm p;
    Zuhoerer zuhoerer(p.form);
    p.form.formelEingegeben(signale::feld_e, "rect(t)");
    p.form.formelEingegeben(signale::feld_g, "tri(t");            // a refused text stays in its field
    p.form.uebungOeffnen({42, 1, 1});
    const uebung::Serie serie = *uebung::serie(42);
    ASSERT_TRUE(p.form.uebung());
    EXPECT_TRUE(p.port.uebung.an);
    EXPECT_EQ(p.port.uebung.titel, "Aufgabe 1 von 5, Serie 42");
    EXPECT_EQ(p.port.uebung.text, "e(t) = " + serie[0].e + "\ng(t) = " + serie[0].g);
    EXPECT_EQ(p.port.uebung.adresse, "uebung=42&v=1");
    EXPECT_FALSE(p.port.uebung.vorige);
    EXPECT_EQ(p.port.beispiel, 3);
    EXPECT_TRUE(p.port.vorhersage.an);
    EXPECT_EQ(signale::eigene_formel, (std::array<std::string, 2>{serie[0].e, serie[0].g}));

    // The formulas cannot be edited, and the prediction stays on until it is checked.
    p.form.formelEingegeben(signale::feld_e, "5");
    EXPECT_EQ(signale::eigene_formel[0], serie[0].e);
    EXPECT_TRUE(zuhoerer.nach([] {}).starts_with("Aufgabe 1 von 5, Serie 42. e(t) = " + serie[0].e + ", g(t) = "
                                                  + serie[0].g + ". Vorhersage an: "));
    EXPECT_EQ(zuhoerer.nach([&] { p.form.vorhersageGewaehlt(); }), fenster::UebungVorhersageBleibt());
    EXPECT_TRUE(p.port.vorhersage.an);

    // The name of the picture says the exercise and its formulas.
    p.form.klappenGewaehlt(1);
    EXPECT_TRUE(p.port.bildtext.starts_with("Aufgabe 1 von 5, Serie 42. ")) << p.port.bildtext;
    EXPECT_NE(p.port.bildtext.find("e(t) = " + serie[0].e), std::string::npos);

    // Checked: the verdict as in the prediction; the first check is what counts.
    const plot::Merkmale m = plot::merkmale();
    p.form.vorhersageBearbeitet(0, basis::format2f(*m.beginn));
    p.form.vorhersageBearbeitet(3, basis::format2f(m.ende));
    p.form.pruefenGewaehlt();
    EXPECT_TRUE(p.port.vorhersage.urteil.starts_with("Vorhersage geprüft: 2 von 4 richtig.")) << p.port.vorhersage.urteil;
    p.form.vorhersageBearbeitet(1, basis::format2f(m.extremwert));
    p.form.pruefenGewaehlt();
    EXPECT_EQ(p.form.uebung()->richtig[0], 2);

    // On: the focus in the first field, the fields empty; the fourth unanswered.
    p.port.fokus = fenster::uebungWeiter;
    p.form.naechsteGewaehlt();
    EXPECT_EQ(p.port.fokus, fenster::vorhersageFelder[0]);
    EXPECT_EQ(p.port.uebung.titel, "Aufgabe 2 von 5, Serie 42");
    EXPECT_EQ(p.port.uebung.adresse, "uebung=42&v=1&nr=2");
    EXPECT_TRUE(p.port.uebung.vorige);
    EXPECT_EQ(p.port.vorhersage.felder, (std::array<std::string, 4>{}));
    EXPECT_EQ(signale::eigene_formel[1], serie[1].g);
    for (int nr = 2; nr <= 4; ++nr)
        p.form.naechsteGewaehlt();
    EXPECT_EQ(p.port.uebung.titel, "Aufgabe 5 von 5, Serie 42");
    p.form.pruefenGewaehlt();
    zuhoerer.nach([] {});
    const std::string zusammenfassung = zuhoerer.nach([&] { p.form.naechsteGewaehlt(); });
    EXPECT_EQ(p.port.uebung.titel, "Serie beendet: 2 von 20 Zahlen richtig.");
    EXPECT_EQ(p.port.uebung.text, "Aufgabe 1: 2, Aufgabe 2: 0, Aufgabe 3: 0, Aufgabe 4: 0, Aufgabe 5: 0.");
    EXPECT_EQ(p.port.uebung.naechste, fenster::NeueSerieText());
    EXPECT_EQ(zusammenfassung, p.port.uebung.titel + " " + p.port.uebung.text);

    // Back from the summary to the last exercise, and on back to the first: each shown as
    // first checked (the second check of the first does not count), the change said as
    // going on is; the focus on the way on where there is a check, else in the first field.
    EXPECT_TRUE(p.port.uebung.vorige);
    EXPECT_TRUE(zuhoerer.nach([&] { p.form.vorigeGewaehlt(); }).starts_with("Aufgabe 5 von 5, Serie 42. e(t) = "
                                                                              + serie[4].e));
    EXPECT_EQ(p.port.uebung.naechste, fenster::NaechsteText());
    EXPECT_EQ(p.port.uebung.adresse, "uebung=42&v=1&nr=5");
    EXPECT_EQ(p.port.fokus, fenster::uebungWeiter);
    EXPECT_TRUE(p.port.vorhersage.urteil.starts_with("Vorhersage geprüft: 0 von 4 richtig.")) << p.port.vorhersage.urteil;
    p.form.vorigeGewaehlt();
    EXPECT_EQ(p.port.uebung.titel, "Aufgabe 4 von 5, Serie 42");
    EXPECT_EQ(p.port.fokus, fenster::vorhersageFelder[0]);
    EXPECT_TRUE(p.port.vorhersage.urteil.empty()) << p.port.vorhersage.urteil;
    for (int nr = 4; nr > 1; --nr)
        p.form.vorigeGewaehlt();
    EXPECT_EQ(p.port.uebung.titel, "Aufgabe 1 von 5, Serie 42");
    EXPECT_FALSE(p.port.uebung.vorige);
    EXPECT_EQ(signale::eigene_formel, (std::array<std::string, 2>{serie[0].e, serie[0].g}));
    EXPECT_EQ(p.port.vorhersage.felder,
              (std::array<std::string, 4>{basis::format2f(*m.beginn), "", "", basis::format2f(m.ende)}));
    EXPECT_TRUE(p.port.vorhersage.urteil.starts_with("Vorhersage geprüft: 2 von 4 richtig.")) << p.port.vorhersage.urteil;
    EXPECT_EQ(p.port.fokus, fenster::uebungWeiter);
    p.form.vorigeGewaehlt(); // nothing before the first
    EXPECT_EQ(p.port.uebung.titel, "Aufgabe 1 von 5, Serie 42");
    EXPECT_EQ(p.form.uebung()->richtig[0], 2);

    // Another example leaves the series: the fields as they were before it.
    p.form.beispielGewaehlt(0);
    EXPECT_FALSE(p.form.uebung());
    EXPECT_FALSE(p.port.uebung.an);
    EXPECT_FALSE(p.port.vorhersage.an);
    EXPECT_EQ(p.port.formeln, (std::array<std::string, 2>{"rect(t)", "tri(t"}));
    EXPECT_EQ(signale::eigene_formel, (std::array<std::string, 2>{"rect(t)", signale::eigene_startformeln[1]}));
    EXPECT_FALSE(p.port.formelfehler[1].empty());
}

TEST(Uebungsfenster, AnExerciseVisitedAgainShowsItsFirstCheckAndTheToggleEndsTheSeries)
{
    const LocaleScope komma(",");
    Programm p;
    p.form.vorhersageGewaehlt(); // on before: on again after
    p.form.klappenGewaehlt(0);
    fenster::Fortschritt f;
    f.start = {7, 2, 1};
    f.geprueft[1] = fenster::Uebungsantworten{"1", "2", "3", "4"};
    f.richtig[1] = 1;
    p.form.uebungOeffnen(f.start, f);
    EXPECT_EQ(p.port.uebung.titel, "Aufgabe 2 von 5, Serie 7");
    EXPECT_EQ(p.port.vorhersage.felder, (std::array<std::string, 4>{"1", "2", "3", "4"}));
    EXPECT_TRUE(p.port.vorhersage.urteil.starts_with("Vorhersage geprüft: "));
    // Checked: the prediction's toggle ends the series, and the prediction with it.
    p.form.vorhersageGewaehlt();
    EXPECT_FALSE(p.form.uebung());
    EXPECT_FALSE(p.port.vorhersage.an);

    p.form.vorhersageGewaehlt();
    p.port.fokus = fenster::uebungWeiter;
    p.form.uebungGewaehlt(); // a fresh seed
    ASSERT_TRUE(p.form.uebung());
    EXPECT_EQ(p.form.uebung()->nr, 1);
    p.form.uebungGewaehlt();
    EXPECT_FALSE(p.form.uebung());
    EXPECT_TRUE(p.port.vorhersage.an);
    EXPECT_EQ(p.port.fokus, fenster::uebungSchalter); // not lost with the button that went
}

} // namespace
