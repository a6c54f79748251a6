// The cases of t and their integration limits, from the supports of the two signals.

#include "core/plot/Grenzen.h"
#include "core/signale/Eigene.h"
#include "core/plot/Vorhersage.h"
#include "core/plot/Zustand.h"
#include "tests/kern/Hilfen.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

using namespace kivora;
using namespace kivora::plot;

namespace {

// Stands for the open end of a support that never stops, such as that of a decay.
constexpr Extended inf = std::numeric_limits<Extended>::infinity();

// One pair of supports and the case texts expected for it. An empty support means a signal that is
// zero everywhere. The breakpoints are the sums of one end from each support: [0, 3] and [-2, 2]
// give -2, 1, 2 and 5. Between them τ runs from the larger of the fixed start and t minus the
// folded end to the smaller of the fixed end and t minus the folded start.
struct Faelle {
    const char* name;
    std::optional<Traeger> fest, gefaltet;
    std::vector<std::string> zeilen;
};

std::vector<std::string> zeilen(const std::vector<Fall>& liste)
{
    std::vector<std::string> z;
    // The texts count the cases from 1, while the list and fallBei count from 0.
    for (std::size_t i = 0; i < liste.size(); ++i)
        z.push_back(fallText(liste[i], i + 1));
    return z;
}

// Worked out by hand from the supports: e of example 1 is [0, ∞), e of 2 [−2, 2], e of 3
// [0, 2.5]; g of 1 and 3 is [0, ∞), g of 2 [0, 3]. Folding e keeps g in place.
const Faelle faelleTabelle[] = {
    {"Beispiel1", Traeger{0, inf}, Traeger{0, inf},
     {"Fall 1: t < 0 s: keine Überlappung, a(t) = 0", "Fall 2: t ≥ 0 s: τ von 0 bis t"}},
    {"Beispiel2_e_gefaltet", Traeger{0, 3}, Traeger{-2, 2},
     {"Fall 1: t < -2 s: keine Überlappung, a(t) = 0", "Fall 2: -2 s ≤ t < 1 s: τ von 0 bis t + 2 s",
      "Fall 3: 1 s ≤ t < 2 s: τ von 0 bis 3 s", "Fall 4: 2 s ≤ t < 5 s: τ von t − 2 s bis 3 s",
      "Fall 5: t ≥ 5 s: keine Überlappung, a(t) = 0"}},
    {"Beispiel2_g_gefaltet", Traeger{-2, 2}, Traeger{0, 3},
     {"Fall 1: t < -2 s: keine Überlappung, a(t) = 0", "Fall 2: -2 s ≤ t < 1 s: τ von -2 s bis t",
      "Fall 3: 1 s ≤ t < 2 s: τ von t − 3 s bis t", "Fall 4: 2 s ≤ t < 5 s: τ von t − 3 s bis 2 s",
      "Fall 5: t ≥ 5 s: keine Überlappung, a(t) = 0"}},
    {"Beispiel3_e_gefaltet", Traeger{0, inf}, Traeger{0, 2.5L},
     {"Fall 1: t < 0 s: keine Überlappung, a(t) = 0", "Fall 2: 0 s ≤ t < 2,5 s: τ von 0 bis t",
      "Fall 3: t ≥ 2,5 s: τ von t − 2,5 s bis t"}},
    {"Beispiel3_g_gefaltet", Traeger{0, 2.5L}, Traeger{0, inf},
     {"Fall 1: t < 0 s: keine Überlappung, a(t) = 0", "Fall 2: 0 s ≤ t < 2,5 s: τ von 0 bis t",
      "Fall 3: t ≥ 2,5 s: τ von 0 bis 2,5 s"}},
    // rect(t) into 2·rect((t − 1)/2): the narrow one lies wholly inside the wide one
    // in the middle case, whichever is folded.
    {"ZweiRechteckeSchmalFest", Traeger{-0.5L, 0.5L}, Traeger{0, 2},
     {"Fall 1: t < -0,5 s: keine Überlappung, a(t) = 0", "Fall 2: -0,5 s ≤ t < 0,5 s: τ von -0,5 s bis t",
      "Fall 3: 0,5 s ≤ t < 1,5 s: τ von -0,5 s bis 0,5 s", "Fall 4: 1,5 s ≤ t < 2,5 s: τ von t − 2 s bis 0,5 s",
      "Fall 5: t ≥ 2,5 s: keine Überlappung, a(t) = 0"}},
    {"ZweiRechteckeSchmalGefaltet", Traeger{0, 2}, Traeger{-0.5L, 0.5L},
     {"Fall 1: t < -0,5 s: keine Überlappung, a(t) = 0", "Fall 2: -0,5 s ≤ t < 0,5 s: τ von 0 bis t + 0,5 s",
      "Fall 3: 0,5 s ≤ t < 1,5 s: τ von t − 0,5 s bis t + 0,5 s",
      "Fall 4: 1,5 s ≤ t < 2,5 s: τ von t − 0,5 s bis 2 s", "Fall 5: t ≥ 2,5 s: keine Überlappung, a(t) = 0"}},
    // tri(t − 1) into a decay: no leaving case.
    {"DreieckInAbfall", Traeger{0, inf}, Traeger{0, 2},
     {"Fall 1: t < 0 s: keine Überlappung, a(t) = 0", "Fall 2: 0 s ≤ t < 2 s: τ von 0 bis t",
      "Fall 3: t ≥ 2 s: τ von t − 2 s bis t"}},
    // rect(t − 0.5) + rect(t − 2.5) into a decay: the gap needs no case of its own.
    {"PulsMitLuecke", Traeger{0, 3}, Traeger{0, inf},
     {"Fall 1: t < 0 s: keine Überlappung, a(t) = 0", "Fall 2: 0 s ≤ t < 3 s: τ von 0 bis t",
      "Fall 3: t ≥ 3 s: τ von 0 bis 3 s"}},
    {"BeruehrenInEinemPunkt", Traeger{0, 1}, Traeger{-1, 0},
     {"Fall 1: t < -1 s: keine Überlappung, a(t) = 0", "Fall 2: -1 s ≤ t < 0 s: τ von 0 bis t + 1 s",
      "Fall 3: 0 s ≤ t < 1 s: τ von t bis 1 s", "Fall 4: t ≥ 1 s: keine Überlappung, a(t) = 0"}},
    {"ImpulsBeiEinerSekunde", Traeger{1, 1}, Traeger{0, 2},
     {"Fall 1: t < 1 s: keine Überlappung, a(t) = 0", "Fall 2: 1 s ≤ t < 3 s: τ von 1 s bis 1 s",
      "Fall 3: t ≥ 3 s: keine Überlappung, a(t) = 0"}},
    {"UeberallNull", std::nullopt, Traeger{0, 2}, {"Fall 1: alle t: keine Überlappung, a(t) = 0"}},
    // Cases that begin after 5 s are never reached.
    {"UeberlappungNachDemRegler", Traeger{3, 4}, Traeger{3, 4},
     {"Fall 1: t < 6 s: keine Überlappung, a(t) = 0"}},
};

class GrenzenFaelle : public ::testing::TestWithParam<Faelle> {};

} // namespace

