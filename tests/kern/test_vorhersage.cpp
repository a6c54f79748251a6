// Predict, then check: the true features of a(t) against diagram 4's closed forms, the
// reading and checking of the student's answers, diagram 4 while a prediction waits and
// once it is checked, and the window's flow from the toggle to the verdict.

#include "core/fenster/Ansage.h"
#include "core/fenster/Texte.h"
#include "core/plot/Vorhersage.h"
#include "core/plot/Zustand.h"
#include "tests/kern/Hilfen.h"
#include "tests/kern/TestPort.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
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
    regler.position = lage.zeit;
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

bool hatErgebnistext(const Aufzeichnung& a)
{
    for (const Text& t : texte(a))
        if (t.text.starts_with("a(t = "))
            return true;
    return false;
}

// ---------------------------------------------------------------------------
// The true features

TEST(Vorhersage, FeaturesOfEachExampleAndFoldingAreThoseOfDiagramFoursClosedForms)
{
    // Example 2 rises from 0 V at t = −2 s towards 2 V at −1 s: not zero from −1.98 s on.
    const double max3 = 15.0 * (1.0 - std::exp(-2.5));
    const struct {
        int bsp;
        int beginn, maximumBei;
        double maximum, ende;
    } faelle[] = {
        {1, 1, 250, 5.0, 5.0},
        {2, -99, 150, 5.0, 0.0},
        {3, 1, 125, max3, 167.74 * std::exp(-5.0)},
    };
    for (const auto& f : faelle)
        for (const char klapp : {'e', 'g'}) {
            lageSetzen({f.bsp, klapp, 0});
            const plot::Merkmale m = plot::merkmale();
            SCOPED_TRACE(::testing::Message() << "example " << f.bsp << ", " << klapp << " folded");
            ASSERT_TRUE(m.beginn);
            EXPECT_EQ(*m.beginn, f.beginn);
            EXPECT_EQ(m.maximumBei, f.maximumBei);
            EXPECT_NEAR(static_cast<double>(m.maximum), f.maximum, 1e-9);
            EXPECT_NEAR(static_cast<double>(m.ende), f.ende, 1e-9);
            EXPECT_NEAR(static_cast<double>(m.groessterBetrag), f.bsp == 2 ? 5.0 : f.maximum, 1e-9);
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
    // Example 3: a(t) starts at 0.02 s, its maximum 13.77 V at 2.5 s (tolerance 3 % of it,
    // 0.41 V), its end 1.13 V. Example 1: maximum and end 5 V (tolerance 0.15 V).
    // Example 2 starts at −1.98 s.
    const struct {
        const char* fall;
        int bsp;
        Frage frage;
        const char* text;
        Eingabe art;
        bool richtig;
    } faelle[] = {
        {"right, comma", 3, Frage::Maximum, "13,77", Eingabe::Zahl, true},
        {"right, point and unit", 3, Frage::Maximum, " 13.7 V ", Eingabe::Zahl, true},
        {"wrong", 3, Frage::Maximum, "12", Eingabe::Zahl, false},
        {"value just inside 3 %", 3, Frage::Maximum, "13,36", Eingabe::Zahl, true},
        {"value just outside 3 %", 3, Frage::Maximum, "13,35", Eingabe::Zahl, false},
        {"value at the edge", 1, Frage::Ende, "5,15", Eingabe::Zahl, true},
        {"value past the edge", 1, Frage::Ende, "4,84", Eingabe::Zahl, false},
        {"time at the edge", 3, Frage::Zeitpunkt, "2,6", Eingabe::Zahl, true},
        {"time past the edge", 3, Frage::Zeitpunkt, "2,61", Eingabe::Zahl, false},
        {"time with unit", 3, Frage::Zeitpunkt, "2,5 s", Eingabe::Zahl, true},
        {"start 0.1 s early, minus sign", 2, Frage::Beginn, "\u22122,08", Eingabe::Zahl, true},
        {"start too early", 2, Frage::Beginn, "-2,09", Eingabe::Zahl, false},
        {"start at t = 0", 3, Frage::Beginn, "0", Eingabe::Zahl, true},
        {"end, leading separator", 3, Frage::Ende, ",9", Eingabe::Zahl, true},
        {"end, trailing separator", 3, Frage::Ende, "1,", Eingabe::Zahl, true},
        {"empty", 3, Frage::Ende, "", Eingabe::Leer, false},
        {"only spaces", 3, Frage::Beginn, "   ", Eingabe::Leer, false},
        {"no number", 3, Frage::Maximum, "viel", Eingabe::KeineZahl, false},
        {"two separators", 3, Frage::Maximum, "1,2.3", Eingabe::KeineZahl, false},
        {"exponent", 3, Frage::Maximum, "1e3", Eingabe::KeineZahl, false},
        {"a sign alone", 3, Frage::Ende, "-", Eingabe::KeineZahl, false},
        {"a value's unit on a time", 3, Frage::Zeitpunkt, "2,5 V", Eingabe::KeineZahl, false},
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

TEST(Vorhersage, AValuesToleranceIsAtLeastFiveHundredthsOfAVolt)
{
    plot::Merkmale m;
    m.groessterBetrag = 1.0L;
    EXPECT_EQ(plot::toleranz(Frage::Ende, m), 0.05L);
    m.groessterBetrag = 10.0L;
    EXPECT_NEAR(static_cast<double>(plot::toleranz(Frage::Maximum, m)), 0.3, 1e-12);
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
    EXPECT_TRUE(striche(wartend, plot::farbe_a, 3).empty());
    // Everything up to the curve is as always: grid, diagrams 1–3, axes, labels, levels.
    EXPECT_EQ(texteZwischen(wartend, 530, 700).size(), texteZwischen(normal, 530, 700).size() - 1);
    EXPECT_EQ(striche(wartend, plot::farbe_achse, 3).size(), striche(normal, plot::farbe_achse, 3).size());
    EXPECT_EQ(striche(wartend, plot::farbe_achse, 1).size(), striche(normal, plot::farbe_achse, 1).size());
    // The pen is left as the curve leaves it, for the next redraw's outline.
    const canvas::Operation& letzte = wartend.operationen().back();
    EXPECT_EQ(letzte.art, canvas::Operation::MoveTo);
}

TEST(Vorhersage, CheckedTheCurveRunsOverTheWholeAxisWithTheStudentsMarks)
{
    const struct {
        int bsp, zeit;
        std::array<std::string, plot::fragenzahl> eingaben;
        std::vector<Punkt> kreuze; ///< centres of the marks, in the form's order
    } faelle[] = {
        // Beginn on the axis, the maximum at its time, the end at t = 5 s.
        {3, -100, {"0", "12", "2", "1,5"}, {{300, 680}, {400, 576}, {550, 667}}},
        {1, 0, {"-1", "4", "5", "5"}, {{250, 680}, {550, 576}, {550, 550}}},
        // Example 2's scale is 13 rows per volt about row 615; a value beyond the band
        // stands at its edge; a maximum without its time is not marked.
        {2, 40, {"-2", "5", "", "-100"}, {{200, 615}, {550, 685}}},
        {2, 40, {"nichts", "", "3", ""}, {}},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(::testing::Message() << "example " << f.bsp);
        canvas::TPen stift;
        const Aufzeichnung a = zeichneMitVorhersage({f.bsp, 'g', f.zeit}, true, true, f.eingaben, &stift);
        const std::vector<Strich> kurve = striche(a, plot::farbe_a, 3);
        ASSERT_FALSE(kurve.empty());
        EXPECT_EQ(kurve.back().bis.x, 550);
        EXPECT_TRUE(hatErgebnistext(a));
        std::vector<Punkt> kreuze;
        std::vector<Strich> marken;
        for (const Strich& s : striche(a, plot::farbe_e, 3))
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
        EXPECT_EQ(stift.Color, plot::farbe_a);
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
                                        "Beginn: keine gültige Eingabe, richtig wäre 0,02 s.\n"
                                        "Maximum 12,00 V, richtig wäre 13,77 V bei t = 2,50 s.\n"
                                        "Zeitpunkt des Maximums 2,50 s: richtig (2,50 s).\n"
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
    fenster::Sprecher sprecher;
    std::int64_t uhr = 0;
    // What the window's announcement says after the user's action, the pause passed.
    const auto gesagt = [&](const std::function<void()>& aktion) {
        aktion();
        sprecher.geaendert(p.form, uhr);
        uhr += 1000;
        return sprecher.faellig(p.form, uhr, ",");
    };
    gesagt([&] {
        p.form.beispielGewaehlt(2);
        p.form.klappenGewaehlt(0);
    });
    EXPECT_TRUE(gesagt([&] { p.form.vorhersageGewaehlt(); }).starts_with("Vorhersage an: "));
    EXPECT_EQ(gesagt([&] { p.form.vorhersageBearbeitet(1, "x"); }),
              fenster::Vorhersagefragen[1] + ": " + fenster::Feldfehler(Eingabe::KeineZahl));
    EXPECT_EQ(gesagt([&] { p.form.vorhersageBearbeitet(1, "xy"); }), ""); // the same error
    const std::string verdikt = gesagt([&] { p.form.pruefenGewaehlt(); });
    std::string urteil = p.port.vorhersage.urteil;
    std::replace(urteil.begin(), urteil.end(), '\n', ' ');
    EXPECT_EQ(verdikt, urteil);
    EXPECT_EQ(gesagt([] {}), "");
    EXPECT_EQ(gesagt([&] { p.form.vorhersageGewaehlt(); }), fenster::VorhersageAusAnsage);
}

TEST(Vorhersage, CheckingWithNothingDrawnAsksForTheChoicesFirst)
{
    Programm p;
    p.form.vorhersageGewaehlt();
    p.form.vorhersageBearbeitet(1, "3");
    p.form.pruefenGewaehlt();
    EXPECT_EQ(p.port.ansagen, std::vector<std::string>{fenster::ErstWaehlenText});
    EXPECT_FALSE(plot::vorhersage_geprueft);
    EXPECT_EQ(p.port.vorhersage.felder[1], "3");
}

} // namespace
