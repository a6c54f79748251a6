// The picture in words: what a screen reader says about the four diagrams, and what it
// is told after each change.

#include "core/fenster/Ansage.h"
#include "core/fenster/Texte.h"
#include "core/plot/Beschreibung.h"
#include "core/plot/Neuzeichnen.h"
#include "core/plot/Zustand.h"
#include "tests/kern/Hilfen.h"

#include <gtest/gtest.h>

using namespace kivora;
using namespace kivora::test;

namespace {

// Each case is first drawn and then described, so the test covers the path from a drawing through
// the state it leaves in plot to the sentence. The result is checked twice: against the literal in
// the table and against the text the recorder saw being drawn.
TEST(Beschreibung, SaysExampleFoldingTimeOverlapAndThePrintedResult)
{
    // Bildbeschreibung gets its decimal separator as an argument, but the result in its last
    // sentence is a string that exists once the drawing is done. The scope therefore has to stand
    // before the first zeichne and last through the loop.
    const LocaleScope deutsch{","};
    const struct {
        // The third value counts steps of 0.02 s: 125 is read out as 2,50 s and -100 as -2,00 s.
        // In the second, 'n' means that nothing is folded; a first value of 0 means that no
        // example is chosen.
        Lage lage;
        const char* text;
    } faelle[] = {
        // t inside the overlap; the folded g of example 1 and 3 starts after τ = 0.
        {{1, 'e', 125},
         "Beispiel 1, gefaltet wird das Eingangs-Signal e(t), t = 2,50 s. Die Signale überlappen von "
         "τ = 0,00 s bis τ = 2,50 s. Ergebnis: a(t = 2,50s ) = 2,50V"},
        {{3, 'e', 125},
         "Beispiel 3, gefaltet wird das Eingangs-Signal e(t), t = 2,50 s. Die Signale überlappen von "
         "τ = 0,00 s bis τ = 2,50 s. Ergebnis: a(t = 2,50s ) = 13,77V"},
        {{3, 'g', 250},
         "Beispiel 3, gefaltet wird die Einheits-Impuls-Antwort g(t), t = 5,00 s. Die Signale überlappen von "
         "τ = 0,00 s bis τ = 2,50 s. Ergebnis: a(t = 5,00s ) = 1,13V"},
        // Example 2: e spans −2 s..2 s, g 0 s..3 s; the last sample before τ = 1 s rounds to 1,00.
        {{2, 'g', 50},
         "Beispiel 2, gefaltet wird die Einheits-Impuls-Antwort g(t), t = 1,00 s. Die Signale überlappen von "
         "τ = -2,00 s bis τ = 1,00 s. Ergebnis: a(t = 1,00s ) = -5,00V"},
        // t before the overlap begins and after it has ended.
        {{2, 'g', -100},
         "Beispiel 2, gefaltet wird die Einheits-Impuls-Antwort g(t), t = -2,00 s. Die Signale überlappen "
         "nicht. Ergebnis: a(t = -2,00s ) = 0,00V"},
        {{2, 'e', 250},
         "Beispiel 2, gefaltet wird das Eingangs-Signal e(t), t = 5,00 s. Die Signale überlappen nicht. "
         "Ergebnis: a(t = 5,00s ) = 0,00V"},
        {{1, 'g', 0},
         "Beispiel 1, gefaltet wird die Einheits-Impuls-Antwort g(t), t = 0,00 s. Die Signale überlappen "
         "nicht. Ergebnis: a(t = 0,00s ) = 0,00V"},
        {{3, 'e', -100},
         "Beispiel 3, gefaltet wird das Eingangs-Signal e(t), t = -2,00 s. Die Signale überlappen nicht. "
         "Ergebnis: a(t = -2,00s ) = 0,00V"},
        // Nothing folded yet: diagrams 3 and 4 are empty.
        {{2, 'n', -100},
         "Beispiel 2: Diagramm 1 zeigt das Eingangs-Signal e(τ), Diagramm 2 die Einheits-Impuls-Antwort g(τ). "
         "Noch ist kein Signal gefaltet, die Diagramme 3 und 4 sind leer."},
        // A typed text that names no example: only the grid is drawn.
        {{0, 'e', 0},
         "Kein Beispiel gewählt, die Diagramme zeigen nur das Raster, gefaltet wird das Eingangs-Signal e(t), "
         "t = 0,00 s."},
        {{0, 'n', 0}, "Kein Beispiel gewählt, die Diagramme zeigen nur das Raster. Noch ist kein Signal gefaltet."},
    };
    for (const auto& f : faelle) {
        // Must come before the description: Bildbeschreibung is not told the example, the folding
        // or the time and takes them from what this drawing left behind.
        const Aufzeichnung a = zeichne(f.lage);
        const std::string text = plot::Bildbeschreibung(",");
        EXPECT_EQ(text, f.text) << f.lage.bsp << f.lage.klapp << f.lage.zeit;
        // The result is the very text diagram 4 drew, and only a drawn one is told.
        const std::vector<Text> ergebnis = texteZwischen(a, 530, 530);
        // The cases share one state and run one after another. The example 2 case with 'n' follows
        // one that printed a result, so a result text left standing from the case before would
        // fail here.
        if (ergebnis.empty()) {
            EXPECT_TRUE(plot::ergebnis_text.empty());
        } else {
            // Stops before the element is used if more than one text was found, since it would
            // then be unclear which of them is the result.
            ASSERT_EQ(ergebnis.size(), 1u);
            EXPECT_EQ(plot::ergebnis_text, ergebnis[0].text);
            EXPECT_TRUE(text.ends_with("Ergebnis: " + plot::ergebnis_text)) << text;
        }
    }
    // The state in plot outlives the test, so it is reset here for whichever test runs next in the
    // same process.
    plot::zustandZuruecksetzen();
}

TEST(Beschreibung, BeforeTheFirstChoiceNothingIsDrawn)
{
    // Draws example 1 on purpose: the invitation to choose expected below then comes from the
    // false passed to Bildbeschreibung and not from an empty state.
    zeichne({1, 'n', 0});
    EXPECT_EQ(plot::Bildbeschreibung(",", false),
              "Noch ist nichts gezeichnet. Wählen Sie ein Beispiel und das Signal, das gefaltet werden soll.");
    plot::zustandZuruecksetzen();
}

TEST(Beschreibung, TimeOfTheTrackBarInHundredthsOfASecond)
{
    // One step of the track bar is 0.02 s, so 125 gives 125 × 0.02 = 2,50. The steps 1 and -1
    // check that the smallest move shows in the second decimal and keeps its sign.
    const struct {
        std::int32_t position;
        const char* trenner;
        const char* text;
    } faelle[] = {
        {125, ",", "t = 2,50 s"}, {0, ",", "t = 0,00 s"},    {1, ",", "t = 0,02 s"},
        {-1, ",", "t = -0,02 s"}, {-250, ",", "t = -5,00 s"}, {250, ".", "t = 5.00 s"},
    };
    for (const auto& f : faelle)
        EXPECT_EQ(plot::Zeittext(f.position, f.trenner), f.text) << f.position;
}

TEST(Beschreibung, TimeWithTheResultAsAStepOfTIsAnnounced)
{
    const struct {
        std::int32_t position;
        // An empty value and a zero differ: nullopt leaves out the whole a(t) part together with
        // its comma, while a value that rounds to zero is still announced as 0,00 V.
        std::optional<long double> a;
        const char* trenner;
        const char* text;
    } faelle[] = {
        {125, 13.7654L, ",", "t = 2,50 s, a(t) = 13,77 V"},
        {-98, -4.4L, ",", "t = -1,96 s, a(t) = -4,40 V"},
        {-1, -0.004L, ",", "t = -0,02 s, a(t) = 0,00 V"}, // no sign on a zero that was rounded
        {250, 5.0L, ".", "t = 5.00 s, a(t) = 5.00 V"},
        {0, std::nullopt, ",", "t = 0,00 s"},
    };
    for (const auto& f : faelle)
        EXPECT_EQ(plot::Zeitansage(f.position, f.a, f.trenner), f.text) << f.position;
}

// Ansage is given two snapshots and words their difference, so each row pairs a state before with
// a state after. An empty expected text means that the screen reader is told nothing.
TEST(Ansage, TellsWhatChangedAndTheTimeWhereADiagramFourValueDependsOnIt)
{
    using fenster::Ansagestand;
    // Sets the fields that most rows vary; the fields for the own pair, the prediction and the
    // limits keep their defaults, so they add no difference between two such snapshots. A gefaltet
    // of 0 stands for nothing folded.
    const auto stand = [](int beispiel, char gefaltet, bool dunkel, int position, std::optional<long double> a,
                          bool spielt) {
        Ansagestand s;
        s.beispiel = beispiel;
        s.gefaltet = gefaltet;
        s.dunkel = dunkel;
        s.position = position;
        s.a = a;
        s.spielt = spielt;
        return s;
    };
    const Ansagestand leer{};
    // Has a position but no a(t), which is why the step to this state announces the example
    // without a time.
    const Ansagestand beispiel2 = stand(2, 0, false, -100, std::nullopt, false);
    // The base most other snapshots are compared with or copied from. Its a is a real 0.0 and not
    // empty, so the time is announced with a(t) = 0,00 V.
    const Ansagestand g2 = stand(2, 'g', false, -100, 0.0L, false);
    const Ansagestand g2_schritt = stand(2, 'g', false, -99, 0.02L, false);
    const Ansagestand e2 = stand(2, 'e', false, -100, 0.0L, false);
    const Ansagestand g3 = stand(3, 'g', false, -100, 0.0L, false);
    const Ansagestand g2_dunkel = stand(2, 'g', true, -100, 0.0L, false);
    // Differs from g2 in spielt alone; as t and a(t) stay the same, only the button's new name is
    // announced.
    const Ansagestand g2_spielt = stand(2, 'g', false, -100, 0.0L, true);
    const Ansagestand g2_gespielt = stand(2, 'g', false, 30, 1.25L, true);
    // Stopping changes the position as well, from 30 to 31, so the row expects the button's name
    // first and then the time 31 × 0.02 = 0,62 s.
    const Ansagestand g2_gestoppt = stand(2, 'g', false, 31, 1.3L, false);
    const std::string erklaerung = " gewählt. Seine Erklärung steht im Textfeld Text zum Beispiel.";
    // Builds example 4 with e(t) fixed as rect(t). Index 0 of formeln and fehler belongs to e(t)
    // and index 1 to g(t), so an error passed in here is announced with the field name g(t).
    const auto eigenesPaar = [&stand](const std::string& g, const std::string& fehler, long double a) {
        Ansagestand s = stand(4, 'g', false, -100, a, false);
        s.eigene = true;
        s.formeln = {"rect(t)", g};
        s.fehler = {"", fehler};
        return s;
    };
    const Ansagestand eigene = eigenesPaar("eps(t)", "", 1.0L);
    // Keeps the formula and the a(t) of eigene and adds only the error, so the row expects the
    // error without a time.
    const Ansagestand eigeneFehler = eigenesPaar("eps(t)", "Unbekannter Name \"sinn\" an Stelle 5", 1.0L);
    // The position stays at -100 while a(t) goes from 1.0 to 0.5: a new value alone is enough for
    // the time to be announced again.
    const Ansagestand eigeneNeu = eigenesPaar("0.5 * eps(t)", "", 0.5L);
    // The expected texts are put together from the questions themselves, so a change in their
    // wording does not break the rows below.
    const auto& frage = fenster::Vorhersagefragen();
    Ansagestand vorhersage = g2;
    vorhersage.a.reset(); // diagram 4 prints no value while a prediction waits
    vorhersage.vorhersage = true;
    // From here each prediction snapshot is a copy of the one before with one more step added, so
    // neighbours differ in that step only.
    Ansagestand feldFehler = vorhersage;
    feldFehler.vorhersagefehler[1] = "Keine Zahl: bitte etwa 2,5 oder -1 eingeben.";
    Ansagestand geprueft = feldFehler;
    // Counts the checks. Between geprueft and nochmals this number is the only difference, and it
    // is what makes an unchanged verdict be spoken a second time.
    geprueft.pruefung = 1;
    // The line break has to come out as a space in the announcement, and the full stop at the end
    // must not be doubled.
    geprueft.urteil = "Vorhersage geprüft: 3 von 4 richtig.\n" + frage[1] + ": keine gültige Eingabe, richtig wäre 0,26 V.";
    Ansagestand nochmals = geprueft;
    nochmals.pruefung = 2;
    // Takes the snapshot by value, so the one passed in stays without limits and can still serve
    // as the other side of a row.
    const auto mitGrenzen = [](Ansagestand s, const char* fall) {
        s.grenzen = true;
        s.fall = fall;
        return s;
    };
    const Ansagestand grenzen = mitGrenzen(g2, "Fall 1: keine Überlappung, a(t) = 0");
    const Ansagestand grenzenSchritt = mitGrenzen(g2_schritt, "Fall 2: τ von -2 s bis t");
    // The case text is set by hand and not worked out from t: this snapshot has the same position
    // as grenzen but another case. That lets the next two differ from it with the case kept or
    // changed.
    const Ansagestand grenzenSpielt = mitGrenzen(g2_spielt, "Fall 2: τ von -2 s bis t");
    const Ansagestand grenzenGespielt = mitGrenzen(g2_gespielt, "Fall 2: τ von -2 s bis t");
    // Has the same t and a(t) as grenzenGespielt, so the two rows that start from grenzenSpielt
    // differ only in whether the case changes: if it does, the case is spoken and the time is left
    // out.
    const Ansagestand grenzenNeuerFall = mitGrenzen(g2_gespielt, "Fall 3: τ von t − 3 s bis t");
    const struct {
        const char* name;
        Ansagestand vorher, jetzt;
        // A std::string and not a literal as in the tables above, because many rows are joined at
        // run time from erklaerung or the questions.
        std::string text;
    } faelle[] = {
        {"first example, nothing folded: no time", leer, beispiel2, "Beispiel Nr. 2" + erklaerung},
        {"first folding: the track bar appears", beispiel2, g2,
         "Gefaltet wird die Einheits-Impuls-Antwort g(t). Der Zeitregler Zeit t ist jetzt da. t = -2,00 s, a(t) = 0,00 V."},
        {"other folding", g2, e2, "Gefaltet wird jetzt das Eingangs-Signal e(t). t = -2,00 s, a(t) = 0,00 V."},
        {"other example while folded", g2, g3, "Beispiel Nr. 3" + erklaerung + " t = -2,00 s, a(t) = 0,00 V."},
        {"a step of t", g2, g2_schritt, "t = -1,98 s, a(t) = 0,02 V."},
        {"dark colours", g2, g2_dunkel,
         "Dunkle Farben: schwarzer Hintergrund, e gelb, g türkis, Produkt silbern, a(t) magenta."},
        {"light colours", g2_dunkel, g2, "Helle Farben: weißer Hintergrund, e rot, g türkis, Produkt grün, a(t) violett."},
        {"playing starts where t stands", g2, g2_spielt, "t läuft, der Knopf heißt jetzt Anhalten."},
        {"a step while playing", g2_spielt, g2_gespielt, "t = 0,60 s, a(t) = 1,25 V."},
        {"playing stops: where t stands", g2_gespielt, g2_gestoppt,
         "Angehalten, der Knopf heißt jetzt Abspielen. t = 0,62 s, a(t) = 1,30 V."},
        {"the box names no example any more", beispiel2, leer, ""},
        {"nothing changed", g2, g2, ""},
        {"the own pair: where its fields stand", g2, eigene,
         "Beispiel Nr. 4 gewählt: eigene Signale. An der Stelle des Textfelds stehen die Eingabefelder e(t) und g(t). "
         "t = -2,00 s, a(t) = 1,00 V."},
        {"a formula refused: its field and error, the picture stays", eigene, eigeneFehler,
         "g(t): Unbekannter Name \"sinn\" an Stelle 5."},
        {"the same error again: nothing", eigeneFehler, eigeneFehler, ""},
        {"a formula in force: the new a(t)", eigeneFehler, eigeneNeu, "t = -2,00 s, a(t) = 0,50 V."},
        {"the prediction on: where its fields stand", g2, vorhersage,
         "Vorhersage an: a(t) ist verdeckt. Nach dem Knopf Übung folgen die Felder " + frage[0] + ", " + frage[1]
             + ", " + frage[2] + " und " + frage[3] + ", dann der Knopf Prüfen."},
        {"an error under a field: the field and its error", vorhersage, feldFehler,
         frage[1] + ": Keine Zahl: bitte etwa 2,5 oder -1 eingeben."},
        {"the same error again: nothing", feldFehler, feldFehler, ""},
        {"checked: the whole verdict, the errors in it not twice", vorhersage, geprueft,
         "Vorhersage geprüft: 3 von 4 richtig. " + frage[1] + ": keine gültige Eingabe, richtig wäre 0,26 V."},
        {"checked again: the verdict again", geprueft, nochmals,
         "Vorhersage geprüft: 3 von 4 richtig. " + frage[1] + ": keine gültige Eingabe, richtig wäre 0,26 V."},
        {"the prediction off", geprueft, g2, "Vorhersage aus: a(t) wird wieder gezeigt."},
        {"the limits on: the case at t", g2, grenzen, "Grenzen an: Fall 1: keine Überlappung, a(t) = 0."},
        {"the limits off", grenzen, g2, "Grenzen aus."},
        {"a step into another case: the case, then the time", grenzen, grenzenSchritt,
         "Fall 2: τ von -2 s bis t. t = -1,98 s, a(t) = 0,02 V."},
        {"a step within the case: the time only", grenzenSpielt, grenzenGespielt, "t = 0,60 s, a(t) = 1,25 V."},
        {"playing into another case: the case in place of the time", grenzenSpielt, grenzenNeuerFall,
         "Fall 3: τ von t − 3 s bis t."},
    };
    for (const auto& f : faelle)
        EXPECT_EQ(fenster::Ansage(f.vorher, f.jetzt, ","), f.text) << f.name;
}

} // namespace
