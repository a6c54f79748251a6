// The page's side of the core: the port that tells the page what to show (as JSON
// messages to one function of the page, `kivoraNachricht`), and the functions the page
// calls for the user's actions. One window per page; the picture is the drawing area
// (630 × 710 logical pixels) in a buffer of RGBA bytes at the canvas's pixel ratio,
// which the page copies into its canvas.

#include "core/basis/Laufzeitfehler.h"
#include "core/basis/Zahlenformat.h"
#include "core/canvas/Pixelpuffer.h"
#include "core/fenster/Behandler.h"
#include "core/fenster/TForm1.h"
#include "core/plot/Beschreibung.h"
#include "core/plot/Neuzeichnen.h"
#include "core/plot/Zustand.h"

#include <emscripten/emscripten.h>

#include <cstdio>
#include <map>
#include <memory>
#include <string>

namespace {

using namespace kivora;
using fenster::Element;
using fenster::Knopf;

// Hands one message to the page; its answer is a number (0 unless the message asks).
EM_JS(int, kv_nachricht, (const char* json), { return Module["kivoraNachricht"](UTF8ToString(json)) | 0; });

/// A JSON string literal of UTF-8 text.
std::string json(const std::string& s)
{
    std::string j = "\"";
    for (const char c : s) {
        switch (c) {
        case '"': j += "\\\""; break;
        case '\\': j += "\\\\"; break;
        case '\n': j += "\\n"; break;
        case '\r': j += "\\r"; break;
        case '\t': j += "\\t"; break;
        default:
            if (static_cast<unsigned char>(c) < 0x20) {
                char u[8];
                std::snprintf(u, sizeof u, "\\u%04x", c);
                j += u;
            } else {
                j += c;
            }
        }
    }
    return j + "\"";
}

std::string jsonBool(bool b)
{
    return b ? "true" : "false";
}

const char* elementName(Element e)
{
    switch (e) {
    case Element::B_beenden: return "B_beenden";
    case Element::B_invert: return "B_invert";
    case Element::B_bmp: return "B_bmp";
    case Element::CB_bsp: return "CB_bsp";
    case Element::RG_klapp: return "RG_klapp";
    case Element::M_bsp: return "M_bsp";
    case Element::TB_zeit: return "TB_zeit";
    }
    return "";
}

const char* dialogTyp(fenster::DialogArt art)
{
    switch (art) {
    case fenster::DialogArt::Information: return "information";
    case fenster::DialogArt::Bestaetigung: return "bestaetigung";
    case fenster::DialogArt::Warnung: return "warnung";
    case fenster::DialogArt::Fehler: return "fehler";
    }
    return "";
}

int knopfCode(Knopf k)
{
    return k == Knopf::OK ? 0 : (k == Knopf::Ja ? 1 : 2);
}

class Seite final : public fenster::Fensterport {
public:
    explicit Seite(int faktor) { flaecheAnlegen(faktor); }
    ~Seite() override { form.Canvas.binden(nullptr); }
    Seite(const Seite&) = delete;
    Seite& operator=(const Seite&) = delete;

    void flaecheAnlegen(int faktor)
    {
        form.Canvas.binden(nullptr);
        senke.reset();
        puffer = std::make_unique<canvas::Pixelpuffer>(630, 710, faktor, canvas::Pixelformat::RGBA8);
        puffer->fuellen(plot::farbe_hintergrund);
        senke = std::make_unique<canvas::PufferSenke>(*puffer);
        form.Canvas.binden(senke.get());
    }

    void antworten(int id, int code)
    {
        const auto it = offen_.find(id);
        if (it == offen_.end())
            return;
        auto weiter = std::move(it->second);
        offen_.erase(it);
        weiter(code == 0 ? Knopf::OK : (code == 1 ? Knopf::Ja : Knopf::Nein));
    }