TEST_P(GrenzenFaelle, ListTheCasesWithTheirLimits)
{
    // The expected texts carry decimal commas, as in "2,5 s", so the separator has to be set
    // before the texts are built.
    const test::LocaleScope komma(",");
    const Faelle& f = GetParam();
    EXPECT_EQ(zeilen(faelle(f.fest, f.gefaltet)), f.zeilen);
}

// The name becomes part of the test's name, so it must be unique in the table and keep to letters,
// digits and underscores.
INSTANTIATE_TEST_SUITE_P(Paare, GrenzenFaelle, ::testing::ValuesIn(faelleTabelle),
                         [](const auto& info) { return std::string(info.param.name); });

// Swapping the roles changes the limits of τ but not the breakpoints, because a sum of two ends
// does not depend on their order. The ends of the cases can therefore be compared exactly, without
// a tolerance.
TEST(Grenzen, FoldingEitherSignalGivesTheSameBreakpoints)
{
    for (const Faelle& f : faelleTabelle) {
        std::vector<Extended> hin, her;
        for (const Fall& fall : faelle(f.fest, f.gefaltet))
            hin.push_back(fall.bis);
        for (const Fall& fall : faelle(f.gefaltet, f.fest))
            her.push_back(fall.bis);
        EXPECT_EQ(hin, her) << f.name;
    }
}

