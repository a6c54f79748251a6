// Playing t on the core with a fake clock: the button's state as the window is told
// it, real time whatever the frame rate, late frames, the end, the restart, and every
// input that stops it first — the same in every front-end and in both builds.

#include "core/basis/Laufzeitfehler.h"
#include "core/fenster/Ansage.h"
#include "core/fenster/Ansagetakt.h"
#include "core/fenster/Aufbau.h"
#include "core/plot/Zustand.h"
#include "tests/kern/Hilfen.h"
#include "tests/kern/TestPort.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>
#include <optional>
#include <utility>
#include <vector>

using namespace kivora;
using namespace kivora::test;
using fenster::Dialogknopf;
using fenster::TForm1;

namespace {

/// The front-ends' clocks start wherever they like; from this origin, (beginn + 20) −
/// beginn rounds to just below 20.
constexpr double beginn = 8174.3;

/// Example 1 with e folded, the track bar visible at `position`.
void bereit(Programm& p, int position = 0)
{
    // The order matters: choosing the folding makes the track bar visible, and choosing an example
    // can move the time, as example 2 does, so the time is set last. At position 0 the track bar
    // already stands there and the last call moves nothing.
    p.form.beispielGewaehlt(0);
    p.form.klappenGewaehlt(0);
    p.form.zeitGewaehlt(position);
}

/// Plays from the origin tick at `beginn` with a tick every `abstand` ms up to `bis` ms
/// after it (the last tick exactly there); returns the number of redraws it caused.
int spielen(Programm& p, double abstand, double bis)
{
    // Counting the difference leaves out the redraws of start-up and of bereit().
    const int vorher = p.form.neuzeichnungen();
    // The tick at t = 0 fixes the origin and moves nothing. The bound is strict because the tick
    // at `bis` comes after the loop: a spacing such as 1000/60, summed in floating point, need not
    // land on it exactly.
    for (double t = 0; t < bis; t += abstand)
        p.form.takt(beginn + t);
    p.form.takt(beginn + bis);
    return p.form.neuzeichnungen() - vorher;
}

// ---------------------------------------------------------------------------

TEST(Abspielen, TheButtonIsShownWithTheTrackBarAndShowsWhetherItPlays)
{
    Programm p;
    EXPECT_FALSE(p.port.abspielSichtbar);
    EXPECT_EQ(p.port.abspielName, fenster::abspielenName());
    // Hidden, it does nothing.
    p.form.abspielenGewaehlt();
    EXPECT_FALSE(p.form.spielt());
    EXPECT_FALSE(p.port.taktAn);

    bereit(p);
    EXPECT_TRUE(p.port.abspielSichtbar);
    EXPECT_TRUE(p.port.zeitSichtbar);

    // The same call starts and stops. spielt() is the core's own state, while taktAn, abspielName
    // and abspielGedrueckt are what the port was last told, so both sides are checked after a
    // press.
    p.form.abspielenGewaehlt();
    EXPECT_TRUE(p.form.spielt());
    EXPECT_TRUE(p.port.taktAn);
    EXPECT_EQ(p.port.abspielName, "Anhalten");
    EXPECT_TRUE(p.port.abspielGedrueckt);

    p.form.abspielenGewaehlt();
    EXPECT_FALSE(p.form.spielt());
    EXPECT_FALSE(p.port.taktAn);
    EXPECT_EQ(p.port.abspielName, "Abspielen");
    EXPECT_FALSE(p.port.abspielGedrueckt);
}

// A position stands for 20 ms of t, so 1000 ms of clock time from position 0 must end at 50, shown
// as 1,00 s, however the ticks fall in between.
TEST(Abspielen, OneSecondOfTTakesOneSecondWhateverTheFrameRate)
{
    const LocaleScope komma(",");
    // Ticks closer than 20 ms pass through all 50 positions and redraw once for each, so 50 is
    // both bounds. At 33.3 ms the positions go 1, 3, 5, so a redraw comes with each of about 30
    // ticks; the 31st allows for a last tick just before 1000 that rounding of the sum can add.
    const struct {
        const char* name;
        double abstand;
        int hoechstensNeuzeichnungen;
    } faelle[] = {
        {"a tick every 20 ms", 20.0, 50},
        {"60 frames a second", 1000.0 / 60, 50},
        {"a tick every 7 ms", 7.0, 50},
        {"30 frames a second", 1000.0 / 30, 31},
        {"144 frames a second", 1000.0 / 144, 50},
    };
    for (const auto& f : faelle) {
        Programm p;
        bereit(p);
        p.form.abspielenGewaehlt();
        // Ticks that ask for no new position draw nothing.
        const int neu = spielen(p, f.abstand, 1000);
        EXPECT_EQ(plot::bild.zeit_pos, 50) << f.name;
        EXPECT_EQ(p.port.zeitPosition, 50) << f.name;
        EXPECT_EQ(p.port.zeittext, "t = 1,00 s") << f.name;
        EXPECT_LE(neu, f.hoechstensNeuzeichnungen) << f.name;
        EXPECT_GE(neu, f.abstand <= 20 ? 50 : 25) << f.name;
        EXPECT_TRUE(p.form.spielt()) << f.name;
    }
}

// The position is the start plus the whole 20 ms steps elapsed: −7 stays at 19.999 ms, is −6 from
// 20 to 39.9 and −5 at 40. Because (beginn + 20) − beginn falls just below 20, a bare rounding
// down would be one step late at 20.0. The negative start shows that the elapsed time is rounded,
// not the position.
TEST(Abspielen, AStepIsDueExactlyAtEachTwentiethMillisecond)
{
    Programm p;
    bereit(p, -7);
    p.form.abspielenGewaehlt();
    // The first tick after the button fixes the origin that the times in the table count from.
    p.form.takt(beginn);
    const struct {
        double nach;
        int position;
    } faelle[] = {{19.999, -7}, {20.0, -6}, {39.9, -6}, {40.0, -5}, {100.0, -2}, {100.1, -2}};
    for (const auto& f : faelle) {
        p.form.takt(beginn + f.nach);
        EXPECT_EQ(plot::bild.zeit_pos, f.position) << f.nach << " ms";
    }
}

// The position follows from the elapsed time, not from the number of ticks: 500 ms / 20 = 25 in
// one jump. At 519 ms it is still 25 and nothing is drawn; at 520 it is 26.
TEST(Abspielen, ALateFrameJumpsToThePositionTheClockAsksForInOneRedraw)
{
    Programm p;
    bereit(p);
    p.form.abspielenGewaehlt();
    p.form.takt(beginn);
    const int vorher = p.form.neuzeichnungen();
    p.form.takt(beginn + 500);
    EXPECT_EQ(plot::bild.zeit_pos, 25);
    EXPECT_EQ(p.port.zeitPosition, 25);
    EXPECT_EQ(p.form.neuzeichnungen(), vorher + 1);
    p.form.takt(beginn + 519);
    EXPECT_EQ(p.form.neuzeichnungen(), vorher + 1);
    p.form.takt(beginn + 520);
    EXPECT_EQ(plot::bild.zeit_pos, 26);
}

TEST(Abspielen, EveryPlayedPictureIsTheSteppedOne)
{
    // Played in steps and in jumps, each picture and each redraw's operations equal
    // those of a user's step to the same position.
    Programm gespielt;
    // Both programs draw from the one global plot::bild but into buffers of their own. They get
    // the same example, folding and time here, and recording starts after that, so the two traces
    // begin at the same point.
    bereit(gespielt);
    canvas::Aufzeichnung spurGespielt;
    gespielt.form.spurAufzeichnen(&spurGespielt);
    gespielt.form.abspielenGewaehlt();
    gespielt.form.takt(beginn);

    Programm gestuft;
    bereit(gestuft);
    canvas::Aufzeichnung spurGestuft;
    gestuft.form.spurAufzeichnen(&spurGestuft);

    // The first three times are single steps to 1, 2 and 3; the others jump to 63, 125 and 200.
    for (const double nach : {20.0, 40.0, 60.0, 1260.0, 2500.0, 4000.0}) {
        gespielt.form.takt(beginn + nach);
        // Read before the stepped program acts, since both share plot::bild; its track bar then
        // moves to this position and causes its own redraw.
        const int position = plot::bild.zeit_pos;
        gestuft.form.zeitGewaehlt(position);
        EXPECT_EQ(bildDigest(gespielt.puffer), bildDigest(gestuft.puffer)) << "position " << position;
        EXPECT_EQ(spurGespielt.alsText(), spurGestuft.alsText()) << "position " << position;
    }
    // The recordings are locals and were handed over by address, so the forms let go of them
    // before the end of the test.
    gespielt.form.spurAufzeichnen(nullptr);
    gestuft.form.spurAufzeichnen(nullptr);
}

// From 240 the end at 250 is 200 ms away. At 220 ms the clock asks for 251, at 60 s for 3240; both
// must be held at 250, which is 250 × 0.02 s = 5,00 s.
TEST(Abspielen, StopsAtTheEndWithTheThumbThereAndTellsThatStateInWords)
{
    const LocaleScope komma(",");
    for (const double spaet : {220.0, 60'000.0}) {
        Programm p;
        bereit(p, 240);
        p.form.abspielenGewaehlt();
        p.form.takt(beginn);
        p.form.takt(beginn + spaet);
        EXPECT_EQ(plot::bild.zeit_pos, 250) << spaet;
        EXPECT_EQ(p.port.zeitPosition, 250) << spaet;
        EXPECT_FALSE(p.form.spielt()) << spaet;
        EXPECT_FALSE(p.port.taktAn) << spaet;
        EXPECT_EQ(p.port.abspielName, "Abspielen") << spaet;
        EXPECT_FALSE(p.port.abspielGedrueckt) << spaet;
        EXPECT_EQ(p.port.zeittext, "t = 5,00 s") << spaet;
        // rfind with start 0 and result 0 is a test for a prefix, so the value of a(t) after it is
        // left open.
        EXPECT_EQ(p.port.ergebnistext.rfind("a(t = 5,00s )", 0), 0u) << p.port.ergebnistext;
        // A tick that was already on its way changes nothing.
        const int vorher = p.form.neuzeichnungen();
        p.form.takt(beginn + spaet + 40);
        EXPECT_EQ(p.form.neuzeichnungen(), vorher) << spaet;
    }
}

// At the end there is nothing left to play, so the press itself puts t back to −250, with one
// redraw and before any tick. The 100 ms that follow are five steps, to −245.
TEST(Abspielen, PlayPressedAtTheEndStartsAgainFromMinusFiveSeconds)
{
    Programm p;
    bereit(p, 250);
    const int vorher = p.form.neuzeichnungen();
    p.form.abspielenGewaehlt();
    EXPECT_TRUE(p.form.spielt());
    EXPECT_EQ(plot::bild.zeit_pos, -250);
    EXPECT_EQ(p.port.zeitPosition, -250);
    EXPECT_EQ(p.form.neuzeichnungen(), vorher + 1);
    spielen(p, 20, 100);
    EXPECT_EQ(plot::bild.zeit_pos, -245);
}

// Stopping drops the origin, and the first tick after the next press fixes a new one. So the tick
// at 5000 moves nothing although 4.8 s have passed since the last step, and 20 ms later the
// position goes from 10 to 11.
TEST(Abspielen, APauseIsNotCountedWhenPlayingGoesOn)
{
    Programm p;
    bereit(p);
    p.form.abspielenGewaehlt();
    spielen(p, 20, 200);
    ASSERT_EQ(plot::bild.zeit_pos, 10);
    p.form.abspielenGewaehlt();
    p.form.takt(beginn + 1000);
    EXPECT_EQ(plot::bild.zeit_pos, 10);

    p.form.abspielenGewaehlt();
    p.form.takt(beginn + 5000);
    EXPECT_EQ(plot::bild.zeit_pos, 10);
    p.form.takt(beginn + 5020);
    EXPECT_EQ(plot::bild.zeit_pos, 11);
}

TEST(Abspielen, AnnouncementsKeepTheirPaceAndTheStateWherePlayingStopsIsAnnounced)
{
    // A front-end's loop on one fake clock in whole milliseconds: a tick every 16 ms, every
    // change of the picture and of playing told to the announcements, and their timer.
    // Playing is told at once, its steps at the long pause, its stop at the short one with
    // where t stands.
    const LocaleScope komma(",");
    const struct {
        const char* name;
        int von;
        std::optional<int> anhaltenNach; ///< the button pressed again then; else played to the end
        const char* zuletzt;
    } faelle[] = {
        {"played to the end", 0, std::nullopt, "Angehalten, der Knopf heißt jetzt Abspielen. t = 5,00 s, a(t) = "},
        {"stopped by the button", 0, 4010, "Angehalten, der Knopf heißt jetzt Abspielen. t = 4,00 s, a(t) = "},
    };
    for (const auto& f : faelle) {
        Programm p;
        bereit(p, f.von);
        fenster::Sprecher sprecher;
        // Told a second ahead, so that the short pause after it is over at t = 0 and the start of
        // playing can be announced there.
        sprecher.geaendert(p.form, -1000); // the state before playing has been told
        sprecher.faellig(p.form, -1000, ",");
        std::optional<int> faellig;
        std::vector<std::pair<int, std::string>> ansagen;
        int gesehen = p.port.beschreibungen;
        bool spielte = p.form.spielt();
        int gestoppt = -1;
        // Stands in for a front-end's one-shot timer. The loop visits all milliseconds, so
        // comparing for equality is enough as long as the due time is not already past. It is
        // cleared before the call, and an empty text means that there was nothing to say.
        const auto timer = [&](int t) {
            if (faellig && *faellig == t) {
                faellig.reset();
                if (std::string text = sprecher.faellig(p.form, t, ","); !text.empty())
                    ansagen.emplace_back(t, std::move(text));
            }
        };
        p.form.abspielenGewaehlt();
        // Playing from 0 to 250 takes 5000 ms, and the first tick at or after that is at 5008. The
        // loop goes on to 6000 so that the last announcement can still fall due.
        for (int t = 0; t <= 6000; ++t) {
            timer(t);
            // An empty optional equals no t, so that case runs to its end. 4010 lies between two
            // ticks; the one before, at 4000, has put t at position 200, hence 4,00 s.
            if (f.anhaltenNach == t)
                p.form.abspielenGewaehlt();
            if (t % 16 == 0)
                p.form.takt(beginn + t);
            if (gestoppt < 0 && !p.form.spielt())
                gestoppt = t;
            // Compared with the last values seen, so that several changes within one millisecond
            // are told once. Both were read before the button was pressed, which makes the start
            // itself a change at t = 0.
            if (p.port.beschreibungen != gesehen || p.form.spielt() != spielte) {
                gesehen = p.port.beschreibungen;
                spielte = p.form.spielt();
                // No value means that a wait already running covers this change, so the due time
                // stays. A value replaces it, which is how the stop gets ahead of the long pause
                // of playing.
                if (const std::optional<int> warten = sprecher.geaendert(p.form, t))
                    faellig = t + *warten;
                // A wait of 0 is due in this same millisecond. Without this second call the loop
                // would move past it and the equality in timer() would never hold.
                timer(t);
            }
        }
        ASSERT_GE(gestoppt, 0) << f.name;
        // The start, at least one step and the stop. The checks below index the last two entries
        // and need a step between the first and the last to compare.
        ASSERT_GE(ansagen.size(), 3u) << f.name;
        EXPECT_EQ(ansagen.front().first, 0) << f.name;
        EXPECT_EQ(ansagen.front().second, "t läuft, der Knopf heißt jetzt Anhalten.") << f.name;
        // The last entry is left out because the stop keeps the short pause, checked separately.
        for (std::size_t i = 1; i + 1 < ansagen.size(); ++i)
            EXPECT_GE(ansagen[i].first - ansagen[i - 1].first, fenster::Ansagetakt::spielabstand_ms)
                << f.name << ": " << ansagen[i].second;
        EXPECT_GE(ansagen.back().first - ansagen[ansagen.size() - 2].first, fenster::Ansagetakt::abstand_ms) << f.name;
        EXPECT_TRUE(ansagen.back().second.starts_with(f.zuletzt)) << f.name << ": " << ansagen.back().second;
        EXPECT_LE(ansagen.back().first, gestoppt + fenster::Ansagetakt::abstand_ms) << f.name;
    }
}

TEST(Abspielen, AnyInputStopsItBeforeItsHandlerRuns)
{
    // Playing has reached 10 when the input comes, so 10 means that the input left the time alone.
    // Inputs that change nothing themselves, such as the radio button already selected, must stop
    // it too.
    const struct {
        const char* name;
        std::function<void(Programm&)> eingabe;
        int positionDanach;
    } faelle[] = {
        {"a step of the track bar", [](Programm& p) { p.form.zeitGewaehlt(100); }, 100},
        {"the track bar taken where it stands", [](Programm& p) { p.form.zeitGewaehlt(plot::bild.zeit_pos); }, 10},
        {"another example", [](Programm& p) { p.form.beispielGewaehlt(2); }, 10},
        {"example 2, which sets its own time", [](Programm& p) { p.form.beispielGewaehlt(1); }, -100},
        {"a text that names no example", [](Programm& p) { p.form.beispielGewaehlt(-1); }, 10},
        {"the other radio button", [](Programm& p) { p.form.klappenGewaehlt(1); }, 10},
        {"the radio button already selected", [](Programm& p) { p.form.klappenGewaehlt(0); }, 10},
        {"Ctrl+I", [](Programm& p) { p.form.ausfuehren(&TForm1::B_invertClick); }, 10},
        {"Ctrl+S, answered No",
         [](Programm& p) {
             p.port.antwort = Dialogknopf::Nein;
             p.form.ausfuehren(&TForm1::B_bmpClick);
         },
         10},
        {"quitting", [](Programm& p) { p.form.ausfuehren(&TForm1::B_beendenClick); }, 10},
    };
    for (const auto& f : faelle) {
        Programm p;
        bereit(p);
        p.form.abspielenGewaehlt();
        spielen(p, 20, 200);
        ASSERT_EQ(plot::bild.zeit_pos, 10) << f.name;
        // The length of the log before the input is the index of the first line after it. That
        // line must be the clock being switched off, ahead of whatever the handler itself reports.
        const std::size_t vorher = p.port.protokoll.size();
        f.eingabe(p);
        ASSERT_GT(p.port.protokoll.size(), vorher) << f.name;
        EXPECT_EQ(p.port.protokoll[vorher], "takt aus") << f.name;
        EXPECT_FALSE(p.form.spielt()) << f.name;
        EXPECT_EQ(p.port.abspielName, "Abspielen") << f.name;
        EXPECT_EQ(plot::bild.zeit_pos, f.positionDanach) << f.name;
        // Still playing, this tick would carry the position to the end at 250.
        p.form.takt(beginn + 10'000);
        EXPECT_EQ(plot::bild.zeit_pos, f.positionDanach) << f.name;
    }
}

TEST(Abspielen, AnErrorReportStopsIt)
{
    Programm p;
    bereit(p);
    p.form.abspielenGewaehlt();
    spielen(p, 20, 100);
    // ausfuehren() turns the exception into an error report; playing must have ended by then, at
    // position 100 / 20 = 5.
    p.form.ausfuehren([] { throw basis::UeberlaufFehler(); });
    ASSERT_EQ(p.port.fehler().size(), 1u);
    EXPECT_FALSE(p.form.spielt());
    EXPECT_FALSE(p.port.taktAn);
    p.form.takt(beginn + 1000);
    EXPECT_EQ(plot::bild.zeit_pos, 5);
}

TEST(Abspielen, TicksThatTellNoUsableTimeMoveNothing)
{
    Programm p;
    bereit(p);
    // Were this tick kept as an origin, the later ones would count from it.
    p.form.takt(beginn + 500); // not playing
    EXPECT_EQ(plot::bild.zeit_pos, 0);

    p.form.abspielenGewaehlt();
    p.form.takt(std::numeric_limits<double>::quiet_NaN()); // fixes no origin
    p.form.takt(std::numeric_limits<double>::infinity());
    EXPECT_EQ(plot::bild.zeit_pos, 0);
    // The first finite time after the press becomes the origin, so 100 ms later the position is 5.
    // The earlier time that follows neither moves t back nor stops playing.
    p.form.takt(beginn);
    p.form.takt(beginn + 100);
    EXPECT_EQ(plot::bild.zeit_pos, 5);
    p.form.takt(beginn - 1000); // a clock that went back
    EXPECT_EQ(plot::bild.zeit_pos, 5);
    EXPECT_TRUE(p.form.spielt());
}

} // namespace
