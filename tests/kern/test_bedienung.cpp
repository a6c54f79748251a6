// The window's behaviour on the core, with a window that records what it is told:
// start-up, the handlers of the controls, the colour switch, the capture's flow and
// the error report — the same in every front-end and in both builds.

#include "core/basis/Laufzeitfehler.h"
#include "core/fenster/Bmp.h"
#include "core/fenster/Texte.h"
#include "core/plot/Zustand.h"
#include "tests/kern/Hilfen.h"
#include "tests/kern/TestPort.h"

#include <gtest/gtest.h>

#include <algorithm>

using namespace kivora;
using namespace kivora::test;
using fenster::DialogArt;
using fenster::Dialogknopf;
using fenster::TForm1;

namespace {

// Compares whole lines, so "bild" does not match "bild sofort".
bool enthaelt(const std::vector<std::string>& protokoll, const std::string& zeile)
{
    return std::find(protokoll.begin(), protokoll.end(), zeile) != protokoll.end();
}

// Index of the first such line, or the size of the log if there is none. A line missing on the
// left of a "<" therefore fails the check, while one on the right must also be compared with the
// size.
std::ptrdiff_t stelle(const std::vector<std::string>& protokoll, const std::string& zeile)
{
    return std::find(protokoll.begin(), protokoll.end(), zeile) - protokoll.begin();
}

// ---------------------------------------------------------------------------
// Start-up

TEST(Start, EndsWithAnEmptyPictureAHiddenTrackBarAtZeroAndTheFocusOnTheQuitButton)
{
    Programm p;
    EXPECT_EQ(p.form.neuzeichnungen(), 2); // the nested one of the track bar, then the last step's
    // No item is chosen in the box, though bsp_nr below is already 1; the memo holds one empty
    // line, which is not the same as holding none.
    EXPECT_EQ(p.port.zeitPosition, 0);
    EXPECT_FALSE(p.port.zeitSichtbar);
    EXPECT_EQ(p.port.beispiel, -1);
    EXPECT_EQ(p.port.memo, std::vector<std::string>{std::string()});
    EXPECT_FALSE(p.port.memoNurLesen);
    EXPECT_TRUE(p.port.dialoge.empty());
    EXPECT_TRUE(enthaelt(p.port.protokoll, "titel " + fenster::Fenstertitel()));
    // The caption itself begins with a space, hence the two after "knopf". The numbers are the
    // place the button is moved to at start-up.
    EXPECT_TRUE(enthaelt(p.port.protokoll, "knopf  Programm  beenden 647 689 360 41"));
    EXPECT_TRUE(enthaelt(p.port.protokoll, "fokus B_beenden")); // where start-up puts it
    EXPECT_EQ(plot::bild.bsp_nr, 1);
    // The first display covers the start-up picture with the background.
    EXPECT_EQ(p.puffer.farbe(300, 100), basis::clWhite);
    EXPECT_EQ(p.puffer.farbe(0, 0), basis::clGray); // the outline in the pen the last redraw left
}

TEST(Start, CentresTheWindowOnScreensOfAnySize)
{
    // The expected places are half of the screen's size less 1024 x 796, rounded toward zero: 800
    // x 600 gives −224 / 2 = −112 and −196 / 2 = −98, and 1023 x 767 gives −0.5 → 0 and −14.5 →
    // −14. The notice appears at 1023 x 767 but not at 1024 x 768, even though the top is negative
    // there too.
    const struct {
        int breite, hoehe, links, oben;
        bool hinweis;
    } faelle[] = {{1024, 768, 0, -14, false},  {800, 600, -112, -98, true}, {1280, 1024, 128, 114, false},
                  {1366, 768, 171, -14, false}, {1920, 1080, 448, 142, false}, {1023, 767, 0, -14, true}};
    for (const auto& f : faelle) {
        Programm p(1, {f.breite, f.hoehe});
        EXPECT_TRUE(enthaelt(p.port.protokoll, "position " + std::to_string(f.links) + " " + std::to_string(f.oben)))
            << f.breite << " x " << f.hoehe;
        EXPECT_EQ(p.port.dialoge.size(), f.hinweis ? 1u : 0u) << f.breite << " x " << f.hoehe;
    }
}

TEST(Start, ASmallScreenNoticeHoldsStartUpUntilItIsAnswered)
{
    // The window is put together by hand because the port must be set to a small screen and to a
    // late answer before starten() runs. plot::bild is global, so traces of an earlier test are
    // cleared first.
    plot::zustandZuruecksetzen();
    TestPort port;
    port.bildschirm = {800, 600};
    port.antwort.reset(); // the answer comes later, as in a browser
    canvas::Pixelpuffer puffer(1018, 740, 1, canvas::Pixelformat::XRGB32);
    canvas::PufferSenke senke(puffer);
    TForm1 form(port);
    // Bound before starten(), so that the drawing of start-up has somewhere to go.
    form.Canvas.binden(&senke);
    form.starten();
    ASSERT_EQ(port.dialoge.size(), 1u);
    EXPECT_EQ(port.dialoge[0].art, DialogArt::Information);
    EXPECT_EQ(port.dialoge[0].titel, "Informationen");
    EXPECT_EQ(port.dialoge[0].text, fenster::Bildschirmhinweis());
    // starten() has returned, but the rest of start-up waits in the dialog's continuation: nothing
    // is drawn and the window is not shown yet.
    EXPECT_EQ(form.neuzeichnungen(), 0);
    EXPECT_FALSE(enthaelt(port.protokoll, "zeigen"));

    // The port keeps the continuation of an unanswered dialog in `offen`; calling it is the user's
    // answer and runs start-up to the same state as without a notice.
    port.offen.front()(Dialogknopf::OK);
    EXPECT_EQ(form.neuzeichnungen(), 2);
    EXPECT_TRUE(enthaelt(port.protokoll, "zeigen"));
    EXPECT_EQ(port.zeitPosition, 0);
    form.Canvas.binden(nullptr);
}

// ---------------------------------------------------------------------------
// The controls

TEST(Bedienung, ExampleTwoFromTimeZeroDrawsTwiceMovesTheTrackBarAndFillsTheMemoAfterwards)
{
    Programm p;
    // Start-up has logged memo and track bar lines of its own, and stelle() finds the first match,
    // so the log is emptied.
    p.port.protokoll.clear();
    p.form.beispielGewaehlt(1);
    // Two redraws are from start-up. The choice adds the nested one of the track bar moving from 0
    // to −100 and its own.
    EXPECT_EQ(p.form.neuzeichnungen(), 4);
    EXPECT_EQ(p.port.zeitPosition, -100);
    EXPECT_EQ(plot::bild.zeit_pos, -100);
    EXPECT_EQ(plot::bild.bsp_nr, 2);
    // Cleared, then the track bar moves (a nested redraw), then the lines come.
    const auto leer = stelle(p.port.protokoll, "memo 0");
    const auto regler = stelle(p.port.protokoll, "zeitregler -100 verborgen");
    const auto voll = stelle(p.port.protokoll, "memo " + std::to_string(fenster::Beispieltext2().size()));
    EXPECT_LT(leer, regler);
    EXPECT_LT(regler, voll);
    // stelle() returns the size for a missing line, so this proves that the filled memo was really
    // reported.
    EXPECT_LT(voll, static_cast<std::ptrdiff_t>(p.port.protokoll.size()));
    EXPECT_TRUE(p.port.memoNurLesen);

    p.form.beispielGewaehlt(1); // already at −100: no change event of the track bar
    EXPECT_EQ(p.form.neuzeichnungen(), 5);
}

TEST(Bedienung, ExamplesOneAndThreeKeepTimeAndFolding)
{
    Programm p;
    // Folding g and position 77 both differ from the start-up values, so a reset by either example
    // would show.
    p.form.klappenGewaehlt(1);
    p.form.zeitGewaehlt(77);
    for (int item : {0, 2}) {
        p.form.beispielGewaehlt(item);
        EXPECT_EQ(plot::bild.bsp_nr, item + 1);
        EXPECT_EQ(plot::bild.zeit_pos, 77);
        EXPECT_TRUE(plot::bild.klapp_g);
    }
}

TEST(Bedienung, MemoHoldsTheExplanationLinesEachEndingInCrLf)
{
    Programm p;
    // Text() puts CR LF after the last line as well, so the single empty line of start-up reads as
    // one line end, while a memo without lines reads as an empty string.
    EXPECT_EQ(p.form.M_bsp.Text(), "\r\n");
    p.form.beispielGewaehlt(2);
    std::string erwartet;
    for (const std::string& z : fenster::Beispieltext3())
        erwartet += z + "\r\n";
    EXPECT_EQ(p.form.M_bsp.Text(), erwartet);
    EXPECT_EQ(p.port.memo, fenster::Beispieltext3());
}

TEST(Bedienung, ATextThatNamesNoItemGivesExampleZeroAndAnEmptyMemo)
{
    Programm p;
    // Fills the memo first, so that there is something to clear. The number is the item plus one,
    // which makes −1 example 0.
    p.form.beispielGewaehlt(0);
    p.form.beispielGewaehlt(-1);
    EXPECT_EQ(plot::bild.bsp_nr, 0);
    EXPECT_TRUE(p.port.memo.empty());
    EXPECT_EQ(p.form.M_bsp.Text(), "");
}

TEST(Bedienung, FoldingSwitchesBetweenTheSignalsAndARepeatedClickChangesNothing)
{
    Programm p;
    p.form.klappenGewaehlt(0);
    EXPECT_TRUE(plot::bild.klapp_e);
    EXPECT_FALSE(plot::bild.klapp_g);
    EXPECT_TRUE(p.port.zeitSichtbar);
    // Start-up and the first choice have redrawn already; the checks count from here.
    const int n = p.form.neuzeichnungen();
    p.form.klappenGewaehlt(0);
    EXPECT_EQ(p.form.neuzeichnungen(), n);
    p.form.klappenGewaehlt(1);
    EXPECT_FALSE(plot::bild.klapp_e);
    EXPECT_TRUE(plot::bild.klapp_g);
    EXPECT_EQ(p.form.neuzeichnungen(), n + 1);
}

TEST(Bedienung, TheTrackBarRedrawsOnlyWhenItMovesAndStaysInItsRange)
{
    Programm p;
    p.form.klappenGewaehlt(0);
    const int n = p.form.neuzeichnungen();
    // The track bar stands at 0, so there is no change and no redraw. Of the two that follow, 1000
    // is held at 250 and −1000 at −250, with one redraw each.
    p.form.zeitGewaehlt(0);
    EXPECT_EQ(p.form.neuzeichnungen(), n);
    p.form.zeitGewaehlt(1000);
    EXPECT_EQ(plot::bild.zeit_pos, 250);
    p.form.zeitGewaehlt(-1000);
    EXPECT_EQ(plot::bild.zeit_pos, -250);
    EXPECT_EQ(p.form.neuzeichnungen(), n + 2);
}

TEST(Bedienung, TheQuitButtonClosesTheWindow)
{
    Programm p;
    p.form.ausfuehren(&TForm1::B_beendenClick);
    EXPECT_TRUE(p.port.geschlossen);
}

TEST(Bedienung, AChangeThatHidesTheFocusedControlHandsTheFocusToTheControlThatMadeIt)
{
    // Each row: example `bsp` with e folded, the prediction on or off with "1" typed into
    // "Beginn", the focus on `vorher`; then one action. The test window passes the focus of
    // a control it hides on to " Programm  beenden", as a toolkit would, where Enter quits.
    enum class Tat { Vorhersage, Beispiel1, Beispiel4, KlappenG, Farben };
    // In the rows where the focus changes, the action hides the control that had it: switching the
    // prediction on hides the memo or the formula fields, switching it off hides the form's fields
    // and its button, and changing to or from example 4 exchanges the memo and the formula fields.
    // The focus must then go to the toggle or the example box that caused it. The remaining rows
    // hide nothing that has the focus, so it stays.
    const struct {
        const char* fall;
        int bsp;
        bool vorhersage;
        const char* vorher;
        Tat tat;
        const char* nachher;
    } faelle[] = {
        {"a field of the form, mode off", 4, true, "E_beginn", Tat::Vorhersage, "B_vorhersage"},
        {"Pruefen, mode off", 3, true, "B_pruefen", Tat::Vorhersage, "B_vorhersage"},
        {"the memo, mode on", 3, false, "M_bsp", Tat::Vorhersage, "B_vorhersage"},
        {"a formula field, mode on", 4, false, "E_e", Tat::Vorhersage, "B_vorhersage"},
        {"a formula field, another example", 4, false, "E_g", Tat::Beispiel1, "CB_bsp"},
        {"the memo, own signals chosen", 1, false, "M_bsp", Tat::Beispiel4, "CB_bsp"},
        // A control that stays keeps the focus.
        {"the track bar, mode on", 3, false, "TB_zeit", Tat::Vorhersage, "TB_zeit"},
        {"the play button, mode off", 3, true, "B_abspielen", Tat::Vorhersage, "B_abspielen"},
        {"the toggle, mode off", 2, true, "B_vorhersage", Tat::Vorhersage, "B_vorhersage"},
        {"the example box, own signals chosen", 1, false, "CB_bsp", Tat::Beispiel4, "CB_bsp"},
        {"the example box, mode on, another example", 4, true, "CB_bsp", Tat::Beispiel1, "CB_bsp"},
        {"a field of the form, another folding", 3, true, "E_ende", Tat::KlappenG, "E_ende"},
        {"a field of the form, the colours", 3, true, "E_extremwert", Tat::Farben, "E_extremwert"},
        {"the radio group, mode on", 3, false, "RG_klapp", Tat::Vorhersage, "RG_klapp"},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.fall);
        Programm p;
        // The table holds example numbers, the box counts its items from 0.
        p.form.beispielGewaehlt(f.bsp - 1);
        p.form.klappenGewaehlt(0);
        // A new program starts with the prediction off, so one call of the toggle switches it on.
        // Field 0 is "Beginn".
        if (f.vorhersage) {
            p.form.vorhersageGewaehlt();
            p.form.vorhersageBearbeitet(0, "1");
        }
        // Set after the preparation, whose own calls may move the focus.
        p.port.fokus = f.vorher;
        switch (f.tat) {
        case Tat::Vorhersage: p.form.vorhersageGewaehlt(); break;
        case Tat::Beispiel1: p.form.beispielGewaehlt(0); break;
        case Tat::Beispiel4: p.form.beispielGewaehlt(3); break;
        case Tat::KlappenG: p.form.klappenGewaehlt(1); break;
        case Tat::Farben: p.form.ausfuehren(&TForm1::B_invertClick); break;
        }
        EXPECT_EQ(p.port.fokus, f.nachher);
    }
}

