/*
 * Carries out the window's behaviour between a front-end and the plotting core. A user action
 * stops the playback where it must, updates the control's stored state and runs a handler through
 * `ausfuehren`, which reports errors and shows the finished picture. Handlers change state shared
 * with the core (`plot::bild`, the prediction's answers, the own formulas in `signale`) and mostly
 * end in `bildNeuzeichnen`, which draws from that state; what the front-end must show goes out
 * through `port_`. `starten` comes first, and redraws count as start-up's until `ersteDarstellung`
 * has run. An open exercise borrows the own formulas and the prediction and gives them back when
 * it is left.
 */
#include "core/fenster/TForm1.h"

#include "core/basis/Laufzeitfehler.h"
#include "core/basis/Zahlenformat.h"
#include "core/fenster/Aufbau.h"
#include "core/fenster/Behandler.h"
#include "core/fenster/Bmp.h"
#include "core/fenster/Grenzentafel.h"
#include "core/fenster/Texte.h"
#include "core/fenster/Vorhersage.h"
#include "core/plot/Beschreibung.h"
#include "core/plot/Grenzen.h"
#include "core/plot/Signalpaar.h"
#include "core/plot/Vorhersage.h"
#include "core/plot/Zustand.h"
#include "core/signale/Eigene.h"

#include <algorithm>
#include <array>
#include <cstdio>