TEST(Grenzen, TheCaseAtTHoldsLimitsThatBoundTheOverlap)
{
    // Example 2 with e folded: at each t the limits are where the product can be non-zero.
    const auto liste = faelle(Traeger{0, 3}, Traeger{-2, 2});
    // A case includes its left end and excludes its right one: t = -2 already belongs to index 1,
    // where both limits are 0, and t = 5 already belongs to the last case. At t = 4 the limits are
    // 4 - 2 = 2 and 3. NAN marks a position where no overlap is expected.
    const struct {
        Extended t;
        std::size_t fall;
        Extended unten, oben;
    } proben[] = {{-3, 0, NAN, NAN}, {-2, 1, 0, 0}, {0.5L, 1, 0, 2.5L}, {1, 2, 0, 3}, {4, 3, 2, 3}, {5, 4, NAN, NAN}};
    for (const auto& p : proben) {
        const std::size_t i = fallBei(liste, p.t);
        EXPECT_EQ(i, p.fall) << p.t;
        // NaN compares unequal even to itself, so the marker needs isnan. The loop then moves on
        // before the limits are dereferenced, since a case without overlap has none to evaluate.
        if (std::isnan(p.unten)) {
            EXPECT_FALSE(liste[i].ueberlappen()) << p.t;
            continue;
        }
        EXPECT_EQ(liste[i].unten->bei(p.t), p.unten) << p.t;
        EXPECT_EQ(liste[i].oben->bei(p.t), p.oben) << p.t;
    }
}

TEST(Grenzen, AnOwnSignalsSupportRunsFromWhereItStartsToWhereItEnds)
{
    // Jumps and kinks on the samples are exact; an impulse is a point of the support.
    const struct {
        const char* formel;
        std::optional<Traeger> traeger;
    } faelle[] = {
        {"rect(t-1)", Traeger{0.5L, 1.5L}},
        {"tri(t)", Traeger{-1, 1}},
        {"2*tri((t-1)/2)", Traeger{-1, 3}},
        {"eps(t)*exp(-t)", Traeger{0, inf}},
        {"delta(t-1)", Traeger{1, 1}},
        {"delta(t+1) + rect(t-3)", Traeger{-1, 3.5L}},
        {"0*t", std::nullopt},
    };
    // The example number is shared state, so it is set before the formulas are entered and put
    // back at the end of the test.
    bild.bsp_nr = 4;
    for (const auto& f : faelle) {
        // The support is read back from the field, not from the formula text, so a refused formula
        // must end the test here; otherwise the field's earlier content would be judged.
        ASSERT_TRUE(signale::formelEingeben(signale::feld_e, f.formel)) << f.formel;
        const auto t = traegerVon(signale::feld_e);
        // Both sides must agree on being empty, and the test must stop if they don't: the lines
        // below dereference f.traeger after checking only t.
        ASSERT_EQ(t.has_value(), f.traeger.has_value()) << f.formel;
        if (t) {
            EXPECT_NEAR(static_cast<double>(t->von), static_cast<double>(f.traeger->von), 1e-12) << f.formel;
            // An unbounded end is checked apart because infinity minus infinity is not a number,
            // so a distance says nothing about it.
            if (std::isinf(f.traeger->bis)) {
                EXPECT_TRUE(std::isinf(t->bis)) << f.formel;
            } else {
                EXPECT_NEAR(static_cast<double>(t->bis), static_cast<double>(f.traeger->bis), 1e-12) << f.formel;
            }
        }
    }
    zustandZuruecksetzen();
}

