// Predict, then check: the true features of a(t) against diagram 4's closed forms, the
// reading and checking of the student's answers, diagram 4 while a prediction waits and
// once it is checked, and the window's flow from the toggle to the verdict.

#include "core/fenster/Ansage.h"
#include "core/fenster/Texte.h"
#include "core/plot/Vorhersage.h"
#include "core/plot/Zustand.h"
#include "core/signale/Eigene.h"
#include "tests/kern/Hilfen.h"
#include "tests/kern/TestPort.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <optional>
#include <string>

using namespace kivora;
using namespace kivora::test;
using plot::Eingabe;
using plot::Frage;

namespace {

/// A redraw of `lage` with the prediction in the given state, recorded; `stift` receives
/// the pen it leaves for the next redraw's outline.
Aufzeichnung zeichneMitVorhersage(const Lage& lage, bool an, bool geprueft,
                                  const std::array<std::string, plot::fragenzahl>& eingaben = {},
                                  canvas::TPen* stift = nullptr)
{
    lageSetzen(lage);
    plot::vorhersage_an = an;
    for (const Frage f : plot::fragen) {
        const auto k = static_cast<std::size_t>(f);
        plot::vorhersage_antworten[k] = plot::antwortLesen(f, eingaben[k]);
    }
    plot::vorhersage_geprueft = geprueft;
    FalscherRegler regler;
    canvas::Canvas c;
    c.Font.Name = "Courier New";
    c.Font.Height = -13;
    Aufzeichnung a;
    c.aufzeichnen(&a);
    plot::Neuzeichnen(c, regler);
    if (stift)
        *stift = c.Pen;
    return a;
}

/// What a redraw draws of a(t): every operation inside diagram 4's plot (x 46..564, rows
/// 520..690) but a move and the axes' and grid's strokes, that is the curve, the value, the
/// dots and the marks.
std::vector<canvas::Operation> vonA(const Aufzeichnung& a)
{
    std::vector<canvas::Operation> ops;
    for (const canvas::Operation& op : a.operationen()) {
        const bool drinnen = op.x >= 46 && op.x <= 564 && op.y >= 520 && op.y <= 690;
        const bool gitter = op.art == canvas::Operation::LineTo
                            && (op.pen.Color == plot::bild.farbe_achse || op.pen.Color == plot::bild.farbe_raster);
        if (drinnen && op.art != canvas::Operation::MoveTo && !gitter)
            ops.push_back(op);
    }
    return ops;
}

bool hatErgebnistext(const Aufzeichnung& a)
{
    for (const Text& t : texte(a))
        if (t.text.starts_with("a(t = "))
            return true;
    return false;
}

// ---------------------------------------------------------------------------
// The true features

// The start lies where the signals' starts add up, also between two columns: examples 1
// and 3 leave zero at 0 s (their g is 0 at 0 and rises in the sample after), example 2 at
// −2 s; a(t) of an own pair may be negative, or zero throughout.
TEST(Vorhersage, FeaturesOfEachExampleAndFoldingAreThoseOfDiagramFour)
{
    const double max3 = 15.0 * (1.0 - std::exp(-2.5));
    const struct {
        int bsp;
        const char *e, *g;
        std::optional<double> beginn;
        int extremwertBei;
        double extremwert, ende, betrag;
    } faelle[] = {
        {1, "", "", 0.002, 250, 5.0, 5.0, 5.0},
        {2, "", "", -1.998, 50, -5.0, 0.0, 5.0},
        {3, "", "", 0.002, 125, max3, 167.74 * std::exp(-5.0), max3},
        {4, "-2*rect(t-1)", "eps(t)*exp(-t)", 0.5, 75, -2.0 * (1 - std::exp(-1.0)), -2.0 * (std::exp(1.0) - 1) * std::exp(-4.5),
         2.0 * (1 - std::exp(-1.0))},
        {4, "rect(t)", "0", std::nullopt, -250, 0.0, 0.0, 0.0},
        {4, "delta(t - 1)", "eps(t)", 1.0, 51, 1.0, 1.0, 1.0},
    };
    for (const auto& f : faelle)
        for (const char klapp : {'e', 'g'}) {
            lageSetzen({f.bsp, klapp, 0});
            if (f.bsp == 4) {
                ASSERT_TRUE(signale::formelEingeben(signale::feld_e, f.e));
                ASSERT_TRUE(signale::formelEingeben(signale::feld_g, f.g));
            }
            const plot::Merkmale m = plot::merkmale();
            SCOPED_TRACE(::testing::Message() << "example " << f.bsp << " " << f.e << ", " << klapp << " folded");
            ASSERT_EQ(m.beginn.has_value(), f.beginn.has_value());
            if (f.beginn)
                EXPECT_NEAR(static_cast<double>(*m.beginn), *f.beginn, 1e-9);
            EXPECT_EQ(m.extremwertBei, f.extremwertBei);
            EXPECT_NEAR(static_cast<double>(m.extremwert), f.extremwert, 1e-3);
            EXPECT_NEAR(static_cast<double>(m.ende), f.ende, 1e-3);
            EXPECT_NEAR(static_cast<double>(m.groessterBetrag), f.betrag, 1e-3);
        }
}

TEST(Vorhersage, TheFeaturesReadTheValueThatDiagramFourPrints)
{
    const LocaleScope punkt(".");
    for (int bsp = 1; bsp <= 3; ++bsp)
        for (const int zeit : {-250, -99, -35, 0, 1, 77, 125, 126, 250}) {
            const Aufzeichnung a = zeichne({bsp, 'e', zeit});
            EXPECT_EQ(plot::ergebnis_text, "a(t = " + basis::format2f(zeit * 0.02L) + "s ) = "
                                               + basis::format2f(plot::aAnSpalte(zeit)) + "V")
                << "example " << bsp << ", zeit_pos " << zeit;
        }
}

// ---------------------------------------------------------------------------
// Reading and checking the answers

TEST(Vorhersage, EachAnswerIsReadAndCheckedWithinItsTolerance)
{
    // Example 3: a(t) leaves zero at 0 s, its extreme value 13.77 V at 2.5 s (tolerance 3 %
    // of it, 0.41 V), its end 1.13 V. Example 1: extreme value and end 5 V (tolerance
    // 0.15 V). Example 2 leaves zero at −2 s and has −5 V at 1 s.
    const struct {
        const char* fall;
        int bsp;
        Frage frage;
        const char* text;
        Eingabe art;
        bool richtig;
    } faelle[] = {
        {"right, comma", 3, Frage::Extremwert, "13,77", Eingabe::Zahl, true},
        {"right, point and unit", 3, Frage::Extremwert, " 13.7 V ", Eingabe::Zahl, true},
        {"wrong", 3, Frage::Extremwert, "12", Eingabe::Zahl, false},
        {"value just inside 3 %", 3, Frage::Extremwert, "13,36", Eingabe::Zahl, true},
        {"value just outside 3 %", 3, Frage::Extremwert, "13,35", Eingabe::Zahl, false},
        {"the first extreme, negative", 2, Frage::Extremwert, "-5", Eingabe::Zahl, true},
        {"the later one of the same size", 2, Frage::Extremwert, "5", Eingabe::Zahl, false},
        {"its time", 2, Frage::Zeitpunkt, "1", Eingabe::Zahl, true},
        {"value at the edge", 1, Frage::Ende, "5,15", Eingabe::Zahl, true},
        {"value past the edge", 1, Frage::Ende, "4,84", Eingabe::Zahl, false},
        {"time at the edge", 3, Frage::Zeitpunkt, "2,6", Eingabe::Zahl, true},
        {"time past the edge", 3, Frage::Zeitpunkt, "2,61", Eingabe::Zahl, false},
        {"time with unit", 3, Frage::Zeitpunkt, "2,5 s", Eingabe::Zahl, true},
        {"time, unit in upper case", 3, Frage::Zeitpunkt, "2,5 S", Eingabe::Zahl, true},
        {"value, unit in lower case", 3, Frage::Extremwert, "13,77 v", Eingabe::Zahl, true},
        {"start 0.1 s early, minus sign", 2, Frage::Beginn, "\u22122,09", Eingabe::Zahl, true},
        {"start too early", 2, Frage::Beginn, "-2,11", Eingabe::Zahl, false},
        {"start at t = 0", 3, Frage::Beginn, "0", Eingabe::Zahl, true},
        {"start 0.09 s before 0", 1, Frage::Beginn, "-0,09", Eingabe::Zahl, true},
        {"start 0.11 s after 0", 1, Frage::Beginn, "0,11", Eingabe::Zahl, false},
        {"no start where there is one", 1, Frage::Beginn, "Keiner", Eingabe::Keiner, false},
        {"keiner is no value", 1, Frage::Ende, "keiner", Eingabe::KeineZahl, false},
        {"end, leading separator", 3, Frage::Ende, ",9", Eingabe::Zahl, true},
        {"end, trailing separator", 3, Frage::Ende, "1,", Eingabe::Zahl, true},
        {"empty", 3, Frage::Ende, "", Eingabe::Leer, false},
        {"only spaces", 3, Frage::Beginn, "   ", Eingabe::Leer, false},
        {"no number", 3, Frage::Extremwert, "viel", Eingabe::KeineZahl, false},
        {"two separators", 3, Frage::Extremwert, "1,2.3", Eingabe::KeineZahl, false},
        {"exponent", 3, Frage::Extremwert, "1e3", Eingabe::KeineZahl, false},
        {"a sign alone", 3, Frage::Ende, "-", Eingabe::KeineZahl, false},
        {"a value's unit on a time", 3, Frage::Zeitpunkt, "2,5 V", Eingabe::KeineZahl, false},
        {"a time's unit on a value", 3, Frage::Ende, "1 S", Eingabe::KeineZahl, false},
        {"time beyond 5 s", 3, Frage::Zeitpunkt, "5,01", Eingabe::ZeitAusserhalb, false},
        {"time before -5 s", 3, Frage::Beginn, "-6", Eingabe::ZeitAusserhalb, false},
        {"a value has no range", 3, Frage::Ende, "-6", Eingabe::Zahl, false},
    };
    for (const auto& f : faelle) {
        lageSetzen({f.bsp, 'g', 0});
        const plot::Antwort antwort = plot::antwortLesen(f.frage, f.text);
        EXPECT_EQ(antwort.art, f.art) << f.fall;
        EXPECT_EQ(plot::bewerten(f.frage, antwort, plot::merkmale()).richtig, f.richtig) << f.fall;
    }
}

// Two rectangles of different widths give a plateau of the extreme value: every time on it
// is the extreme's time, within the usual 0.1 s of its ends.
TEST(Vorhersage, AnyTimeOnAPlateauOfTheExtremeIsItsTime)
{
    const LocaleScope punkt(".");
    lageSetzen({4, 'g', 0});
    ASSERT_TRUE(signale::formelEingeben(signale::feld_e, "1.5*(eps(t-0.5)-eps(t-1))"));
    ASSERT_TRUE(signale::formelEingeben(signale::feld_g, "1.5*(eps(t)-eps(t-1.5))"));
    const plot::Merkmale m = plot::merkmale();
    EXPECT_EQ(m.extremwertBei, 50);
    EXPECT_EQ(m.extremwertBis, 100);
    const struct {
        const char* text;
        bool richtig;
    } faelle[] = {{"0.89", false}, {"0.9", true}, {"1", true}, {"1.5", true}, {"2", true}, {"2.1", true}, {"2.11", false}};
    for (const auto& f : faelle)
        EXPECT_EQ(plot::bewerten(Frage::Zeitpunkt, plot::antwortLesen(Frage::Zeitpunkt, f.text), m).richtig, f.richtig)
            << f.text;
}

// Where a(t) never leaves zero, an empty start or "keiner" is the right answer.
TEST(Vorhersage, AZeroResultHasNoStartAndSaysSo)
{
    lageSetzen({4, 'g', 0});
    ASSERT_TRUE(signale::formelEingeben(signale::feld_g, "0"));
    const plot::Merkmale m = plot::merkmale();
    const auto urteil = [&m](const char* beginn) {
        std::array<plot::Bewertung, plot::fragenzahl> b;
        for (const Frage f : plot::fragen)
            b[static_cast<std::size_t>(f)] = plot::bewerten(f, plot::antwortLesen(f, f == Frage::Beginn ? beginn : "0"), m);
        return fenster::Vorhersageurteil(b);
    };
    const LocaleScope komma(",");
    EXPECT_EQ(urteil(""), "Vorhersage geprüft: 3 von 4 richtig.\n"
                          "Beginn leer: richtig (keiner, a(t) ist überall null).\n"
                          "Extremwert 0,00 V: richtig (0,00 V bei t = -5,00 s).\n"
                          "Zeitpunkt des Extremwerts 0,00 s, richtig wäre -5,00 s.\n"
                          "Ende 0,00 V: richtig (0,00 V).");
    EXPECT_NE(urteil(" keiner ").find("Beginn keiner: richtig (keiner, a(t) ist überall null)."), std::string::npos);
    EXPECT_NE(urteil("0").find("Beginn 0,00 s, richtig wäre keiner, a(t) ist überall null."), std::string::npos);
}

TEST(Vorhersage, AValuesToleranceIsAtLeastFiveHundredthsOfAVolt)
{
    plot::Merkmale m;
    m.groessterBetrag = 1.0L;
    EXPECT_EQ(plot::toleranz(Frage::Ende, m), 0.05L);
    m.groessterBetrag = 10.0L;
    EXPECT_NEAR(static_cast<double>(plot::toleranz(Frage::Extremwert, m)), 0.3, 1e-12);
    EXPECT_EQ(plot::toleranz(Frage::Beginn, m), 0.1L);
}

// ---------------------------------------------------------------------------
// Diagram 4

TEST(Vorhersage, WhileAPredictionWaitsDiagramFourHidesCurveAndValueButKeepsItsScale)
{
    const Aufzeichnung normal = zeichne({3, 'e', 125});
    const Aufzeichnung wartend = zeichneMitVorhersage({3, 'e', 125}, true, false);
    EXPECT_FALSE(hatErgebnistext(wartend));
    EXPECT_TRUE(plot::ergebnis_text.empty());
    EXPECT_TRUE(striche(wartend, plot::bild.farbe_a, 3).empty());
    // Everything up to the curve is as always: grid, diagrams 1–3, axes, labels, levels.
    EXPECT_EQ(texteZwischen(wartend, 530, 700).size(), texteZwischen(normal, 530, 700).size() - 1);
    EXPECT_EQ(striche(wartend, plot::bild.farbe_achse, 3).size(), striche(normal, plot::bild.farbe_achse, 3).size());
    EXPECT_EQ(striche(wartend, plot::bild.farbe_achse, 1).size(), striche(normal, plot::bild.farbe_achse, 1).size());
    // The pen is left as the curve leaves it, for the next redraw's outline.
    const canvas::Operation& letzte = wartend.operationen().back();
    EXPECT_EQ(letzte.art, canvas::Operation::MoveTo);
}

TEST(Vorhersage, WhileAPredictionWaitsDiagramFourShowsNoPointOfAInAnyExample)
{
    // Example 2 drew its dots at the whole seconds, its maximum and its end among them.
    for (int bsp = 1; bsp <= 3; ++bsp)
        for (const char klapp : {'e', 'g'})
            for (const int zeit : {-250, -100, 0, 150, 250}) {
                SCOPED_TRACE(::testing::Message() << "example " << bsp << ", " << klapp << " folded, " << zeit);
                ASSERT_FALSE(vonA(zeichne({bsp, klapp, zeit})).empty());
                EXPECT_TRUE(vonA(zeichneMitVorhersage({bsp, klapp, zeit}, true, false)).empty());
            }
}

TEST(Vorhersage, CheckedTheCurveRunsOverTheWholeAxisWithTheStudentsMarks)
{
    const struct {
        int bsp, zeit;
        std::array<std::string, plot::fragenzahl> eingaben;
        std::vector<Punkt> kreuze; ///< centres of the marks, in the form's order
    } faelle[] = {
        // Beginn on the axis, the extreme value at its time, the end at t = 5 s.
        {3, -100, {"0", "12", "2", "1,5"}, {{300, 680}, {400, 576}, {550, 667}}},
        {1, 0, {"-1", "4", "5", "5"}, {{250, 680}, {550, 576}, {550, 550}}},
        // Example 2's scale is 13 rows per volt about row 615; a value beyond the band
        // stands at its edge; an extreme value without its time is not marked.
        {2, 40, {"-2", "5", "", "-100"}, {{200, 615}, {550, 685}}},
        {2, 40, {"nichts", "", "3", ""}, {}},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(::testing::Message() << "example " << f.bsp);
        canvas::TPen stift;
        const Aufzeichnung a = zeichneMitVorhersage({f.bsp, 'g', f.zeit}, true, true, f.eingaben, &stift);
        const std::vector<Strich> kurve = striche(a, plot::bild.farbe_a, 3);
        ASSERT_FALSE(kurve.empty());
        EXPECT_EQ(kurve.back().bis.x, 550);
        EXPECT_TRUE(hatErgebnistext(a));
        std::vector<Punkt> kreuze;
        std::vector<Strich> marken;
        for (const Strich& s : striche(a, plot::bild.farbe_e, 3))
            if (s.von.y >= 520 && s.bis.y >= 520) // band 4, below diagram 1's curve
                marken.push_back(s);
        ASSERT_EQ(marken.size() % 2, 0u);
        for (std::size_t k = 0; k < marken.size(); k += 2) {
            const Punkt mitte{(marken[k].von.x + marken[k].bis.x) / 2, (marken[k].von.y + marken[k].bis.y) / 2};
            EXPECT_EQ(mitte, (Punkt{(marken[k + 1].von.x + marken[k + 1].bis.x) / 2,
                                    (marken[k + 1].von.y + marken[k + 1].bis.y) / 2}));
            kreuze.push_back(mitte);
        }
        EXPECT_EQ(kreuze, f.kreuze);
        // The pen is left as the curve leaves it, for the next redraw's outline.
        EXPECT_EQ(stift.Color, plot::bild.farbe_a);
        EXPECT_EQ(stift.Width, 3);
    }
}

TEST(Vorhersage, WithTheModeOffThePictureIsTodays)
{
    for (int bsp = 1; bsp <= 3; ++bsp) {
        const std::string heute = zeichne({bsp, 'e', 60}).alsText();
        EXPECT_EQ(zeichneMitVorhersage({bsp, 'e', 60}, false, true, {"1", "2", "3", "4"}).alsText(), heute);
    }
}

// ---------------------------------------------------------------------------
// The window: from the toggle to the verdict

TEST(Vorhersage, FromTheToggleToTheVerdictAndBack)
{
    const LocaleScope komma(",");
    Programm p;
    p.form.beispielGewaehlt(2);
    p.form.klappenGewaehlt(0);
    p.form.vorhersageGewaehlt();
    EXPECT_TRUE(p.port.vorhersage.an);
    EXPECT_TRUE(p.port.ergebnistext.empty()); // nothing printed, nothing said

    p.form.vorhersageBearbeitet(0, "abc");
    EXPECT_EQ(p.port.vorhersage.fehler[0], fenster::Feldfehler(Eingabe::KeineZahl));
    p.form.vorhersageBearbeitet(1, "12");
    p.form.vorhersageBearbeitet(2, "9");
    EXPECT_EQ(p.port.vorhersage.fehler[2], fenster::Feldfehler(Eingabe::ZeitAusserhalb));
    p.form.vorhersageBearbeitet(2, "2,5");
    EXPECT_EQ(p.port.vorhersage.felder, (std::array<std::string, 4>{"abc", "12", "2,5", ""}));
    EXPECT_EQ(p.port.vorhersage.fehler, (std::array<std::string, 4>{fenster::Feldfehler(Eingabe::KeineZahl), "", "", ""}));
    EXPECT_TRUE(p.port.ansagen.empty());

    p.form.pruefenGewaehlt();
    EXPECT_EQ(p.port.ansagen, std::vector<std::string>{p.port.vorhersage.urteil});
    EXPECT_EQ(p.port.vorhersage.urteil, "Vorhersage geprüft: 1 von 4 richtig.\n"
                                        "Beginn: keine gültige Eingabe, richtig wäre 0,00 s.\n"
                                        "Extremwert 12,00 V, richtig wäre 13,77 V bei t = 2,50 s.\n"
                                        "Zeitpunkt des Extremwerts 2,50 s: richtig (2,50 s).\n"
                                        "Ende: nicht beantwortet, richtig wäre 1,13 V.");
    EXPECT_EQ(p.port.ergebnistext, "a(t = 0,00s ) = 0,00V");
    EXPECT_EQ(p.port.vorhersage.felder[0], "abc"); // nothing typed is lost

    // Another folding keeps the mode, empties the fields and undoes the check.
    p.form.klappenGewaehlt(1);
    EXPECT_TRUE(p.port.vorhersage.an);
    EXPECT_EQ(p.port.vorhersage, (fenster::Vorhersageform{true, {}, {}, "", false}));
    EXPECT_TRUE(p.port.ergebnistext.empty());

    // Off: the normal picture.
    p.form.vorhersageGewaehlt();
    EXPECT_FALSE(p.port.vorhersage.an);
    EXPECT_EQ(p.port.ergebnistext, "a(t = 0,00s ) = 0,00V");
}

TEST(Vorhersage, TheModeAFieldsNewErrorAndTheWholeVerdictAreEachAnnouncedOnce)
{
    const LocaleScope komma(",");
    Programm p;
    Zuhoerer zuhoerer(p.form);
    const auto gesagt = [&](const std::function<void()>& aktion) { return zuhoerer.nach(aktion); };
    gesagt([&] {
        p.form.beispielGewaehlt(2);
        p.form.klappenGewaehlt(0);
    });
    EXPECT_TRUE(gesagt([&] { p.form.vorhersageGewaehlt(); }).starts_with("Vorhersage an: "));
    EXPECT_EQ(gesagt([&] { p.form.vorhersageBearbeitet(1, "x"); }),
              fenster::Vorhersagefragen()[1] + ": " + fenster::Feldfehler(Eingabe::KeineZahl));
    EXPECT_EQ(gesagt([&] { p.form.vorhersageBearbeitet(1, "xy"); }), ""); // the same error
    const std::string verdikt = gesagt([&] { p.form.pruefenGewaehlt(); });
    std::string urteil = p.port.vorhersage.urteil;
    std::replace(urteil.begin(), urteil.end(), '\n', ' ');
    EXPECT_EQ(verdikt, urteil);
    EXPECT_EQ(gesagt([] {}), "");
    EXPECT_EQ(gesagt([&] { p.form.vorhersageGewaehlt(); }), fenster::VorhersageAusAnsage());
}

TEST(Vorhersage, CheckingWithNothingDrawnAsksForTheChoicesFirst)
{
    Programm p;
    p.form.vorhersageGewaehlt();
    p.form.vorhersageBearbeitet(1, "3");
    p.form.pruefenGewaehlt();
    EXPECT_EQ(p.port.ansagen, std::vector<std::string>{fenster::ErstWaehlenText()});
    EXPECT_FALSE(plot::vorhersage_geprueft);
    EXPECT_EQ(p.port.vorhersage.felder[1], "3");
}

} // namespace
