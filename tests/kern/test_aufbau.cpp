// The window's description, the classic word wrap of its labels and the pace of the
// announcements: what both front-ends take from the core.

#include "core/basis/Umbruch.h"
#include "core/fenster/Ansagetakt.h"
#include "core/fenster/Aufbau.h"
#include "core/fenster/Texte.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

namespace {

using namespace kivora;
using basis::Rechteck;
using fenster::Fensteraufbau;
using fenster::steuerelement;

TEST(Fensteraufbau, NamesAreUniqueAndParentsComeFirst)
{
    std::set<std::string> gesehen;
    for (const fenster::Steuerelement& s : Fensteraufbau()) {
        EXPECT_TRUE(gesehen.insert(s.name).second) << s.name;
        if (!s.eltern.empty())
            EXPECT_TRUE(gesehen.count(s.eltern)) << s.name << " before its parent " << s.eltern;
    }
    EXPECT_THROW(steuerelement("Label5"), std::out_of_range);
}

TEST(Fensteraufbau, EveryControlLiesInsideItsParent)
{
    for (const fenster::Steuerelement& s : Fensteraufbau()) {
        const Rechteck aussen = s.eltern.empty() ? fenster::clientflaeche : steuerelement(s.eltern).lage;
        EXPECT_GE(s.lage.links, 0) << s.name;
        EXPECT_GE(s.lage.oben, 0) << s.name;
        EXPECT_LE(s.lage.links + s.lage.breite, aussen.breite) << s.name;
        EXPECT_LE(s.lage.oben + s.lage.hoehe, aussen.hoehe) << s.name;
        // The strip a touch screen shows under the client area holds what only keys reach.
        if (s.leiste) {
            EXPECT_FALSE(s.sichtbar) << s.name;
            EXPECT_GE(s.leiste->oben, fenster::clientflaeche.hoehe) << s.name;
            EXPECT_LE(s.leiste->links + s.leiste->breite, fenster::clientflaeche.breite) << s.name;
        }
    }
}

TEST(Fensteraufbau, TheTrackBarSpansTheTimeAxisAndThePlayButtonItsPanelsFreeEnd)
{
    const Rechteck regler = fenster::imFenster(steuerelement("TB_zeit"));
    EXPECT_EQ(regler.links, 35);
    EXPECT_EQ(regler.links + regler.breite, 560);
    EXPECT_EQ(regler.oben, 715);
    const Rechteck knopf = fenster::imFenster(steuerelement("B_abspielen"));
    EXPECT_GE(knopf.links, 560);
    EXPECT_LE(knopf.links + knopf.breite, 626);
}

TEST(Fensteraufbau, EveryKeyWorksAButtonAndEveryReferenceNamesAField)
{
    using enum fenster::Art;
    std::set<std::pair<char, std::string>> belegt;
    for (const fenster::Tastenbefehl& t : fenster::Tastenbelegung()) {
        const fenster::Art ziel = steuerelement(t.ziel).art;
        EXPECT_TRUE(ziel == Knopf || ziel == Umschalter || ziel == Abspielknopf) << t.ziel;
        if (!t.fokus.empty())
            EXPECT_GE(steuerelement(t.fokus).tabfolge, 0) << t.fokus << " never has the focus";
        // Ctrl+letter anywhere: a letter once; a key alone only on a control of its own.
        EXPECT_EQ(t.strg, t.fokus.empty()) << t.ziel;
        EXPECT_TRUE(belegt.insert({t.taste, t.fokus}).second) << t.taste << " twice";
    }
    for (const fenster::Steuerelement& s : Fensteraufbau()) {
        // A field's error line is of one kind, whichever mode it serves, and is one only
        // with its field; what else refers to a field is the label that names it.
        EXPECT_EQ(s.art == Fehlerzeile, !s.bezug.empty() && s.art != Label) << s.name;
        if (s.bezug.empty())
            continue;
        const fenster::Art feld = steuerelement(s.bezug).art;
        EXPECT_TRUE(feld == Formelfeld || feld == Eingabefeld) << s.name << " refers to " << s.bezug;
        EXPECT_EQ(s.eltern, steuerelement(s.bezug).eltern) << s.name;
    }
}

TEST(Fensteraufbau, ThePlayIconStaysInsideItsSquare)
{
    for (const bool spielt : {false, true}) {
        EXPECT_FALSE(fenster::abspielsymbol(spielt).empty());
        for (const fenster::Vieleck& v : fenster::abspielsymbol(spielt)) {
            EXPECT_GE(v.size(), 3u);
            for (const auto& [x, y] : v) {
                EXPECT_TRUE(x >= 0 && x <= fenster::symbolseite && y >= 0 && y <= fenster::symbolseite) << x << "," << y;
            }
        }
    }
}

TEST(Fensteraufbau, FocusGoesFromTheQuitButtonThroughTheControlsToThePlayButtonAndThePrediction)
{
    EXPECT_EQ(fenster::tabreihenfolge(),
              (std::vector<std::string>{"B_beenden", "B_bmp", "B_invert", "CB_bsp", "RG_klapp", "M_bsp", "E_e", "E_g",
                                        "TB_zeit", "B_abspielen", "B_vorhersage", "B_grenzen", "B_uebung", "E_beginn",
                                        "E_extremwert", "E_zeitpunkt", "E_ende", "B_pruefen", "B_vorige", "B_naechste"}));
}

TEST(Fensteraufbau, TheWindowsArrangementFollowsTheFocusAndKeepsWhatLiesInFront)
{
    // The page's elements in this order: the focus follows it, and of two overlapping
    // controls the later lies in front (the toggle stays before its form by its kind).
    EXPECT_EQ(fenster::fensterfolge(),
              (std::vector<std::string>{"bild", "B_beenden", "B_bmp", "Panel1", "B_invert", "P_wahl", "RG_klapp", "M_bsp",
                                        "P_eigene", "P_text1", "Panel2", "PTB", "Panel3", "B_vorhersage",
                                        "B_grenzen", "B_uebung", "P_grenzen", "P_vorhersage", "P_uebung", "B_naechste"}));
}

TEST(Fensteraufbau, CompactFocusGoesTopToBottomAsTheEyeSeesIt)
{
    // The track bar right under the picture, the own pair's editor in the memo's place,
    // the prediction's form under them, the buttons at the bottom; the quit button last.
    EXPECT_EQ(fenster::kompaktreihenfolge(),
              (std::vector<std::string>{"TB_zeit", "B_abspielen", "CB_bsp", "RG_klapp", "M_bsp", "E_e", "E_g",
                                        "B_vorhersage", "B_grenzen", "B_uebung", "E_beginn", "E_extremwert", "E_zeitpunkt", "E_ende",
                                        "B_pruefen", "B_vorige", "B_naechste", "B_invert", "B_bmp", "B_beenden"}));
    for (const fenster::Steuerelement& s : fenster::Fensteraufbau()) {
        if (!s.eltern.empty()) {
            EXPECT_EQ(s.kompaktfolge, -1) << s.name << ": a child comes with its panel";
        }
    }
}

TEST(Fensteraufbau, NamesThatUsersAndTheirToolsRelyOn)
{
    EXPECT_EQ(steuerelement("CB_bsp").zugangsname, "Beispiel");
    EXPECT_EQ(steuerelement("CB_bsp").zugangsbeschreibung, "1. Wählen Sie ein Beispiel aus");
    EXPECT_EQ(steuerelement("TB_zeit").zugangsname, "Zeit t");
    EXPECT_EQ(steuerelement("RG_klapp").zugangsname, "2. Wählen Sie, welches Signal \"gefaltet\" werden soll .");
    EXPECT_EQ(steuerelement("RG_klapp").eintraege,
              (std::vector<std::string>{"das Eingangs-Signal e ( t )", "die Einheits-Impuls-Antwort EIA  g ( t )"}));
    EXPECT_EQ(steuerelement("B_abspielen").zugangsname, "Abspielen");
    EXPECT_EQ(steuerelement("B_vorhersage").text, "Vorhersage");
    EXPECT_EQ(steuerelement("B_pruefen").text, "Prüfen");
    EXPECT_EQ(steuerelement("E_beginn").zugangsname, "Beginn");
    EXPECT_EQ(steuerelement("E_extremwert").zugangsname, "Extremwert");
    EXPECT_EQ(steuerelement("E_zeitpunkt").zugangsname, "Zeitpunkt des Extremwerts");
    EXPECT_EQ(steuerelement("E_ende").zugangsname, "Ende");
}

TEST(Fensteraufbau, StartUpMovesTheQuitButtonAndTheTrackBarFromTheirStoredPlaces)
{
    const fenster::Steuerelement& beenden = steuerelement("B_beenden");
    EXPECT_EQ(beenden.gespeichert, (Rechteck{643, 689, 373, 41}));
    EXPECT_EQ(beenden.gespeicherterText, "Beenden");
    EXPECT_EQ(beenden.text, " Programm  beenden");
    EXPECT_EQ(steuerelement("TB_zeit").gespeichert, (Rechteck{16, 3, 540, 20}));
    EXPECT_FALSE(steuerelement("B_bmp").sichtbar);
    EXPECT_FALSE(steuerelement("B_invert").sichtbar);
}

// --- word wrap, measured in a fixed-pitch face of 1 unit per character ------------------

struct Umbruchfall {
    const char* name;
    std::string text;
    double breite;
    std::vector<std::string> zeilen;
};

void PrintTo(const Umbruchfall& f, std::ostream* os)
{
    *os << f.name;
}

class Umbruch : public testing::TestWithParam<Umbruchfall> {};

TEST_P(Umbruch, BreaksTheClassicWay)
{
    const auto breite = [](std::string_view s) { return static_cast<double>(s.size()); };
    EXPECT_EQ(basis::umbrechen(GetParam().text, breite, GetParam().breite), GetParam().zeilen);
}

INSTANTIATE_TEST_SUITE_P(
    Faelle, Umbruch,
    testing::Values(
        Umbruchfall{"ARunReachingTheEdgeEndsTheLine", "abc              def", 10, {"abc       ", "def"}},
        Umbruchfall{"AWordThatDoesNotFitStartsANewLine", "abc de fghij", 10, {"abc de ", "fghij"}},
        Umbruchfall{"LeadingSpacesAfterABreakAreDropped", "abcdefgh   xy", 8, {"abcdefgh", "xy"}},
        Umbruchfall{"AWordWiderThanTheLineStandsAlone", "ab abcdefghijkl cd", 10, {"ab ", "abcdefghijkl", "cd"}},
        Umbruchfall{"ShortTextIsOneLine", "abc", 10, {"abc"}},
        Umbruchfall{"EmptyTextIsOneEmptyLine", "", 10, {""}},
        Umbruchfall{"TrailingSpacesStayOnTheLine", "ab  ", 10, {"ab  "}}),
    [](const testing::TestParamInfo<Umbruchfall>& i) { return std::string(i.param.name); });

TEST(Umbruch, TheNumberedStepsOfTheLabelsStartTheirOwnLines)
{
    // 7 units a character stands in for the labels' face: the runs of spaces before "2."
    // and "b)" are long enough to end a line at any of the labels' widths.
    const auto breite = [](std::string_view s) { return 7.0 * static_cast<double>(s.size()); };
    const auto beginnt = [](const std::vector<std::string>& zeilen, const std::string& anfang) {
        for (const std::string& z : zeilen)
            if (z.rfind(anfang, 0) == 0)
                return true;
        return false;
    };
    EXPECT_TRUE(beginnt(basis::umbrechen(fenster::Label2Text(), breite, 344), "2. Wählen Sie"));
    EXPECT_TRUE(beginnt(basis::umbrechen(fenster::Label3Text(), breite, 329), "b) die  Einheits-Impuls-Antwort"));
}

// --- the pace of announcements --------------------------------------------------------------

TEST(Ansagetakt, TheFirstChangeIsAnnouncedAtOnce)
{
    fenster::Ansagetakt takt;
    EXPECT_EQ(takt.geaendert(1000), 0);
    EXPECT_TRUE(takt.faellig(1000));
}

TEST(Ansagetakt, ChangesWithinThePauseEndOnOneAnnouncementOfTheLastState)
{
    fenster::Ansagetakt takt;
    ASSERT_EQ(takt.geaendert(0), 0);
    ASSERT_TRUE(takt.faellig(0));
    // A key repeats every 30 ms: the first change waits for the rest of the pause, the
    // others join that wait.
    EXPECT_EQ(takt.geaendert(100), 200);
    for (int t = 130; t < 300; t += 30)
        EXPECT_EQ(takt.geaendert(t), std::nullopt);
    EXPECT_TRUE(takt.faellig(300));
    // Nothing changed since: the next wait ends without an announcement.
    EXPECT_EQ(takt.geaendert(350), 250);
    EXPECT_TRUE(takt.faellig(600));
    EXPECT_FALSE(takt.faellig(900));
}

TEST(Ansagetakt, TheLongPauseOfPlayingCountsFromTheLastAnnouncement)
{
    fenster::Ansagetakt takt;
    ASSERT_EQ(takt.geaendert(0), 0);
    ASSERT_TRUE(takt.faellig(0));
    EXPECT_EQ(takt.geaendert(100, fenster::Ansagetakt::spielabstand_ms), fenster::Ansagetakt::spielabstand_ms - 100);
    EXPECT_TRUE(takt.faellig(fenster::Ansagetakt::spielabstand_ms));
    EXPECT_EQ(takt.geaendert(fenster::Ansagetakt::spielabstand_ms + 5000, fenster::Ansagetakt::spielabstand_ms), 0);
}

TEST(Ansagetakt, AfterALongQuietTheNextChangeIsAnnouncedAtOnce)
{
    fenster::Ansagetakt takt;
    ASSERT_EQ(takt.geaendert(0), 0);
    ASSERT_TRUE(takt.faellig(0));
    EXPECT_EQ(takt.geaendert(5000), 0);
}

} // namespace
