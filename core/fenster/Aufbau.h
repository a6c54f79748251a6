#pragma once
// The window described once: every control of the client area with its parent, its
// rectangle, its kind, its caption or text and items, its colour, its font, its place in
// the tab order, and what assistive technology reads of it. Both front-ends build their
// controls from this table (the desktop its widgets, the page its stage), and start-up
// (`TForm1::formcreate`) takes the places it sets from it, so no rectangle, text or
// accessible name stands anywhere else.
//
// Rectangles are in logical pixels, relative to the parent's client area; a control
// whose parent is the window (empty `eltern`) stands in the client area of 1018 × 740.
// The table is in creation order: where two controls overlap, the later lies in front.

#include "core/basis/Farben.h"
#include "core/basis/Geometrie.h"
#include "core/signale/Formel.h"
#include "core/texte/Katalog.h"

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace kivora::fenster {

/// What kind of control an entry is; a front-end picks its widget or element by it.
enum class Art {
    Zeichenflaeche, ///< the drawing area: the core's picture, an image to assistive technology
    Knopf,          ///< a push button with a caption
    Panel,          ///< a filled rectangle with a raised bevel 1 px wide
    Label,          ///< static text on its parent's colour
    Kombifeld,      ///< editable field with a drop-down list of items
    Radiogruppe,    ///< framed box of radio buttons in one column, no title
    Memo,           ///< multi-line text, word wrap, no scroll bars
    Zeitregler,     ///< the horizontal track bar of t
    Abspielknopf,   ///< toggles playing t in real time; an icon, no caption
    Umschalter,     ///< a push button that stays pressed while its mode is on
    Eingabefeld,    ///< a one-line text field
    Meldung,        ///< text the behaviour sets while the program runs, wrapped at its width
    Formelfeld,     ///< one-line text field for a formula of the own pair
    /// the line under a field (`bezug`) that says what is wrong with its text, in
    /// `fehlerfarbe`, read with the field; empty while nothing is; its new text is announced
    Fehlerzeile,
};

/// The colour of an error line's text, and on the page of the frame of a field whose
/// text it refuses.
inline constexpr basis::TColor fehlerfarbe{0xa0, 0, 0};

/// The controls' text size in logical pixels, in either face, and the height of one line
/// of a label. The classic dialog face is a bitmap face whose glyphs are smaller than its
/// 15-px cell suggests; its substitute at 13 px breaks the labels' lines where their runs
/// of spaces put the breaks.
inline constexpr int schriftgroesse = 13, zeilenhoehe = 15;

/// The face a control's text is drawn in, at `schriftgroesse`.
enum class Schriftrolle {
    Standard, ///< the classic dialog face: Liberation Sans
    Fenster,  ///< the window font after start-up: Liberation Mono ("Courier New")
    Keine,    ///< the control shows no text
};

struct Steuerelement {
    std::string name;   ///< the name the code and the page's element id use
    Art art;
    std::string eltern; ///< the parent's name; empty for the window's client area
    basis::Rechteck lage; ///< as the control stands once start-up is done
    /// Where the stored layout puts it before start-up moves it (start-up sets `lage`);
    /// empty where start-up leaves it where it was created.
    std::optional<basis::Rechteck> gespeichert;
    /// Where a touch screen, which has no key for it, shows a control that only a key
    /// reaches on the window: in the strip under the client area (`leistenhoehe`), a
    /// finger's height. Empty: nowhere.
    std::optional<basis::Rechteck> leiste;
    std::string text;                   ///< caption or label text, exactly as shown
    std::string gespeicherterText;      ///< the stored caption that start-up replaces; empty: `text`
    std::vector<std::string> eintraege; ///< items of the example box or the radio group
    std::optional<basis::TColor> farbe; ///< its own background; empty: its parent's or the style's
    Schriftrolle schrift = Schriftrolle::Standard;
    /// Place in the window's focus order, counted from 0 over the controls that can take
    /// the focus; −1 for a control that never takes it.
    int tabfolge = -1;
    /// Place from top to bottom in the page's compact arrangement, counted from 0 over
    /// the client area's own controls (a panel brings its children along); −1 for a
    /// child, or a control that arrangement does not show. The focus follows it there.
    int kompaktfolge = -1;
    /// false for the two buttons that nothing shows on the desktop, and for the editor of
    /// the own pair (with its children), which the behaviour shows for " Nr. 4"
    bool sichtbar = true;
    bool umbruch = false; ///< a label that wraps its words at its width
    /// What assistive technology reads: the name (empty: the caption or text) and a
    /// description (empty: none).
    std::string zugangsname;
    std::string zugangsbeschreibung;
    /// The control this one belongs to: for a label the field it names (a click on it
    /// focuses the field), for an error line the field it describes; empty: none.
    std::string bezug;
};

/// A key and the control it works as a click would: with Ctrl (Cmd on macOS) from anywhere
/// in the window, or alone while the control `fokus` has the focus.
struct Tastenbefehl {
    char taste;        ///< an upper-case letter, or ' ' for Space
    bool strg;         ///< with Ctrl (Cmd on macOS)
    std::string fokus; ///< the control that must have the focus; empty: anywhere in the window
    std::string ziel;  ///< the control the key works
};

/// A closed polygon in the play button's icon, in units of a square 16 wide and high
/// (x to the right, y down), filled in the caption's colour.
using Vieleck = std::vector<std::array<double, 2>>;
/// The side of the play button's icon, in logical pixels.
inline constexpr int symbolseite = 16;

/// The window's outer size, with its classic frame (core/basis/Geometrie.h).
using basis::fensterbreite;
using basis::fensterhoehe;
/// Client area of the 1024 × 768 window with its classic frame.
inline constexpr basis::Rechteck clientflaeche{0, 0, 1018, 740};
/// On a touch screen, the height of the strip under the client area that holds the
/// controls only keys reach on the window (`Steuerelement::leiste`).
inline constexpr int leistenhoehe = 48;
/// What a formula field of the own pair holds at most, in characters: four times what
/// the core reads (`signale::formel_max_zeichen`), so that a longer text is kept and
/// refused with its error line rather than cut where the reader stops.
inline constexpr int formelfeldZeichen = 4 * signale::formel_max_zeichen;
/// The track bar of t: its first and last position (t in 1/50 s) and its line and page
/// steps (an arrow key, Page Up or Page Down).
struct Reglerbereich {
    int anfang, ende, zeilenschritt, seitenschritt;
};
inline constexpr Reglerbereich zeitbereich{-250, 250, 1, 2};
/// The part of the client area that the diagrams use.
inline constexpr basis::Rechteck zeichenflaeche{0, 0, 630, 710};
/// The window's place and outer size in the stored layout, before start-up gives it its
/// size and centres it.
inline constexpr basis::Rechteck gespeichertesFenster{192, 107, 1015, 760};

/// The window's name where a page or a menu names the program.
inline const std::string& anwendungsname() { return katalog::text(katalog::Text::Anwendungsname); }
/// The example box's drop-down arrow, where a front-end shows it as a control of its own.
inline const std::string& listenknopfName() { return katalog::text(katalog::Text::Listenknopf); }
/// The prediction's controls: the form's panel, its fields and the lines under them (in the
/// order of `plot::fragen`), and the verdict.
inline const std::string vorhersagePanel = "P_vorhersage";
inline const std::array<std::string, 4> vorhersageFelder{"E_beginn", "E_extremwert", "E_zeitpunkt", "E_ende"};
inline const std::array<std::string, 4> vorhersageFehler{"F_beginn", "F_extremwert", "F_zeitpunkt", "F_ende"};
inline const std::string vorhersageUrteil = "L_urteil";
/// The toggle "Vorhersage", which turns the mode on and off.
inline const std::string vorhersageSchalter = "B_vorhersage";
/// What the form covers while the mode is on: hidden then, so that the focus does not
/// reach it behind the form. The memo's place (the example's text, which would tell the
/// answer, or the own pair's editor) is hidden by the behaviour (`eigeneZeigen`).
inline const std::array<std::string, 1> vorhersageVerdeckt{"Panel2"};
/// The view of the limits: its toggle "Grenzen", the panel with the cases and the
/// integral (alone it covers the integral's explanation, "Panel2"; beside the
/// prediction's form it stands under it, at the instruction's place, "P_text1", down to
/// the toggles' row: four lines) and the panel's text.
inline const std::string grenzenSchalter = "B_grenzen";
inline const std::string grenzenPanel = "P_grenzen";
inline const std::string grenzenText = "L_grenzen";
inline constexpr basis::Rechteck grenzenLage{643, 50, 373, 161};
inline constexpr basis::Rechteck grenzenLageUnterForm{643, 447, 373, 68};
/// What the panels of the prediction and the limits may cover: hidden while covered.
inline const std::array<std::string, 2> grenzenVerdeckbar{"Panel2", "P_text1"};
/// An exercise: the toggle "Übung", the panel under the prediction's form with its title,
/// the pair's formulas and the series' link, and under them the buttons "Vorige Aufgabe"
/// (in the panel) and "Nächste Aufgabe".
inline const std::string uebungSchalter = "B_uebung";
inline const std::string uebungPanel = "P_uebung";
inline const std::string uebungTitel = "L_uebung_titel";
inline const std::string uebungFormeln = "L_uebung_formeln";
inline const std::string uebungLink = "L_uebung_link";
inline const std::string uebungWeiter = "B_naechste";
inline const std::string uebungZurueck = "B_vorige";
/// The play button's accessible name while stopped and while playing.
inline const std::string& abspielenName() { return katalog::text(katalog::Text::Abspielen); }
inline const std::string& anhaltenName() { return katalog::text(katalog::Text::Anhalten); }

/// The page's language switch "DE | EN" at the right end of the example's panel, after the
/// example box in the focus order. No control of the desktop's window, which takes its
/// language from `--lang` at start.
Steuerelement sprachschalter();

/// The keys of the window, each with the control it works.
const std::vector<Tastenbefehl>& Tastenbelegung();
/// The play button's icon: a triangle pointing right while stopped, two bars while
/// playing.
const std::vector<Vieleck>& abspielsymbol(bool spielt);

/// Every control, in creation order.
const std::vector<Steuerelement>& Fensteraufbau();
/// The entry of that name; a name that is not in the table is a programming error and
/// throws std::out_of_range.
const Steuerelement& steuerelement(std::string_view name);
/// The names of the controls that take the focus, in the window's tab order.
std::vector<std::string> tabreihenfolge();
/// The client area's own controls (a panel brings its children along) in the window's
/// focus order: each takes the place of the first control in it that takes the focus; one
/// that takes none stays after the control it follows in creation order. Where two
/// overlap, the later lies in front, unless its kind keeps it in front (the prediction's
/// toggle before its form).
std::vector<std::string> fensterfolge();
/// The names of the controls that take the focus, in the compact arrangement's order:
/// top to bottom as the eye sees them, a panel's children in their creation order.
std::vector<std::string> kompaktreihenfolge();
/// Its rectangle in client-area coordinates, its parents' offsets added.
basis::Rechteck imFenster(const Steuerelement& s);
/// Whether the description has a control of that name.
bool beschrieben(std::string_view name);
/// Whether the control `name` is `aussen` or lies inside it (its parent, or a parent's
/// parent, …); false for a name the description does not have.
bool liegtIn(std::string_view name, std::string_view aussen);

} // namespace kivora::fenster