TEST(Bedienung, EveryChangeOfThePictureIsToldInWords)
{
    // Fixes the decimal comma, so the texts compared below do not depend on the locale of the
    // machine.
    const LocaleScope komma(",");
    Programm p;
    EXPECT_EQ(p.port.bildtext.rfind("Noch ist nichts gezeichnet", 0), 0u) << p.port.bildtext;
    EXPECT_EQ(p.port.ergebnistext, "");
    p.form.beispielGewaehlt(2);
    p.form.klappenGewaehlt(0);
    // Position 125 is 125 × 0.02 s = 2,50 s.
    p.form.zeitGewaehlt(125);
    EXPECT_EQ(p.port.zeittext, "t = 2,50 s");
    EXPECT_EQ(p.form.zeittext(), p.port.zeittext) << "the time alone, as the words give it";
    EXPECT_EQ(p.port.ergebnistext, "a(t = 2,50s ) = 13,77V");
    EXPECT_NE(p.port.bildtext.find("Beispiel 3"), std::string::npos) << p.port.bildtext;
    EXPECT_NE(p.port.bildtext.find(p.port.ergebnistext), std::string::npos) << p.port.bildtext;
}

// ---------------------------------------------------------------------------
// Errors

TEST(Fehler, ARangeErrorEndsTheRedrawKeepsWhatWasDrawnAndTheProgramGoesOn)
{
    Programm p;
    // With a signal folded there are curves to draw, so the redraw below gets as far as the table
    // access that fails.
    p.form.klappenGewaehlt(0);
    // A time beyond the track bar's range puts the folded curve's first index outside
    // the table.
    plot::bild.zeit_pos = 600;
    // The time is written straight into the state because zeitGewaehlt() would hold it at 250.
    // ausfuehren() catches the range error from the handler's redraw and turns it into the one
    // dialog checked here.
    p.form.ausfuehren(&TForm1::RG_klappClick);
    ASSERT_EQ(p.port.fehler(), std::vector<std::string>{"Fehler bei Bereichsprüfung."});
    EXPECT_EQ(p.port.dialoge.back().titel, "KIVORA_2");
    EXPECT_EQ(p.port.dialoge.back().knoepfe, std::vector<Dialogknopf>{Dialogknopf::OK});
    // The grid was drawn before the error; the e diagram's curve was not.
    EXPECT_EQ(p.puffer.farbe(300, 100), basis::clGray);
    EXPECT_NE(p.puffer.farbe(200, 40), basis::clRed);

    // The track bar never went to 600, so 10 is an ordinary move from 0. It overwrites the bad
    // time and draws the picture in full, without a second report.
    p.form.zeitGewaehlt(10);
    EXPECT_EQ(p.port.fehler().size(), 1u);
    EXPECT_EQ(plot::bild.zeit_pos, 10);
    EXPECT_EQ(p.puffer.farbe(200, 40), basis::clRed); // e(t − τ) = 1 left of τ = t
}