    // The port. The page is as large as its window allows: no screen is too small.
    fenster::Groesse bildschirmgroesse() const override { return {1024, 768}; }
    void fenstergroesseSetzen(fenster::Groesse) override {}
    void fensterpositionSetzen(fenster::Punkt) override {}
    void fensterfarbeSetzen(const basis::TColor& f) override
    {
        fensterfarbe_ = f;
        farbenMelden();
    }
    void titelSetzen(const std::string& t) override { senden("{\"art\":\"titel\",\"text\":" + json(t) + "}"); }
    void fensterschriftSetzen(const canvas::TFont& s) override
    {
        textfarbe_ = s.Color;
        farbenMelden();
    }
    void zeigen() override {}
    void schliessen() override { senden("{\"art\":\"schliessen\"}"); }
    void bildZeigen(bool) override { senden("{\"art\":\"bild\"}"); }
    void knopfSetzen(Element, const std::string&, const fenster::Rechteck&) override {}
    void lageSetzen(Element, const fenster::Rechteck&) override {}
    void beispielSetzen(int i) override { senden("{\"art\":\"beispiel\",\"index\":" + std::to_string(i) + "}"); }
    void memoSetzen(const std::vector<std::string>& zeilen, bool nurLesen) override
    {
        std::string z;
        for (const std::string& zeile : zeilen)
            z += (z.empty() ? "" : ",") + json(zeile);
        senden("{\"art\":\"memo\",\"zeilen\":[" + z + "],\"nurLesen\":" + jsonBool(nurLesen) + "}");
    }
    void zeitreglerSetzen(int position, bool sichtbar) override
    {
        senden("{\"art\":\"zeitregler\",\"position\":" + std::to_string(position) + ",\"sichtbar\":" + jsonBool(sichtbar)
               + "}");
    }
    void radioFarbenSetzen(const basis::TColor& h, const basis::TColor& t) override
    {
        radioHintergrund_ = h;
        radioText_ = t;
        farbenMelden();
    }
    void abspielknopfSetzen(const std::string&, bool, bool) override {}
    void taktSetzen(bool) override {}
    void fokusSetzen(Element e) override
    {
        senden(std::string("{\"art\":\"fokus\",\"element\":\"") + elementName(e) + "\"}");
    }
    void beschreibungGeaendert() override
    {
        // The page names its canvas and slider after every redraw.
        const fenster::Beschreibung& b = form.beschreibung();
        senden("{\"art\":\"beschreibung\",\"text\":" + json(b.bild) + ",\"zeit\":" + json(b.zeit)
               + ",\"ergebnis\":" + json(b.ergebnis) + "}");
    }
    void dialog(const fenster::DialogAnfrage& a, std::function<void(Knopf)> antwort) override
    {
        const int id = ++naechsteId_;
        offen_[id] = std::move(antwort);
        std::string knoepfe;
        for (const Knopf k : a.knoepfe)
            knoepfe += std::string(knoepfe.empty() ? "" : ",") + "{\"code\":" + std::to_string(knopfCode(k))
                + ",\"text\":" + json(fenster::knopfText(k)) + "}";
        senden("{\"art\":\"dialog\",\"id\":" + std::to_string(id) + ",\"typ\":\"" + dialogTyp(a.art)
               + "\",\"titel\":" + json(a.titel) + ",\"text\":" + json(a.text) + ",\"knoepfe\":[" + knoepfe
               + "],\"standard\":" + std::to_string(knopfCode(a.standard)) + "}");
    }
    void mauszeigerSetzen(fenster::Mauszeiger z) override
    {
        senden("{\"art\":\"mauszeiger\",\"sanduhr\":" + jsonBool(z == fenster::Mauszeiger::Sanduhr) + "}");
    }
    fenster::Ablage ablage() const override { return fenster::Ablage::Download; }
    bool namensbelegt(const std::string& name) override
    {
        return senden("{\"art\":\"belegt\",\"name\":" + json(name) + "}") != 0;
    }
    fenster::Bild aufnahme() override
    {
        fenster::Bild b;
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
        const std::string nachricht = "{\"art\":\"datei\",\"name\":" + json(name) + ",\"zeiger\":"
            + std::to_string(reinterpret_cast<std::uintptr_t>(daten.data())) + ",\"laenge\":" + std::to_string(daten.size())
            + "}";
        if (senden(nachricht) != 0)
            throw basis::Laufzeitfehler("Datei \"" + name + "\" kann nicht heruntergeladen werden");
    }

