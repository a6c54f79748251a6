// The view of the limits in the window: the toggle through its handler, the panel's text
// in either folding and beside a prediction, what it covers, and what a screen reader is
// told of it, at a step and while t plays.

#include "core/fenster/Ansage.h"
#include "core/fenster/Aufbau.h"
#include "core/fenster/Texte.h"
#include "core/plot/Grenzen.h"
#include "core/plot/Vorhersage.h"
#include "core/plot/Zustand.h"
#include "tests/kern/Hilfen.h"
#include "tests/kern/TestPort.h"

#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <string>
#include <vector>

using namespace kivora;
using namespace kivora::test;

namespace {

/// Example `beispiel` with item `klappen` folded, the track bar at `position`.
void bereit(Programm& p, int beispiel, int klappen, int position)
{
    // The handler counts examples from 0, so the caller's 3 becomes index 2.
    p.form.beispielGewaehlt(beispiel - 1);
    p.form.klappenGewaehlt(klappen);
    // The track bar counts fiftieths of a second: 50 is t = 1 s and -250 is t = -5 s.
    p.form.zeitGewaehlt(position);
}

// Counts the places where `teil` begins, overlapping ones included, since the search resumes one
// character after each hit: "aa" occurs twice in "aaa".
std::size_t vorkommen(const std::string& text, const std::string& teil)
{
    std::size_t n = 0;
    for (auto i = text.find(teil); i != std::string::npos; i = text.find(teil, i + 1))
        ++n;
    return n;
}

TEST(Grenzentafel, TheToggleTurnsTheViewOnAndOffRedrawsAndTellsTheWindowOnlyWhatChanged)
{
    Programm p;
    bereit(p, 3, 0, 50);
    // Both counters are read after the setup, so its own redraws and reports stay out of the
    // differences checked below.
    const int gezeichnet = p.form.neuzeichnungen();
    const int gesetzt = p.port.grenzenGesetzt;
    p.form.grenzenGewaehlt();
    EXPECT_TRUE(plot::grenzen_an);
    EXPECT_EQ(p.form.neuzeichnungen(), gezeichnet + 1);
    EXPECT_EQ(p.port.grenzenGesetzt, gesetzt + 1);
    EXPECT_TRUE(p.port.grenzen.an);
    EXPECT_EQ(p.port.grenzen.lage, fenster::grenzenLage);
    EXPECT_EQ(p.port.grenzen.verdeckt, std::vector<std::string>{"Panel2"});
    EXPECT_NE(p.port.bildtext.find(" Fall 2: \u03C4 von 0 bis t."), std::string::npos) << p.port.bildtext;

    // A step inside the case changes no word of the panel: the window is not told again.
    p.form.zeitGewaehlt(60);
    EXPECT_EQ(p.port.grenzenGesetzt, gesetzt + 1);
    // Position 60 was t = 1.2 s, still within case 2 (0 to 2.5 s). Position 150 is t = 3 s, in
    // case 3, so the heading changes and exactly one more report is due.
    p.form.zeitGewaehlt(150);
    EXPECT_EQ(p.port.grenzenGesetzt, gesetzt + 2);
    EXPECT_TRUE(p.port.grenzen.text.starts_with("Grenzen und F\u00E4lle: Fall 3\n")) << p.port.grenzen.text;

    p.form.grenzenGewaehlt();
    EXPECT_FALSE(plot::grenzen_an);
    // Comparing the whole struct also requires the text and the list of covered controls to be
    // emptied, while the position stays as it was.
    EXPECT_EQ(p.port.grenzen, (fenster::Grenzenanzeige{false, fenster::grenzenLage, "", {}}));
    EXPECT_EQ(p.port.bildtext.find("Fall"), std::string::npos) << p.port.bildtext;
}

TEST(Grenzentafel, ThePanelShowsTheCasesTheIntegralAndTheClosedFormOrOnlyWhatHoldsWhileAPredictionWaits)
{
    const LocaleScope komma(",");
    // Both integrals stop after "von " so that each row can add its own limits. The shifted factor
    // is the folded signal: e in `integralE`, g in `integralG`.
    const std::string integralE = "a(t) = \u222B g(\u03C4)\u00B7e(t \u2212 \u03C4) d\u03C4, \u03C4 von ";
    const std::string integralG = "a(t) = \u222B e(\u03C4)\u00B7g(t \u2212 \u03C4) d\u03C4, \u03C4 von ";
    const std::string fall1 = "Fall 1: t < 0 s: keine \u00DCberlappung, a(t) = 0";
    const std::string fall2 = "Fall 2: 0 s \u2264 t < 2,5 s: \u03C4 von 0 bis t";
    const struct {
        const char* name;
        // `klappen` 0 folds e and 1 folds g; `position` is fifty times t in seconds.
        int klappen, position;
        bool vorhersage, pruefen;
        std::string text; ///< without the closed form, which follows where `mitForm`
        bool mitForm;
        basis::Rechteck lage;
        std::vector<std::string> verdeckt;
    } faelle[] = {
        {"e folded, case 2", 0, 50, false, false,
         "Grenzen und F\u00E4lle: Fall 2\n" + fall1 + "\n\u25BA " + fall2
             + "\nFall 3: t \u2265 2,5 s: \u03C4 von t \u2212 2,5 s bis t\n" + integralE + "0 bis t",
         true, fenster::grenzenLage, {"Panel2"}},
        {"g folded, case 3: other limits, the same cases", 1, 150, false, false,
         "Grenzen und F\u00E4lle: Fall 3\n" + fall1 + "\n" + fall2 + "\n\u25BA Fall 3: t \u2265 2,5 s: \u03C4 von 0 bis 2,5 s\n"
             + integralG + "0 bis 2,5 s",
         true, fenster::grenzenLage, {"Panel2"}},
        {"no overlap", 0, -50, false, false,
         "Grenzen und F\u00E4lle: Fall 1\n\u25BA " + fall1 + "\n" + fall2
             + "\nFall 3: t \u2265 2,5 s: \u03C4 von t \u2212 2,5 s bis t\nkeine \u00DCberlappung: a(t) = 0",
         false, fenster::grenzenLage, {"Panel2"}},
        {"a prediction waits: only what holds at t, under the form", 0, 50, true, false,
         "Grenzen und F\u00E4lle: Fall 2\n" + integralE + "0 bis t", false, fenster::grenzenLageUnterForm,
         {"Panel2", "P_text1"}},
        {"checked: the case with its range and the closed form too", 0, 50, true, true,
         "Grenzen und F\u00E4lle: Fall 2\n\u25BA " + fall2 + "\n" + integralE + "0 bis t", true,
         fenster::grenzenLageUnterForm, {"Panel2", "P_text1"}},
    };
    for (const auto& f : faelle) {
        // A new program for each row keeps a prediction or a checked answer from reaching the next
        // one.
        Programm p;
        if (f.vorhersage)
            p.form.vorhersageGewaehlt();
        // The panel is switched on before the example, folding and time are chosen, so a row
        // without a check passes only if those handlers bring the text up to date.
        p.form.grenzenGewaehlt();
        bereit(p, 3, f.klappen, f.position);
        if (f.pruefen)
            p.form.pruefenGewaehlt();
        // The formula is taken from the program itself, at 150 / 50 = 3 s for the second row, so
        // the test settles where it appears and not whether it is right. The result is
        // dereferenced only where `mitForm` promises a formula. The call passes nothing but t, so
        // it has to follow the choice of example and folding.
        const std::string form = f.mitForm ? "\n" + plot::geschlosseneForm(f.position / 50.0L)->text : "";
        EXPECT_EQ(p.port.grenzen.text, f.text + form) << f.name;
        EXPECT_EQ(p.port.grenzen.lage, f.lage) << f.name;
        EXPECT_EQ(p.port.grenzen.verdeckt, f.verdeckt) << f.name;
    }

    // The own pair's a(t) is a sum of samples: no formula.
    Programm p;
    p.form.grenzenGewaehlt();
    p.form.formelEingegeben(0, "rect(t)");
    p.form.formelEingegeben(1, "rect(t)");
    bereit(p, 4, 0, 0);
    // The leading line break requires the phrase to be a line of its own at the very end.
    EXPECT_TRUE(p.port.grenzen.text.ends_with("\na(t) numerisch")) << p.port.grenzen.text;
}

TEST(Grenzentafel, TheToggleAndEachCaseEnteredAreAnnouncedOnce)
{
    const LocaleScope komma(",");
    Programm p;
    // Position -150 is t = -3 s, inside case 1, which ends at -2 s.
    bereit(p, 2, 0, -150);
    Zuhoerer zuhoerer(p.form);
    const auto gesagt = [&](const std::function<void()>& aktion) { return zuhoerer.nach(aktion); };
    // An empty action collects whatever the setup left to be said, so the next call returns the
    // toggle's announcement alone.
    gesagt([] {});
    EXPECT_EQ(gesagt([&] { p.form.grenzenGewaehlt(); }),
              fenster::GrenzenAnAnsage("Fall 1: keine \u00DCberlappung, a(t) = 0"));
    // Nothing may follow when nothing has happened: the toggle is not announced a second time.
    EXPECT_EQ(gesagt([] {}), "");
    // Steps of 0.1 s from −3 s to 3 s: cases 2 (from −2 s), 3 (from 1 s) and 4 (from 2 s).
    std::string alles;
    for (int position = -145; position <= 150; position += 5)
        alles += gesagt([&] { p.form.zeitGewaehlt(position); }) + "\n";
    // The total rules out repeats on the steps within a case; the three checks after it tie each
    // announcement to the first step of its case, at positions -100, 50 and 100.
    EXPECT_EQ(vorkommen(alles, "Fall "), 3u) << alles;
    EXPECT_EQ(vorkommen(alles, "Fall 2: \u03C4 von 0 bis t + 2 s. t = -2,00 s"), 1u) << alles;
    EXPECT_EQ(vorkommen(alles, "Fall 3: \u03C4 von 0 bis 3 s. t = 1,00 s"), 1u) << alles;
    EXPECT_EQ(vorkommen(alles, "Fall 4: \u03C4 von t \u2212 2 s bis 3 s. t = 2,00 s"), 1u) << alles;
    EXPECT_EQ(gesagt([&] { p.form.grenzenGewaehlt(); }), fenster::GrenzenAusAnsage());
}

TEST(Grenzentafel, WhileTPlaysNoCaseEnteredIsLostToThePace)
{
    // The front-end's loop on one fake clock, as for playing alone: a tick every 16 ms,
    // every change told to the announcements and their timer. Example 2's case 3 lasts
    // one second, less than the long pause between the steps of playing.
    const LocaleScope komma(",");
    Programm p;
    bereit(p, 2, 0, -250);
    p.form.grenzenGewaehlt();
    fenster::Sprecher sprecher;
    // The toggle's announcement is fetched and dropped before the clock reaches 0, so that only
    // what playing causes is collected.
    sprecher.geaendert(p.form, -1000);
    sprecher.faellig(p.form, -1000, ",");
    // The time in ms at which the announcement timer fires; empty while none is set.
    std::optional<int> faellig;
    std::vector<std::string> ansagen;
    int gesehen = p.port.beschreibungen;
    bool spielte = false;
    const auto timer = [&](int t) {
        // The timer fires only in the very millisecond it is due, and is cleared first so that it
        // fires once.
        if (faellig && *faellig == t) {
            faellig.reset();
            if (std::string text = sprecher.faellig(p.form, t, ","); !text.empty())
                ansagen.push_back(std::move(text));
        }
    };
    p.form.abspielenGewaehlt();
    // Twelve seconds in steps of 1 ms, finer than the 16 ms tick, so that a timer can fire between
    // two ticks.
    for (int t = 0; t <= 12000; ++t) {
        timer(t);
        if (t % 16 == 0)
            p.form.takt(1000.0 + t);
        // Starting and stopping count as changes too, even if no new description came with them.
        if (p.port.beschreibungen != gesehen || p.form.spielt() != spielte) {
            gesehen = p.port.beschreibungen;
            spielte = p.form.spielt();
            // A returned wait replaces the time still pending; without one, the timer set earlier
            // stays.
            if (const std::optional<int> warten = sprecher.geaendert(p.form, t))
                faellig = t + *warten;
            // A wait of 0 ms is due at this same t. Left to the next round it would be compared
            // with t + 1 and never fire.
            timer(t);
        }
    }
    // If playing had not ended, a case missing below could simply not have been reached yet.
    ASSERT_FALSE(p.form.spielt());
    std::string alles;
    for (const std::string& a : ansagen)
        alles += a + "\n";
    // Case 1 is left out because playing starts in it, at t = -5 s. A count of one excludes both a
    // lost announcement and a repeated one.
    for (const char* fall : {"Fall 2: ", "Fall 3: ", "Fall 4: ", "Fall 5: "})
        EXPECT_EQ(vorkommen(alles, fall), 1u) << fall << " in\n" << alles;
}

} // namespace
