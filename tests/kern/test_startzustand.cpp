// The user's starting choices: the options of the renderer and the desktop program with
// their checks, the page's address read and written, and the choices made on the window
// in the user's order, with the same picture and redraws as by hand.

#include "core/fenster/Startzustand.h"
#include "core/plot/Zustand.h"
#include "tests/kern/TestPort.h"

#include <gtest/gtest.h>

#include <cstring>
#include <optional>
#include <string>
#include <utility>
#include <vector>

using namespace kivora;
using namespace kivora::test;
using fenster::Startzustand;
using plot::Faltung;

namespace {

// An empty `beispiel` or `position` means that choice was not made, which differs from example 0
// or position 0. Fields without a parameter here, such as the language, the formulas and the
// exercise, keep the defaults of `Startzustand`, so a comparison with the result also checks that
// nothing else was set. The three flags stand in the order dark, prediction, limits.
Startzustand zustand(std::optional<int> beispiel, Faltung klappen, std::optional<int> position, bool dunkel = false,
                     bool vorhersage = false, bool grenzen = false)
{
    Startzustand z;
    z.vorhersage = vorhersage;
    z.grenzen = grenzen;
    z.beispiel = beispiel;
    z.klappen = klappen;
    z.position = position;
    z.dunkel = dunkel;
    return z;
}

/// Only the own pair's formulas, with example `beispiel`.
Startzustand formeln(std::optional<int> beispiel, std::optional<std::string> e, std::optional<std::string> g)
{
    Startzustand z;
    z.beispiel = beispiel;
    // The texts come in by value and are moved on. An empty optional stays empty, so "no formula
    // given" remains distinct from a formula with empty text.
    z.e = std::move(e);
    z.g = std::move(g);
    return z;
}

} // namespace

namespace kivora::fenster {
// GoogleTest finds this printer by argument-dependent lookup, so it has to stand in the namespace
// of `Startzustand` and not in the unnamed one. An absent optional prints as "-", and formulas are
// put in quotes so that an empty text can be told from a missing one.
void PrintTo(const Startzustand& z, std::ostream* os)
{
    *os << "{dunkel " << z.dunkel << ", zurueckgeschaltet " << z.zurueckgeschaltet << ", vorhersage " << z.vorhersage << ", grenzen " << z.grenzen
        << ", beispiel " << (z.beispiel ? std::to_string(*z.beispiel) : "-")
        << ", klappen " << static_cast<int>(z.klappen) << ", position "
        << (z.position ? std::to_string(*z.position) : "-") << ", e " << (z.e ? "\"" + *z.e + "\"" : "-") << ", g "
        << (z.g ? "\"" + *z.g + "\"" : "-") << "}";
}
} // namespace kivora::fenster

