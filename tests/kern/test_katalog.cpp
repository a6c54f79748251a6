// The catalogue of texts: every key in both languages, the German texts as the program
// has always shown them, and the English ones where the program builds a text of parts.

#include "core/fenster/Texte.h"
#include "core/plot/Beschreibung.h"
#include "core/plot/Vorhersage.h"
#include "core/plot/Zustand.h"
#include "core/signale/Eigene.h"
#include "core/texte/Katalog.h"
#include "tests/kern/Hilfen.h"

#include <gtest/gtest.h>

#include <regex>
#include <set>

using namespace kivora;
using katalog::Sprache;
using katalog::Text;

namespace {

/// Chooses a language for one test and restores German after it.
class SpracheScope {
public:
    explicit SpracheScope(Sprache s) { katalog::sprache = s; }
    ~SpracheScope() { katalog::sprache = Sprache::De; }
    SpracheScope(const SpracheScope&) = delete;
    SpracheScope& operator=(const SpracheScope&) = delete;
};

std::set<std::string> platzhalter(const std::string& s)
{
    std::set<std::string> p;
    const std::regex muster("%[1-9]");
    for (auto it = std::sregex_iterator(s.begin(), s.end(), muster); it != std::sregex_iterator(); ++it)
        p.insert(it->str());
    return p;
}

TEST(Katalog, EveryKeyHasBothLanguagesWithTheSameParts)
{
    const auto deutsch = [](const std::string& s) {
        for (const char* umlaut : {"ä", "ö", "ü", "Ä", "Ö", "Ü", "ß"})
            if (s.find(umlaut) != std::string::npos)
                return true;
        return false;
    };
    std::set<std::string_view> namen;
    for (std::size_t i = 0; i < static_cast<std::size_t>(Text::Anzahl); ++i) {
        const auto t = static_cast<Text>(i);
        const std::string_view name = katalog::name(t);
        EXPECT_TRUE(namen.insert(name).second) << name;
        const std::string& de = katalog::text(t, Sprache::De);
        const std::string& en = katalog::text(t, Sprache::En);
        EXPECT_FALSE(de.empty()) << name;
        EXPECT_FALSE(en.empty()) << name;
        // What is filled in is filled in both languages.
        EXPECT_EQ(platzhalter(de), platzhalter(en)) << name;
        // An English text left in German shows its letters.
        EXPECT_FALSE(deutsch(en)) << name << ": " << en;
    }
}

TEST(Katalog, GermanTextsAreThoseTheProgramHasAlwaysShown)
{
    // The texts most easily changed in passing: runs of spaces that lay out a label or a
    // dialog, and the typos that are part of them.
    EXPECT_EQ(fenster::Label2Text(),
              "Das Ergebnis des Faltungs-Integrals a ( t )  ist unabhängig davon, welches der beiden Signale      "
              "e ( t )  oder g ( t )  umgeklappt (\"gefaltet\") und verschoben wird."
                  + std::string(139, ' ') + "2. Wählen Sie, welches Signal \"gefaltet\" werden soll .");
    EXPECT_EQ(fenster::Fenstertitel(),
              "    PROGRAMM    KIVORA_2     Lehrprogramm Signale und Systeme   Version 02.01   Stand 06.09.15");
    EXPECT_EQ(fenster::Bildschirmhinweis(),
              "Für den optimalen Betrieb des Programms  KIVORA_2\rist die folgende Eistellung für die Anzeige "
              "erforderlich:\r\r  +  Minimalauflösung   1024 pixel * 768 pixel \r\r");
    EXPECT_EQ(fenster::Speicherfrage(), "Möchten Sie die aktuelle Bildschirm- Anzeige\r\r  wirklich als  BITMAP- DATEI  "
                                        "abspeichern ?\r\r  [ Dateigröße je nach Display ca. 3-10 MB ] \r\r");
    EXPECT_EQ(fenster::KeineNummerFrei(),
              "     Keine freie Nummner für  BITMAP- DATEI  vorhanden.\r      Alle Nummern von 01 mit 99 sind bereits "
              "belegt.\r\r Die Bildschirm- Anzeige kann  N I C H T  gespeichert werden.\r\r    Abhilfe: Löschen Sie "
              "eine nicht mehr benötigte Datei.");
    EXPECT_EQ(fenster::Speicherbericht("KIVORA_201.BMP"),
              "Die aktuelle Bildschirm- Anzeige wurde im Verzeichnis mit KIVORA_2\r\rals Datei  >>KIVORA_201.BMP<<  "
              "abgespeichert.");
    EXPECT_EQ(fenster::Beispieltext3().size(), 13u);
    EXPECT_EQ(fenster::Beispieltext3()[6], "(Kp=3; Zeitkonst. T=1s) mit der EIA g ( t ) = 3/s · exp( - t / 1s).");
    EXPECT_TRUE(fenster::Schriftenhinweis({"Liberation Sans", "Liberation Mono"})
                    .starts_with("Die Schriftarten „Liberation Sans“ und „Liberation Mono“ sind nicht"));
}

TEST(Katalog, FillingInTakesTheValuesAsTheyAre)
{
    // A value is not read again: a formula holding "%1" stays as typed.
    EXPECT_EQ(katalog::fuellen(Text::FehlerIn, {"%1%2"}), "Fehler in %1%2");
    EXPECT_EQ(katalog::fuellen(Text::DateiNichtErstellbar, {"a", "b"}), "Datei \"a\" kann nicht erstellt werden. b");
    EXPECT_EQ(katalog::spracheAus("en"), Sprache::En);
    EXPECT_EQ(katalog::spracheAus("de"), Sprache::De);
    for (const char* fremd : {"", "EN", "fr", "english", "de "})
        EXPECT_EQ(katalog::spracheAus(fremd), std::nullopt) << fremd;
}

TEST(Katalog, EnglishTextsOfPartsReadAsALecturerWritesThem)
{
    const SpracheScope englisch(Sprache::En);
    const test::LocaleScope punkt{"."};
    test::zeichne({3, 'e', 125});
    EXPECT_EQ(plot::Bildbeschreibung("."),
              "Example 3, folded: the input signal e(t), t = 2.50 s. The signals overlap from τ = 0.00 s to "
              "τ = 2.50 s. Result: a(t = 2.50s ) = 13.77V");
    plot::zustandZuruecksetzen();
    // A formula's grammar is the same; its error is in English.
    EXPECT_EQ(signale::formelPruefen("sinn(t)"), "Unknown name \"sinn\" at position 1");
    EXPECT_EQ(signale::formelPruefen("2,5,5*eps(t)"), "Unexpected \",5\" at position 4 (is an operator missing?)");
    EXPECT_EQ(signale::formelPruefen("2,5*eps(t)"), "");
    EXPECT_EQ(fenster::VorhersageAnAnsage(),
              "Prediction on: a(t) is hidden. After the button Exercise come the fields Start, Extreme value, Time of "
              "the extreme value and End, then the button Check.");
    EXPECT_EQ(fenster::Beispieleintraege(), (std::vector<std::string>{" No. 1", " No. 2", " No. 3", " No. 4"}));
    // The verdict, and the start's word for "none" that the field takes.
    using plot::Eingabe;
    using plot::Frage;
    const std::array<plot::Bewertung, plot::fragenzahl> urteil{{
        {Frage::Beginn, {Eingabe::Keiner, 0}, 0.0L, false},
        {Frage::Extremwert, {Eingabe::Zahl, 12.0L}, 13.77L, false},
        {Frage::Zeitpunkt, {Eingabe::Zahl, 2.5L}, 2.5L, true},
        {Frage::Ende, {Eingabe::Leer, 0}, 1.13L, false},
    }};
    EXPECT_EQ(fenster::Vorhersageurteil(urteil), "Prediction checked: 1 of 4 correct.\n"
                                                  "Start none, correct: 0.00 s.\n"
                                                  "Extreme value 12.00 V, correct: 13.77 V at t = 2.50 s.\n"
                                                  "Time of the extreme value 2.50 s: correct (2.50 s).\n"
                                                  "End: not answered, correct: 1.13 V.");
    EXPECT_EQ(plot::antwortLesen(Frage::Beginn, "None").art, Eingabe::Keiner);
}

} // namespace