TEST(Grenzen, TheClosedFormsPrintWhatDiagram4PrintsAtEveryPosition)
{
    const test::LocaleScope komma(",");
    for (const int nr : {1, 2, 3}) {
        bild.bsp_nr = static_cast<std::uint8_t>(nr);
        // The position counts in steps of 0.02 s, so -250 to 250 covers -5 s to 5 s. The same i
        // goes to aAnSpalte, while geschlosseneForm receives the time in seconds.
        for (std::int32_t i = -250; i <= 250; ++i) {
            const Extended t = static_cast<Extended>(i) / 50.0L;
            const auto stueck = geschlosseneForm(t);
            ASSERT_TRUE(stueck.has_value());
            // Compared as printed text, so differences too small to show in the output don't
            // count, but one that changes the rounded figure does.
            EXPECT_EQ(basis::format2f(stueck->wert), basis::format2f(aAnSpalte(i))) << "Beispiel " << nr << ", t = " << t;
        }
    }
    zustandZuruecksetzen();
}

TEST(Grenzen, EachPieceOfAClosedFormReadsAsTheLecturerWritesIt)
{
    const test::LocaleScope komma(",");
    // Neighbouring pieces can be checked against each other: 2t + 4 and -5t - 3 both give 2 at t =
    // -1. In example 3 the factor 167,74 is 15 · (e^2.5 - 1), so both pieces give about 13.77 at t
    // = 2.5. A leading minus is a plain hyphen, while the operator between two terms is the longer
    // minus sign.
    const struct {
        int nr;
        Extended t;
        const char* text;
    } stuecke[] = {
        {1, -1, "a(t) = 0"},
        {1, 2, "a(t) = 1 V/s · t"},
        {2, -3, "a(t) = 0"},
        {2, -1.5L, "a(t) = 2 V/s · t + 4 V"},
        {2, -0.5L, "a(t) = -5 V/s · t − 3 V"},
        {2, 0.5L, "a(t) = -2 V/s · t − 3 V"},
        {2, 1.5L, "a(t) = 4 V/s · t − 9 V"},
        {2, 3.5L, "a(t) = -3 V/s · t + 14 V"},
        {2, 5, "a(t) = 0"},
        {3, 1, "a(t) = 15 V · (1 − e^(−t/1 s))"},
        {3, 3, "a(t) = 167,74 V · e^(−t/1 s)"},
    };
    for (const auto& s : stuecke) {
        bild.bsp_nr = static_cast<std::uint8_t>(s.nr);
        EXPECT_EQ(geschlosseneForm(s.t)->text, s.text) << s.nr << " " << s.t;
    }
    // Example 4 has no closed form, so the result must be empty rather than a piece with a text.
    bild.bsp_nr = 4;
    EXPECT_EQ(geschlosseneForm(0), std::nullopt);
    zustandZuruecksetzen();
}

namespace {

/// One redraw of `lage` with the view of the limits on.
canvas::Aufzeichnung mitGrenzen(const test::Lage& lage)
{
    test::lageSetzen(lage);
    grenzen_an = true;
    return test::zeichneJetzt(lage.zeit);
}

/// The view's texts in diagram 3's band (its level labels left out).
std::vector<std::string> texteIn(const canvas::Aufzeichnung& a, int oben, int unten)
{
    std::vector<std::string> t;
    for (const test::Text& x : test::texteZwischen(a, oben, unten))
        if (x.text.starts_with("\u03C4") || x.text.starts_with("keine"))
            t.push_back(x.text);
    return t;
}

/// The marks of breakpoints: short vertical strokes 3 px wide across diagram 4's baseline.
std::vector<int> knickspalten(const canvas::Aufzeichnung& a, int grundlinie)
{
    std::vector<int> x;
    for (const test::Strich& s : test::striche(a, basis::clBlack, 3))
        if (s.von.x == s.bis.x && s.von.y == grundlinie - 7 && s.bis.y == grundlinie + 8)
            x.push_back(s.von.x);
    return x;
}

} // namespace