namespace kivora::fenster {

using namespace canvas;
using basis::bereich;

// The 28 comes off the height alone, so the window sits 14 above the middle: a 1920 × 1080 screen
// and an 800 × 600 window give (560, 226).
Punkt zentriert(Groesse bildschirm, Groesse fenster)
{
    return {(bildschirm.breite - fenster.breite) / 2, (bildschirm.hoehe - 28 - fenster.hoehe) / 2};
}

// Every line ends in CR LF, the last one too: "a" and "b" give "a\r\nb\r\n", and a memo without
// lines gives an empty text.
std::string TMemo::Text() const
{
    std::string t;
    for (const std::string& z : Lines)
        t += z + "\r\n";
    return t;
}

void TForm1::Regler::sichtbarSetzen(bool sichtbar)
{
    if (f_.TB_zeit.Visible == sichtbar)
        return;
    // Stored before `anhalten`, which sends the play button's state and reads this flag for it.
    f_.TB_zeit.Visible = sichtbar;
    // Nothing plays on a track bar that is gone.
    if (!sichtbar)
        f_.anhalten();
    f_.zeitreglerZeigen();
    f_.abspielknopfZeigen();
}

TForm1::TForm1(Fensterport& port) : port_(port) {}

// Start-up runs as a handler like any other. With the small-screen notice open, this can return
// before `formcreateFortsetzen` has run.
void TForm1::starten()
{
    ausfuehren(&TForm1::formcreate);
}

void TForm1::ausfuehren(void (TForm1::*handler)())
{
    ausfuehren([this, handler] { (this->*handler)(); });
}

void TForm1::ausfuehren(const std::function<void()>& handler)
{
    behandeln(
        handler,
        [this] {
            // Drawing is ended before the picture is shown, so that what the handler drew is part
            // of it.
            Canvas.beenden();
            port_.bildZeigen(false);
            if (beschreibungNeu_) {
                // Cleared before the front-end is told: a change raised from within that call sets
                // the flag again and is not lost.
                beschreibungNeu_ = false;
                port_.beschreibungGeaendert();
            }
        },
        [this](const std::string& text) { Fehlerbericht(text); });
}

void TForm1::Fehlerbericht(const std::string& fehlertext)
{
    // A tick must not raise the same report again while this one is shown.
    anhalten();
    // Adds the full stop itself, so an error text has to come without one. No continuation is
    // given: closing the report runs nothing.
    MessageDlg(fehlertext + ".", DialogArt::Fehler, {Dialogknopf::OK}, Dialogknopf::OK);
}

void TForm1::MessageDlg(const std::string& text, DialogArt art, std::vector<Dialogknopf> knoepfe, Dialogknopf standard,
                        std::function<void(Dialogknopf)> weiter)
{
    // Must be worked out before `knoepfe` is moved into the request below.
    const Dialogknopf escape = escapeKnopf(knoepfe, standard);
    const DialogAnfrage anfrage{art, titelFuer(art), text, std::move(knoepfe), standard, escape};
    ereignisAusloesen([&] {
        // The answer may come long after this method has returned, so the continuation is moved
        // into the callback. It runs as a handler of its own, so that its errors are reported and
        // its drawing shown; the window has to exist until then.
        port_.dialog(anfrage, [this, weiter = std::move(weiter)](Dialogknopf k) {
            if (weiter)
                ausfuehren([&] { weiter(k); });
        });
    });
}

void TForm1::zeitreglerZeigen()
{
    port_.zeitreglerSetzen(TB_zeit.Position, TB_zeit.Visible);
}

void TForm1::abspielknopfZeigen()
{
    const bool spielt = abspieler_.spielt();
    port_.abspielknopfSetzen(spielt ? anhaltenName() : abspielenName(), spielt, TB_zeit.Visible);
}

void TForm1::SchriftSetzen(TFont& font, const std::string& name, TFontPitch pitch, const TColor& farbe, int hoehe)
{
    font.Name = name;
    font.Pitch = pitch;
    font.Color = farbe;
    font.Height = hoehe;
}

// Takes the text colour in force now, so the colours must be set before.
void TForm1::schriftenSetzenUndZeigen()
{
    SchriftSetzen(Canvas.Font, "Courier New", fpFixed, plot::bild.farbe_text, -13);
    SchriftSetzen(fensterschrift_, "Courier New", fpFixed, plot::bild.farbe_text, -13);
    port_.fensterschriftSetzen(fensterschrift_);
    port_.zeigen();
}

void TForm1::formcreate()
{
    port_.fenstergroesseSetzen({fensterbreite, fensterhoehe});
    port_.fensterpositionSetzen(zentriert(port_.bildschirmgroesse(), {fensterbreite, fensterhoehe}));
    plot::bild.tau_zeichen = 't';
    // Has to come before the window, pen and font colours below, which are read from `plot::bild`.
    plot::farbenStartwerte();
    plot::bild.dunkel = false;
    port_.fensterfarbeSetzen(plot::bild.farbe_hintergrund);
    Canvas.Pen.Color = plot::bild.farbe_text;
    Canvas.Font.Color = plot::bild.farbe_text;
    port_.titelSetzen(Fenstertitel());

    // The places and captions that start-up sets are those of the window's description.
    const Steuerelement& bmp = steuerelement("B_bmp");
    const Steuerelement& beenden = steuerelement("B_beenden");
    port_.knopfSetzen(bmp.name, bmp.text, bmp.lage);
    port_.knopfSetzen(beenden.name, beenden.text, beenden.lage);
    port_.lageSetzen("RG_klapp", steuerelement("RG_klapp").lage);
    // Set without running `CB_bspChange`: −1 means no item chosen, and start-up neither fills the
    // memo nor redraws at this point.
    CB_bsp.ItemIndex = -1;
    port_.beispielSetzen(-1);
    plot::bild.klapp_e = false;
    plot::bild.klapp_g = false;
    plot::vorhersageZuruecksetzen();

    // The notice waits for its answer; start-up goes on once it is closed, however
    // late that is.
    const Groesse bildschirm = port_.bildschirmgroesse();
    if (bildschirm.breite < fensterbreite || bildschirm.hoehe < fensterhoehe) {
        MessageDlg(Bildschirmhinweis(), DialogArt::Information, {Dialogknopf::OK}, Dialogknopf::OK,
                   [this](Dialogknopf) { formcreateFortsetzen(); });
        // The rest must not run here as well: the notice's answer calls `formcreateFortsetzen`,
        // and falling through would run it twice.
        return;
    }
    formcreateFortsetzen();
}

// The second half of start-up, reached straight from `formcreate` or from the answer to its
// notice. It relies on the colours and the cleared folding that `formcreate` has set.
void TForm1::formcreateFortsetzen()
{
    schriftenSetzenUndZeigen();
    Canvas.Pen.Style = psSolid;
    Canvas.Pen.Width = 1;
    Canvas.Pen.Color = basis::clBlack;
    // The stored position differs, so this raises the track bar's change event: a
    // nested redraw. It runs before the track bar is made visible.
    plot::bild.zeit_pos = 0;
    port_.lageSetzen("TB_zeit", steuerelement("TB_zeit").lage);
    TB_zeit_PositionSetzen(plot::bild.zeit_pos);
    // The nested redraw can already have shown the track bar through `Regler::sichtbarSetzen`;
    // then the front-end knows of it and nothing is sent twice.
    if (!TB_zeit.Visible) {
        TB_zeit.Visible = true;
        zeitreglerZeigen();
        abspielknopfZeigen();
    }
    schriftenSetzenUndZeigen();
    port_.fokusSetzen("B_beenden");
    bildNeuzeichnen();
}

// Covers the whole area with the background colour, then leaves a clear brush and a solid black
// pen of width 1 for whatever is drawn next.
void TForm1::FormPaint()
{
    Canvas.Brush.Style = bsSolid;
    Canvas.Brush.Color = plot::bild.farbe_hintergrund;
    Canvas.Rectangle(0, 0, basis::fensterbreite - 1, basis::fensterhoehe);
    Canvas.Brush.Style = bsClear;
    Canvas.Pen.Style = psSolid;
    Canvas.Pen.Width = 1;
    Canvas.Pen.Color = basis::clBlack;
}

// Works once; later calls return at once. Setting `erstmalsGezeigt_` does not make the present
// picture count as drawn after start-up: that takes the next `bildNeuzeichnen`.
void TForm1::ersteDarstellung()
{
    if (erstmalsGezeigt_)
        return;
    erstmalsGezeigt_ = true;
    beschreibungNeu_ = true;
    beschreibung_.reset();
    ausfuehren(&TForm1::FormPaint);
}

void TForm1::flaecheErsetzt()
{
    // The start-up picture is only background; a drawn picture is drawn again.
    if (nachStartGezeichnet_)
        ausfuehren(&TForm1::bildNeuzeichnen);
}

void TForm1::B_beendenClick()
{
    anhalten();
    port_.schliessen();
}

// Unlike `klappenGewaehlt`, this runs the change even when the same item is picked again. An open
// exercise is left first, in a handler of its own, so that the student's formulas are back before
// the example's change shows them.
void TForm1::beispielGewaehlt(int itemIndex)
{
    anhalten();
    // Another example leaves the exercise; the example chosen follows as it would without it.
    if (uebung_)
        ausfuehren([this] { uebungVerlassen(false); });
    // With n entries the index ends up within −1..n−1; −1 stands for a text that names no item.
    CB_bsp.ItemIndex = std::clamp(itemIndex, -1, static_cast<int>(Beispieleintraege().size()) - 1);
    ausfuehren(&TForm1::CB_bspChange);
}

// Picking the item already selected, or an index other than 0 and 1, changes nothing, though the
// playback has been stopped by then.
void TForm1::klappenGewaehlt(int itemIndex)
{
    anhalten();
    if (itemIndex == RG_klapp.ItemIndex || itemIndex < 0 || itemIndex > 1)
        return;
    RG_klapp.ItemIndex = itemIndex;
    ausfuehren(&TForm1::RG_klappClick);
}

void TForm1::formelEingegeben(int feld, const std::string& text)
{
    anhalten();
    // An exercise's formulas are not the student's to edit.
    if (uebung_)
        return;
    // The handler takes no arguments, so field and text reach `E_formelChange` through these two
    // members. A field number out of range is clamped: 7 becomes g's.
    formel_feld_ = std::clamp(feld, signale::feld_e, signale::feld_g);
    formel_eingabe_ = text;
    ausfuehren(&TForm1::E_formelChange);
}

// Compares formula and error before and after the entry, so the front-end hears of an error only
// when it changed. A new formula redraws only while the editable pair is shown; with another
// example chosen it is stored and drawn later.
void TForm1::E_formelChange()
{
    const auto f = static_cast<std::size_t>(formel_feld_);
    const std::string vorher = signale::eigene_formel[f];
    const std::string fehlerVorher = signale::eigene_fehler[f];
    signale::formelEingeben(formel_feld_, formel_eingabe_);
    if (signale::eigene_fehler[f] != fehlerVorher)
        port_.formelfehlerSetzen(formel_feld_, signale::eigene_fehler[f]);
    // A bad text leaves the formula in force, and so the picture, as they were.
    const plot::Signalpaar* paar = plot::aktuellesPaar();
    if (paar && paar->bearbeitbar() && signale::eigene_formel[f] != vorher)
        bildNeuzeichnen();
}

// Moves the focus to `ziel` if it lies within one of the controls about to go. Must be called
// before they are hidden, since it asks where the focus is now.
void TForm1::fokusRetten(const std::vector<std::string>& verschwinden, const std::string& ziel)
{
    if (verschwinden.empty())
        return;
    const std::string fokus = port_.fokussiert();
    if (std::any_of(verschwinden.begin(), verschwinden.end(), [&fokus](const std::string& v) { return liegtIn(fokus, v); }))
        port_.fokusSetzen(ziel);
}

// Shows the formula editor (first of the pair) or the memo (second), never both, and neither while
// the prediction is on. With " Nr. 4" chosen, turning the prediction on goes from {true, false} to
// {false, false}, and turning it off goes back.
void TForm1::eigeneZeigen(const std::string& fokusZiel)
{
    const plot::Signalpaar* paar = plot::aktuellesPaar();
    const bool gewaehlt = paar && paar->bearbeitbar();
    // The fields are filled when the editable pair becomes the chosen one, not each time the
    // prediction's form uncovers them.
    if (gewaehlt && !eigeneGewaehlt_)
        for (const int feld : {signale::feld_e, signale::feld_g}) {
            port_.formelSetzen(feld, signale::eigene_eingabe[static_cast<std::size_t>(feld)]);
            port_.formelfehlerSetzen(feld, signale::eigene_fehler[static_cast<std::size_t>(feld)]);
        }
    eigeneGewaehlt_ = gewaehlt;
    // The prediction's form covers the memo's place, and the editor with it: neither may
    // take the focus behind the form.
    const bool verdeckt = plot::vorhersage_an;
    const std::pair<bool, bool> sichtbar{gewaehlt && !verdeckt, !gewaehlt && !verdeckt};
    if (sichtbar == eigeneSichtbar_)
        return;
    std::vector<std::string> verschwinden;
    if (eigeneSichtbar_.first && !sichtbar.first)
        verschwinden.emplace_back("P_eigene");
    if (eigeneSichtbar_.second && !sichtbar.second)
        verschwinden.emplace_back("M_bsp");
    fokusRetten(verschwinden, fokusZiel);
    eigeneSichtbar_ = sichtbar;
    port_.eigeneZeigen(sichtbar.first, sichtbar.second);
}

void TForm1::zeitGewaehlt(int position)
{
    anhalten();
    zeitSchritt(position, false);
}

// Stores the position and redraws; a position equal to the present one, after clamping, costs no
// redraw. `daumenZeigen` is false when the user moved the track bar, whose thumb is already there,
// and true when the playback moves it.
void TForm1::zeitSchritt(int position, bool daumenZeigen)
{
    position = std::clamp(position, Abspieler::anfang, Abspieler::ende);
    if (position == TB_zeit.Position)
        return;
    TB_zeit.Position = position;
    if (daumenZeigen)
        zeitreglerZeigen();
    ausfuehren(&TForm1::TB_zeit_change);
}

void TForm1::abspielenGewaehlt()
{
    if (abspieler_.spielt()) {
        anhalten();
        return;
    }
    if (!TB_zeit.Visible)
        return;
    // Playing has to be in force before the redraw below: `anhalten` returns at once otherwise, so
    // an error report could not stop the ticks.
    abspieler_.starten();
    abspielknopfZeigen();
    port_.taktSetzen(true);
    // Played to the end, it starts again from the beginning, shown at once; an error of
    // that redraw stops it again.
    if (TB_zeit.Position >= Abspieler::ende)
        zeitSchritt(Abspieler::anfang, true);
}

// A tick that arrives after the playback has stopped is ignored. The step itself may stop it, by
// an error or by hiding the track bar; `anhalten` at the end then does nothing.
void TForm1::takt(double jetzt_ms)
{
    if (!abspieler_.spielt())
        return;
    zeitSchritt(abspieler_.ziel(jetzt_ms, TB_zeit.Position), true);
    if (TB_zeit.Position >= Abspieler::ende)
        anhalten();
}

// May be called at any time: when nothing plays it returns without telling the front-end, which is
// why so many actions can start with it.
void TForm1::anhalten()
{
    if (!abspieler_.spielt())
        return;
    abspieler_.anhalten();
    port_.taktSetzen(false);
    abspielknopfZeigen();
}

// Moves the track bar from the program, not by the user: the position is not clamped and the
// change is raised as an event. It is stored first because `TB_zeit_change` reads it; an equal
// position raises nothing.
void TForm1::TB_zeit_PositionSetzen(int position)
{
    if (position == TB_zeit.Position)
        return;
    TB_zeit.Position = position;
    zeitreglerZeigen();
    ereignisAusloesen([this] { ausfuehren(&TForm1::TB_zeit_change); });
}

void TForm1::CB_bspChange()
{
    vorhersageNeu();
    // Item −1 gives 0, no example; item 3 gives 4, the pair with the student's own formulas. Set
    // before `aktuellesPaar` is asked below.
    plot::bild.bsp_nr = bereich<std::uint8_t>(basis::plus(CB_bsp.ItemIndex, 1));
    M_bsp.Lines.clear();
    M_bsp.ReadOnly = true;
    port_.memoSetzen(M_bsp.Lines, M_bsp.ReadOnly);
    const auto anfuegen = [this](const std::vector<std::string>& zeilen) {
        M_bsp.Lines.insert(M_bsp.Lines.end(), zeilen.begin(), zeilen.end());
        port_.memoSetzen(M_bsp.Lines, M_bsp.ReadOnly);
    };
    if (const plot::Signalpaar* paar = plot::aktuellesPaar()) {
        // A pair that starts at its own t (example 2: −2 s): moving the track bar redraws
        // once by itself, before the memo is filled.
        if (const auto position = paar->startposition()) {
            // Needed although the change event sets it too: if the track bar already stands at
            // this position, the call below returns without an event. −2 s is position −100, in
            // steps of 1/50 s.
            plot::bild.zeit_pos = *position;
            TB_zeit_PositionSetzen(*position);
        }
        static const std::array erklaerungen{&Beispieltext1, &Beispieltext2, &Beispieltext3};
        // `at` throws for an index beyond the three texts, so a fourth explanation needs an entry
        // in this table.
        if (const auto erklaerung = paar->erklaerung())
            anfuegen(erklaerungen.at(*erklaerung)());
    }
    // `vorhersageNeu` above may have done this for the previous pair; it has to be done again now
    // that `bsp_nr` has changed.
    eigeneZeigen("CB_bsp");
    bildNeuzeichnen();
}

// Folding one signal unfolds the other, so at most one of the two flags is set here. An index
// other than 0 and 1 leaves both as they were.
void TForm1::RG_klappClick()
{
    vorhersageNeu();
    if (RG_klapp.ItemIndex == 0) {
        plot::bild.klapp_e = true;
        plot::bild.klapp_g = false;
    }
    if (RG_klapp.ItemIndex == 1) {
        plot::bild.klapp_e = false;
        plot::bild.klapp_g = true;
    }
    bildNeuzeichnen();
}

// Both ways of moving the track bar, `zeitSchritt` and `TB_zeit_PositionSetzen`, end here. Unlike
// a change of example or folding, a change of t keeps the prediction's answers.
void TForm1::TB_zeit_change()
{
    plot::bild.zeit_pos = TB_zeit.Position;
    bildNeuzeichnen();
}

void TForm1::B_invertClick()
{
    anhalten();
    // Chooses by the flag as it was before the switch; toggling `dunkel` first would set the
    // colours already in force.
    plot::farbenSetzen(plot::bild.dunkel ? plot::helleFarben : plot::dunkleFarben);
    port_.radioFarbenSetzen(plot::bild.farbe_hintergrund, plot::bild.farbe_text);
    plot::bild.dunkel = !plot::bild.dunkel;

    port_.fensterfarbeSetzen(plot::bild.farbe_hintergrund);
    Canvas.Pen.Color = plot::bild.farbe_text;
    Canvas.Font.Color = plot::bild.farbe_text;
    // The immediate repaint paints the drawing area in the new background colour.
    FormPaint();
    Canvas.beenden();
    port_.bildZeigen(true);
    bildNeuzeichnen();
}

// ---------------------------------------------------------------------------------------
// Predict, then check.

void TForm1::vorhersageGewaehlt()
{
    ausfuehren(&TForm1::B_vorhersageClick);
}

// Keeps the text as typed, without judging it; that waits for `B_pruefenClick`. The form is
// refreshed without an announcement, and a question number outside 0..`fragenzahl` − 1 is dropped.
void TForm1::vorhersageBearbeitet(int frage, const std::string& text)
{
    if (!plot::vorhersage_an || frage < 0 || frage >= static_cast<int>(plot::fragenzahl))
        return;
    plot::vorhersage_eingaben[static_cast<std::size_t>(frage)] = text;
    vorhersageZeigen(false);
}

void TForm1::pruefenGewaehlt()
{
    ausfuehren(&TForm1::B_pruefenClick);
}

void TForm1::B_vorhersageClick()
{
    // An exercise keeps the prediction on until it is checked, so that the answer cannot
    // be peeked at; afterwards the toggle ends the exercise with the prediction.
    if (uebung_) {
        // `nr` counts from 1 and the arrays from 0: exercise 3 looks at `geprueft[2]`. The refusal
        // appears in place of the form's verdict and is announced.
        if (!uebung_->zusammenfassung && !uebung_->geprueft.at(static_cast<std::size_t>(uebung_->nr - 1)))
            vorhersageZeigen(true, UebungVorhersageBleibt());
        else
            uebungVerlassen(true);
        return;
    }
    plot::vorhersage_an = !plot::vorhersage_an;
    plot::vorhersageLeeren();
    vorhersageZeigen(false);
    bildNeuzeichnen();
}

void TForm1::grenzenGewaehlt()
{
    ausfuehren(&TForm1::B_grenzenClick);
}

void TForm1::B_grenzenClick()
{
    plot::grenzen_an = !plot::grenzen_an;
    bildNeuzeichnen();
}

// Runs after every redraw, so it compares with what was last sent and tells the front-end only of
// a difference.
void TForm1::grenzenZeigen()
{
    Grenzenanzeige anzeige = grenzenanzeige();
    if (anzeige == grenzenGezeigt_)
        return;
    grenzenGezeigt_ = std::move(anzeige);
    port_.grenzenSetzen(grenzenGezeigt_);
}

void TForm1::B_pruefenClick()
{
    if (!plot::vorhersage_an)
        return;
    if (!plot::aGezeichnet()) {
        // Without a picture to check against, the hint is announced and nothing is judged, so an
        // exercise's first check is not used up.
        vorhersageZeigen(true, ErstWaehlenText());
        return;
    }
    const auto bewertungen = vorhersagePruefen();
    // The first check of an exercise is what its summary counts.
    if (uebung_ && !uebung_->zusammenfassung) {
        const auto k = static_cast<std::size_t>(uebung_->nr - 1);
        // Later checks leave answers and count alone, so correcting a wrong answer does not raise
        // the result. The answers are kept so that `vorhersageNeu` can put them back.
        if (!uebung_->geprueft.at(k)) {
            uebung_->geprueft[k] = plot::vorhersage_eingaben;
            uebung_->richtig[k] = static_cast<int>(
                std::count_if(bewertungen.begin(), bewertungen.end(), [](const plot::Bewertung& b) { return b.richtig; }));
        }
    }
    bildNeuzeichnen();
    vorhersageZeigen(true);
    uebungZeigen();
}

// Empties the answers because the picture they belong to is changing. In an exercise already
// checked, the answers of its first check return and are judged again; this goes past
// `B_pruefenClick`, so nothing is counted twice.
void TForm1::vorhersageNeu()
{
    if (!plot::vorhersage_an)
        return;
    plot::vorhersageLeeren();
    if (uebung_)
        if (const auto& geprueft = uebung_->geprueft.at(static_cast<std::size_t>(uebung_->nr - 1))) {
            plot::vorhersage_eingaben = *geprueft;
            vorhersagePruefen();
        }
    vorhersageZeigen(false);
}

// ---------------------------------------------------------------------------------------
// Exercises.

void TForm1::uebungGewaehlt()
{
    anhalten();
    ausfuehren(&TForm1::B_uebungClick);
}

void TForm1::naechsteGewaehlt()
{
    anhalten();
    ausfuehren(&TForm1::B_naechsteClick);
}

void TForm1::vorigeGewaehlt()
{
    anhalten();
    ausfuehren(&TForm1::B_vorigeClick);
}

void TForm1::uebungOeffnen(const Uebungsstart& start, const std::optional<Fortschritt>& fortschritt)
{
    anhalten();
    ausfuehren([&] { uebungBeginnen(start, fortschritt); });
}

void TForm1::B_uebungClick()
{
    if (uebung_)
        uebungVerlassen(false);
    else
        uebungBeginnen({uebung::frischerSame(), 1, uebung::generatorversion}, std::nullopt);
}

// Goes through the series and on: from 4 to 5, from 5 to the summary, from the summary to exercise
// 1 of a new series. An unchecked exercise may be passed over.
void TForm1::B_naechsteClick()
{
    if (!uebung_)
        return;
    if (uebung_->zusammenfassung) {
        uebungBeginnen({uebung::frischerSame(), 1, uebung::generatorversion}, std::nullopt);
    } else if (uebung_->nr == uebung::aufgabenzahl) {
        uebung_->zusammenfassung = true;
        uebungZeigen();
        return;
    } else {
        ++uebung_->nr;
        aufgabeZeigen();
    }
    port_.fokusSetzen(vorhersageFelder[0]);
}

void TForm1::B_vorigeClick()
{
    if (!uebung_ || (uebung_->nr == 1 && !uebung_->zusammenfassung))
        return;
    // The summary left `nr` at the last exercise, so clearing the flag is enough to return there.
    if (uebung_->zusammenfassung)
        uebung_->zusammenfassung = false;
    else
        --uebung_->nr;
    aufgabeZeigen();
    // An exercise checked is there to be read again, the way on is the next step; one not
    // yet checked waits for its answers.
    const bool geprueft = uebung_->geprueft.at(static_cast<std::size_t>(uebung_->nr - 1)).has_value();
    port_.fokusSetzen(geprueft ? uebungWeiter : vorhersageFelder[0]);
}

void TForm1::uebungBeginnen(const Uebungsstart& start, const std::optional<Fortschritt>& fortschritt)
{
    const std::optional<uebung::Serie> serie = uebung::serie(start.same, start.version);
    // Where no series exists for this seed and version, everything stays as it was, an exercise
    // already open included.
    if (!serie)
        return;
    Uebungsstand stand;
    // A series opened from within another inherits what the first one saved. Reading the present
    // values instead would save the exercise's formulas as the student's, and leaving would bring
    // back the wrong ones.
    if (uebung_) {
        stand.eingabeVorher = uebung_->eingabeVorher;
        stand.formelVorher = uebung_->formelVorher;
        stand.fehlerVorher = uebung_->fehlerVorher;
        stand.vorhersageVorher = uebung_->vorhersageVorher;
    } else {
        stand.eingabeVorher = signale::eigene_eingabe;
        stand.formelVorher = signale::eigene_formel;
        stand.fehlerVorher = signale::eigene_fehler;
        stand.vorhersageVorher = plot::vorhersage_an;
    }
    stand.same = start.same;
    stand.version = start.version;
    stand.nr = std::clamp(start.nr, 1, uebung::aufgabenzahl);
    stand.serie = *serie;
    // Progress counts only for the same seed and version, since other ones have other exercises.
    // The exercise shown still comes from `start`, clamped: 9 opens the last one.
    if (fortschritt && fortschritt->start.same == start.same && fortschritt->start.version == start.version) {
        stand.geprueft = fortschritt->geprueft;
        stand.richtig = fortschritt->richtig;
        stand.zusammenfassung = fortschritt->zusammenfassung;
    }
    uebung_ = std::move(stand);
    aufgabeZeigen();
}

// Needs an open exercise. Puts its formulas in force and in the fields, then brings example,
// prediction and picture in line.
void TForm1::aufgabeZeigen()
{
    const uebung::Paar& paar = uebung_->paar();
    for (const int feld : {signale::feld_e, signale::feld_g}) {
        const std::string& formel = feld == signale::feld_e ? paar.e : paar.g;
        signale::formelEingeben(feld, formel);
        port_.formelSetzen(feld, formel);
        port_.formelfehlerSetzen(feld, {});
    }
    // Has to precede the calls below: `vorhersageNeu` returns at once while the prediction is off,
    // and a checked exercise's answers would not come back.
    plot::vorhersage_an = true;
    if (CB_bsp.ItemIndex != 3) {
        CB_bsp.ItemIndex = 3;
        port_.beispielSetzen(3);
        CB_bspChange();
    } else {
        vorhersageNeu();
        bildNeuzeichnen();
    }
    uebungZeigen();
}

void TForm1::uebungVerlassen(bool vorhersageAus)
{
    // The state is taken out and `uebung_` emptied first, so that the displays refreshed below
    // find no exercise. The example box stays on " Nr. 4".
    const Uebungsstand stand = std::move(*uebung_);
    uebung_.reset();
    for (const int feld : {signale::feld_e, signale::feld_g}) {
        const auto f = static_cast<std::size_t>(feld);
        // Puts the last good formula in force; the two lines after it restore the field's text and
        // error, which may differ from it. With "sin(t)" in force and a refused "sinn(t)" in the
        // field, both come back as they were.
        signale::formelEingeben(feld, stand.formelVorher[f]);
        signale::eigene_eingabe[f] = stand.eingabeVorher[f];
        signale::eigene_fehler[f] = stand.fehlerVorher[f];
        port_.formelSetzen(feld, stand.eingabeVorher[f]);
        port_.formelfehlerSetzen(feld, stand.fehlerVorher[f]);
    }
    // The prediction returns if it was on before the exercise, unless its own toggle ended the
    // exercise: true and not true gives off.
    plot::vorhersage_an = stand.vorhersageVorher && !vorhersageAus;
    plot::vorhersageLeeren();
    uebungZeigen();
    vorhersageZeigen(false);
    bildNeuzeichnen();
}

void TForm1::uebungZeigen()
{
    Uebungsanzeige anzeige = uebungsanzeige(uebung_);
    if (anzeige == uebungGezeigt_)
        return;
    // Asked before the front-end hides the panel, while the focus can still be found in it.
    if (uebungGezeigt_.an && !anzeige.an)
        fokusRetten({uebungPanel, uebungWeiter}, uebungSchalter);
    uebungGezeigt_ = std::move(anzeige);
    port_.uebungSetzen(uebungGezeigt_);
    beschreibungNeu_ = true;
}

// Sends the prediction's form as the shared state gives it. A `hinweis` takes the verdict's place,
// and `ansagen` asks for it to be announced.
void TForm1::vorhersageZeigen(bool ansagen, const std::string& hinweis)
{
    Vorhersageform form = vorhersageform();
    if (!hinweis.empty())
        form.urteil = hinweis;
    form.ansagen = ansagen;
    // Only the toggle turns the form on or off; the focus in what goes waits on it. What
    // stands in the memo's place goes in `eigeneZeigen`.
    if (form.an != vorhersageGezeigt_) {
        vorhersageGezeigt_ = form.an;
        fokusRetten(form.an ? std::vector<std::string>(vorhersageVerdeckt.begin(), vorhersageVerdeckt.end())
                            : std::vector<std::string>{vorhersagePanel},
                    vorhersageSchalter);
    }
    if (ansagen) {
        // Counts announcements, hints included, and so not just checks made.
        ++pruefungen_;
        urteil_ = form.urteil;
    }
    port_.vorhersageSetzen(form);
    // What the form covers and where the panel of the limits stands follow it.
    grenzenZeigen();
    eigeneZeigen(vorhersageSchalter);
}

void TForm1::B_bmpClick()
{
    BildSpeichern();
}

void TForm1::BildSpeichern()
{
    anhalten();
    MessageDlg(Speicherfrage(), DialogArt::Bestaetigung, {Dialogknopf::Ja, Dialogknopf::Nein}, Dialogknopf::Ja, [this](Dialogknopf k) {
        // The save starts from the answer, not from here; every answer but No leads to it.
        if (k != Dialogknopf::Nein)
            speichernNachFrage();
    });
}

void TForm1::speichernNachFrage()
{
    // A name counts as taken when anything of that name exists, so that nothing is
    // ever replaced; a name that cannot be checked ends the capture with the report.
    std::string dateiname;
    // Takes the lowest free number from KIVORA_201.BMP to KIVORA_299.BMP: with 201 and 202 taken
    // it is 203. The name has 14 characters and fits the buffer with its terminator.
    for (int n = 1; n <= 99 && dateiname.empty(); ++n) {
        char name[16];
        std::snprintf(name, sizeof name, "KIVORA_2%02d.BMP", n);
        if (!port_.namensbelegt(name))
            dateiname = name;
    }
    if (dateiname.empty()) {
        MessageDlg(KeineNummerFrei(), DialogArt::Warnung, {Dialogknopf::OK}, Dialogknopf::OK);
        return;
    }

    {
        // Gives the standard pointer back when the block ends, also when the capture or the
        // writing throws. The block closes before the report, so the hourglass does not stand over
        // it.
        struct Sanduhr {
            Fensterport& port;
            explicit Sanduhr(Fensterport& p) : port(p) { port.mauszeigerSetzen(Mauszeiger::Sanduhr); }
            ~Sanduhr() { port.mauszeigerSetzen(Mauszeiger::Standard); }
            Sanduhr(const Sanduhr&) = delete;
            Sanduhr& operator=(const Sanduhr&) = delete;
        } sanduhr(port_);
        Canvas.beenden();
        port_.dateiSchreiben(dateiname, alsBmp(port_.aufnahme()));
    }
    MessageDlg(port_.ablage() == Ablage::Download ? Downloadbericht(dateiname) : Speicherbericht(dateiname),
               DialogArt::Bestaetigung, {Dialogknopf::OK}, Dialogknopf::OK);
}

// Built on the first request and kept until `bildNeuzeichnen` or `ersteDarstellung` drops it. The
// reference points into that store, so it must not be held across a redraw.
const Beschreibung& TForm1::beschreibung() const
{
    // Reads the drawing state and the tables as the last redraw left them: between
    // handlers nothing changes them without a redraw.
    if (!beschreibung_) {
        const std::string& trenner = basis::dezimaltrenner;
        // In an exercise the picture's name starts with where the series stands.
        const std::string aufgabe = uebung_ && nachStartGezeichnet_
            ? UebungTitel(uebung_->nr, uebung::aufgabenzahl, uebung_->same) + ". "
            : std::string();
        beschreibung_ = Beschreibung{aufgabe + plot::Bildbeschreibung(trenner, nachStartGezeichnet_),
                                     plot::Zeittext(plot::bild.zeit_pos, trenner),
                                     nachStartGezeichnet_ ? plot::ergebnis_text : std::string()};
    }
    return *beschreibung_;
}

std::string TForm1::zeittext() const
{
    return beschreibung_ ? beschreibung_->zeit : plot::Zeittext(plot::bild.zeit_pos, basis::dezimaltrenner);
}

void TForm1::bildNeuzeichnen()
{
    ++neuzeichnungen_;
    // Redraws before `ersteDarstellung` still count as the start-up picture, which the description
    // names differently and gives no result for.
    nachStartGezeichnet_ = erstmalsGezeigt_;
    beschreibungNeu_ = true;
    beschreibung_.reset();
    if (spur_) {
        // Emptied first, so the recording holds the latest redraw alone.
        spur_->leeren();
        Canvas.aufzeichnen(spur_);
    }
    // Detaches the recording even when the drawing throws; otherwise later painting outside a
    // redraw would be added to it.
    struct Abkoppeln {
        canvas::Canvas& c;
        ~Abkoppeln() { c.aufzeichnen(nullptr); }
    } abkoppeln{Canvas};
    // The drawing can show or hide the track bar through `regler_`, and hiding it stops the
    // playback.
    plot::Neuzeichnen(Canvas, regler_);
    grenzenZeigen();
}

} // namespace kivora::fenster
