#pragma once
// The one table of the bridge between the page (web/seite/) and the core: the messages
// the core sends to the page and the exports the page calls. web/Seite.cpp and web/Exporte.cpp take
// their names from here (each message becomes a typed method of `Empfaenger`, each export is
// registered with Embind under its name), and the page takes them from the module: the
// exports are the module's functions of these names, and `nachrichten()` lists the
// messages. A receiver lacking a message is refused at start, a receiver method that is
// no message is refused by the page, and a call of a missing export throws: a name that
// one side lacks is an error, never a silent 0. What each entry means is in
// web/Schnittstelle.md.
//
// To add an entry: a message here and its handler in `empfang` (web/seite/empfang.js);
// an export here and its function in namespace `exporte` in web/Exporte.cpp.

#include "core/fenster/Texte.h"

#include <emscripten/val.h>

#include <string>
#include <utility>

namespace kivora::web {

using emscripten::val;

// Messages, core → page: X(name, result, (parameters), (arguments)). A message is a call
// of the page's receiver method of that name; its result is converted to `result`.
#define KIVORA_NACHRICHTEN(X)                                                                          \
    X(memo, void, (const val& zeilen, bool nurLesen), (zeilen, nurLesen))                              \
    X(beispiel, void, (const val& feld), (feld))                                                       \
    X(klappen, void, (int index), (index))                                                             \
    X(farben, void, (const std::string& fenster, const std::string& radioHintergrund,                  \
                     const std::string& radioText, const std::string& text),                           \
      (fenster, radioHintergrund, radioText, text))                                                    \
    /* The end of a call into the core: what it changed of what a step shows, in one answer. */      \
    X(geaendert, void, (const val& antwort), (antwort))                                                \
    X(dialog, void, (int id, const val& anfrage), (id, anfrage))                                       \
    X(belegt, bool, (const std::string& name), (name))                                                 \
    X(datei, bool, (const std::string& name, const val& daten), (name, daten))                         \
    X(mauszeiger, void, (bool sanduhr), (sanduhr))                                                     \
    X(fokus, void, (const std::string& element), (element))                                            \
    X(fokussiert, std::string, (), ())                                                                 \
    X(titel, void, (const std::string& text), (text))                                                  \
    X(schliessen, void, (), ())                                                                        \
    /* Predict, then check: the toggle, the form's fields, the lines under them, the verdict. */      \
    X(vorhersage, void, (const val& form), (form))                                                     \
    /* Exercises: the toggle, the panel's title, formulas and link, the button that goes on. */       \
    X(uebung, void, (const val& anzeige), (anzeige))                                                   \
    /* The own signals: the editor shown or hidden, a field's text, a field's error line. */          \
    X(eigene, void, (bool sichtbar, bool memoSichtbar), (sichtbar, memoSichtbar))                       \
    X(formel, void, (int feld, const std::string& text), (feld, text))                                 \
    X(formelfehler, void, (int feld, const std::string& text), (feld, text))

// Exports, page → core: X(name). Each is the function `exporte::name` in web/Exporte.cpp,
// whose signature is its type.
#define KIVORA_EXPORTE(X)                                                                              \
    X(nachrichten)                                                                                     \
    X(aufbau)                                                                                          \
    X(umbrechen)                                                                                       \
    X(start)                                                                                           \
    X(beispielGewaehlt)                                                                                \
    X(beispielBearbeitet)                                                                              \
    X(klappenGewaehlt)                                                                                 \
    X(zeitGewaehlt)                                                                                    \
    X(beenden)                                                                                         \
    X(invertieren)                                                                                     \
    X(speichern)                                                                                       \
    X(antwort)                                                                                         \
    X(faktor)                                                                                          \
    X(bildpunkte)                                                                                      \
    X(adresseLesen)                                                                                    \
    X(adresse)                                                                                         \
    /* The language: chosen before the window is described, and the address in the other one. */     \
    X(spracheWaehlen)                                                                                  \
    X(spracheUmschalten)                                                                               \
    X(ansageFaellig)                                                                                   \
    /* Playing t: the play button (or Space on the track bar), and a tick of the page's clock. */      \
    X(abspielenGewaehlt)                                                                               \
    X(takt)                                                                                            \
    /* Predict, then check: the toggle, an edit of a field, "Prüfen". */                               \
    X(vorhersageGewaehlt)                                                                              \
    X(vorhersageBearbeitet)                                                                            \
    X(pruefenGewaehlt)                                                                                 \
    /* The view of the limits: the toggle. */                                                          \
    X(grenzenGewaehlt)                                                                                 \
    /* The own signals: a formula field's text after the user's edit. */                               \
    X(formelEingegeben)                                                                                \
    /* Exercises: the toggle, the buttons that go on and back, the series' progress. */               \
    X(uebungGewaehlt)                                                                                  \
    X(naechsteGewaehlt)                                                                                \
    X(vorigeGewaehlt)                                                                                  \
    X(fortschritt)                                                                                     \
    X(fortschrittSetzen)

/// The page's receiver: one typed method per message, each calling the page's method of
/// the same name. A receiver that lacks one of them is refused at once with a JavaScript
/// error naming it, rather than when that message is first sent.
class Empfaenger {
public:
    explicit Empfaenger(val seite) : seite_(std::move(seite))
    {
        std::string fehlend;
#define KIVORA_PRUEFEN(name, ...)                                                                      \
    if (seite_.isNull() || seite_.isUndefined() || seite_[#name].typeOf().as<std::string>() != "function") \
        fehlend += std::string(fehlend.empty() ? "" : ", ") + #name;
        KIVORA_NACHRICHTEN(KIVORA_PRUEFEN)
#undef KIVORA_PRUEFEN
        if (!fehlend.empty())
            val::global("Error").new_(fenster::EmpfaengerFehlt(fehlend)).throw_();
    }

#define KIVORA_ARGUMENTE(...) __VA_OPT__(, ) __VA_ARGS__
#define KIVORA_METHODE(name, Ergebnis, Parameter, Argumente)                                          \
    Ergebnis name Parameter const { return seite_.call<Ergebnis>(#name KIVORA_ARGUMENTE Argumente); }
    KIVORA_NACHRICHTEN(KIVORA_METHODE)
#undef KIVORA_METHODE
#undef KIVORA_ARGUMENTE

private:
    val seite_;
};

/// The names of the messages, as the page's receiver must have them.
inline val nachrichtenNamen()
{
    val namen = val::array();
#define KIVORA_NAME(name, ...) namen.call<void>("push", std::string(#name));
    KIVORA_NACHRICHTEN(KIVORA_NAME)
#undef KIVORA_NAME
    return namen;
}

} // namespace kivora::web
