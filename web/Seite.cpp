/*
 * Connects the window's behaviour to the page in both directions. Setters either call the page's
 * receiver at once or note their change in `stand_`, which `antwortGeben` empties into one
 * message; without that call at the end, the notes wait for the next one. Drawing runs from the
 * form's canvas through the sink into the pixel buffer, and the page gets views of that memory
 * instead of copies. Dialogs do not block: their callbacks wait under a number until `antworten`
 * brings the page's choice. `Seitenbedienung` makes a choice in the form and sets the matching
 * control on the page.
 */
#include "web/Seite.h"

#include "web/Namen.h"
#include "web/Werte.h"

#include "core/basis/Laufzeitfehler.h"
#include "core/basis/Zahlenformat.h"
#include "core/fenster/Aufbau.h"
#include "core/fenster/Beispielfeld.h"
#include "core/fenster/Texte.h"
#include "core/plot/Zustand.h"
#include "core/texte/Katalog.h"

#include <emscripten/emscripten.h>

#include <utility>

namespace kivora::web {

using emscripten::val;
using fenster::Dialogknopf;

namespace {

/// The page's clock, `performance.now()`, in whole milliseconds, as the announcements'
/// pace counts it.
std::int64_t jetzt()
{
    // The cast cuts the fraction off: 1234.9 becomes 1234.
    return static_cast<std::int64_t>(emscripten_get_now());
}

} // namespace

Seite::Seite(val empfaenger, int faktor) : seite_(std::move(empfaenger))
{
    flaecheAnlegen(faktor);
}

Seite::~Seite()
{
    // Members die in reverse order of declaration, so the sink goes before the form; unbinding
    // first keeps the form's canvas from pointing at a dead sink.
    form.Canvas.binden(nullptr);
}

void Seite::flaecheAnlegen(int faktor)
{
    // The order matters: the canvas lets go of the sink, then the sink goes, and only then is the
    // buffer it was built on replaced. The first call, from the constructor, finds neither yet.
    form.Canvas.binden(nullptr);
    senke_.reset();
    puffer = std::make_unique<canvas::Pixelpuffer>(fenster::zeichenflaeche.breite, fenster::zeichenflaeche.hoehe, faktor,
                                                    canvas::Pixelformat::RGBA8);
    puffer->fuellen(plot::bild.farbe_hintergrund);
    senke_ = std::make_unique<canvas::PufferSenke>(*puffer);
    form.Canvas.binden(senke_.get());
    // The first buffer has number 1; a different number at the head of the changed rectangles
    // tells the page to take up the new buffer.
    ++pufferNummer_;
}

void Seite::antworten(int id, int code)
{
    // An unknown number, or one already answered, is ignored, so each callback runs at most once.
    const auto it = offen_.find(id);
    if (it == offen_.end())
        return;
    // Moved out and erased before the call, because the callback may open another dialog and so
    // change the map.
    auto weiter = std::move(it->second);
    offen_.erase(it);
    weiter(knopfAusCode(code));
}

void Seite::antwortGeben()
{
    if (stand_.leer())
        return;
    // Taken and cleared before anything is sent, so that a change noted while the message is built
    // or delivered is kept for the next answer.
    const Stand s = std::exchange(stand_, {});
    val a = val::object();
    if (s.regler) {
        val regler = val::object();
        regler.set("position", s.regler->first);
        regler.set("sichtbar", s.regler->second);
        a.set("regler", regler);
    }
    if (s.abspielen) {
        val knopf = val::object();
        knopf.set("name", s.abspielen->name);
        knopf.set("spielt", s.abspielen->spielt);
        knopf.set("sichtbar", s.abspielen->sichtbar);
        a.set("abspielen", knopf);
    }
    if (s.takt)
        a.set("takt", *s.takt);
    if (s.grenzen) {
        val anzeige = val::object();
        anzeige.set("an", s.grenzen->an);
        anzeige.set("lage", rechteck(s.grenzen->lage));
        anzeige.set("text", s.grenzen->text);
        anzeige.set("verdeckt", zeichenketten(s.grenzen->verdeckt));
        a.set("grenzen", anzeige);
    }
    if (s.bild) {
        a.set("bild", geaenderteRechtecke());
        a.set("punkte", bildpunkte());
    }
    if (s.worte) {
        a.set("adresse", true);
        // The time goes along only when its text differs from the one last sent; a missing `zeit`
        // means the page's text still holds.
        if (std::string zeit = form.zeittext(); zeit != zeitGegeben_) {
            zeitGegeben_ = std::move(zeit);
            a.set("zeit", zeitGegeben_);
        }
    }
    if (s.ansagen) {
        // The wait of the announcement: a new one replaces the page's timer; none leaves
        // the running one, which tells the latest state. A wait of 0 is over at once.
        if (const std::optional<int> warten = sprecher.geaendert(form, jetzt())) {
            // With a wait of 0 the words travel in this same message, which spares the page a
            // second call. With a wait of 300 the message holds only `warten`, and the page asks
            // through `ansageFaellig` later.
            val ansage = *warten == 0 ? ansageFaellig() : val::object();
            ansage.set("warten", *warten);
            a.set("ansage", ansage);
        }
    }
    seite_.geaendert(a);
}

val Seite::ansageFaellig()
{
    val w = val::object();
    w.set("text", sprecher.faellig(form, jetzt(), basis::dezimaltrenner));
    w.set("bild", form.beschreibung().bild);
    return w;
}

val Seite::bildpunkte() const
{
    val b = val::object();
    const canvas::Pixelpuffer& p = *puffer;
    // Four bytes per device pixel: 800 × 600 gives 1,920,000. The view reads the live buffer, so
    // it goes stale when the buffer is replaced or the module's memory grows.
    const std::size_t n = static_cast<std::size_t>(p.geraeteBreite()) * static_cast<std::size_t>(p.geraeteHoehe()) * 4;
    b.set("breite", p.geraeteBreite());
    b.set("hoehe", p.geraeteHoehe());
    b.set("daten", val(emscripten::typed_memory_view(n, reinterpret_cast<const std::uint8_t*>(p.daten()))));
    return b;
}

val Seite::geaenderteRechtecke()
{
    // Each answer hands the changes over once: the page's copy into its canvas is the one
    // receiver. At a buffer's first answer, the whole picture.
    form.Canvas.beenden();
    // The list is a member because the returned view points into its storage; the next call
    // overwrites it. Buffer 2 with one change of 30 × 40 at (10, 20) gives 2, 10, 20, 30, 40.
    geaendert_.assign(1, pufferNummer_);
    for (const basis::Rechteck& r : senke_->geaenderteAbholen(canvas::kopierkostenSeite))
        geaendert_.insert(geaendert_.end(), {r.links, r.oben, r.breite, r.hoehe});
    return val(emscripten::typed_memory_view(geaendert_.size(), geaendert_.data()));
}

// The page is as large as its window allows: no screen is too small.
fenster::Groesse Seite::bildschirmgroesse() const
{
    return {fenster::fensterbreite, fenster::fensterhoehe};
}

void Seite::fensterfarbeSetzen(const basis::TColor& f)
{
    fensterfarbe_ = f;
    farbenMelden();
}

void Seite::fensterschriftSetzen(const canvas::TFont& s)
{
    textfarbe_ = s.Color;
    farbenMelden();
}

void Seite::beispielSetzen(int i)
{
    // `i` counts from 0 here, while `Seitenbedienung::beispielWaehlen` counts from 1.
    seite_.beispiel(feldstand(fenster::feldMitEintrag(fenster::Beispieleintraege(), i)));
}

void Seite::memoSetzen(const std::vector<std::string>& zeilen, bool nurLesen)
{
    seite_.memo(zeichenketten(zeilen), nurLesen);
}

void Seite::radioFarbenSetzen(const basis::TColor& h, const basis::TColor& t)
{
    radioHintergrund_ = h;
    radioText_ = t;
    farbenMelden();
}

void Seite::abspielknopfSetzen(const std::string& name, bool spielt, bool sichtbar)
{
    // Starting and stopping change no picture; they are told all the same.
    stand_.abspielen = Abspielknopf{name, spielt, sichtbar};
    stand_.ansagen = true;
}

void Seite::formelfehlerSetzen(int feld, const std::string& text)
{
    seite_.formelfehler(feld, text);
    stand_.ansagen = true; // a refused formula is told with its field
}

void Seite::vorhersageSetzen(const fenster::Vorhersageform& f)
{
    // This local `form` hides the member of the same name, the window itself, for the rest of the
    // method.
    val form = val::object();
    form.set("an", f.an);
    form.set("felder", zeichenketten(std::vector<std::string>(f.felder.begin(), f.felder.end())));
    form.set("fehler", zeichenketten(std::vector<std::string>(f.fehler.begin(), f.fehler.end())));
    form.set("urteil", f.urteil);
    form.set("ansagen", f.ansagen);
    seite_.vorhersage(form);
    stand_.ansagen = true; // the mode, a field's new error and the verdict
}

void Seite::grenzenSetzen(const fenster::Grenzenanzeige& g)
{
    // Kept whole, so of several settings within one call only the last reaches the page.
    stand_.grenzen = g;
    stand_.ansagen = true; // the view turned on or off, a case entered
}

void Seite::uebungSetzen(const fenster::Uebungsanzeige& u)
{
    val anzeige = val::object();
    anzeige.set("an", u.an);
    anzeige.set("titel", u.titel);
    anzeige.set("text", u.text);
    anzeige.set("adresse", u.adresse);
    anzeige.set("naechste", u.naechste);
    anzeige.set("vorige", u.vorige);
    seite_.uebung(anzeige);
    stand_.ansagen = true; // the exercise shown, the summary
}

void Seite::dialog(const fenster::DialogAnfrage& a, std::function<void(Dialogknopf)> antwort)
{
    const int id = ++naechsteId_;
    // Stored before the page hears of the dialog, so that an answer given during that very call
    // already finds its callback.
    offen_[id] = std::move(antwort);
    val knoepfe = val::array();
    for (const Dialogknopf k : a.knoepfe) {
        val knopf = val::object();
        knopf.set("code", knopfCode(k));
        knopf.set("text", fenster::knopfText(k));
        knoepfe.call<void>("push", knopf);
    }
    val anfrage = val::object();
    anfrage.set("typ", std::string(dialogTyp(a.art)));
    anfrage.set("titel", a.titel);
    anfrage.set("text", a.text);
    anfrage.set("knoepfe", knoepfe);
    anfrage.set("standard", knopfCode(a.standard));
    anfrage.set("escape", knopfCode(a.escape));
    seite_.dialog(id, anfrage);
}

fenster::Aufnahme Seite::aufnahme()
{
    fenster::Aufnahme b;
    b.breite = puffer->geraeteBreite();
    b.hoehe = puffer->geraeteHoehe();
    // Grows with the pixel ratio as the width and height do, so the picture keeps its physical
    // size: at ratio 2 it is 7560.
    b.punkteProMeterX = b.punkteProMeterY = 3780 * puffer->faktor();
    b.rgb.reserve(static_cast<std::size_t>(b.breite) * static_cast<std::size_t>(b.hoehe) * 3);
    // Row by row from y = 0, three bytes per pixel without alpha; pixel (x, y) starts at 3 × (y ×
    // breite + x).
    for (int y = 0; y < b.hoehe; ++y)
        for (int x = 0; x < b.breite; ++x) {
            const basis::TColor c = puffer->farbe(x, y);
            b.rgb.insert(b.rgb.end(), {c.r, c.g, c.b});
        }
    return b;
}

void Seite::dateiSchreiben(const std::string& name, const std::vector<std::uint8_t>& daten)
{
    // A view on the module's memory: the page copies the bytes before it returns.
    if (!seite_.datei(name, val(emscripten::typed_memory_view(daten.size(), daten.data()))))
        throw basis::Laufzeitfehler(katalog::fuellen(katalog::Text::DateiNichtHerunterladbar, {name}));
}

void Seite::farbenMelden()
{
    // The receiver takes all four colours at once, so a change of one sends the other three again
    // as last set.
    seite_.farben(basis::farbText(fensterfarbe_), basis::farbText(radioHintergrund_), basis::farbText(radioText_),
                  basis::farbText(textfarbe_));
}

void Seitenbedienung::beispielWaehlen(int beispiel)
{
    // Example 3 of the address is entry 2 of the box's list.
    seite_.beispielSetzen(beispiel - 1);
    form_.beispielWaehlen(beispiel);
}

void Seitenbedienung::klappenWaehlen(int item)
{
    seite_.klappenZeigen(item);
    form_.klappenWaehlen(item);
}

void Seitenbedienung::zeitWaehlen(int position)
{
    // Here the form goes first: the position sent afterwards is read back from its track bar, not
    // taken from the argument. It is only noted, and leaves with the next `antwortGeben`.
    form_.zeitWaehlen(position);
    seite_.zeitreglerSetzen(seite_.form.TB_zeit.Position, seite_.form.TB_zeit.Visible);
}

void Seitenbedienung::formelEingeben(int feld, const std::string& text)
{
    seite_.formelSetzen(feld, text);
    form_.formelEingeben(feld, text);
}

} // namespace kivora::web
