// The student's own pair (" Nr. 4"): the formula grammar, the ways students write it and
// its errors, the impulse, a(t) against closed forms and exact integrals, the worked
// examples written as formulas against what diagram 4 prints for them, the levels chosen
// from the data, and the window's editor on the core.

#include "core/fenster/Startzustand.h"
#include "core/plot/Datenstufen.h"
#include "core/plot/Formelpaar.h"
#include "core/plot/Signalpaar.h"
#include "core/plot/Vorhersage.h"
#include "core/plot/Zustand.h"
#include "core/signale/Eigene.h"
#include "core/signale/Formel.h"
#include "tests/kern/Hilfen.h"
#include "tests/kern/TestPort.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <functional>
#include <string>
#include <utility>
#include <vector>

using namespace kivora;
using namespace kivora::test;

namespace {

struct Zurueck {
    Zurueck() { plot::zustandZuruecksetzen(); }
    ~Zurueck() { plot::zustandZuruecksetzen(); }
};

void paarSetzen(const std::string& e, const std::string& g)
{
    ASSERT_TRUE(signale::formelEingeben(signale::feld_e, e)) << signale::eigene_fehler[signale::feld_e];
    ASSERT_TRUE(signale::formelEingeben(signale::feld_g, g)) << signale::eigene_fehler[signale::feld_g];
}

/// Records one redraw of `lage` with the own pair set to these formulas.
Aufzeichnung zeichnePaar(const Lage& lage, const std::string& e, const std::string& g)
{
    lageSetzen(lage);
    paarSetzen(e, g);
    return zeichneJetzt(lage.zeit);
}

double zeitVon(int i)
{
    return i / 50.0;
}

// ---------------------------------------------------------------------------
// The grammar

TEST(Formel, ValuesOfTheGrammarsParts)
{
    const struct {
        const char* formel;
        double t, wert;
    } faelle[] = {
        {"0,5", 0, 0.5},        {".5 + ,25", 0, 0.75},   {"2^3^2", 0, 512},      {"-2^2", 0, -4},
        {"2^-1", 0, 0.5},       {"1 - 2 - 3", 0, -4},    {"12 / 3 / 2", 0, 2},   {"3·t", 2, 6},
        {"2 \u2212 t", 0.5, 1.5}, {"eps(0)", 0, 1},      {"\u03b5(-0.002)", 0, 0}, {"rect(t)", 0.5, 0.5},
        {"rect(t)", -0.5, 0.5}, {"rect(t)", 0.498, 1},   {"rect(t)", 0.502, 0},  {"tri(t)", -0.25, 0.75},
        {"tri(t)", 2, 0},       {"abs(-3) + sqrt(4)", 0, 5}, {"cos(pi)", 0, -1}, {"exp(-t)", 1, std::exp(-1.0)},
        {"  3 * ( t + 1 ) ", 1, 6}, {"sin(pi/2)", 0, 1},
    };
    for (const auto& f : faelle) {
        const auto r = signale::formelLesen(f.formel);
        ASSERT_TRUE(std::holds_alternative<signale::Formel>(r)) << f.formel;
        EXPECT_NEAR(std::get<signale::Formel>(r).wert(f.t), f.wert, 1e-12) << f.formel << " at t = " << f.t;
    }
}

// Every way a field's text can be refused, with the line it shows: what and where.
TEST(Formel, BadInputsSayWhatAndWhere)
{
    const std::string lang = "t" + std::string(200, ' ');
    const struct {
        std::string formel, fehler;
    } faelle[] = {
        {"", "Die Formel ist leer"},
        {"   ", "Die Formel ist leer"},
        {"3 * sinn(t)", "Unbekannter Name \"sinn\" an Stelle 5"},
        {"\u03b5(t) + foo", "Unbekannter Name \"foo\" an Stelle 8"},
        {"2 +", "Die Formel endet unvollständig an Stelle 4"},
        {"(t + 1", "\")\" fehlt an Stelle 7"},
        {"t)", "Zu viele \")\" an Stelle 2"},
        {"2 # t", "Unerwartetes Zeichen \"#\" an Stelle 3"},
        {"sin t", "Nach \"sin\" fehlt \"(\" an Stelle 5"},
        {"2 t", "Unerwartet \"t\" an Stelle 3 (fehlt ein Operator?)"},
        {"* t", "Unerwartet \"*\" an Stelle 1, erwartet: Zahl, t oder \"(\""},
        {lang, "Die Formel ist länger als 200 Zeichen"},
        {"1 / t * eps(t)", "Kein endlicher Wert bei t = 0.000 s"},
        {"sqrt(t)", "Kein endlicher Wert bei t = -10.000 s"},
        {"exp(100 * t) * eps(t)", "Betrag größer als 1000000 bei t = 0.140 s"},
        {"exp(t)", "Das Signal ist bei t = -10.000 s nicht 0; vor -5 s muss es 0 sein"},
        {"eps(t + 5.002)", "Das Signal ist bei t = -5.002 s nicht 0; vor -5 s muss es 0 sein"},
    };
    LocaleScope punkt(".");
    for (const auto& f : faelle)
        EXPECT_EQ(signale::formelPruefen(f.formel), f.fehler) << f.formel;
    EXPECT_EQ(signale::formelPruefen("eps(t + 5)"), "") << "0 before -5 s, not at -5 s";
    EXPECT_EQ(signale::formelPruefen(std::string(199, ' ') + "0"), "") << "200 characters are taken";
}

// The ways students write a formula, each drawn exactly as its explicit twin: the same
// values at every sample and the same impulses; and their refused neighbours.
TEST(Formel, StudentsNotationIsItsExplicitTwin)
{
    const struct {
        const char *student, *explizit;
    } paare[] = {
        {"e^(-t)*eps(t)", "exp(-t)*eps(t)"},
        {"2*e^(-t/2)*eps(t)", "2*exp(-t/2)*eps(t)"},
        {"e^-t*eps(t)", "exp(-t)*eps(t)"},
        {"-e^-t^2", "-(exp(-(t^2)))"},
        {"2t*eps(t)", "2*t*eps(t)"},
        {"3eps(t)", "3*eps(t)"},
        {"2(t-1)*eps(t)", "2*(t-1)*eps(t)"},
        {"(t+1)(t-1)*rect(t)", "(t+1)*(t-1)*rect(t)"},
        {"2pi*t*rect(t)", "2*pi*t*rect(t)"},
        {"1/2t*eps(t)", "(1/2)*t*eps(t)"},
        {"2t^2*rect(t)", "2*(t^2)*rect(t)"},
        {"1e-3*eps(t)", "0.001*eps(t)"},
        {"2,5e2*rect(t)", "250*rect(t)"},
        {"2E+1*rect(t)", "20*rect(t)"},
        {"2e-3t*eps(t)", "0.002*t*eps(t)"},
        {"(2e - 3)*rect(t)", "(2*exp(1) - 3)*rect(t)"},
        {"2e^-t*eps(t)", "2*exp(-t)*eps(t)"},
        {"3delta(t-1) + 2δ(2t)", "3*delta(t-1) + 2*delta(2*t)"},
    };
    for (const auto& p : paare) {
        const auto a = signale::formelLesen(p.student);
        const auto b = signale::formelLesen(p.explizit);
        ASSERT_TRUE(std::holds_alternative<signale::Formel>(a)) << p.student << ": " << std::get<signale::Formelfehler>(a).text;
        ASSERT_TRUE(std::holds_alternative<signale::Formel>(b)) << p.explizit;
        const auto& fa = std::get<signale::Formel>(a);
        const auto& fb = std::get<signale::Formel>(b);
        for (int k = -5000; k <= 5000; k += 7)
            ASSERT_EQ(fa.wert(k / 500.0), fb.wert(k / 500.0)) << p.student << " at k = " << k;
        EXPECT_EQ(fa.impulse(), fb.impulse()) << p.student;
    }
    const struct {
        const char *formel, *fehler;
    } abgelehnt[] = {
        {"e(t-1)", "Unerwartet \"(\" an Stelle 2: e ist hier die Eulersche Zahl; meinen Sie e^(…) oder exp(…)?"},
        {"2e (t)", "Unerwartet \"(\" an Stelle 4: e ist hier die Eulersche Zahl; meinen Sie e^(…) oder exp(…)?"},
        {"e^-2t", "Unerwartet \"t\" an Stelle 5 (einen Exponenten aus mehreren Faktoren in Klammern: ^(…))"},
        {"2 t", "Unerwartet \"t\" an Stelle 3 (fehlt ein Operator?)"},
        {"t(t-1)", "Unerwartet \"(\" an Stelle 2 (fehlt ein Operator?)"},
        {"2,5,5*eps(t)", "Unerwartet \",5\" an Stelle 4 (fehlt ein Operator?)"},
        {"1e-3 e", "Unerwartet \"e\" an Stelle 6 (fehlt ein Operator?)"},
        {"1e 3", "Unerwartet \"3\" an Stelle 4 (fehlt ein Operator?)"},
        {"1e-", "Die Formel endet unvollständig an Stelle 4"},
        {"2·· t", "Unerwartet \"·\" an Stelle 3, erwartet: Zahl, t oder \"(\""},
        {"1e999", "Zahl zu groß an Stelle 1"},
        {"delta(t)*delta(t-1)", "Das Produkt zweier Impulse ist nicht definiert an Stelle 10"},
        {"exp(delta(t))", "Ein Impuls kann nur addiert oder mit einem Faktor multipliziert werden an Stelle 5"},
        {"1/delta(t)", "Ein Impuls kann nur addiert oder mit einem Faktor multipliziert werden an Stelle 3"},
        {"delta(t)^2", "Ein Impuls kann nur addiert oder mit einem Faktor multipliziert werden an Stelle 1"},
        {"delta(t^2)", "Das Argument eines Impulses muss linear in t sein, etwa delta(t - 1) an Stelle 1"},
        {"delta(1)", "Das Argument eines Impulses muss linear in t sein, etwa delta(t - 1) an Stelle 1"},
        {"δ(t+6)", "Das Signal ist bei t = -6.000 s nicht 0; vor -5 s muss es 0 sein"},
    };
    LocaleScope punkt(".");
    for (const auto& f : abgelehnt)
        EXPECT_EQ(signale::formelPruefen(f.formel), f.fehler) << f.formel;
}

// An impulse's weight: 1/|a| for δ(a·t + b), times its factor read as the mean of the
// factor's two sides, merged where two meet.
TEST(Formel, ImpulsesHaveTheirAreaAtTheirTime)
{
    const struct {
        const char* formel;
        std::vector<signale::Impuls> impulse;
    } faelle[] = {
        {"delta(t)", {{0, 1}}},
        {"δ(t - 1) + 0,5*delta(t-2)", {{1, 1}, {2, 0.5}}},
        {"3*delta(2*t - 1)", {{0.5, 1.5}}},
        {"delta(-t/4)", {{0, 4}}},
        {"exp(-t)*delta(t - 1)", {{1, std::exp(-1.0)}}},
        {"eps(t)*delta(t)", {{0, 0.5}}},
        {"delta(t) - δ(t)", {}},
        {"delta(t-1)/2 + tri(t)", {{1, 0.5}}},
    };
    for (const auto& f : faelle) {
        const auto r = signale::formelLesen(f.formel);
        ASSERT_TRUE(std::holds_alternative<signale::Formel>(r)) << f.formel;
        const auto& imp = std::get<signale::Formel>(r).impulse();
        ASSERT_EQ(imp.size(), f.impulse.size()) << f.formel;
        for (std::size_t n = 0; n < imp.size(); ++n) {
            EXPECT_NEAR(imp[n].zeit, f.impulse[n].zeit, 1e-12) << f.formel;
            EXPECT_NEAR(imp[n].gewicht, f.impulse[n].gewicht, 1e-9) << f.formel;
        }
    }
}

TEST(Formel, ABadTextKeepsTheFormulaInForceAndTheOtherField)
{
    Zurueck z;
    const double vorher = signale::eigenesErgebnis(100);
    EXPECT_FALSE(signale::formelEingeben(signale::feld_e, "3 * sinn(t)"));
    EXPECT_EQ(signale::eigene_fehler[signale::feld_e], "Unbekannter Name \"sinn\" an Stelle 5");
    EXPECT_EQ(signale::eigene_eingabe[signale::feld_e], "3 * sinn(t)");
    EXPECT_EQ(signale::eigene_formel, signale::eigene_startformeln);
    EXPECT_EQ(signale::eigenesErgebnis(100), vorher);
    EXPECT_TRUE(signale::formelEingeben(signale::feld_g, "eps(t)"));
    EXPECT_EQ(signale::eigene_fehler[signale::feld_e], "Unbekannter Name \"sinn\" an Stelle 5");
    EXPECT_TRUE(signale::eigene_fehler[signale::feld_g].empty());
}

// ---------------------------------------------------------------------------
// a(t) against closed forms. The sum is the trapezoid rule with jumps on samples counted
// as the middle of their sides: within 0.5 % of the peak for smooth pieces, exact for
// straight ones.

TEST(EigenesErgebnis, AgreesWithClosedFormsWithinHalfAPercentOfThePeak)
{
    const struct {
        const char* name;
        const char* e;
        const char* g;
        std::function<double(double)> a;
        double spitze;
    } faelle[] = {
        {"rect * rect is a triangle", "rect(t)", "rect(t)", [](double t) { return std::fmax(0.0, 1.0 - std::fabs(t)); },
         1.0},
        {"a 1 V step into a lag of gain 3", "eps(t)", "3 * exp(-t) * eps(t)",
         [](double t) { return t < 0 ? 0.0 : 3.0 * (1.0 - std::exp(-t)); }, 3.0},
        {"a ramp with a step", "t * eps(t) * eps(2 - t)", "eps(t)",
         [](double t) { return t < 0 ? 0.0 : (t < 2 ? t * t / 2 : 2.0); }, 2.0},
        {"a decay into a lag", "exp(-t)*eps(t)", "3*exp(-t)*eps(t)",
         [](double t) { return t < 0 ? 0.0 : 3.0 * t * std::exp(-t); }, 3.0 / std::exp(1.0)},
        {"a pulse into a triangle", "2 * rect(t)", "tri(t - 1)",
         [](double t) {
             // 2 · ∫ tri(t − 1 − τ) dτ over |τ| < ½, the triangle's area up to each edge.
             const auto stamm = [](double x) {
                 x = std::clamp(x, -1.0, 1.0);
                 return x < 0 ? (1 + x) * (1 + x) / 2 : 1 - (1 - x) * (1 - x) / 2;
             };
             return 2.0 * (stamm(t - 0.5) - stamm(t - 1.5));
         },
         2.0 * 0.75},
    };
    for (const auto& f : faelle) {
        Zurueck z;
        paarSetzen(f.e, f.g);
        for (int i = -250; i <= 250; ++i)
            ASSERT_NEAR(signale::eigenesErgebnis(i), f.a(zeitVon(i)), 0.005 * f.spitze) << f.name << " at i = " << i;
    }
}

// A pulse of area 2 V·s from −1 s, as narrow as a lecturer takes to approximate δ, into a
// triangle: its edges lie on samples, so the sum is the integral, 2·(1 − w/2) at t = 0.
TEST(EigenesErgebnis, NarrowPulsesOnTheSamplesGiveTheirExactIntegral)
{
    for (const double breite : {0.01, 0.02, 0.04}) {
        Zurueck z;
        const std::string hoehe = std::to_string(static_cast<int>(2.0 / breite));
        paarSetzen(hoehe + "*rect((t+1)/" + std::to_string(breite) + " - 0,5)", "tri(t-1)");
        const auto integral = [breite](double t) {
            // (2/w) · ∫ tri(t − 1 − τ) dτ over −1 s < τ < −1 s + w, by the midpoint rule on 1e5 parts.
            double summe = 0.0;
            constexpr int teile = 100000;
            for (int n = 0; n < teile; ++n) {
                const double tau = -1.0 + (n + 0.5) * breite / teile;
                summe += std::fmax(0.0, 1.0 - std::fabs(t - 1.0 - tau));
            }
            return 2.0 / breite * summe * breite / teile;
        };
        EXPECT_NEAR(signale::eigenesErgebnis(0), 2.0 * (1.0 - breite / 2), 1e-9) << breite;
        for (int i = -100; i <= 100; i += 5)
            ASSERT_NEAR(signale::eigenesErgebnis(i), integral(zeitVon(i)), 1e-6) << breite << " at i = " << i;
    }
}

// δ(t − 1) shifts g by 1 s at every column; a train adds its shifted copies; an impulse on
// a jump takes the middle of the jump; an impulse into an impulse is an impulse of a(t).
TEST(EigenesErgebnis, ImpulsesAreExact)
{
    const auto g = [](double t) { return t < 0 ? 0.0 : (t == 0 ? 1.5 : 3.0 * std::exp(-t)); };
    const struct {
        const char *name, *e, *g;
        std::function<double(double)> a;
    } faelle[] = {
        {"sifting", "delta(t - 1)", "3*exp(-t)*eps(t)", [&g](double t) { return g(t - 1); }},
        {"sifting, g folded into e", "3*exp(-t)*eps(t)", "δ(t - 1)", [&g](double t) { return g(t - 1); }},
        {"a train", "delta(t) + 0,5*delta(t-2) - delta(t+3)", "tri(t)",
         [](double t) {
             const auto tri = [](double x) { return std::fmax(0.0, 1.0 - std::fabs(x)); };
             return tri(t) + 0.5 * tri(t - 2) - tri(t + 3);
         }},
        {"on a jump", "delta(t - 1)", "eps(t)", [](double t) { return t < 1 ? 0.0 : (t == 1 ? 0.5 : 1.0); }},
        {"into an impulse", "2*delta(t - 1)", "delta(t + 0,5)", [](double) { return 0.0; }},
    };
    for (const auto& f : faelle) {
        Zurueck z;
        paarSetzen(f.e, f.g);
        for (int i = -250; i <= 250; ++i)
            ASSERT_NEAR(signale::eigenesErgebnis(i), f.a(i / 50.0), 1e-6) << f.name << " at i = " << i;
    }
    Zurueck z;
    paarSetzen("2*delta(t - 1)", "delta(t + 0,5)");
    EXPECT_EQ(signale::eigeneErgebnisimpulse(), (std::vector<signale::Impuls>{{0.5, 2.0}}));
}

TEST(EigenesErgebnis, AreaOfTheResultIsTheProductOfTheAreas)
{
    Zurueck z;
    paarSetzen("2 * rect(t)", "tri(t - 1)");
    double flaeche = 0.0;
    for (int i = -250; i <= 250; ++i)
        flaeche += signale::eigenesErgebnis(i) / 50.0;
    EXPECT_NEAR(flaeche, 2.0 * 1.0, 0.01);
}

TEST(EigenesErgebnis, DelayingTheInputDelaysTheResult)
{
    Zurueck z;
    paarSetzen("rect(t)", "3 * exp(-t) * eps(t)");
    std::vector<double> ohne;
    for (int i = -250; i <= 250; ++i)
        ohne.push_back(signale::eigenesErgebnis(i));
    paarSetzen("rect(t - 1)", "3 * exp(-t) * eps(t)");
    for (int i = -200; i <= 250; ++i)
        ASSERT_NEAR(signale::eigenesErgebnis(i), ohne[static_cast<std::size_t>(i - 50 + 250)], 1e-12) << i;
}

// Folding e or g: the same curve and value in diagram 4, and the same strokes' area.
TEST(EigenesErgebnis, FoldingEitherSignalGivesTheSamePicture)
{
    Zurueck z;
    const std::string fe = "tri(t) + 0.5 * rect(t - 2)", fg = "2 * exp(-2 * t) * eps(t)";
    for (const int zeit : {-40, 0, 75, 250}) {
        const auto e = zeichnePaar({4, 'e', zeit}, fe, fg);
        const std::string text_e = plot::ergebnis_text;
        const auto g = zeichnePaar({4, 'g', zeit}, fe, fg);
        EXPECT_EQ(plot::ergebnis_text, text_e) << zeit;
        const auto kurveE = striche(e, plot::bild.farbe_a, 3);
        const auto kurveG = striche(g, plot::bild.farbe_a, 3);
        ASSERT_EQ(kurveE.size(), kurveG.size());
        for (std::size_t n = 0; n < kurveE.size(); ++n)
            EXPECT_EQ(kurveE[n].bis, kurveG[n].bis) << zeit;
    }
}

// The printed value is the sum, and diagram 3's strokes end at the sum's products.
TEST(EigenesErgebnis, PrintedValueIsTheSumAtTheCurrentTime)
{
    Zurueck z;
    LocaleScope punkt(".");
    zeichne({4, 'g', 100});
    EXPECT_EQ(plot::ergebnis_text, "a(t = 2.00s ) = " + basis::format2f(signale::eigenesErgebnis(100)) + "V");
    EXPECT_NEAR(signale::eigenesErgebnis(100), 15.0 * (1.0 - std::exp(-2.0)), 0.001);
    // Diagram 3's strokes are the sum's terms, also where both signals jump at one sample
    // (t = 0 and t = 2.5 s: the jumps of e meet the jump of g).
    for (const int i : {0, 1, 100, 125, 200}) {
        double flaeche = 0.0;
        for (int k = -5000; k <= 5000; ++k)
            if (std::abs(10 * i - k) <= 5000)
                flaeche += signale::eigenesProdukt(k, 10 * i - k) / 500.0;
        EXPECT_NEAR(flaeche, signale::eigenesErgebnis(i), 1e-9) << i;
    }
    EXPECT_EQ(signale::eigenesErgebnis(0), 0.0);
}

// Each worked example written as formulas prints what diagram 4 prints for it, within one
// unit of the last digit, at every position. Diagram 4 prints `aAnSpalte` for both (the
// prediction's tests hold that), with either signal folded. (Example 3 prints its decay
// with the constant rounded to 167.74 V, example 2 a polygon through whole seconds.)
TEST(EigenesErgebnis, WorkedExamplesAsFormulasPrintWhatDiagramFourPrints)
{
    const struct {
        int nr;
        const char* e;
        const char* g;
    } beispiele[] = {
        {1, "eps(t)", "eps(t)"},
        {2, "-2*(eps(t+2)-eps(t+1)) - (eps(t+1)-eps(t)) + (eps(t)-eps(t-1)) + 2*(eps(t-1)-eps(t-2))",
         "-(eps(t)-eps(t-1)) + 2*(eps(t-1)-eps(t-2)) + (eps(t-2)-eps(t-3))"},
        {3, signale::eigene_startformeln[0].c_str(), signale::eigene_startformeln[1].c_str()},
    };
    LocaleScope punkt(".");
    for (const auto& b : beispiele) {
        Zurueck z;
        lageSetzen({b.nr, 'g', 0});
        std::vector<std::string> gedruckt;
        for (int i = -250; i <= 250; ++i)
            gedruckt.push_back(basis::format2f(plot::aAnSpalte(i)));
        lageSetzen({4, 'g', 0});
        paarSetzen(b.e, b.g);
        for (int i = -250; i <= 250; ++i) {
            const std::string& soll = gedruckt[static_cast<std::size_t>(i + 250)];
            const std::string ist = basis::format2f(plot::aAnSpalte(i));
            ASSERT_NEAR(std::stod(ist), std::stod(soll), 0.01 + 1e-9) << "example " << b.nr << " at i = " << i << ": "
                                                                     << soll << " vs " << ist;
        }
    }
}

// Diagrams 1–3 draw an impulse as an arrow labelled with its weight, diagram 3 the weight
// that the sum adds; an impulse into an impulse is an arrow of a(t), named by the value text.
// A pair of formulas given as texts (as a generated exercise gives them) draws what the own
// pair draws with the same formulas, and keeps its own samples when the own pair changes.
TEST(EigenesErgebnis, APairGivenAsTextsIsTheOwnPairWithThoseFormulas)
{
    const std::array<std::string, 2> formeln{"2 * rect(t - 1) + delta(t + 3)", "tri(t) * eps(t)"};
    const signale::Formelsignale gegeben(formeln);
    const plot::Formelpaar paar([&gegeben]() -> const signale::Formelsignale& { return gegeben; }, 5, false);
    plot::zustandZuruecksetzen();
    paarSetzen(formeln[0], formeln[1]);
    const plot::Signalpaar& eigene = *plot::paarFuer(4);
    const auto vergleichen = [&] {
        for (std::int32_t i = -250; i <= 250; ++i)
            ASSERT_EQ(paar.aAnSpalte(i), eigene.aAnSpalte(i)) << i;
        for (const int feld : {signale::feld_e, signale::feld_g})
            EXPECT_EQ(paar.traeger(feld), eigene.traeger(feld)) << feld;
        EXPECT_EQ(paar.beginn(), eigene.beginn());
    };
    vergleichen();
    EXPECT_EQ(*paar.formeln(), formeln);
    EXPECT_FALSE(paar.bearbeitbar());
    EXPECT_EQ(paar.geschlosseneForm(1.0L), std::nullopt);

    paarSetzen("rect(t)", "eps(t)");
    EXPECT_EQ(*paar.formeln(), formeln);
    EXPECT_NE(paar.aAnSpalte(100), eigene.aAnSpalte(100));
    paarSetzen(formeln[0], formeln[1]);
    vergleichen();

    // A text that the editor would refuse is refused with the editor's error line.
    try {
        signale::Formelsignale({"sinn(t)", "eps(t)"});
        ADD_FAILURE() << "a bad formula was taken";
    } catch (const basis::Laufzeitfehler& f) {
        EXPECT_EQ(std::string(f.what()), signale::formelPruefen("sinn(t)"));
    }
    plot::zustandZuruecksetzen();
}

TEST(EigenesErgebnis, ImpulsesAreArrowsLabelledWithTheirWeight)
{
    Zurueck z;
    LocaleScope punkt(".");
    const auto beschriftungen = [](const Aufzeichnung& a, int oben, int unten) {
        std::vector<std::string> t;
        for (const Text& x : texteZwischen(a, oben, unten))
            if (x.text.starts_with("("))
                t.push_back(x.text);
        return t;
    };
    const auto a = zeichnePaar({4, 'g', 100}, "delta(t-1) + 0,5*delta(t+2)", "3e^-t*eps(t)");
    EXPECT_EQ(beschriftungen(a, 20, 175), (std::vector<std::string>{"(0.50)", "(1.00)"}));
    EXPECT_EQ(beschriftungen(a, 360, 515), (std::vector<std::string>{"(0.03)", "(1.10)"}));
    EXPECT_EQ(plot::ergebnis_text, "a(t = 2.00s ) = " + basis::format2f(3 * std::exp(-1.0) + 1.5 * std::exp(-4.0)) + "V");
    const auto b = zeichnePaar({4, 'e', 25}, "2delta(t-1)", "delta(t+0,5)");
    EXPECT_EQ(beschriftungen(b, 530, 690), (std::vector<std::string>{"(2.00)"}));
    EXPECT_EQ(plot::ergebnis_text, "a(t = 0.50s ) = 0.00V + Impuls 2.00Vs");
}

// ---------------------------------------------------------------------------
// Levels from the data

TEST(Datenstufen, StepsOfOneTwoOrFiveWithZeroAndAtMostFourSteps)
{
    const struct {
        double min, max, unten, schritt;
        int anzahl, stellen;
    } faelle[] = {
        {0, 1, 0, 0.5, 3, 1},    {0, 15, 0, 5, 4, 0},      {-4, 4, -4, 2, 5, 0},   {0, 0, 0, 0.5, 3, 1},
        {0, 13.77, 0, 5, 4, 0},  {-0.3, 13.77, -5, 5, 5, 0}, {0, 3, 0, 1, 4, 0},   {-1, 2, -1, 1, 4, 0},
        {0, 0.05, 0, 0.02, 4, 2}, {-3, 0, -3, 1, 4, 0},   {0, 1e6, 0, 5e5, 3, 0},
    };
    for (const auto& f : faelle) {
        const plot::Stufenwahl w = plot::stufenWaehlen(f.min, f.max);
        EXPECT_NEAR(w.unten, f.unten, 1e-12) << f.min << ".." << f.max;
        EXPECT_NEAR(w.schritt, f.schritt, 1e-12) << f.min << ".." << f.max;
        EXPECT_EQ(w.anzahl, f.anzahl) << f.min << ".." << f.max;
        EXPECT_EQ(w.stellen, f.stellen) << f.min << ".." << f.max;
    }
}

TEST(Datenstufen, DiagramsLabelTheirLevelsInTheirUnits)
{
    Zurueck z;
    LocaleScope punkt(".");
    const auto a = zeichne({4, 'g', 100});
    const auto beschriftungen = [&a](int oben, int unten) {
        std::vector<std::string> t;
        for (const Text& x : texteZwischen(a, oben, unten))
            if (x.pos.x < 40)
                t.push_back(x.text);
        return t;
    };
    // Example 3's pair: e 0..5 V, g 0..3/s, the product 0..15 V/s, a(t) 0..13.8 V.
    EXPECT_EQ(beschriftungen(20, 170), (std::vector<std::string>{"0V", "2V", "4V", "6V"}));
    EXPECT_EQ(beschriftungen(190, 340), (std::vector<std::string>{"0/s", "1/s", "2/s", "3/s"}));
    EXPECT_EQ(beschriftungen(360, 510), (std::vector<std::string>{"0V/s", "5V/s", "10V/s", "15V/s"}));
    EXPECT_EQ(beschriftungen(530, 690), (std::vector<std::string>{"0V", "5V", "10V", "15V"}));
}

// ---------------------------------------------------------------------------
// The editor on the window

TEST(EigeneBedienung, TheFourthItemShowsTheEditorAndTypingDrawsOrShowsTheError)
{
    Zurueck z;
    LocaleScope punkt(".");
    Programm p;
    p.port.form = &p.form;
    p.form.klappenGewaehlt(1);
    p.form.beispielGewaehlt(3);
    EXPECT_EQ(plot::bild.bsp_nr, 4);
    EXPECT_TRUE(p.port.eigeneSichtbar);
    EXPECT_EQ(p.port.formeln[0], signale::eigene_startformeln[0]);
    EXPECT_EQ(p.port.formeln[1], signale::eigene_startformeln[1]);
    EXPECT_NE(p.port.bildtext.find("e(t) = 5 * eps(t) * eps(2.5 - t) und g(t) = 3 * exp(-t) * eps(t)"),
              std::string::npos)
        << p.port.bildtext;
    EXPECT_NE(p.port.bildtext.find("Ergebnis: a(t = 0.00s ) = 0.00V"), std::string::npos) << p.port.bildtext;

    const int zeichnungen = p.form.neuzeichnungen();
    const int zeit = p.form.TB_zeit.Position;
    p.form.formelEingegeben(0, "3 * sinn(t)");
    EXPECT_EQ(p.port.formelfehler[0], "Unbekannter Name \"sinn\" an Stelle 5");
    EXPECT_EQ(p.form.neuzeichnungen(), zeichnungen) << "the last good picture stays";
    EXPECT_TRUE(p.port.fehler().empty()) << "no error dialog";

    p.form.formelEingegeben(0, "rect(t)");
    EXPECT_EQ(p.port.formelfehler[0], "");
    EXPECT_EQ(p.form.neuzeichnungen(), zeichnungen + 1);
    EXPECT_EQ(p.form.TB_zeit.Position, zeit) << "typing never moves t";
    EXPECT_NE(p.port.bildtext.find("e(t) = rect(t)"), std::string::npos);
    EXPECT_EQ(fenster::adresseSchreiben(fenster::zustandVon(p.form)),
              "beispiel=4&e=rect%28t%29&g=3%20%2A%20exp%28-t%29%20%2A%20eps%28t%29&gefaltet=g&t=0.00");

    p.form.beispielGewaehlt(0);
    EXPECT_FALSE(p.port.eigeneSichtbar);
}

TEST(EigeneBedienung, ABadFormulaOnTheCommandLineNamesItsOption)
{
    fenster::Optionswerte w;
    w.beispiel = "4";
    w.e = "rect(t)";
    w.g = "3 * sinn(t)";
    try {
        fenster::optionenLesen(w);
        ADD_FAILURE() << "taken";
    } catch (const fenster::Optionsfehler& f) {
        EXPECT_EQ(f.meldung, "--g: Unbekannter Name \"sinn\" an Stelle 5");
    }
    w.g = "tri(t)";
    const fenster::Startzustand s = fenster::optionenLesen(w);
    EXPECT_EQ(s.e, "rect(t)");
    EXPECT_EQ(s.g, "tri(t)");
}

} // namespace