TEST(Fehler, AnErrorInADialogsContinuationIsReportedOnceWhenEverTheAnswerComes)
{
    // With an answer at once, the continuation throws inside MessageDlg, within the outer handler.
    // With a late one it runs after ausfuehren() has returned and needs error handling of its own.
    for (const bool sofort : {true, false}) {
        Programm p;
        if (!sofort)
            p.port.antwort.reset();
        bool danach = false;
        p.form.ausfuehren([&] {
            p.form.MessageDlg("?", DialogArt::Bestaetigung, {Dialogknopf::Ja, Dialogknopf::Nein}, Dialogknopf::Ja,
                              [](Dialogknopf) { throw basis::UeberlaufFehler(); });
            danach = true;
        });
        // Answered at once, the error ends the outer handler too; answered later, the
        // outer handler had already ended.
        EXPECT_EQ(danach, !sofort);
        if (!sofort) {
            EXPECT_TRUE(p.port.fehler().empty());
            p.port.offen.front()(Dialogknopf::Ja);
        }
        // Exactly one entry: in the immediate case the error passes through both the dialog's and
        // the outer handler's reach and must not be reported by each.
        EXPECT_EQ(p.port.fehler(), std::vector<std::string>{"Integerüberlauf."}) << (sofort ? "at once" : "later");
    }
}

