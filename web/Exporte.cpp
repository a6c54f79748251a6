// The functions the page calls, one per export of the bridge's table (web/Bruecke.h),
// registered with Embind under their names. Each runs the window's behaviour for a user's
// action or answers a question, and ends with the core's answer to the page (the port's
// `antwortGeben`, web/Seite.h): a call and its answer are the two crossings of a step.

#include "web/Bruecke.h"
#include "web/Fensterbeschreibung.h"
#include "web/Seite.h"
#include "web/Werte.h"

#include "core/basis/Umbruch.h"
#include "core/basis/Zahlenformat.h"
#include "core/fenster/Behandler.h"
#include "core/fenster/Beispielfeld.h"
#include "core/fenster/Startzustand.h"
#include "core/fenster/TForm1.h"
#include "core/plot/Zustand.h"
#include "core/texte/Katalog.h"

#include <emscripten/bind.h>

#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace {

using kivora::web::Seite;

std::unique_ptr<Seite> seite;

} // namespace

// The exports: one function per entry of KIVORA_EXPORTE. Before `start`, or after the
// module failed, a user's action does nothing.
namespace kivora::web::exporte {

using emscripten::val;

val nachrichten()
{
    return nachrichtenNamen();
}

/// Start-up with the page's receiver, the canvas buffer's pixel ratio (1..3) and the
/// decimal separator ("," or ".").
void start(val empfaenger, int faktor, const std::string& trenner)
{
    seite.reset();
    plot::zustandZuruecksetzen();
    fenster::behandlerZuruecksetzen();
    basis::dezimaltrenner = basis::dezimaltrennerFuer(trenner == "," ? "," : ".");
    seite = std::make_unique<Seite>(std::move(empfaenger), faktor);
    seite->form.starten();
    seite->form.ersteDarstellung();
}

/// The user picked item `index` from the example box's list: runs the box's change event
/// and returns what the field shows, { text, anfang, ende, itemIndex }.
val beispielGewaehlt(int index)
{
    if (seite)
        seite->form.beispielGewaehlt(index);
    return feldstand(fenster::feldMitEintrag(fenster::Beispieleintraege(), index));
}

void klappenGewaehlt(int index)
{
    if (seite)
        seite->form.klappenGewaehlt(index);
}

void zeitGewaehlt(int position)
{
    if (seite)
        seite->form.zeitGewaehlt(position);
}

void beenden()
{
    if (seite)
        seite->form.ausfuehren(&fenster::TForm1::B_beendenClick);
}

void invertieren()
{
    if (seite)
        seite->form.ausfuehren(&fenster::TForm1::B_invertClick);
}

void speichern()
{
    if (seite)
        seite->form.ausfuehren(&fenster::TForm1::B_bmpClick);
}

void antwort(int id, int knopf)
{
    if (seite)
        seite->antworten(id, knopf);
}

void faktor(int k)
{
    if (!seite || k < 1 || k > 3 || k == seite->puffer->faktor())
        return;
    seite->flaecheAnlegen(k);
    seite->form.flaecheErsetzt();
    seite->bildZeigen(false);
}

/// The picture's whole buffer, `{breite, hoehe, daten}`: for a canvas that lost what it
/// showed (the answers hand over the changes only).
val bildpunkte()
{
    return seite ? seite->bildpunkte() : val::object();
}

/// Reads the address's fragment (`#beispiel=3&gefaltet=e&t=2.50`) and makes its choices
/// as a user would; returns one warning that names what was passed over, or none.
val adresseLesen(const std::string& fragment)
{
    if (!seite)
        return val::array();
    const fenster::Adresslesung l = fenster::adresseLesen(fragment);
    Seitenbedienung bedienung(*seite);
    fenster::anwenden(l.zustand, bedienung);
    const std::string warnung = fenster::adresswarnung(l);
    return zeichenketten(warnung.empty() ? std::vector<std::string>{} : std::vector<std::string>{warnung});
}

/// The fragment, without '#', that reproduces what the window shows now ("" when nothing
/// is chosen).
std::string adresse()
{
    return seite ? fenster::adresseSchreiben(fenster::zustandVon(seite->form)) : std::string();
}

/// The window's description, callable before `start`.
val aufbau()
{
    return fensterbeschreibung();
}

/// The lines of a label's text wrapped the classic way at `breite` pixels, measured by
/// the page's function `breiteVon(text)` → pixels.
val umbrechen(const std::string& text, double breite, val breiteVon)
{
    return zeichenketten(basis::umbrechen(
        text, [&breiteVon](std::string_view s) { return breiteVon(std::string(s)).as<double>(); }, breite));
}

/// A committed edit of the example box's field that left `text` with the caret at
/// `cursor` (characters); `eingefuegt`: it inserted rather than deleted. Runs the box's
/// change event with the item the text now names and returns what the field shows:
/// { text, anfang, ende, itemIndex }.
val beispielBearbeitet(const std::string& text, int cursor, bool eingefuegt)
{
    const fenster::Feldstand f = fenster::feldBearbeitet(fenster::Beispieleintraege(), text, cursor, eingefuegt);
    if (seite)
        seite->form.beispielGewaehlt(f.itemIndex);
    return feldstand(f);
}

/// The announcement's wait has ended: `{text, bild}`, what the page announces now (empty:
/// nothing) and the picture's name.
val ansageFaellig()
{
    return seite ? seite->ansageFaellig() : val::null();
}

// Predict, then check.

/// The toggle "Vorhersage" (click, Enter, Space, or Ctrl+P / Cmd+P).
void vorhersageGewaehlt()
{
    if (seite)
        seite->form.vorhersageGewaehlt();
}

/// An edit of the prediction's field `frage` (0 Beginn, 1 Extremwert, 2 Zeitpunkt des
/// Extremwerts, 3 Ende) left `text`.
void vorhersageBearbeitet(int frage, const std::string& text)
{
    if (seite)
        seite->form.vorhersageBearbeitet(frage, text);
}

/// The toggle "Grenzen" (click, Enter, Space, or Ctrl+G / Cmd+G).
void grenzenGewaehlt()
{
    if (seite)
        seite->form.grenzenGewaehlt();
}

/// The button "Prüfen", or Enter in a field.
void pruefenGewaehlt()
{
    if (seite)
        seite->form.pruefenGewaehlt();
}

// Playing t.

/// The play button pressed, or Space on the track bar: the core starts or stops playing.
void abspielenGewaehlt()
{
    if (seite)
        seite->form.abspielenGewaehlt();
}

/// The text of formula field `feld` (0: e(t), 1: g(t)) after the user's edit.
void formelEingegeben(int feld, const std::string& text)
{
    if (seite)
        seite->form.formelEingegeben(feld, text);
}

// Exercises.

/// Chooses the language of the texts before the window is described: the address's, else
/// the remembered one ("de", "en" or ""), else German; returns it as "de" or "en".
std::string spracheWaehlen(const std::string& fragment, const std::string& gemerkt)
{
    katalog::sprache = fenster::spracheWaehlen(fragment, gemerkt);
    return std::string(katalog::kuerzel(katalog::sprache));
}

/// The fragment that opens what the window shows now in the other language, and that
/// language ("de" or "en"): { adresse, sprache }. The page remembers the language and
/// opens the address, so that the example, the folding, t, the formulas and the colours
/// stay as they are.
val spracheUmschalten()
{
    fenster::Startzustand z = seite ? fenster::zustandVon(seite->form) : fenster::Startzustand{};
    const katalog::Sprache andere = katalog::sprache == katalog::Sprache::De ? katalog::Sprache::En : katalog::Sprache::De;
    z.sprache = andere;
    val v = val::object();
    v.set("adresse", fenster::adresseSchreiben(z));
    v.set("sprache", std::string(katalog::kuerzel(andere)));
    return v;
}

/// The toggle "Übung": a new series, or the series left.
void uebungGewaehlt()
{
    if (seite)
        seite->form.uebungGewaehlt();
}

/// "Nächste Aufgabe" (after the summary "Neue Serie").
void naechsteGewaehlt()
{
    if (seite)
        seite->form.naechsteGewaehlt();
}

/// "Vorige Aufgabe" (from the summary: back to the last exercise).
void vorigeGewaehlt()
{
    if (seite)
        seite->form.vorigeGewaehlt();
}

/// The progress of the series that runs, one line for the tab's session storage; empty
/// outside a series.
std::string fortschritt()
{
    return seite && seite->form.uebung() ? fenster::uebungsfortschritt(*seite->form.uebung()) : std::string();
}

/// The progress this tab kept, before the address is read: the exercise the address opens
/// shows it where it is of the same series. A line that cannot be read is passed over.
void fortschrittSetzen(const std::string& zeile)
{
    if (seite)
        seite->fortschritt = fenster::fortschrittLesen(zeile);
}

/// A tick of the page's clock while the core wants ticks: the time of the animation
/// frame, in milliseconds.
void takt(double jetzt)
{
    if (seite)
        seite->form.takt(jetzt);
}

} // namespace kivora::web::exporte

namespace {

/// An export that ends with the core's answer: what the call changed of what a step shows
/// goes to the page in one message, `geaendert`, before the call returns.
template <auto export_>
struct MitAntwort;

template <typename Ergebnis, typename... Parameter, Ergebnis (*export_)(Parameter...)>
struct MitAntwort<export_> {
    static Ergebnis rufen(Parameter... p)
    {
        struct Ende {
            ~Ende()
            {
                if (seite)
                    seite->antwortGeben();
            }
        } ende;
        return export_(std::forward<Parameter>(p)...);
    }
};

} // namespace

EMSCRIPTEN_BINDINGS(kivora)
{
#define KIVORA_EXPORT(name) emscripten::function(#name, &MitAntwort<&kivora::web::exporte::name>::rufen);
    KIVORA_EXPORTE(KIVORA_EXPORT)
#undef KIVORA_EXPORT
}
