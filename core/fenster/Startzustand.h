#pragma once
// The user's starting choices: the colour switch, the example, the folded signal and the
// track bar's position, made after start-up in the order a user makes them, so that
// example 2's own time and every nested redraw happen as they do by hand. Three callers
// share them: the renderer and the desktop program read them from their options
// (`--dark`, `--example`, `--fold`, `--position`), the page from its address
// (`#beispiel=3&gefaltet=e&t=2.50`), which it writes again after every change.
//
// A front-end carries out each choice as its user's action arrives there (`Bedienung`):
// the desktop through its widgets, so that they show the choice; `FensterBedienung`
// reports the actions straight to the window's behaviour.

#include "core/plot/Zustand.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace kivora::fenster {

class TForm1;

struct Startzustand {
    bool dunkel = false;               ///< switch the colours once, before the choices
    std::optional<int> beispiel;       ///< 1..4 picks that item; 0 types a text that names none
    /// The formulas of the own pair (" Nr. 4"), typed into their fields before the example
    /// is chosen; absent: the field keeps its text.
    std::optional<std::string> e, g;
    plot::Faltung klappen = plot::Faltung::Keine; ///< Keine: no folding item is clicked
    std::optional<int> position;       ///< the track bar's position −250..250, t in 1/50 s
    bool operator==(const Startzustand&) const = default;
};

/// A user's actions, as a front-end carries them out.
class Bedienung {
public:
    virtual ~Bedienung() = default;
    /// Ctrl+I.
    virtual void farbenUmschalten() = 0;
    /// Picks item `beispiel − 1` of the example box; 0 types a text that names no item.
    virtual void beispielWaehlen(int beispiel) = 0;
    /// Clicks folding item 0 (e) or 1 (g).
    virtual void klappenWaehlen(int item) = 0;
    /// Moves the track bar to `position`.
    virtual void zeitWaehlen(int position) = 0;
    /// Types `text` into formula field `feld` (0: e(t), 1: g(t)) in place of its text.
    virtual void formelEingeben(int feld, const std::string& text) = 0;
};

/// The actions reported to the behaviour through its user-action calls; the controls
/// are not told (a front-end whose controls must show the choice tells them first).
class FensterBedienung : public Bedienung {
public:
    explicit FensterBedienung(TForm1& form) : form_(form) {}
    void farbenUmschalten() override;
    void beispielWaehlen(int beispiel) override;
    void klappenWaehlen(int item) override;
    void zeitWaehlen(int position) override;
    void formelEingeben(int feld, const std::string& text) override;

private:
    TForm1& form_;
};

/// Makes the choices in the user's order: colours, formulas, example, folding, time. A choice
/// that is not given is not made.
void anwenden(const Startzustand& zustand, Bedienung& bedienung);

/// The choices that reproduce what the window shows now: the example and the folding
/// item selected, the position once a signal is folded or the track bar has left 0, the
/// fields' formulas while " Nr. 4" is chosen, and the dark colours. (A typed text that
/// names no example is not among them.)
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
};

/// Why an option's value cannot be taken: one line, without the program's name.
struct Optionsfehler {
    std::string meldung;
};

/// Checks the values in the order example, fold, position, e, g and throws `Optionsfehler`
/// for the first bad one ("--example must be 0, 1, 2, 3 or 4, not '5'"; a formula's
/// error names its option and the position: "--e: Unbekannter Name \"sinn\" an Stelle 1").
Startzustand optionenLesen(const Optionswerte& werte);

// ---------------------------------------------------------------------------------------
// The page's address: `beispiel=1..4`, `gefaltet=e|g`, `t=` seconds ('.' or ',' as the
// decimal separator, rounded to the nearest 0.02 s and kept within −5 … 5 s), `e=` and
// `g=` the formulas of the own pair, percent-encoded, and `dunkel=1` for the dark
// colours; parts joined by '&', in any order.

struct Adresslesung {
    Startzustand zustand;
    /// One line for each part that could not be read and was passed over.
    std::vector<std::string> warnungen;
};

/// Reads the address's fragment, with or without its leading '#'. Percent-escapes are
/// decoded; a part that cannot be read is passed over with a warning, never an error;
/// of a part given twice the last counts.
Adresslesung adresseLesen(std::string_view fragment);

/// The fragment for `zustand`, without '#': "beispiel=3&gefaltet=e&t=2.50" (empty when
/// nothing is chosen). t is written with '.', two decimals; a formula with every byte
/// but A–Z a–z 0–9 - . _ ~ percent-encoded.
std::string adresseSchreiben(const Startzustand& zustand);

} // namespace kivora::fenster