// ---------------------------------------------------------------------------
// The colour switch

TEST(Farben, EachClickSwitchesTheSetsAndRepaintsAtOnceBeforeTheRedraw)
{
    Programm p;
    p.form.klappenGewaehlt(1);
    // Leaves just the lines of the click, so the order checked below is that of the click and not
    // of start-up.
    p.port.protokoll.clear();
    p.form.ausfuehren(&TForm1::B_invertClick);
    EXPECT_TRUE(plot::bild.dunkel);
    EXPECT_EQ(plot::bild.farbe_hintergrund, basis::clBlack);
    EXPECT_EQ(plot::bild.farbe_g, basis::clAqua);
    EXPECT_TRUE(enthaelt(p.port.protokoll, "radiofarben #000000 #ffffff"));
    EXPECT_TRUE(enthaelt(p.port.protokoll, "fensterfarbe #000000"));
    // The immediate repaint must be logged ahead of the first ordinary one.
    EXPECT_LT(stelle(p.port.protokoll, "bild sofort"), stelle(p.port.protokoll, "bild"));
    EXPECT_EQ(p.puffer.farbe(5, 5), basis::clBlack);

    // A second click does not restore everything: the background and the axis return to the light
    // set, but g keeps the aqua it got from the dark one.
    p.form.ausfuehren(&TForm1::B_invertClick);
    EXPECT_FALSE(plot::bild.dunkel);
    EXPECT_EQ(plot::bild.farbe_hintergrund, basis::clWhite);
    EXPECT_EQ(plot::bild.farbe_g, basis::clAqua); // the light set has no blue
    EXPECT_EQ(plot::bild.farbe_achse, basis::clBlack);
    EXPECT_EQ(p.puffer.farbe(5, 5), basis::clWhite);
}

