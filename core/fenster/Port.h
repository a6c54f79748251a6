#pragma once
// The port: everything the window's behaviour asks of the window it runs in. A
// front-end implements it: the desktop with its widgets, the page with its elements.
// The behaviour (core/fenster/TForm1.h) decides; the front-end only carries out what
// it is told and reports the user's actions back. The controls' state that the
// handlers read (the example box's item, the radio item, the track bar's position) is
// kept by the behaviour; the front-end shows it.
//
// A dialog's answer may arrive later than the call that shows it (a browser cannot
// wait in a modal loop): `dialog` takes the continuation and calls it exactly once,
// at once or later.

#include "core/basis/Farben.h"
#include "core/basis/Geometrie.h"
#include "core/canvas/Werkzeuge.h"

#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace kivora::fenster {

using basis::Punkt;
using basis::Rechteck;
using basis::TColor;

/// A message dialog's kind (its symbol) and its buttons.
enum class DialogArt { Information, Bestaetigung, Warnung, Fehler };
enum class Dialogknopf { OK, Ja, Nein };

struct DialogAnfrage {
    DialogArt art;
    std::string titel; ///< caption as shown
    std::string text;  ///< exact text, lines joined by carriage returns
    std::vector<Dialogknopf> knoepfe;
    Dialogknopf standard;
    /// The answer of Escape (and of closing the dialog): "Nein" where the dialog offers
    /// it, as a user expects of Escape, otherwise the default button.
    Dialogknopf escape = standard;
};

/// The answer Escape gives to a dialog with these buttons and that default.
Dialogknopf escapeKnopf(const std::vector<Dialogknopf>& knoepfe, Dialogknopf standard);

/// The application's title, the caption of the default error report.
inline const std::string anwendungsTitel = "KIVORA_2";
/// "OK", "&Ja", "&Nein" ('&' marks the access key).
std::string knopfText(Dialogknopf k);
/// "Informationen", "Bestätigen", "Warnung", or the application's title.
std::string titelFuer(DialogArt art);

enum class Mauszeiger { Standard, Sanduhr };

/// Where the capture's file goes: a folder (names taken are those that exist there), or
/// the browser's downloads (names taken are those this page has downloaded).
enum class Ablage { Verzeichnis, Download };

struct Groesse {
    int breite = 0, hoehe = 0;
    bool operator==(const Groesse&) const = default;
};

/// A picture for the capture: `breite` × `hoehe` pixels as R, G, B bytes, rows from the
/// top; its resolution in pixels per metre.
struct Aufnahme {
    int breite = 0, hoehe = 0;
    std::vector<std::uint8_t> rgb;
    int punkteProMeterX = 3780, punkteProMeterY = 3780; ///< 96 dpi
};

/// The prediction's form as the behaviour wants it shown (core/fenster/Vorhersage.h).
struct Vorhersageform {
    bool an = false;                   ///< the toggle pressed and the form shown
    std::array<std::string, 4> felder; ///< the fields' texts, in the order of `plot::fragen`
    std::array<std::string, 4> fehler; ///< the line under each field; empty: none
    std::string urteil;                ///< the verdict, lines joined by "\n"; empty: none
    bool ansagen = false;              ///< the answer of "Prüfen" is new (the announcement says it)
    bool operator==(const Vorhersageform&) const = default;
};

/// The view of the limits as the behaviour wants it shown (core/fenster/Grenzentafel.h).
struct Grenzenanzeige {
    bool an = false;    ///< the toggle pressed and the panel shown
    Rechteck lage;      ///< the panel's place in the client area
    std::string text;   ///< the panel's text, lines joined by "\n"
    /// Of `grenzenVerdeckbar` (core/fenster/Aufbau.h), the controls that a panel of either
    /// mode covers now and that are hidden; the others are shown. It holds for the
    /// prediction's form too: the window is told this after the form.
    std::vector<std::string> verdeckt;
    bool operator==(const Grenzenanzeige&) const = default;
};

/// The exercise as the behaviour wants it shown (core/fenster/Uebung.h): the panel under
/// the prediction's form and the button that goes on.
struct Uebungsanzeige {
    bool an = false;       ///< the toggle "Übung" pressed, the panel and the button shown
    std::string titel;     ///< "Aufgabe 2 von 5, Serie 123456", or the summary's first line
    std::string text;      ///< the pair's formulas, or the summary's numbers; lines joined by "\n"
    /// The series' address as the page's fragment, without '#' ("uebung=123456&v=1&nr=2").
    std::string adresse;
    std::string naechste;  ///< the button's caption: "Nächste Aufgabe", or "Neue Serie" after the summary
    /// "Vorige Aufgabe" shown: from the second exercise on, and in the summary (back to the last).
    bool vorige = false;
    bool operator==(const Uebungsanzeige&) const = default;
};

class Fensterport {
public:
    virtual ~Fensterport() = default;

