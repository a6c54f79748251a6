#pragma once
// The behaviour of the program's one window, without any toolkit: start-up
// (`formcreate`), the first display (`FormPaint`), the handlers of the controls, the
// colour switch, the screen capture, and the default error report. It keeps the
// state of the controls that the handlers read, draws the picture on its canvas, and
// tells the window what to show through the port (core/fenster/Port.h).
//
// A front-end binds the canvas to a pixel sink of its surface, calls `starten` once,
// `ersteDarstellung` when the window is first shown, and reports each user action
// through the `…Gewaehlt`/`ausfuehren` calls, one at a time, on one thread.
//
// Playing t: the play button (or Space on the track bar) starts it; while it plays the
// behaviour wants ticks (`Fensterport::taktSetzen`) and moves the track bar at each tick
// to the position the clock asks for, through the track bar's change handler as a
// user's step does. It stops at the end, and before anything else happens on any
// input: the track bar, the example box, the radio buttons, the colour switch, the
// capture, quitting; and on an error report.

#include "core/canvas/Aufzeichnung.h"
#include "core/canvas/Canvas.h"
#include "core/fenster/Abspieler.h"
#include "core/fenster/Aufbau.h"
#include "core/fenster/Port.h"
#include "core/fenster/Uebung.h"
#include "core/plot/Neuzeichnen.h"

#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace kivora::fenster {

/// The track bar: position −250..250; visible unless the picture hides it. t itself lives
/// in the picture's state (`plot::bild.zeit_pos`); the position follows it: each change
/// of t from code sets the state and then the position (`TB_zeit_PositionSetzen`), and a
/// user's move of the thumb sets the position, whose change handler `TB_zeit_change`
/// takes it into the state before anything draws. Between handlers the two are equal;
/// the drawing and the words read the state alone.
struct TTrackBar {
    int Position = 250; ///< the stored layout's; start-up sets 0
    bool Visible = true;
};

/// What the picture shows, in words: the whole picture, the track bar's time, and the
/// result as diagram 4 prints it (empty when it prints none).
struct Beschreibung {
    std::string bild, zeit, ergebnis;
};

/// The example box: the item chosen, −1 while its text names none.
struct TComboBox {
    int ItemIndex = -1;
};

/// The folding group: the item selected, −1 while none is.
struct TRadioGroup {
    int ItemIndex = -1;
};

/// The memo: its lines, and whether the user may still edit them.
struct TMemo {
    std::vector<std::string> Lines{std::string()}; ///< one empty line at start
    bool ReadOnly = false;
    /// The lines, each followed by CR LF.
    std::string Text() const;
};

class TForm1 {
public:
    explicit TForm1(Fensterport& port);
    TForm1(const TForm1&) = delete;
    TForm1& operator=(const TForm1&) = delete;

    /// The window's canvas; its state lasts from one redraw to the next.
    canvas::Canvas Canvas;
    TComboBox CB_bsp;
    TRadioGroup RG_klapp;
    TMemo M_bsp;
    TTrackBar TB_zeit;

    // Handlers.
    void formcreate();
    void FormPaint();
    void B_beendenClick();
    void CB_bspChange();
    void RG_klappClick();
    void TB_zeit_change();
    void B_invertClick();
    void B_bmpClick();
    /// A formula field changed; its text is in `formel_eingabe_`.
    void E_formelChange();
    /// Saves what the window shows as the lowest free KIVORA_201.BMP … KIVORA_299.BMP,
    /// after confirmation.
    void BildSpeichern();
    /// Predict, then check (core/fenster/Vorhersage.h): the toggle "Vorhersage" turns the
    /// mode on with empty fields, or off; "Prüfen" checks the fields, draws a(t) over the
    /// whole axis with the student's marks, and has the verdict shown and said.
    void B_vorhersageClick();
    void B_pruefenClick();
    /// The view of the limits (core/fenster/Grenzentafel.h): the toggle "Grenzen" turns it
    /// on or off and redraws.
    void B_grenzenClick();
    /// Exercises (core/fenster/Uebung.h): the toggle "Übung" starts a new series with a
    /// fresh seed, or leaves the series; "Nächste Aufgabe" goes on to the next exercise,
    /// after the last to the summary, from there to a new series; "Vorige Aufgabe" goes
    /// back one exercise (from the summary to the last), shown as it was checked.
    void B_uebungClick();
    void B_naechsteClick();
    void B_vorigeClick();