    fenster::TForm1 form{*this};
    std::unique_ptr<canvas::Pixelpuffer> puffer;
    std::unique_ptr<canvas::PufferSenke> senke;

private:
    int senden(const std::string& nachricht) { return kv_nachricht(nachricht.c_str()); }
    void farbenMelden()
    {
        senden("{\"art\":\"farben\",\"fenster\":\"" + basis::farbText(fensterfarbe_) + "\",\"radioHintergrund\":\""
               + basis::farbText(radioHintergrund_) + "\",\"radioText\":\"" + basis::farbText(radioText_)
               + "\",\"text\":\"" + basis::farbText(textfarbe_) + "\"}");
    }

    basis::TColor fensterfarbe_ = basis::clWhite, textfarbe_ = basis::clBlack;
    basis::TColor radioHintergrund_ = basis::clSkyBlue, radioText_ = basis::clBlack;
    std::map<int, std::function<void(Knopf)>> offen_;
    int naechsteId_ = 0;
};

std::unique_ptr<Seite> seite;

} // namespace

extern "C" {

EMSCRIPTEN_KEEPALIVE int kv_start(int faktor, int trenner)
{
    seite.reset();
    plot::zustandZuruecksetzen();
    fenster::behandlerZuruecksetzen();
    basis::dezimaltrenner = std::string(1, trenner == ',' ? ',' : '.');
    seite = std::make_unique<Seite>(faktor);
    seite->form.starten();
    seite->form.ersteDarstellung();
    return 0;
}

EMSCRIPTEN_KEEPALIVE void kv_beispiel(int index)
{
    if (seite)
        seite->form.beispielGewaehlt(index);
}

EMSCRIPTEN_KEEPALIVE void kv_klappen(int index)
{
    if (seite)
        seite->form.klappenGewaehlt(index);
}

EMSCRIPTEN_KEEPALIVE void kv_zeit(int position)
{
    if (seite)
        seite->form.zeitGewaehlt(position);
}

EMSCRIPTEN_KEEPALIVE void kv_beenden()
{
    if (seite)
        seite->form.ausfuehren(&fenster::TForm1::B_beendenClick);
}

EMSCRIPTEN_KEEPALIVE void kv_invertieren()
{
    if (seite)
        seite->form.ausfuehren(&fenster::TForm1::B_invertClick);
}

EMSCRIPTEN_KEEPALIVE void kv_speichern()
{
    if (seite)
        seite->form.ausfuehren(&fenster::TForm1::B_bmpClick);
}

EMSCRIPTEN_KEEPALIVE void kv_antwort(int id, int knopf)
{
    if (seite)
        seite->antworten(id, knopf);
}

EMSCRIPTEN_KEEPALIVE void kv_faktor(int faktor)
{
    if (!seite || faktor < 1 || faktor > 3 || faktor == seite->puffer->faktor())
        return;
    seite->flaecheAnlegen(faktor);
    seite->form.flaecheErsetzt();
    seite->bildZeigen(false);
}

EMSCRIPTEN_KEEPALIVE std::uint8_t* kv_pixel()
{
    if (!seite)
        return nullptr;
    seite->form.Canvas.beenden();
    return reinterpret_cast<std::uint8_t*>(seite->puffer->daten());
}

EMSCRIPTEN_KEEPALIVE int kv_breite()
{
    return seite ? seite->puffer->geraeteBreite() : 0;
}

EMSCRIPTEN_KEEPALIVE int kv_hoehe()
{
    return seite ? seite->puffer->geraeteHoehe() : 0;
}

EMSCRIPTEN_KEEPALIVE const char* kv_beschreibung()
{
    return seite ? seite->form.beschreibung().bild.c_str() : "";
}

EMSCRIPTEN_KEEPALIVE const char* kv_zeittext()
{
    return seite ? seite->form.beschreibung().zeit.c_str() : "";
}

EMSCRIPTEN_KEEPALIVE const char* kv_ergebnis()
{
    return seite ? seite->form.beschreibung().ergebnis.c_str() : "";
}

} // extern "C"