// ---------------------------------------------------------------------------
// The capture

class Speichern : public ::testing::Test {
protected:
    // The test framework builds a new fixture for each test, so dialogs, files and answers do not
    // carry over. A test sets the port's answer and files before it calls speichern().
    Programm p;
    void speichern() { p.form.ausfuehren(&TForm1::B_bmpClick); }
};

TEST_F(Speichern, AsksThenWritesTheLowestFreeNumberAndReports)
{
    p.port.antwort = Dialogknopf::Ja;
    // 201 and 202 are taken and 203 is a gap before 204, so the first free number is wanted, not
    // the one after the highest.
    p.port.vorhanden = {"KIVORA_201.BMP", "KIVORA_202.BMP", "KIVORA_204.BMP"};
    speichern();
    ASSERT_EQ(p.port.dialoge.size(), 2u);
    EXPECT_EQ(p.port.dialoge[0].titel, "Bestätigen");
    EXPECT_EQ(p.port.dialoge[0].text, fenster::Speicherfrage());
    EXPECT_EQ(p.port.dialoge[0].knoepfe, (std::vector<Dialogknopf>{Dialogknopf::Ja, Dialogknopf::Nein}));
    EXPECT_EQ(p.port.dialoge[0].standard, Dialogknopf::Ja);
    // Escape declines the question on every front-end; the report is only acknowledged.
    EXPECT_EQ(p.port.dialoge[0].escape, Dialogknopf::Nein);
    EXPECT_EQ(p.port.dialoge[1].escape, Dialogknopf::OK);
    // Ends the test if the file is missing; the lookup by name in the next line expects the entry
    // to exist.
    ASSERT_EQ(p.port.geschrieben.count("KIVORA_203.BMP"), 1u);
    EXPECT_EQ(p.port.geschrieben["KIVORA_203.BMP"], fenster::alsBmp(p.port.aufnahme()));
    EXPECT_EQ(p.port.dialoge[1].text, fenster::Speicherbericht("KIVORA_203.BMP"));
    // The whole list is compared: the hourglass once, then the standard pointer, and no other
    // change.
    EXPECT_EQ(p.port.zeiger, (std::vector<fenster::Mauszeiger>{fenster::Mauszeiger::Sanduhr, fenster::Mauszeiger::Standard}));
}

