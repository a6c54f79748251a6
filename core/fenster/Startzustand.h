#pragma once
// The user's starting choices: the colour switch, the prediction mode, the example, the
// folded signal and the track bar's position, made after start-up in the order a user makes them, so that
// example 2's own time and every nested redraw happen as they do by hand. Three callers
// share them: the renderer and the desktop program read them from their options
// (`--dark`, `--predict`, `--example`, `--fold`, `--position`), the page from its address
// (`#beispiel=3&gefaltet=e&t=2.50&vorhersage=1`), which it writes again after every change.
//
// A front-end carries out each choice as its user's action arrives there (`Bedienung`):
// the desktop through its widgets, so that they show the choice; `FensterBedienung`
// reports the actions straight to the window's behaviour.

#include "core/fenster/Uebung.h"
#include "core/texte/Katalog.h"
#include "core/plot/Zustand.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace kivora::fenster {

class TForm1;

struct Startzustand {
    bool dunkel = false;               ///< switch the colours once, before the choices
    /// Where not dark: switch the colours twice, to dark and back, before the choices. The
    /// light colours of the switch are not start-up's (g cyan, the axes black).
    bool zurueckgeschaltet = false;
    std::optional<int> beispiel;       ///< 1..4 picks that item; 0 types a text that names none
    /// The formulas of the own pair (" Nr. 4"), typed into their fields before the example
    /// is chosen; absent: the field keeps its text.
    std::optional<std::string> e, g;
    plot::Faltung klappen = plot::Faltung::Keine; ///< Keine: no folding item is clicked
    std::optional<int> position;       ///< the track bar's position −250..250, t in 1/50 s
    bool vorhersage = false;           ///< turn the prediction on, after the colours (the student's numbers are never part of it)
    bool grenzen = false;              ///< turn the view of the limits on, after the prediction
    /// Open this exercise of a series, after the example and before the folding (it chooses
    /// " Nr. 4" and the prediction itself).
    std::optional<Uebungsstart> uebung;
    /// The language of the texts: chosen by the front-end before the window is built
    /// (`anwenden` leaves it alone); absent: German, or on the page the one remembered.
    std::optional<katalog::Sprache> sprache;
    bool operator==(const Startzustand&) const = default;
};

/// A user's actions, as a front-end carries them out.
class Bedienung {
public:
    virtual ~Bedienung() = default;
    /// Ctrl+I.
    virtual void farbenUmschalten() = 0;
    /// The toggle "Vorhersage" (Ctrl+P).
    virtual void vorhersageUmschalten() = 0;
    /// The toggle "Grenzen" (Ctrl+G).
    virtual void grenzenUmschalten() = 0;
    /// Picks item `beispiel − 1` of the example box; 0 types a text that names no item.
    virtual void beispielWaehlen(int beispiel) = 0;
    /// Clicks folding item 0 (e) or 1 (g).
    virtual void klappenWaehlen(int item) = 0;
    /// Moves the track bar to `position`.
    virtual void zeitWaehlen(int position) = 0;
    /// Types `text` into formula field `feld` (0: e(t), 1: g(t)) in place of its text.
    virtual void formelEingeben(int feld, const std::string& text) = 0;
    /// Opens an exercise of a series, as its link does.
    virtual void uebungOeffnen(const Uebungsstart& start) = 0;
};

/// The actions reported to the behaviour through its user-action calls; the controls
/// are not told (a front-end whose controls must show the choice tells them first).
class FensterBedienung : public Bedienung {
public:
    explicit FensterBedienung(TForm1& form) : form_(form) {}
    void farbenUmschalten() override;
    void vorhersageUmschalten() override;
    void grenzenUmschalten() override;
    void beispielWaehlen(int beispiel) override;
    void klappenWaehlen(int item) override;
    void zeitWaehlen(int position) override;
    void formelEingeben(int feld, const std::string& text) override;
    void uebungOeffnen(const Uebungsstart& start) override;

private:
    TForm1& form_;
};

/// Makes the choices in the user's order: colours, prediction, limits, formulas, example,
/// exercise, folding, time. A choice
/// that is not given is not made.
void anwenden(const Startzustand& zustand, Bedienung& bedienung);

/// The choices that reproduce what the window shows now: the example and the folding
/// item selected, the position once a signal is folded or the track bar has left 0, the
/// formulas drawn while " Nr. 4" is chosen (a field's refused text is not: its last good
/// formula is what the picture shows), the dark colours or the switch's light ones
/// (which start-up's differ from), and example 0 once a typed text that names none has
/// drawn its empty diagrams. In an exercise: the exercise in place of the example, its
/// formulas and the prediction, which it sets itself.
Startzustand zustandVon(const TForm1& form);

