#pragma once
// The core's port for the page: what the window's behaviour asks of its window, carried
// out as messages to the page's receiver (web/Bruecke.h). What a step of t shows (the
// picture's changed rectangles, the track bar set from code, the play button and the
// clock, the panel of the limits, the track bar's time, whether an announcement is due
// and its words) is gathered while a call into the core runs and handed to the page in
// one answer at its end, the message `geaendert`: a step crosses between the page and
// the core twice, the page's call and this answer. Everything else is a message of its
// own as the behaviour sends it. One window per page; the picture is the drawing area
// (`fenster::zeichenflaeche`, logical pixels) in a buffer of RGBA bytes at the canvas's
// pixel ratio, which the page copies into its canvas.

#include "web/Bruecke.h"

#include "core/canvas/Pixelpuffer.h"
#include "core/fenster/Ansage.h"
#include "core/fenster/Port.h"
#include "core/fenster/Startzustand.h"
#include "core/fenster/TForm1.h"

#include <emscripten/val.h>

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace kivora::web {

class Seite final : public fenster::Fensterport {
public:
    /// `faktor`: the canvas buffer's device pixel ratio, 1..3.
    Seite(emscripten::val empfaenger, int faktor);
    ~Seite() override;
    Seite(const Seite&) = delete;
    Seite& operator=(const Seite&) = delete;

    /// A new pixel buffer at `faktor`, bound to the window's canvas.
    void flaecheAnlegen(int faktor);
    /// The page's answer to dialog `id`: button code 0 OK, 1 Ja, 2 Nein.
    void antworten(int id, int code);
    /// The end of a call into the core: sends what the call changed that the page shows
    /// with a step, in one message, or nothing when it changed none of it.
    void antwortGeben();
    /// The announcement's wait has ended: `{text, bild}`, the words to announce now (empty:
    /// none) and the picture's name.
    emscripten::val ansageFaellig();
    /// The picture's whole buffer: `{breite, hoehe, daten}`, daten a view of breite × hoehe
    /// × 4 RGBA bytes on the module's memory.
    emscripten::val bildpunkte() const;
    /// Checks a folding item from code (a choice from the address); fires nothing.
    void klappenZeigen(int index) const { seite_.klappen(index); }

    // The port.
    fenster::Groesse bildschirmgroesse() const override;
    void fenstergroesseSetzen(fenster::Groesse) override {}
    void fensterpositionSetzen(fenster::Punkt) override {}
    void fensterfarbeSetzen(const basis::TColor& f) override;
    void titelSetzen(const std::string& t) override { seite_.titel(t); }
    void fensterschriftSetzen(const canvas::TFont& s) override;
    void zeigen() override {}
    void schliessen() override { seite_.schliessen(); }
    void bildZeigen(bool) override { stand_.bild = true; }
    void knopfSetzen(const std::string&, const std::string&, const fenster::Rechteck&) override {}
    void lageSetzen(const std::string&, const fenster::Rechteck&) override {}
    void beispielSetzen(int i) override;
    void memoSetzen(const std::vector<std::string>& zeilen, bool nurLesen) override;
    void zeitreglerSetzen(int position, bool sichtbar) override { stand_.regler = {position, sichtbar}; }
    void radioFarbenSetzen(const basis::TColor& h, const basis::TColor& t) override;
    void abspielknopfSetzen(const std::string& name, bool spielt, bool sichtbar) override;
    void taktSetzen(bool an) override { stand_.takt = an; }
    void eigeneZeigen(bool sichtbar, bool memoSichtbar) override { seite_.eigene(sichtbar, memoSichtbar); }
    void formelSetzen(int feld, const std::string& text) override { seite_.formel(feld, text); }
    void formelfehlerSetzen(int feld, const std::string& text) override;
    void fokusSetzen(const std::string& name) override { seite_.fokus(name); }
    std::string fokussiert() const override { return seite_.fokussiert(); }
    void beschreibungGeaendert() override { stand_.worte = stand_.ansagen = true; }
    void vorhersageSetzen(const fenster::Vorhersageform& f) override;
    void grenzenSetzen(const fenster::Grenzenanzeige& g) override;
    void uebungSetzen(const fenster::Uebungsanzeige& u) override;
    void dialog(const fenster::DialogAnfrage& a, std::function<void(fenster::Dialogknopf)> antwort) override;
    void mauszeigerSetzen(fenster::Mauszeiger z) override { seite_.mauszeiger(z == fenster::Mauszeiger::Sanduhr); }
    fenster::Ablage ablage() const override { return fenster::Ablage::Download; }
    bool namensbelegt(const std::string& name) override { return seite_.belegt(name); }
    fenster::Aufnahme aufnahme() override;
    void dateiSchreiben(const std::string& name, const std::vector<std::uint8_t>& daten) override;

    fenster::TForm1 form{*this};
    fenster::Sprecher sprecher;
    /// The progress of a series this tab kept (`fortschrittSetzen`), for the exercise its
    /// address opens.
    std::optional<fenster::Fortschritt> fortschritt;
    std::unique_ptr<canvas::Pixelpuffer> puffer;

private:
    /// The play button as the behaviour last set it.
    struct Abspielknopf {
        std::string name;
        bool spielt = false, sichtbar = false;
    };
    /// What the running call changed of what a step shows, for its answer.
    struct Stand {
        bool bild = false;    ///< the canvas has drawn
        bool worte = false;   ///< the picture's words changed
        bool ansagen = false; ///< something an announcement tells may have changed
        std::optional<std::pair<int, bool>> regler; ///< the track bar's position and visibility from code
        std::optional<Abspielknopf> abspielen;
        std::optional<bool> takt;                      ///< whether the core wants ticks
        std::optional<fenster::Grenzenanzeige> grenzen;
        bool leer() const
        {
            return !bild && !worte && !ansagen && !regler && !abspielen && !takt && !grenzen;
        }
    };

    void farbenMelden();
    /// The picture's changed rectangles as one Int32Array view: the buffer's number, then
    /// x, y, width, height in device pixels of each.
    emscripten::val geaenderteRechtecke();

    Empfaenger seite_;
    std::unique_ptr<canvas::PufferSenke> senke_;
    /// Counts the buffers made, so that the page knows when its view of one is stale.
    std::int32_t pufferNummer_ = 0;
    /// Handed to the page: the buffer's number, then the changed rectangles.
    std::vector<std::int32_t> geaendert_;
    Stand stand_;
    /// The track bar's time as last handed to the page.
    std::string zeitGegeben_;
    basis::TColor fensterfarbe_ = basis::clWhite, textfarbe_ = basis::clBlack;
    basis::TColor radioHintergrund_ = basis::clSkyBlue, radioText_ = basis::clBlack;
    std::map<int, std::function<void(fenster::Dialogknopf)>> offen_;
    int naechsteId_ = 0;
};

/// The state in the page's address: the core reads the choices and makes them in the
/// user's order; as a user's action leaves its control showing the choice, the page is
/// told first what each control shows.
class Seitenbedienung final : public fenster::Bedienung {
public:
    explicit Seitenbedienung(Seite& s) : seite_(s), form_(s.form) {}
    void farbenUmschalten() override { form_.farbenUmschalten(); }
    // The core tells the page what the toggles and the form show.
    void vorhersageUmschalten() override { form_.vorhersageUmschalten(); }
    void grenzenUmschalten() override { form_.grenzenUmschalten(); }
    void beispielWaehlen(int beispiel) override;
    void klappenWaehlen(int item) override;
    void zeitWaehlen(int position) override;
    void formelEingeben(int feld, const std::string& text) override;
    void uebungOeffnen(const fenster::Uebungsstart& start) override { seite_.form.uebungOeffnen(start, seite_.fortschritt); }

private:
    Seite& seite_;
    fenster::FensterBedienung form_;
};

} // namespace kivora::web