    /// Runs `handler` as an event handler: a run-time error ends it with the default
    /// error report; afterwards the surface is shown.
    void ausfuehren(void (TForm1::*handler)());
    void ausfuehren(const std::function<void()>& handler);

    /// Runs start-up (`formcreate`) as the window is created.
    void starten();
    /// The first display of the window: its first repaint covers what start-up drew
    /// with the background. Runs once.
    void ersteDarstellung();

    // The user's actions, as a front-end reports them.
    /// The example box's change event, with the item its text now names (−1: none).
    void beispielGewaehlt(int itemIndex);
    /// A click on a folding item that was not selected.
    void klappenGewaehlt(int itemIndex);
    /// The track bar moved to `position` (nothing happens when it stands there).
    void zeitGewaehlt(int position);
    /// The text of formula field `feld` (0: e(t), 1: g(t)) after the user's edit. A text
    /// that can be taken comes into force and, with " Nr. 4" chosen, is drawn; a bad one
    /// shows its error line and changes nothing else. It never moves t.
    void formelEingegeben(int feld, const std::string& text);
    /// The play button, or Space on the track bar: stops playing; or starts it (from
    /// −5 s when the thumb stands at the end). Nothing while the track bar is hidden.
    void abspielenGewaehlt();
    /// A tick of the front-end's clock: `jetzt_ms` is its monotonic time in
    /// milliseconds. While playing, the track bar moves to the position the clock asks
    /// for and playing stops at the end; otherwise nothing happens.
    void takt(double jetzt_ms);
    bool spielt() const { return abspieler_.spielt(); }
    /// The toggle "Vorhersage" or its key.
    void vorhersageGewaehlt();
    /// A field of the prediction (`frage` in the order of `plot::fragen`) now holds `text`:
    /// every edit, as the student types.
    void vorhersageBearbeitet(int frage, const std::string& text);
    /// The button "Prüfen".
    void pruefenGewaehlt();
    /// The toggle "Grenzen" or its key.
    void grenzenGewaehlt();
    /// The toggle "Übung".
    void uebungGewaehlt();
    /// The button "Nächste Aufgabe" (after the summary: "Neue Serie").
    void naechsteGewaehlt();
    /// The button "Vorige Aufgabe".
    void vorigeGewaehlt();
    /// Opens exercise `start.nr` of the series `start` (a link, a start option), with the
    /// progress kept of it where there is one (the page's session); a version that does
    /// not exist opens nothing.
    void uebungOeffnen(const Uebungsstart& start, const std::optional<Fortschritt>& fortschritt = std::nullopt);
    /// The series that runs; none outside an exercise.
    const std::optional<Uebungsstand>& uebung() const { return uebung_; }
    /// How often "Prüfen" has answered, and its last answer (the verdict, or what to do
    /// first), lines joined by "\n": each answer is said once.
    int pruefungen() const { return pruefungen_; }
    const std::string& urteil() const { return urteil_; }
    /// The surface was replaced (another pixel ratio): a picture drawn since the first
    /// display is drawn anew on it.
    void flaecheErsetzt();

    /// The track bar's position as set from code: raises its change event when the
    /// position differs, and passes on an error of that nested handler.
    void TB_zeit_PositionSetzen(int position);

    /// Records the operations of each redraw into `a` (cleared at the start of each),
    /// or stops recording with nullptr.
    void spurAufzeichnen(canvas::Aufzeichnung* a) { spur_ = a; }
    /// What the picture of the last redraw shows, in words; built at the first request
    /// after each redraw.
    const Beschreibung& beschreibung() const;
    /// The track bar's time as `beschreibung()` words it ("t = 2,50 s"), without building
    /// the rest: a front-end that shows the words at a slower pace than the value.
    std::string zeittext() const;

    /// Number of redraws since the window was created.
    int neuzeichnungen() const { return neuzeichnungen_; }
    /// Whether the picture shows diagrams: a redraw since the first display, which
    /// covered start-up's with the background.
    bool gezeichnet() const { return nachStartGezeichnet_; }

    /// The default error report: the error icon, the application's title, the text
    /// and a full stop.
    void Fehlerbericht(const std::string& fehlertext);

    /// Shows a message dialog; `weiter` runs as a handler with the button chosen, at
    /// once or when the answer comes.
    void MessageDlg(const std::string& text, DialogArt art, std::vector<Dialogknopf> knoepfe, Dialogknopf standard,
                    std::function<void(Dialogknopf)> weiter = {});

private:
    class Regler : public plot::Reglersicht {
    public:
        explicit Regler(TForm1& f) : f_(f) {}
        void sichtbarSetzen(bool sichtbar) override;

