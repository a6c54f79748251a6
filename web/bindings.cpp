// The page's side of the core: the port that tells the page what to show (as calls of
// the page's receiver, one method per message) and the functions the page calls for the
// user's actions; both are named in the bridge's table (web/Bruecke.h). One window per
// page; the picture is the drawing area (`fenster::zeichenflaeche`, logical pixels) in a
// buffer of RGBA bytes at the canvas's pixel ratio, which the page copies into its canvas.

#include "web/Bruecke.h"
#include "web/Namen.h"

#include "core/basis/Laufzeitfehler.h"
#include "core/basis/Umbruch.h"
#include "core/basis/Zahlenformat.h"
#include "core/canvas/Pixelpuffer.h"
#include "core/fenster/Ansage.h"
#include "core/fenster/Aufbau.h"
#include "core/fenster/Behandler.h"
#include "core/fenster/Beispielfeld.h"
#include "core/fenster/Startzustand.h"
#include "core/fenster/TForm1.h"
#include "core/fenster/Texte.h"
#include "core/plot/Beschreibung.h"
#include "core/plot/Neuzeichnen.h"
#include "core/plot/Zustand.h"

#include <emscripten/bind.h>

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>
#include <string_view>

namespace {

using namespace kivora;
using emscripten::val;
using fenster::Dialogknopf;
using web::artName;
using web::dialogTyp;
using web::knopfCode;
using web::schriftName;

val zeichenketten(const std::vector<std::string>& liste)
{
    val a = val::array();
    for (const std::string& s : liste)
        a.call<void>("push", s);
    return a;
}

/// The example box's field as the page shows it: { text, anfang, ende, itemIndex }, the
/// selection in characters.
val feldstand(const fenster::Feldstand& f)
{
    val v = val::object();
    v.set("text", f.text);
    v.set("anfang", f.anfang);
    v.set("ende", f.ende);
    v.set("itemIndex", f.itemIndex);
    return v;
}

val rechteck(const basis::Rechteck& r)
{
    val v = val::object();
    v.set("links", r.links);
    v.set("oben", r.oben);
    v.set("breite", r.breite);
    v.set("hoehe", r.hoehe);
    return v;
}

class Seite final : public fenster::Fensterport {
public:
    Seite(val empfaenger, int faktor) : seite_(std::move(empfaenger)) { flaecheAnlegen(faktor); }
    ~Seite() override { form.Canvas.binden(nullptr); }
    Seite(const Seite&) = delete;
    Seite& operator=(const Seite&) = delete;

    void flaecheAnlegen(int faktor)
    {
        form.Canvas.binden(nullptr);
        senke.reset();
        puffer = std::make_unique<canvas::Pixelpuffer>(fenster::zeichenflaeche.breite, fenster::zeichenflaeche.hoehe, faktor,
                                                        canvas::Pixelformat::RGBA8);
        puffer->fuellen(plot::farbe_hintergrund);
        senke = std::make_unique<canvas::PufferSenke>(*puffer);
        form.Canvas.binden(senke.get());
        ++pufferNummer;
    }

    void antworten(int id, int code)
    {
        const auto it = offen_.find(id);
        if (it == offen_.end())
            return;
        auto weiter = std::move(it->second);
        offen_.erase(it);
        weiter(web::knopfAusCode(code));
    }