TEST(GrenzenAnsicht, Diagram3LabelsTheLimitsAndDiagram4MarksTheBreakpoints)
{
    const test::LocaleScope komma(",");
    // The third value of a position counts steps of 0.02 s, so 200 means t = 4 s; with e of
    // example 3 folded, τ then runs from 4 - 2.5 = 1.5 to 4. A breakpoint at t seconds lies in
    // column 300 + 50t: 0 and 2.5 give 300 and 425, and -2, 1, 2 and 5 give 200, 350, 400 and 550.
    // The marks don't depend on the position and stay even without overlap.
    const struct {
        test::Lage lage;
        std::vector<std::string> beschriftung; // diagram 3's band
        std::vector<int> knicke;               // x of diagram 4's marks
        int grundlinie;
    } faelle[] = {
        {{3, 'e', 50}, {"τu = 0,00 s", "τo = 1,00 s"}, {300, 425}, 680},
        {{3, 'e', 200}, {"τu = 1,50 s", "τo = 4,00 s"}, {300, 425}, 680},
        {{3, 'g', 200}, {"τu = 0,00 s", "τo = 2,50 s"}, {300, 425}, 680},
        {{3, 'e', -50}, {"keine Überlappung"}, {300, 425}, 680},
        {{2, 'e', 75}, {"τu = 0,00 s", "τo = 3,00 s"}, {200, 350, 400, 550}, 615},
        {{1, 'g', 100}, {"τu = 0,00 s", "τo = 2,00 s"}, {300}, 680},
    };
    for (const auto& f : faelle) {
        const canvas::Aufzeichnung a = mitGrenzen(f.lage);
        EXPECT_EQ(texteIn(a, 380, 440), f.beschriftung) << f.lage.bsp << f.lage.klapp << f.lage.zeit;
        EXPECT_EQ(knickspalten(a, f.grundlinie), f.knicke) << f.lage.bsp << f.lage.klapp << f.lage.zeit;
    }
    zustandZuruecksetzen();
}

TEST(GrenzenAnsicht, APredictionWaitingForItsCheckShowsNoBreakpoints)
{
    test::lageSetzen({3, 'e', 50});
    grenzen_an = true;
    // The same position without a prediction shows marks at 300 and 425. With one they would give
    // away where the result changes its form, so they must be absent, while the two labels of the
    // limits in diagram 3 remain.
    vorhersage_an = true;
    const canvas::Aufzeichnung a = test::zeichneJetzt(50);
    EXPECT_TRUE(knickspalten(a, 680).empty());
    EXPECT_EQ(texteIn(a, 380, 440).size(), 2U);
    zustandZuruecksetzen();
}

TEST(GrenzenAnsicht, TheNextRedrawStartsAsWithoutTheView)
{
    // The canvas is handed on from one redraw to the next: what the view draws must not
    // change the tools or the pen position that the next redraw starts with.
    const auto zweiterSchritt = [](bool grenzen) {
        test::lageSetzen({2, 'g', -40});
        grenzen_an = grenzen;
        test::zeichneJetzt(-40);
        grenzen_an = false;
        return test::zeichneJetzt(-40).alsText();
    };
    // The whole recording is compared as text, so a changed tool or pen position shows up even
    // where the visible picture would look alike.
    EXPECT_EQ(zweiterSchritt(true), zweiterSchritt(false));
    zustandZuruecksetzen();
}