// ---------------------------------------------------------------------------------------
// The options of the renderer and the desktop program.

/// A plain decimal integer within `von`..`bis`: an optional leading minus and digits
/// without a superfluous leading zero; no blanks, no plus sign.
std::optional<int> ganzzahlLesen(std::string_view text, int von, int bis);

/// The option values as given on the command line; absent when not given.
struct Optionswerte {
    std::optional<std::string> beispiel, klappen, position;
    std::optional<std::string> e, g; ///< formulas of the own pair
    bool dunkel = false;
    bool vorhersage = false;
    bool grenzen = false;
    std::optional<std::string> uebung, nummer; ///< `--exercise SEED`, `--number N`
    std::optional<std::string> sprache; ///< --lang: de or en
};

/// Why an option's value cannot be taken: one line, without the program's name.
struct Optionsfehler {
    std::string meldung;
};

/// Checks the values in the order example, fold, position, language, e, g, exercise, number and
/// throws `Optionsfehler` for the first bad one; a language given is put in force at once, so
/// that a formula's error is in it ("--example must be 0, 1, 2, 3 or 4, not '5'"; a formula's
/// error names its option and the position: "--e: Unbekannter Name \"sinn\" an Stelle 1").
Startzustand optionenLesen(const Optionswerte& werte);

/// Refuses an argument that is not UTF-8 text, before anything decodes it: a name of
/// other bytes would be read with U+FFFD in their place and so name another file. The
/// message shows each byte outside printable ASCII as \xHH.
void argumentPruefen(std::string_view argument);

/// Refuses an option given more than once, whatever its name: a later value would hide
/// an earlier bad one. `namen` are the options as found, in order, without dashes.
void einmalPruefen(const std::vector<std::string>& namen);

// ---------------------------------------------------------------------------------------
// The page's address: `beispiel=0..4` (0: no example, the empty diagrams), `gefaltet=e|g`,
// `t=` seconds ('.' or ',' as the decimal separator, rounded to the nearest 0.02 s and kept
// within −5 … 5 s), `e=` and `g=` the formulas of the own pair, percent-encoded,
// `dunkel=1` for the dark colours and `dunkel=0` for the light ones after switching to
// dark and back, `vorhersage=1` for the prediction, `grenzen=1` for the view of the limits,
// `uebung=SEED` for an exercise with `nr=1..5` and the generator's version `v=K` (1 when
// not given); `sprache=de|en` for the language of the texts; parts joined by '&', in any order.

/// No real address comes near this many characters (two formulas of 200 characters,
/// each percent-encoded, stay well below it); the rest is not read.
inline constexpr std::size_t adresseLaengeMax = 4000;

struct Adresslesung {
    Startzustand zustand;
    /// One line for each part that could not be read and was passed over: the part as
    /// written, in quotes, and why.
    std::vector<std::string> warnungen;
    /// Characters beyond `adresseLaengeMax` that were not read.
    std::size_t ungelesen = 0;
};

/// Reads the address's fragment, with or without its leading '#', up to
/// `adresseLaengeMax` characters. Percent-escapes are decoded; a part that cannot be read,
/// or whose escapes decode to bytes that are no UTF-8 text, is passed over with a warning, never an error; of a part given twice the last counts.
Adresslesung adresseLesen(std::string_view fragment);

/// What a reading passed over, as one line for the console: empty when it passed over
/// nothing; the first few parts with their reasons, how many more, and the characters
/// not read, so that a long junk address gives one warning, not hundreds.
std::string adresswarnung(const Adresslesung& lesung);

/// Every byte but A–Z a–z 0–9 - . _ ~ as %XX; and back: %XX escapes decoded, a '%' not
/// followed by two hex digits left as it is.
std::string prozentKodieren(const std::string& text);
std::string entschluesseln(std::string_view s);

/// The fragment for `zustand`, without '#': "beispiel=3&gefaltet=e&t=2.50" (empty when
/// nothing is chosen). t is written with '.', two decimals; a formula with every byte
/// but A–Z a–z 0–9 - . _ ~ percent-encoded.
std::string adresseSchreiben(const Startzustand& zustand);

/// The page's language: the address's `sprache=` where it names one, else the one the
/// browser remembers (`gemerkt`, "de" or "en"), else German.
katalog::Sprache spracheWaehlen(std::string_view fragment, std::string_view gemerkt);

} // namespace kivora::fenster