    // The port. The page is as large as its window allows: no screen is too small.
    fenster::Groesse bildschirmgroesse() const override { return {fenster::fensterbreite, fenster::fensterhoehe}; }
    void fenstergroesseSetzen(fenster::Groesse) override {}
    void fensterpositionSetzen(fenster::Punkt) override {}
    void fensterfarbeSetzen(const basis::TColor& f) override
    {
        fensterfarbe_ = f;
        farbenMelden();
    }
    void titelSetzen(const std::string& t) override { seite_.titel(t); }
    void fensterschriftSetzen(const canvas::TFont& s) override
    {
        textfarbe_ = s.Color;
        farbenMelden();
    }
    void zeigen() override {}
    void schliessen() override { seite_.schliessen(); }
    void bildZeigen(bool) override { seite_.bildZeigen(); }
    void knopfSetzen(const std::string&, const std::string&, const fenster::Rechteck&) override {}
    void lageSetzen(const std::string&, const fenster::Rechteck&) override {}
    void beispielSetzen(int i) override
    {
        seite_.beispiel(feldstand(fenster::feldMitEintrag(fenster::Beispieleintraege(), i)));
    }
    void memoSetzen(const std::vector<std::string>& zeilen, bool nurLesen) override
    {
        seite_.memo(zeichenketten(zeilen), nurLesen);
    }
    void zeitreglerSetzen(int position, bool sichtbar) override { seite_.zeitregler(position, sichtbar); }
    void radioFarbenSetzen(const basis::TColor& h, const basis::TColor& t) override
    {
        radioHintergrund_ = h;
        radioText_ = t;
        farbenMelden();
    }
    void abspielknopfSetzen(const std::string& name, bool spielt, bool sichtbar) override
    {
        seite_.abspielknopf(name, spielt, sichtbar);
    }
    void taktSetzen(bool an) override { seite_.taktSetzen(an); }
    void eigeneZeigen(bool sichtbar, bool memoSichtbar) override { seite_.eigene(sichtbar, memoSichtbar); }
    void formelSetzen(int feld, const std::string& text) override { seite_.formel(feld, text); }
    void formelfehlerSetzen(int feld, const std::string& text) override { seite_.formelfehler(feld, text); }
    void fokusSetzen(const std::string& name) override { seite_.fokus(name); }
    std::string fokussiert() const override { return seite_.fokussiert(); }
    // The page asks for the words (`beschreibung`) when it shows them, once per change.
    void beschreibungGeaendert() override { seite_.beschreibungGeaendert(); }
    void vorhersageSetzen(const fenster::Vorhersageform& f) override
    {
        val form = val::object();
        form.set("an", f.an);
        form.set("felder", zeichenketten(std::vector<std::string>(f.felder.begin(), f.felder.end())));
        form.set("fehler", zeichenketten(std::vector<std::string>(f.fehler.begin(), f.fehler.end())));
        form.set("urteil", f.urteil);
        form.set("ansagen", f.ansagen);
        seite_.vorhersage(form);
    }
    void grenzenSetzen(const fenster::Grenzenanzeige& g) override
    {
        val lage = val::object();
        lage.set("links", g.lage.links);
        lage.set("oben", g.lage.oben);
        lage.set("breite", g.lage.breite);
        lage.set("hoehe", g.lage.hoehe);
        val anzeige = val::object();
        anzeige.set("an", g.an);
        anzeige.set("lage", lage);
        anzeige.set("text", g.text);
        anzeige.set("verdeckt", zeichenketten(g.verdeckt));
        seite_.grenzen(anzeige);
    }
    void dialog(const fenster::DialogAnfrage& a, std::function<void(Dialogknopf)> antwort) override
    {
        const int id = ++naechsteId_;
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
    void mauszeigerSetzen(fenster::Mauszeiger z) override { seite_.mauszeiger(z == fenster::Mauszeiger::Sanduhr); }
    fenster::Ablage ablage() const override { return fenster::Ablage::Download; }
    bool namensbelegt(const std::string& name) override { return seite_.belegt(name); }
    fenster::Aufnahme aufnahme() override
    {
        fenster::Aufnahme b;
        b.breite = puffer->geraeteBreite();
        b.hoehe = puffer->geraeteHoehe();
        b.punkteProMeterX = b.punkteProMeterY = 3780 * puffer->faktor();
        b.rgb.reserve(static_cast<std::size_t>(b.breite) * static_cast<std::size_t>(b.hoehe) * 3);
        for (int y = 0; y < b.hoehe; ++y)
            for (int x = 0; x < b.breite; ++x) {
                const basis::TColor c = puffer->farbe(x, y);
                b.rgb.insert(b.rgb.end(), {c.r, c.g, c.b});
            }
        return b;
    }
    void dateiSchreiben(const std::string& name, const std::vector<std::uint8_t>& daten) override
    {
        // A view on the module's memory: the page copies the bytes before it returns.
        if (!seite_.datei(name, val(emscripten::typed_memory_view(daten.size(), daten.data()))))
            throw basis::Laufzeitfehler(katalog::fuellen(katalog::Text::DateiNichtHerunterladbar, {name}));
    }

    fenster::TForm1 form{*this};
    fenster::Sprecher sprecher;
    std::unique_ptr<canvas::Pixelpuffer> puffer;
    std::unique_ptr<canvas::PufferSenke> senke;
    /// Counts the buffers made, so that the page knows when its view of one is stale.
    std::int32_t pufferNummer = 0;
    /// Handed to the page: the buffer's number, then the changed rectangles, x, y, width,
    /// height each.
    std::vector<std::int32_t> geaendert;

    /// Checks a folding item from code (a choice from the address); fires nothing.
    void klappenZeigen(int index) const { seite_.klappen(index); }

private:
    void farbenMelden()
    {
        seite_.farben(basis::farbText(fensterfarbe_), basis::farbText(radioHintergrund_), basis::farbText(radioText_),
                      basis::farbText(textfarbe_));
    }

    web::Empfaenger seite_;
    basis::TColor fensterfarbe_ = basis::clWhite, textfarbe_ = basis::clBlack;
    basis::TColor radioHintergrund_ = basis::clSkyBlue, radioText_ = basis::clBlack;
    std::map<int, std::function<void(Dialogknopf)>> offen_;
    int naechsteId_ = 0;
};

std::unique_ptr<Seite> seite;

// The state in the page's address: the core reads the choices and makes them in the
// user's order; as a user's action leaves its control showing the choice, the page is
// told first what each control shows.
class Seitenbedienung final : public fenster::Bedienung {
public:
    explicit Seitenbedienung(Seite& s) : seite_(s), form_(s.form) {}
    void farbenUmschalten() override { form_.farbenUmschalten(); }
    // The core tells the page what the toggle and the form show.
    void vorhersageUmschalten() override { form_.vorhersageUmschalten(); }
    void grenzenUmschalten() override { form_.grenzenUmschalten(); }
    void beispielWaehlen(int beispiel) override
    {
        seite_.beispielSetzen(beispiel - 1);
        form_.beispielWaehlen(beispiel);
    }
    void klappenWaehlen(int item) override
    {
        seite_.klappenZeigen(item);
        form_.klappenWaehlen(item);
    }
    void zeitWaehlen(int position) override
    {
        form_.zeitWaehlen(position);
        seite_.zeitreglerSetzen(seite_.form.TB_zeit.Position, seite_.form.TB_zeit.Visible);
    }
    void formelEingeben(int feld, const std::string& text) override
    {
        seite_.formelSetzen(feld, text);
        form_.formelEingeben(feld, text);
    }

private:
    Seite& seite_;
    fenster::FensterBedienung form_;
};

} // namespace

// The exports: one function per entry of KIVORA_EXPORTE. Before `start`, or after the
// module failed, a user's action does nothing.
namespace kivora::web::exporte {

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

/// The picture's buffer: { breite, hoehe, daten }, daten a view of breite × hoehe × 4 RGBA
/// bytes on the module's memory. The page keeps it while the buffer (see `geaendert`) and
/// the module's memory stay; the bytes are whole after `geaendert`.
val bildpunkte()
{
    val b = val::object();
    if (!seite)
        return b;
    const canvas::Pixelpuffer& p = *seite->puffer;
    const std::size_t n = static_cast<std::size_t>(p.geraeteBreite()) * static_cast<std::size_t>(p.geraeteHoehe()) * 4;
    b.set("breite", p.geraeteBreite());
    b.set("hoehe", p.geraeteHoehe());
    b.set("daten", val(emscripten::typed_memory_view(n, reinterpret_cast<const std::uint8_t*>(p.daten()))));
    return b;
}

/// What changed in the picture since the last call, for the copy into the canvas, as one
/// Int32Array view on the module's memory, valid until the next call into the core: the
/// buffer's number (a new one after a change of the pixel ratio: the page then asks for
/// `bildpunkte` again), then the device-pixel rectangles x, y, width, height outside of
/// which the picture is the one the previous call handed over (at the first call of a
/// buffer, the whole picture). Each call hands the changes over once: the page's copy into
/// its canvas is the one caller. One view and no object, since it is asked for at every
/// step of t.
val geaendert()
{
    if (!seite)
        return val::null();
    seite->form.Canvas.beenden();
    std::vector<std::int32_t>& geaendert = seite->geaendert;
    geaendert.assign(1, seite->pufferNummer);
    for (const basis::Rechteck& r : seite->senke->geaenderteAbholen(canvas::kopierkostenSeite))
        geaendert.insert(geaendert.end(), {r.links, r.oben, r.breite, r.hoehe});
    return val(emscripten::typed_memory_view(geaendert.size(), geaendert.data()));
}

/// What the picture shows, in words: { bild, zeit, ergebnis }; built at the first request
/// after a redraw.
val beschreibung()
{
    val w = val::object();
    if (!seite)
        return w;
    const fenster::Beschreibung& b = seite->form.beschreibung();
    w.set("bild", b.bild);
    w.set("zeit", b.zeit);
    w.set("ergebnis", b.ergebnis);
    return w;
}

/// The track bar's time as text ("t = 2,50 s"), as `beschreibung` gives it, alone.
std::string zeittext()
{
    return seite ? seite->form.zeittext() : std::string();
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

/// The window's description: { anwendungsname, listenknopfName, clientflaeche,
/// zeichenflaeche, schriftgroesse, zeilenhoehe (px), zeitbereich: { anfang, ende, zeilenschritt, seitenschritt },
/// steuerelemente: [...], fensterfolge: the client area's own controls in the
/// window's focus order, tasten: [{ taste, strg, fokus, ziel }], abspielsymbol: { seite,
/// spielen, anhalten }, vorhersage }, rectangles as { links, oben, breite, hoehe }
/// relative to the parent, each control as its entry in core/fenster/Aufbau.h, each of the
/// icon's polygons as its points' coordinates x0, y0, x1, y1, ….
val aufbau()
{
    val a = val::object();
    a.set("anwendungsname", fenster::anwendungsname());
    a.set("listenknopfName", fenster::listenknopfName());
    // The page's own lines and its language switch, in the language in force.
    val texte = val::object();
    texte.set("sprache", std::string(katalog::kuerzel(katalog::sprache)));
    texte.set("beendet", katalog::text(katalog::Text::Beendet));
    texte.set("neustart", katalog::text(katalog::Text::Neustart));
    a.set("texte", texte);
    a.set("clientflaeche", rechteck(fenster::clientflaeche));
    a.set("zeichenflaeche", rechteck(fenster::zeichenflaeche));
    a.set("schriftgroesse", fenster::schriftgroesse);
    a.set("zeilenhoehe", fenster::zeilenhoehe);
    val bereich = val::object();
    bereich.set("anfang", fenster::zeitbereich.anfang);
    bereich.set("ende", fenster::zeitbereich.ende);
    bereich.set("zeilenschritt", fenster::zeitbereich.zeilenschritt);
    bereich.set("seitenschritt", fenster::zeitbereich.seitenschritt);
    a.set("zeitbereich", bereich);
    val liste = val::array();
    // The page's language switch stands in the example's panel, after the example box.
    std::vector<fenster::Steuerelement> steuerelemente = fenster::Fensteraufbau();
    steuerelemente.push_back(fenster::sprachschalter());
    for (const fenster::Steuerelement& s : steuerelemente) {
        val e = val::object();
        e.set("name", s.name);
        e.set("art", std::string(artName(s.art)));
        e.set("eltern", s.eltern);
        e.set("lage", rechteck(s.lage));
        e.set("text", s.text);
        e.set("eintraege", zeichenketten(s.eintraege));
        e.set("farbe", s.farbe ? val(basis::farbText(*s.farbe)) : val::null());
        e.set("schrift", std::string(schriftName(s.schrift)));
        e.set("tabfolge", s.tabfolge);
        e.set("kompaktfolge", s.kompaktfolge);
        e.set("sichtbar", s.sichtbar);
        e.set("umbruch", s.umbruch);
        e.set("zugangsname", s.zugangsname);
        e.set("zugangsbeschreibung", s.zugangsbeschreibung);
        e.set("bezug", s.bezug);
        e.set("leiste", s.leiste ? rechteck(*s.leiste) : val::null());
        liste.call<void>("push", e);
    }
    a.set("steuerelemente", liste);
    a.set("fensterfolge", zeichenketten(fenster::fensterfolge()));
    val tasten = val::array();
    for (const fenster::Tastenbefehl& b : fenster::Tastenbelegung()) {
        val t = val::object();
        t.set("taste", std::string(1, b.taste));
        t.set("strg", b.strg);
        t.set("fokus", b.fokus);
        t.set("ziel", b.ziel);
        tasten.call<void>("push", t);
    }
    a.set("tasten", tasten);
    val symbol = val::object();
    for (const bool spielt : {false, true}) {
        val vielecke = val::array();
        for (const fenster::Vieleck& v : fenster::abspielsymbol(spielt)) {
            val punkte = val::array();
            for (const auto& [x, y] : v) {
                punkte.call<void>("push", x);
                punkte.call<void>("push", y);
            }
            vielecke.call<void>("push", punkte);
        }
        symbol.set(spielt ? "anhalten" : "spielen", vielecke);
    }
    symbol.set("seite", fenster::symbolseite);
    a.set("abspielsymbol", symbol);
    val vorhersage = val::object();
    vorhersage.set("panel", fenster::vorhersagePanel);
    vorhersage.set("felder", zeichenketten({fenster::vorhersageFelder.begin(), fenster::vorhersageFelder.end()}));
    vorhersage.set("fehler", zeichenketten({fenster::vorhersageFehler.begin(), fenster::vorhersageFehler.end()}));
    vorhersage.set("urteil", fenster::vorhersageUrteil);
    vorhersage.set("verdeckt", zeichenketten({fenster::vorhersageVerdeckt.begin(), fenster::vorhersageVerdeckt.end()}));
    a.set("vorhersage", vorhersage);
    val grenzen = val::object();
    grenzen.set("schalter", fenster::grenzenSchalter);
    grenzen.set("panel", fenster::grenzenPanel);
    grenzen.set("text", fenster::grenzenText);
    grenzen.set("verdeckbar", zeichenketten({fenster::grenzenVerdeckbar.begin(), fenster::grenzenVerdeckbar.end()}));
    a.set("grenzen", grenzen);
    return a;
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

/// The window's state changed at `jetzt` (milliseconds): the wait in milliseconds after
/// which the page calls `ansageFaellig` (0: at once), replacing a wait it runs, or null:
/// the running wait stays.
val ansageGeaendert(double jetzt)
{
    if (!seite)
        return val::null();
    const std::optional<int> warten = seite->sprecher.geaendert(seite->form, static_cast<std::int64_t>(jetzt));
    return warten ? val(*warten) : val::null();
}

/// The wait has ended at `jetzt`: what the page announces now (empty: nothing).
std::string ansageFaellig(double jetzt)
{
    return seite ? seite->sprecher.faellig(seite->form, static_cast<std::int64_t>(jetzt), basis::dezimaltrenner)
                 : std::string();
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

/// A tick of the page's clock while the core wants ticks: the time of the animation
/// frame, in milliseconds.
void takt(double jetzt)
{
    if (seite)
        seite->form.takt(jetzt);
}

} // namespace kivora::web::exporte

EMSCRIPTEN_BINDINGS(kivora)
{
#define KIVORA_EXPORT(name) emscripten::function(#name, &kivora::web::exporte::name);
    KIVORA_EXPORTE(KIVORA_EXPORT)
#undef KIVORA_EXPORT
}