    private:
        TForm1& f_;
    };

    /// `plot::Neuzeichnen` on the window's canvas, as every handler ends: counts the
    /// redraw, records it when asked, and marks the picture's words as stale.
    void bildNeuzeichnen();
    void formcreateFortsetzen();
    void SchriftSetzen(canvas::TFont& font, const std::string& name, canvas::TFontPitch pitch,
                       const TColor& farbe, int hoehe);
    void schriftenSetzenUndZeigen();
    void speichernNachFrage();
    void zeitreglerZeigen();
    /// Moves the track bar to `position` (clamped to its range) and runs its change
    /// handler, when it stands elsewhere: a user's step and a played one alike. Where
    /// no user moved the thumb (`daumenZeigen`), the window is told to move it.
    void zeitSchritt(int position, bool daumenZeigen);
    /// Stops playing, if it plays: no more ticks, the button shows "Abspielen".
    void anhalten();
    void abspielknopfZeigen();
    /// Tells the window the prediction's form; `hinweis` stands in place of the verdict.
    void vorhersageZeigen(bool ansagen, const std::string& hinweis = {});
    /// Tells the window the view of the limits where it changed.
    void grenzenZeigen();
    /// A change of example or folding: the fields emptied, the check undone, the mode on;
    /// in an exercise checked before, its first check shown again.
    void vorhersageNeu();
    /// Starts the series `start`, keeping what the window showed before a series ran.
    void uebungBeginnen(const Uebungsstart& start, const std::optional<Fortschritt>& fortschritt);
    /// Shows the exercise `uebung_->nr`: its pair in force as the own signals, " Nr. 4"
    /// chosen, the prediction on with empty fields or the first check again.
    void aufgabeZeigen();
    /// Ends the series: the own signals' fields as before it, the prediction as before it
    /// (or off: `vorhersageAus`).
    void uebungVerlassen(bool vorhersageAus);
    /// Tells the window the exercise's panel and button where they changed.
    void uebungZeigen();
    /// The editor of the own pair shown while " Nr. 4" is chosen, with the fields' texts
    /// and errors; hidden otherwise. `fokusZiel`: the control whose action made the change,
    /// which takes the focus from what goes.
    void eigeneZeigen(const std::string& fokusZiel);
    /// Before the window hides the controls `verschwinden` (with their children): where the
    /// focus stands in one of them, it goes to `ziel`, a control that stays. Left to itself
    /// a toolkit passes it on to the next control in the tab order, on the desktop often
    /// " Programm  beenden", which Enter would press; a browser to none.
    void fokusRetten(const std::vector<std::string>& verschwinden, const std::string& ziel);

    Fensterport& port_;
    Regler regler_{*this};
    Abspieler abspieler_;
    canvas::TFont fensterschrift_;
    canvas::Aufzeichnung* spur_ = nullptr;
    int neuzeichnungen_ = 0;
    bool erstmalsGezeigt_ = false;
    bool eigeneGewaehlt_ = false; ///< " Nr. 4" was chosen when the editor was last told
    /// What the window was last told of the memo's place: the editor shown, the memo shown.
    std::pair<bool, bool> eigeneSichtbar_{false, true};
    bool vorhersageGezeigt_ = false; ///< what the window was last told: the prediction's form shown
    /// What the window was last told of the view of the limits; at first what it shows
    /// before anyone asks: the panel hidden, nothing covered.
    Grenzenanzeige grenzenGezeigt_{false, grenzenLage, {}, {}};
    int formel_feld_ = 0;         ///< the field of the edit that `E_formelChange` handles
    std::string formel_eingabe_;  ///< its text
    bool nachStartGezeichnet_ = false; ///< a redraw since the first display
    bool beschreibungNeu_ = false;     ///< the picture changed: to be told when the handler ends
    std::optional<Uebungsstand> uebung_; ///< the series that runs
    Uebungsanzeige uebungGezeigt_;       ///< what the window was last told of it
    int pruefungen_ = 0;               ///< the answers of "Prüfen" so far
    std::string urteil_;               ///< the last of them
    mutable std::optional<Beschreibung> beschreibung_; ///< cache of `beschreibung()` until the next redraw
};

/// Top-left corner that centres a window of `fenster` on `bildschirm`, leaving 28 px
/// for the task bar; the halves are truncated toward zero.
Punkt zentriert(Groesse bildschirm, Groesse fenster);

} // namespace kivora::fenster