TEST_F(Speichern, AnsweringNoWritesNothing)
{
    p.port.antwort = Dialogknopf::Nein;
    speichern();
    EXPECT_TRUE(p.port.geschrieben.empty());
    EXPECT_EQ(p.port.dialoge.size(), 1u);
}

TEST_F(Speichern, ALaterAnswerWritesThenAndTheBrowserSaysItWasDownloaded)
{
    p.port.antwort.reset();
    // The kind of storage decides the wording of the report, here that of a download instead of a
    // saved file.
    p.port.ablageArt = fenster::Ablage::Download;
    speichern();
    // Asking alone must not write; the file appears when the kept continuation gets its Ja.
    EXPECT_TRUE(p.port.geschrieben.empty());
    p.port.offen.front()(Dialogknopf::Ja);
    EXPECT_EQ(p.port.geschrieben.count("KIVORA_201.BMP"), 1u);
    ASSERT_EQ(p.port.dialoge.size(), 2u);
    EXPECT_EQ(p.port.dialoge[1].text, fenster::Downloadbericht("KIVORA_201.BMP"));
}

TEST_F(Speichern, AllNinetyNineTakenWarnsAndWritesNothing)
{
    // Takes the names from KIVORA_201.BMP to KIVORA_299.BMP; numbers below 10 need the zero to
    // keep two digits.
    for (int n = 1; n <= 99; ++n)
        p.port.vorhanden.insert("KIVORA_2" + std::string(n < 10 ? "0" : "") + std::to_string(n) + ".BMP");
    p.port.antwort = Dialogknopf::Ja;
    speichern();
    ASSERT_EQ(p.port.dialoge.size(), 2u);
    EXPECT_EQ(p.port.dialoge[1].art, DialogArt::Warnung);
    EXPECT_EQ(p.port.dialoge[1].text, fenster::KeineNummerFrei());
    EXPECT_TRUE(p.port.geschrieben.empty());
}