    // The window.
    virtual Groesse bildschirmgroesse() const = 0;
    virtual void fenstergroesseSetzen(Groesse aussen) = 0;
    virtual void fensterpositionSetzen(Punkt linksOben) = 0;
    virtual void fensterfarbeSetzen(const TColor& farbe) = 0;
    virtual void titelSetzen(const std::string& titel) = 0;
    /// The window font, which the controls that follow their parent's take.
    virtual void fensterschriftSetzen(const canvas::TFont& schrift) = 0;
    /// Makes the window visible and brings it to the front.
    virtual void zeigen() = 0;
    virtual void schliessen() = 0;
    /// The canvas has drawn: show its surface (`sofort`: repaint before returning).
    virtual void bildZeigen(bool sofort) = 0;

    // The controls, each by its name in the window's description (core/fenster/Aufbau.h).
    virtual void knopfSetzen(const std::string& knopf, const std::string& text, const Rechteck& lage) = 0;
    virtual void lageSetzen(const std::string& name, const Rechteck& lage) = 0;
    /// The example box's item from code (−1: none, the field empty); fires nothing.
    virtual void beispielSetzen(int itemIndex) = 0;
    virtual void memoSetzen(const std::vector<std::string>& zeilen, bool nurLesen) = 0;
    /// The track bar's position and visibility from code; fires nothing.
    virtual void zeitreglerSetzen(int position, bool sichtbar) = 0;
    virtual void radioFarbenSetzen(const TColor& hintergrund, const TColor& text) = 0;
    virtual void fokusSetzen(const std::string& name) = 0;
    /// The control that has the keyboard focus, by its name in the window's description: a
    /// part of a control (a radio button, the example box's field) answers for the control
    /// it belongs to; empty while none of the window's controls has it.
    virtual std::string fokussiert() const = 0;
    /// The play button beside the track bar: its accessible name (`abspielenName`, or
    /// `anhaltenName` while playing; core/fenster/Aufbau.h), whether it shows playing (pressed), and whether it
    /// is visible (it is shown and hidden with the track bar).
    virtual void abspielknopfSetzen(const std::string& name, bool spielt, bool sichtbar) = 0;
    /// Whether the behaviour wants ticks: while it does, the front-end calls
    /// `TForm1::takt` with its monotonic time about once a frame, at least every 20 ms.
    virtual void taktSetzen(bool an) = 0;
    /// The picture has changed since its words were last told (`TForm1::beschreibung`):
    /// called when a handler that drew has ended. The words are built when asked for,
    /// so a window that nobody reads costs nothing.
    virtual void beschreibungGeaendert() = 0;
    /// The prediction's toggle and form. A field is set only where its text differs from
    /// what it shows, so that the student's typing is never disturbed.
    virtual void vorhersageSetzen(const Vorhersageform& form) = 0;
    /// The toggle "Grenzen" and its panel; told only when something in it changed.
    virtual void grenzenSetzen(const Grenzenanzeige& anzeige) = 0;
    /// The toggle "Übung", its panel and the button "Nächste Aufgabe"; told only when
    /// something in them changed. A front-end without them may leave this as it is.
    virtual void uebungSetzen(const Uebungsanzeige& anzeige) { (void)anzeige; }

    // The editor of the own pair (" Nr. 4"), feld 0 for e(t) and 1 for g(t). A front-end
    // that shows no editor may leave these as they are.
    /// What stands in the memo's place: the editor (`sichtbar`) or the memo
    /// (`memoSichtbar`); neither while the prediction's form covers both.
    virtual void eigeneZeigen(bool sichtbar, bool memoSichtbar) { (void)sichtbar, (void)memoSichtbar; }
    /// A formula field's text from code; fires nothing.
    virtual void formelSetzen(int feld, const std::string& text) { (void)feld, (void)text; }
    /// A field's error line (empty: no error); a front-end announces a new error.
    virtual void formelfehlerSetzen(int feld, const std::string& text) { (void)feld, (void)text; }

    // Dialogs and the pointer.
    virtual void dialog(const DialogAnfrage& anfrage, std::function<void(Dialogknopf)> antwort) = 0;
    virtual void mauszeigerSetzen(Mauszeiger zeiger) = 0;

    // The capture's file.
    virtual Ablage ablage() const = 0;
    /// Whether the name is taken. When it cannot be told (a folder that cannot be
    /// searched), throws a run-time error naming the path and the system's reason.
    virtual bool namensbelegt(const std::string& name) = 0;
    /// What the capture saves: the desktop its whole client area, the page its picture.
    virtual Aufnahme aufnahme() = 0;
    /// Writes a new file of that name, never replacing one; throws a run-time error
    /// naming the path and the reason when it cannot.
    virtual void dateiSchreiben(const std::string& name, const std::vector<std::uint8_t>& daten) = 0;
};

} // namespace kivora::fenster