namespace {

// ---------------------------------------------------------------------------
// Options

TEST(Startoptionen, PlainDecimalIntegersOnly)
{
    // The accepted form is an optional minus and digits without a leading zero: "-0" gives 0, but
    // "01" and "+5" give nothing. Both ends of the range belong to it (250 is read, 251 is not).
    // The twenty-digit number must come back as unreadable too, not wrapped round to a value that
    // happens to lie in range. The last text consists of two bytes outside ASCII.
    const struct {
        const char* text;
        std::optional<int> wert;
    } faelle[] = {{"0", 0},           {"-0", 0},          {"250", 250},      {"-250", -250},    {"251", std::nullopt},
                  {"-251", std::nullopt}, {"01", std::nullopt}, {"+5", std::nullopt}, {" 5", std::nullopt},
                  {"5 ", std::nullopt},   {"", std::nullopt},   {"-", std::nullopt},  {"--5", std::nullopt},
                  {"1.5", std::nullopt},  {"0x10", std::nullopt}, {"99999999999999999999", std::nullopt},
                  {"\xd9\xa5", std::nullopt}};
    for (const auto& f : faelle)
        EXPECT_EQ(fenster::ganzzahlLesen(f.text, -250, 250), f.wert) << '"' << f.text << '"';
}

TEST(Startoptionen, GoodValuesBecomeChoicesAndAbsentOnesNone)
{
    // The same `w` is filled further from step to step, so each expectation includes what was set
    // before: `dunkel` stays true from the first group on, and the last check sees five earlier
    // choices besides the limits. Reordering the steps changes the expected states.
    fenster::Optionswerte w;
    EXPECT_EQ(fenster::optionenLesen(w), Startzustand{});
    w.beispiel = "3";
    w.klappen = "e";
    w.position = "125";
    w.dunkel = true;
    EXPECT_EQ(fenster::optionenLesen(w), zustand(3, Faltung::E, 125, true));
    w.beispiel = "0";
    w.klappen = "none";
    w.position = "-250";
    EXPECT_EQ(fenster::optionenLesen(w), zustand(0, Faltung::Keine, -250, true));
    w.vorhersage = true;
    EXPECT_EQ(fenster::optionenLesen(w), zustand(0, Faltung::Keine, -250, true, true));
    w.grenzen = true;
    EXPECT_EQ(fenster::optionenLesen(w), zustand(0, Faltung::Keine, -250, true, true, true));
}

TEST(Adresse, TheLanguageIsTheAddresssElseTheRememberedElseGerman)
{
    using katalog::Sprache;
    // A language that cannot be read counts as none given: "xx" in the address falls back to the
    // remembered "en", and "xx" in both places ends at German. An empty remembered text behaves
    // the same way.
    const struct {
        const char* fragment;
        const char* gemerkt;
        Sprache sprache;
    } faelle[] = {
        {"#beispiel=3&sprache=en", "de", Sprache::En}, {"#sprache=de", "en", Sprache::De},
        {"#beispiel=3", "en", Sprache::En},           {"#beispiel=3", "", Sprache::De},
        {"#sprache=xx", "en", Sprache::En},            {"#sprache=xx", "xx", Sprache::De},
    };
    for (const auto& f : faelle)
        EXPECT_EQ(fenster::spracheWaehlen(f.fragment, f.gemerkt), f.sprache) << f.fragment << " " << f.gemerkt;
    // A link carries English; German is the address without the part.
    Startzustand z = zustand(3, Faltung::E, 125);
    // Nothing has set `z.sprache` here, so no language part is written. Position 125 becomes
    // t=2.50 because one position is 0.02 s.
    EXPECT_EQ(fenster::adresseSchreiben(z), "beispiel=3&gefaltet=e&t=2.50");
    z.sprache = Sprache::En;
    EXPECT_EQ(fenster::adresseSchreiben(z), "beispiel=3&gefaltet=e&t=2.50&sprache=en");
}

TEST(Startoptionen, TheFirstBadValueIsNamedInTheRenderersWords)
{
    // The first row has three bad values, and the message names the example alone; the order of
    // checking is example, fold, position. In the second row the empty text is a value that was
    // given and is refused, while `nullopt` means that the option is absent. Fold names are
    // case-sensitive: "e" is good, "E" is not.
    const struct {
        std::optional<std::string> beispiel, klappen, position;
        const char* meldung;
    } faelle[] = {
        {"5", "x", "999", "--example must be 0, 1, 2, 3 or 4, not '5'"},
        {"", std::nullopt, std::nullopt, "--example must be 0, 1, 2, 3 or 4, not ''"},
        {"1", "t", "999", "--fold must be none, e or g, not 't'"},
        {std::nullopt, "E", std::nullopt, "--fold must be none, e or g, not 'E'"},
        {"1", "g", "251", "--position must be a whole number from -250 to 250, not '251'"},
        {std::nullopt, std::nullopt, "+5", "--position must be a whole number from -250 to 250, not '+5'"},
    };
    for (const auto& f : faelle) {
        fenster::Optionswerte w;
        w.beispiel = f.beispiel;
        w.klappen = f.klappen;
        w.position = f.position;
        // The message itself is compared, so the exception has to be caught by hand. If nothing is
        // thrown, `ADD_FAILURE` records that and the loop goes on to the next row; an exception of
        // another type leaves the test body and fails the test.
        try {
            fenster::optionenLesen(w);
            ADD_FAILURE() << "taken: " << f.meldung;
        } catch (const fenster::Optionsfehler& e) {
            EXPECT_EQ(e.meldung, f.meldung);
        }
    }
}

/// The message of the refusal, or "taken".
template <typename F>
std::string abgewiesen(F&& pruefen)
{
    // Only `Optionsfehler` counts as a refusal; another exception passes through to the test. Both
    // outcomes become text, so the tables below can hold good and bad input side by side, with
    // "taken" as the expected result of the good rows.
    try {
        pruefen();
    } catch (const fenster::Optionsfehler& e) {
        return e.meldung;
    }
    return "taken";
}

TEST(Startoptionen, AnExerciseIsASeedWithItsNumber)
{
    fenster::Optionswerte w;
    w.uebung = "4711";
    // A seed alone starts at exercise 1 of the series, in version 1, the third value. `w` keeps
    // the seed, so the next step changes only the number, to 5.
    EXPECT_EQ(fenster::optionenLesen(w).uebung, (fenster::Uebungsstart{4711, 1, 1}));
    w.nummer = "5";
    EXPECT_EQ(fenster::optionenLesen(w).uebung, (fenster::Uebungsstart{4711, 5, 1}));
    // The seed has to lie in 1 to 999999 and is checked before the number: in the second row "x1"
    // is reported although a number stands beside it. A number without a seed is an error of its
    // own and is not ignored, even though 2 would be a valid number.
    const struct {
        std::optional<std::string> uebung, nummer;
        const char* meldung;
    } faelle[] = {
        {"0", std::nullopt, "--exercise must be a whole number from 1 to 999999, not '0'"},
        {"x1", "2", "--exercise must be a whole number from 1 to 999999, not 'x1'"},
        {"7", "6", "--number must be 1, 2, 3, 4 or 5, not '6'"},
        {std::nullopt, "2", "--number needs --exercise"},
    };
    for (const auto& f : faelle) {
        fenster::Optionswerte u;
        u.uebung = f.uebung;
        u.nummer = f.nummer;
        EXPECT_EQ(abgewiesen([&] { fenster::optionenLesen(u); }), f.meldung);
    }
}

TEST(Startoptionen, ArgumentsMustBeUtf8Text)
{
    // A refused argument appears in the message with its non-ASCII bytes written as \xNN and its
    // ASCII characters unchanged, so the message is itself plain text. A real U+FFFD is accepted,
    // so the check cannot take that character in decoded text as the sign of a bad sequence. The
    // bytes of the last row would be U+110000, one past the highest code point.
    const struct {
        std::string argument;
        const char* ergebnis;
    } faelle[] = {
        {"bild.png", "taken"},
        {"\xC3\xA4\xCF\x84\xEF\xBF\xBD\xF0\x9F\x98\x80.png", "taken"}, // äτ, a real U+FFFD, an emoji
        {"\xFF\xFE.png", "'\\xFF\\xFE.png' is not UTF-8 text; names and values must be UTF-8"},
        {"a\xC3", "'a\\xC3' is not UTF-8 text; names and values must be UTF-8"},                 // cut short
        {"\xC0\xAF", "'\\xC0\\xAF' is not UTF-8 text; names and values must be UTF-8"},          // overlong '/'
        {"\xED\xA0\x80", "'\\xED\\xA0\\x80' is not UTF-8 text; names and values must be UTF-8"}, // a surrogate
        {"\xF4\x90\x80\x80", "'\\xF4\\x90\\x80\\x80' is not UTF-8 text; names and values must be UTF-8"},
    };
    for (const auto& f : faelle)
        EXPECT_EQ(abgewiesen([&] { fenster::argumentPruefen(f.argument); }), f.ergebnis) << f.argument;
}

TEST(Startoptionen, AnOptionOfAnyNameIsTakenOnce)
{
    // The name reported is the one whose second appearance comes first. In the third row both
    // "dark" and "position" are repeated, but the second "dark" stands before the second
    // "position", so the message names "dark". Each list needs at least one name, because the
    // failure text below uses `front()`.
    const struct {
        std::vector<std::string> namen;
        const char* ergebnis;
    } faelle[] = {
        {{"example", "fold", "position", "dark"}, "taken"},
        {{"example", "fold", "example"}, "--example is given more than once; give each option once"},
        {{"position", "dark", "dark", "position"}, "--dark is given more than once; give each option once"},
        {{"output", "e", "g", "e"}, "--e is given more than once; give each option once"},
    };
    for (const auto& f : faelle)
        EXPECT_EQ(abgewiesen([&] { fenster::einmalPruefen(f.namen); }), f.ergebnis) << f.namen.front();
}

// ---------------------------------------------------------------------------
// The address

Startzustand uebungszustand(fenster::Uebungsstart u)
{
    Startzustand z;
    z.uebung = u;
    return z;
}

TEST(Adresse, ReadsEachPartAndPassesOverWhatItCannotRead)
{
    // One position is 0.02 s, so t=-1,24 is −62 and t=+3 is 150. A time outside ±5 s is clamped
    // without a warning, while a text that is no number warns and leaves the time unset. Usually
    // each part passed over adds one warning, as the six unreadable times show. The exercise's
    // parts are judged together: two unreadable seeds still give a single warning, and a bad
    // number or version drops the whole exercise rather than starting another one.
    const struct {
        const char* name;
        const char* fragment;
        Startzustand zustand;
        std::size_t warnungen;
    } faelle[] = {
        {"the lecture's link", "#beispiel=3&gefaltet=e&t=2.50", zustand(3, Faltung::E, 125), 0},
        {"without #, any order, comma", "t=-1,24&gefaltet=g&beispiel=2", zustand(2, Faltung::G, -62), 0},
        {"empty", "", Startzustand{}, 0},
        {"only #", "#", Startzustand{}, 0},
        {"empty parts", "#&&beispiel=1&", zustand(1, Faltung::Keine, std::nullopt), 0},
        {"dark", "#dunkel=1&beispiel=1", zustand(1, Faltung::Keine, std::nullopt, true), 0},
        {"percent escapes", "#t=2%2C5&gefaltet=%65", zustand(std::nullopt, Faltung::E, 125), 0},
        {"the last of a repeated part", "#beispiel=1&beispiel=2", zustand(2, Faltung::Keine, std::nullopt), 0},
        {"t whole, plus sign, no leading digit", "#t=+3", zustand(std::nullopt, Faltung::Keine, 150), 0},
        {"t .5", "#t=.5", zustand(std::nullopt, Faltung::Keine, 25), 0},
        {"t 2.", "#t=2.", zustand(std::nullopt, Faltung::Keine, 100), 0},
        {"t clamped above", "#t=7.3", zustand(std::nullopt, Faltung::Keine, 250), 0},
        {"t clamped below", "#t=-123456789012345678901234567890", zustand(std::nullopt, Faltung::Keine, -250), 0},
        {"unreadable example, others kept", "#beispiel=5&gefaltet=e&t=1", zustand(std::nullopt, Faltung::E, 50), 1},
        {"example 0: no example, the empty diagrams", "#beispiel=0", zustand(0, Faltung::Keine, std::nullopt), 0},
        {"example 0 written with a leading zero", "#beispiel=00", Startzustand{}, 1},
        {"unreadable folding", "#gefaltet=x&beispiel=1", zustand(1, Faltung::Keine, std::nullopt), 1},
        {"unreadable times", "#t=abc&t=1.2.3&t=&t=--1&t=1e2&t=.", Startzustand{}, 6},
        {"unknown part and one without value", "#foo=1&beispiel&beispiel=2", zustand(2, Faltung::Keine, std::nullopt), 2},
        {"dark neither 0 nor 1", "#dunkel=ja", Startzustand{}, 1},
        {"light after dark and back", "#dunkel=0", Startzustand{.zurueckgeschaltet = true}, 0},
        {"the last of dark and light", "#dunkel=0&dunkel=1", Startzustand{.dunkel = true}, 0},
        {"prediction", "#beispiel=3&vorhersage=1", zustand(3, Faltung::Keine, std::nullopt, false, true), 0},
        {"prediction neither 0 nor 1", "#vorhersage=ja&vorhersage=0", Startzustand{}, 1},
        {"limits", "#grenzen=1&beispiel=2", zustand(2, Faltung::Keine, std::nullopt, false, false, true), 0},
        {"limits neither 0 nor 1", "#grenzen=2&grenzen=0", Startzustand{}, 1},
        {"English", "#sprache=en&beispiel=1", [] {
             // The helper has no parameter for the language, so a lambda called on the spot builds
             // the state inside the table's initialiser.
             Startzustand z = zustand(1, Faltung::Keine, std::nullopt);
             z.sprache = katalog::Sprache::En;
             return z;
         }(), 0},
        {"German named", "#sprache=de", Startzustand{.sprache = katalog::Sprache::De}, 0},
        {"unknown languages: German", "#sprache=fr&sprache=EN", Startzustand{}, 2},
        // Escapes that decode to no UTF-8 text: the part is passed over, the field keeps
        // its text rather than characters the link never had.
        {"a formula's escapes in UTF-8", "#e=%CE%B5%28t%29", formeln(std::nullopt, "ε(t)", std::nullopt), 0},
        {"a cut sequence, with a '%' that is no escape", "#beispiel=4&e=rect%E2%8&g=tri%28t%29",
         formeln(4, std::nullopt, "tri(t)"), 1},
        {"a sequence one byte short", "#e=%E2%88", Startzustand{}, 1},
        {"a lead byte before ASCII", "#g=%C3%28", Startzustand{}, 1},
        {"a byte that never starts a character", "#e=%FF&g=x%FE", Startzustand{}, 2},
        {"an overlong slash", "#e=%C0%AF", Startzustand{}, 1},
        {"a surrogate", "#e=%ED%A0%80", Startzustand{}, 1},
        {"beyond U+10FFFF", "#g=%F4%90%80%80", Startzustand{}, 1},
        {"in another part's value or name", "#gefaltet=%FF&%FF=1&beispiel=1", zustand(1, Faltung::Keine, std::nullopt), 2},
        {"an exercise", "#uebung=42", uebungszustand({42, 1, 1}), 0},
        {"an exercise's number and version", "#v=1&nr=5&uebung=999999", uebungszustand({999999, 5, 1}), 0},
        {"a bad seed: no exercise", "#uebung=0&nr=2", Startzustand{}, 1},
        {"a seed too large, a leading zero", "#uebung=1000000&uebung=042", Startzustand{}, 1},
        {"a number outside 1..5: no exercise", "#uebung=42&nr=6", Startzustand{}, 1},
        {"a version that does not exist", "#uebung=42&v=2", Startzustand{}, 1},
        {"a number without a seed", "#nr=2&beispiel=1", zustand(1, Faltung::Keine, std::nullopt), 1},
    };
    for (const auto& f : faelle) {
        const fenster::Adresslesung l = fenster::adresseLesen(f.fragment);
        // State and warning count are checked separately, because a part could be passed over
        // silently or be warned about and still leave a trace in the state.
        EXPECT_EQ(l.zustand, f.zustand) << f.name;
        EXPECT_EQ(l.warnungen.size(), f.warnungen) << f.name;
        for (const std::string& w : l.warnungen)
            EXPECT_EQ(w.find('\n'), std::string::npos) << w;
    }
    // The warning names the part as written.
    const auto l = fenster::adresseLesen("#t=abc");
    // This one is an `ASSERT` because the next line reads element 0, which must not happen on an
    // empty list.
    ASSERT_EQ(l.warnungen.size(), 1u);
    EXPECT_NE(l.warnungen[0].find("\"t=abc\""), std::string::npos) << l.warnungen[0];
}

TEST(Adresse, TimeIsRoundedToTheNearestPositionATieAwayFromZero)
{
    // The position is t × 50, rounded, with ties going away from zero: 0.01 gives 0.5 and so 1,
    // −0.01 gives −1, 1.23 gives 61.5 and so 62, while 0.029 gives 1.45 and so 1. Values such as
    // 0.01 and 1.23 have no exact binary form, so a change to the arithmetic must not let such a
    // tie slip to the lower side. 4.99 reaches 250 by rounding, 5.01 by clamping.
    const struct {
        const char* t;
        int position;
    } faelle[] = {{"0", 0},       {"-0", 0},        {"0.009", 0},    {"0.01", 1},     {"-0.01", -1},  {"0.019999", 1},
                  {"0.03", 2},    {"0.029", 1},     {"2.5", 125},    {"2,50", 125},   {"-5", -250},   {"5.00", 250},
                  {"5.01", 250},  {"4.99", 250},    {"4.98", 249},   {"-4.99", -250}, {"1.234", 62},  {"1.23", 62},
                  {"1.22", 61},   {"0.0000000001", 0}, {"0.0199999999999999999999", 1}};
    for (const auto& f : faelle) {
        const auto l = fenster::adresseLesen(std::string("t=") + f.t);
        EXPECT_EQ(l.zustand.position, f.position) << f.t;
        EXPECT_TRUE(l.warnungen.empty()) << f.t;
    }
}

TEST(Adresse, WritesWhatItReads)
{
    // The parts come in a fixed order, whatever order the choices were made in. Position −1 must
    // give "-0.02": its whole seconds are zero, so the minus sign cannot come from them. Position
    // 0 is still written as t=0.00, because it is a choice, unlike an absent position. An
    // exercise's version is written even when it is 1, but its number is left out when it is 1.
    const struct {
        Startzustand zustand;
        const char* fragment;
    } faelle[] = {
        {Startzustand{}, ""},
        {zustand(3, Faltung::E, 125), "beispiel=3&gefaltet=e&t=2.50"},
        {zustand(2, Faltung::G, -100, true), "beispiel=2&gefaltet=g&t=-2.00&dunkel=1"},
        {zustand(1, Faltung::G, -1), "beispiel=1&gefaltet=g&t=-0.02"},
        {zustand(std::nullopt, Faltung::E, 249), "gefaltet=e&t=4.98"},
        {zustand(1, Faltung::Keine, 0), "beispiel=1&t=0.00"},
        {zustand(0, Faltung::E, -100), "beispiel=0&gefaltet=e&t=-2.00"},
        {Startzustand{.zurueckgeschaltet = true}, "dunkel=0"},
        {zustand(3, Faltung::E, 125, true, true), "beispiel=3&gefaltet=e&t=2.50&dunkel=1&vorhersage=1"},
        {zustand(1, Faltung::G, 0, false, true, true), "beispiel=1&gefaltet=g&t=0.00&vorhersage=1&grenzen=1"},
        {[] {
             Startzustand z = zustand(4, Faltung::G, 50);
             z.e = "5 * rect((t - 1,25) / 2.5)";
             // This text contains the address's own separators. Unescaped, its '&' would end the
             // part when read back, and its '%' would look like the start of an escape, so they
             // become %26 and %25. The ε is escaped byte by byte as %CE%B5. The address carries
             // the text as typed, with no need for it to be a valid formula.
             z.g = "ε(t)·exp(-t)&x=1%";
             return z;
         }(),
         "beispiel=4&e=5%20%2A%20rect%28%28t%20-%201%2C25%29%20%2F%202.5%29&g=%CE%B5%28t%29%C2%B7exp%28-t%29%26x%3D1%25"
         "&gefaltet=g&t=1.00"},
        {uebungszustand({42, 1, 1}), "uebung=42&v=1"},
        {uebungszustand({42, 3, 1}), "uebung=42&v=1&nr=3"},
    };
    for (const auto& f : faelle) {
        EXPECT_EQ(fenster::adresseSchreiben(f.zustand), f.fragment);
        // What is read back is the expected text from the table, not the output of the writer, so
        // an error in writing cannot be cancelled out by a matching error in reading.
        const auto l = fenster::adresseLesen(f.fragment);
        EXPECT_EQ(l.zustand, f.zustand) << f.fragment;
        EXPECT_TRUE(l.warnungen.empty()) << f.fragment;
    }
    // Two decimals are enough to keep the 501 positions apart, since neighbours differ by 0.02:
    // −249 is written as -4.98 and read as −4.98 × 50 = −249. Fewer decimals would make
    // neighbouring positions merge.
    for (int p = -250; p <= 250; ++p)
        EXPECT_EQ(fenster::adresseLesen(fenster::adresseSchreiben(zustand(1, Faltung::E, p))).zustand.position, p);
}

TEST(Adresse, WhatWasPassedOverIsOneWarning)
{
    const struct {
        const char* name;
        // This is an owning string and not a pointer as in the tables above, because one row is
        // put together at run time and its temporary is gone once the table is built.
        std::string fragment;
        std::vector<std::string> enthalten; ///< texts the warning holds; none: no warning
    } faelle[] = {
        {"nothing passed over", "#beispiel=3&gefaltet=e", {}},
        {"one part", "#t=abc", {"Adresse: 1 Teil übergangen: \"t=abc\" ("}},
        {"four parts, each named", "#beispiel=9&gefaltet=e&t=abc&foo&t=%",
         {"4 Teile übergangen", "\"beispiel=9\"", "\"t=abc\"", "\"foo\"", "\"t=%\""}},
        {"a long junk address: the first parts, a count of the rest, the characters not read",
         "#" + [] {
             // Each pass adds two characters, so the text has exactly 5000 characters and 2500
             // parts. Reading stops after 4000 characters, not counting the '#': that is 2000
             // parts passed over, of which five are named and 1995 counted, and 1000 characters
             // are reported as unread.
             std::string s;
             while (s.size() < 5000)
                 s += "x&";
             return s;
         }(),
         {"2000 Teile übergangen", "\"x\" (", "und 1995 weitere", "Nach 4000 Zeichen nicht gelesen: 1000 Zeichen."}},
        {"escapes that are no UTF-8, named as written", "#e=rect%E2%8&g=%FF",
         {"2 Teile übergangen", "\"e=rect%E2%8\" (die %-Folgen ergeben kein UTF-8)", "\"g=%FF\""}},
    };
    for (const auto& f : faelle) {
        const std::string w = fenster::adresswarnung(fenster::adresseLesen(f.fragment));
        // The warning must be empty exactly when the row expects no texts, so a clean address must
        // not produce even a heading.
        EXPECT_EQ(w.empty(), f.enthalten.empty()) << f.name << ": " << w;
        EXPECT_EQ(w.find('\n'), std::string::npos) << f.name;
        // The bound holds for the 5000-character address as well, which works only because the
        // parts after the first five are counted instead of listed.
        EXPECT_LT(w.size(), 1000u) << f.name;
        for (const std::string& teil : f.enthalten)
            EXPECT_NE(w.find(teil), std::string::npos) << f.name << ": " << teil << " in " << w;
    }
}

// ---------------------------------------------------------------------------
// The choices on the window

struct Mitschrift : fenster::Bedienung {
    // Stands in for the window and writes down each call as a short text in the order it arrives.
    // Comparing the whole list therefore catches a wrong order, a missing choice and an extra one
    // alike.
    std::vector<std::string> schritte;
    void farbenUmschalten() override { schritte.push_back("farben"); }
    void vorhersageUmschalten() override { schritte.push_back("vorhersage"); }
    void grenzenUmschalten() override { schritte.push_back("grenzen"); }
    void beispielWaehlen(int b) override { schritte.push_back("beispiel " + std::to_string(b)); }
    // The index is that of the choice in the window, not the value of `Faltung`: 0 folds e and 1
    // folds g.
    void klappenWaehlen(int i) override { schritte.push_back("klappen " + std::to_string(i)); }
    void zeitWaehlen(int p) override { schritte.push_back("zeit " + std::to_string(p)); }
    void formelEingeben(int feld, const std::string& t) override
    {
        schritte.push_back("formel " + std::to_string(feld) + " " + t);
    }
    void uebungOeffnen(const fenster::Uebungsstart& u) override
    {
        // Only the seed and the number are written down; the version does not show in the expected
        // steps.
        schritte.push_back("uebung " + std::to_string(u.same) + " " + std::to_string(u.nr));
    }
};

TEST(Startwahl, MakesTheGivenChoicesInTheUsersOrder)
{
    // The time comes last because choosing an example can move the track bar, which would
    // overwrite a time set earlier. Formulas are entered before the example is chosen, and an
    // exercise is opened after it. Example 0 is a choice and gives a step, whereas an absent
    // example or `Faltung::Keine` gives none. Colours switched back are replayed as two switches,
    // not as no step.
    const struct {
        Startzustand zustand;
        std::vector<std::string> schritte;
    } faelle[] = {
        {Startzustand{}, {}},
        {zustand(3, Faltung::E, 125, true), {"farben", "beispiel 3", "klappen 0", "zeit 125"}},
        {zustand(0, Faltung::G, std::nullopt), {"beispiel 0", "klappen 1"}},
        {Startzustand{.zurueckgeschaltet = true}, {"farben", "farben"}},
        {zustand(2, Faltung::E, 10, true, true, true),
         {"farben", "vorhersage", "grenzen", "beispiel 2", "klappen 0", "zeit 10"}},
        {zustand(std::nullopt, Faltung::Keine, -5), {"zeit -5"}},
        {[] {
             Startzustand z = zustand(4, Faltung::E, 10);
             z.e = "rect(t)";
             z.g = "tri(t)";
             return z;
         }(),
         {"formel 0 rect(t)", "formel 1 tri(t)", "beispiel 4", "klappen 0", "zeit 10"}},
        {[] {
             Startzustand z = zustand(2, Faltung::G, 10);
             z.uebung = fenster::Uebungsstart{42, 3, 1};
             return z;
         }(),
         {"beispiel 2", "uebung 42 3", "klappen 1", "zeit 10"}},
    };
    for (const auto& f : faelle) {
        // A new recorder for each row keeps the steps of earlier rows out of the comparison.
        Mitschrift m;
        fenster::anwenden(f.zustand, m);
        EXPECT_EQ(m.schritte, f.schritte) << ::testing::PrintToString(f.zustand);
    }
}

/// The picture, the redraw count and the controls after `tun` on a freshly started window.
struct Ergebnis {
    std::vector<std::uint32_t> pixel;
    int breite = 0; ///< device pixels a row
    int neuzeichnungen;
    std::vector<std::string> protokoll;
    Startzustand gezeigt;
};

template <typename F>
Ergebnis nach(F tun)
{
    Programm p;
    // The log already holds what starting the program wrote. Remembering its length here lets the
    // result keep only the entries that `tun` causes. The redraw count below is taken as the
    // window reports it, without such a subtraction; two results remain comparable because both
    // windows start alike.
    const std::size_t vorher = p.port.protokoll.size();
    tun(p.form);
    // The drawing has to be ended before the buffer is read, since the sink may still owe it
    // pixels until then.
    p.form.Canvas.beenden();
    Ergebnis e;
    const auto* d = reinterpret_cast<const std::uint32_t*>(p.puffer.daten());
    // The pixels are copied because the buffer belongs to `p`, which is destroyed on return. The
    // copy takes width × height 32-bit words in device pixels, so it relies on four bytes a pixel
    // and on rows without gaps between them.
    e.pixel.assign(d, d + static_cast<std::size_t>(p.puffer.geraeteBreite()) * p.puffer.geraeteHoehe());
    e.breite = p.puffer.geraeteBreite();
    e.neuzeichnungen = p.form.neuzeichnungen();
    e.protokoll.assign(p.port.protokoll.begin() + static_cast<std::ptrdiff_t>(vorher), p.port.protokoll.end());
    e.gezeigt = fenster::zustandVon(p.form);
    return e;
}

TEST(Startwahl, OnTheWindowEqualsTheSameChoicesByHand)
{
    const struct {
        const char* name;
        Startzustand zustand;
        std::function<void(fenster::TForm1&)> vonHand;
    } faelle[] = {
        {"example 3, e folded, 2.5 s, dark", zustand(3, Faltung::E, 125, true),
         [](fenster::TForm1& f) {
             f.ausfuehren(&fenster::TForm1::B_invertClick);
             // The window counts its list from 0, so example 3 is index 2 here, while the state
             // and the address say 3. The calls by hand below are all shifted by one in this way.
             f.beispielGewaehlt(2);
             f.klappenGewaehlt(0);
             f.zeitGewaehlt(125);
         }},
        // Example 2 moves the track bar to −2 s itself (a nested redraw) before the link's time.
        {"example 2 with its own time, then g folded at 1 s", zustand(2, Faltung::G, 50),
         [](fenster::TForm1& f) {
             f.beispielGewaehlt(1);
             f.klappenGewaehlt(1);
             f.zeitGewaehlt(50);
         }},
        {"example 2 at its own time", zustand(2, Faltung::E, -100),
         [](fenster::TForm1& f) {
             f.beispielGewaehlt(1);
             f.klappenGewaehlt(0);
             // Position −100 is where choosing example 2 has already put the bar, so this repeats
             // the standing value. Comparing redraw counts and logs then shows whether both ways
             // treat the repetition alike.
             f.zeitGewaehlt(-100);
         }},
    };
    for (const auto& f : faelle) {
        const Ergebnis vonHand = nach(f.vonHand);
        const Ergebnis gewaehlt = nach([&](fenster::TForm1& form) {
            fenster::FensterBedienung b(form);
            fenster::anwenden(f.zustand, b);
        });
        EXPECT_TRUE(gewaehlt.pixel == vonHand.pixel) << f.name;
        // Equal pixels alone would not reveal a superfluous redraw that paints the same picture
        // again; the count and the log do.
        EXPECT_EQ(gewaehlt.neuzeichnungen, vonHand.neuzeichnungen) << f.name;
        EXPECT_EQ(gewaehlt.protokoll, vonHand.protokoll) << f.name;
        // What the window then shows is the state chosen, so the address written from it
        // opens the same picture.
        EXPECT_EQ(gewaehlt.gezeigt, f.zustand) << f.name;
    }
}

/// The pixels without the outline at the client area's edge, which start-up's background
/// draws in whatever pen the redraw before left (a quirk of the window, not of the state).
std::vector<std::uint32_t> ohneRahmen(const Ergebnis& e)
{
    std::vector<std::uint32_t> innen;
    // The height follows from the pixel count, so `breite` must not be its default 0; `nach` sets
    // it from the buffer.
    const int hoehe = static_cast<int>(e.pixel.size()) / e.breite;
    // Two device pixels are dropped on each side, so a picture of w × h leaves (w − 4) × (h − 4)
    // values, row by row.
    for (int y = 2; y < hoehe - 2; ++y)
        for (int x = 2; x < e.breite - 2; ++x)
            innen.push_back(e.pixel[static_cast<std::size_t>(y) * e.breite + x]);
    return innen;
}

TEST(Startwahl, TheAddressOfWhatIsShownOpensTheSamePicture)
{
    using F = fenster::TForm1;
    // The table's functions capture this lambda by reference, so it has to be declared before the
    // table and outlive it.
    const auto invertieren = [](F& f) { f.ausfuehren(&F::B_invertClick); };
    const struct {
        const char* name;
        std::function<void(F&)> weg;
    } faelle[] = {
        {"nothing done", [](F&) {}},
        {"a text that names no example", [](F& f) { f.beispielGewaehlt(-1); }},
        {"the colours switched once", [&](F& f) { invertieren(f); }},
        {"the colours switched twice", [&](F& f) { invertieren(f); invertieren(f); }},
        {"switched three times", [&](F& f) { invertieren(f); invertieren(f); invertieren(f); }},
        {"switched twice, then g folded", [&](F& f) { invertieren(f); invertieren(f); f.klappenGewaehlt(1); }},
        {"example 2, then a text that names none",
         [](F& f) {
             // Index 1 is example 2, which also moves the time; index −1 then stands for a text
             // that names no example. The address must describe what is left showing after both,
             // not the last choice alone.
             f.beispielGewaehlt(1);
             f.beispielGewaehlt(-1);
         }},
        {"example 3 folded at 2.5 s, then a text that names none, dark",
         [&](F& f) {
             f.beispielGewaehlt(2);
             f.klappenGewaehlt(0);
             f.zeitGewaehlt(125);
             f.beispielGewaehlt(-1);
             invertieren(f);
         }},
        {"example 1, then example 2's own time", [](F& f) {
             f.beispielGewaehlt(0);
             f.beispielGewaehlt(1);
         }},
        {"e folded without an example, then moved", [](F& f) {
             f.klappenGewaehlt(0);
             f.zeitGewaehlt(-40);
         }},
        // A refused text leaves the last good pair's picture: the address holds that pair.
        {"own signals, g refused after a good pair", [](F& f) {
             f.beispielGewaehlt(3);
             f.klappenGewaehlt(1);
             f.zeitGewaehlt(75);
             f.formelEingegeben(0, "2*rect(t-1)");
             f.formelEingegeben(1, "tri(t)");
             // The closing bracket is missing, so this text is refused and "tri(t)" from the line
             // before remains the formula in force. The address must carry that one, or reopening
             // it would run into the same refusal.
             f.formelEingegeben(1, "tri(t");
         }},
        {"own signals, both refused after a good pair", [](F& f) {
             f.beispielGewaehlt(3);
             f.formelEingegeben(0, "2*rect(t-1)");
             f.formelEingegeben(1, "tri(t)");
             f.formelEingegeben(1, "tri(t");
             f.formelEingegeben(0, "2*rect(t-1");
         }},
        {"refused before the own pair is chosen", [](F& f) {
             // No good own text has been entered at this point, so the refused one has no earlier
             // entry to fall back on when the own pair is chosen next.
             f.formelEingegeben(0, "sinn(t)");
             f.beispielGewaehlt(3);
         }},
        // The answers are not part of the address (the page keeps them in its session).
        {"the third exercise of a series, g folded", [](F& f) {
             f.uebungOeffnen({42, 3, 1});
             f.klappenGewaehlt(1);
             f.zeitGewaehlt(40);
         }},
        {"example 2 with the limits shown, e folded at 1.5 s", [](F& f) {
             f.grenzenGewaehlt();
             f.beispielGewaehlt(1);
             f.klappenGewaehlt(0);
             f.zeitGewaehlt(75);
         }},
    };
    for (const auto& f : faelle) {
        // Each row goes once round: the choices are made, the state shown is written as an
        // address, and that address is read and applied to a new window. Redraw counts and logs
        // are not compared, because the two ways differ in length: colours switched three times by
        // hand end in a state that one switch reaches.
        const Ergebnis gezeigt = nach(f.weg);
        const std::string adresse = fenster::adresseSchreiben(gezeigt.gezeigt);
        const Ergebnis geoeffnet = nach([&](F& form) {
            fenster::FensterBedienung b(form);
            fenster::anwenden(fenster::adresseLesen(adresse).zustand, b);
        });
        EXPECT_EQ(ohneRahmen(geoeffnet), ohneRahmen(gezeigt)) << f.name << ": #" << adresse;
        EXPECT_EQ(geoeffnet.gezeigt, gezeigt.gezeigt) << f.name << ": #" << adresse;
    }
}

TEST(Startwahl, TheAddressOfWhatIsShownKeepsATimeThatAnotherExampleLeftStanding)
{
    // Example 2 moves the track bar; example 1 chosen afterwards keeps it there.
    const Ergebnis e = nach([](fenster::TForm1& f) {
        // Index 1 is example 2, which sets the bar to −100, and index 0 is example 1, which leaves
        // it there. The state must therefore report −100 although the user never chose a time;
        // without it the address would open example 1 at another moment.
        f.beispielGewaehlt(1);
        f.beispielGewaehlt(0);
    });
    EXPECT_EQ(e.gezeigt, zustand(1, Faltung::Keine, -100));
    const Ergebnis start = nach([](fenster::TForm1&) {});
    // A window on which nothing was done yields an empty address, without even a time part, so a
    // position is reported only once something has set it.
    EXPECT_EQ(fenster::adresseSchreiben(start.gezeigt), "");
}

} // namespace