TEST_F(Speichern, ANameThatCannotBeCheckedIsReportedAsSuchNotAsAllNumbersTaken)
{
    p.port.antwort = Dialogknopf::Ja;
    // A check that fails says nothing about whether the name is free. Taken for "exists", it would
    // run through all the numbers and end in the warning; it must end the search with its own
    // message instead.
    p.port.pruefFehler = "Datei \"/x/KIVORA_201.BMP\" kann nicht geprüft werden. Permission denied";
    speichern();
    // The report is the error's text with a full stop added, so the text is set without one.
    EXPECT_EQ(p.port.fehler(), std::vector<std::string>{*p.port.pruefFehler + "."});
    EXPECT_TRUE(p.port.geschrieben.empty());
    for (const auto& d : p.port.dialoge)
        EXPECT_NE(d.art, DialogArt::Warnung);
}

TEST_F(Speichern, AFailedWriteIsReportedAndThePointerComesBack)
{
    p.port.antwort = Dialogknopf::Ja;
    p.port.schreibFehler = "Datei \"/x/KIVORA_201.BMP\" kann nicht erstellt werden. No space left on device";
    speichern();
    EXPECT_EQ(p.port.fehler(), std::vector<std::string>{*p.port.schreibFehler + "."});
    // The failure comes while the hourglass is up, so the way out through the error must put the
    // pointer back too.
    EXPECT_EQ(p.port.zeiger.back(), fenster::Mauszeiger::Standard);
    EXPECT_EQ(p.port.dialoge.size(), 2u); // the question and the report, no success report
}

TEST(Bmp, TwentyFourBitRowsFromTheBottomPaddedToFourBytes)
{
    fenster::Aufnahme b;
    b.breite = 3;
    b.hoehe = 2;
    // The values count up through the pixels from the top left, so the bytes checked below show
    // which row and which colour they came from.
    b.rgb = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18};
    const std::vector<std::uint8_t> d = fenster::alsBmp(b);
    // A row is 3 × 3 = 9 bytes, padded to 12. With 14 bytes of file header and 40 of info header
    // the file has 54 + 24 = 78 bytes.
    ASSERT_EQ(d.size(), 54u + 2 * 12);
    EXPECT_EQ(d[0], 'B');
    EXPECT_EQ(d[1], 'M');
    // The lowest byte of the file size, stored with the low byte first; 78 fits in it. Byte 10
    // likewise begins the offset of the pixels, which follow the 54 header bytes directly.
    EXPECT_EQ(d[2], 54 + 24);
    EXPECT_EQ(d[10], 54);
    EXPECT_EQ(d[28], 24); // bits per pixel
    // The bottom row first, as B, G, R, then three bytes of padding.
    EXPECT_EQ(std::vector<std::uint8_t>(d.begin() + 54, d.begin() + 66),
              (std::vector<std::uint8_t>{12, 11, 10, 15, 14, 13, 18, 17, 16, 0, 0, 0}));
}

} // namespace
