/*
 * Gathers the core's layout constants, control table and texts into one nested JavaScript object,
 * which the page fetches through the export `aufbau`. Each part is built as its own `val` and then
 * hung on the root object. No window instance is read, but the global `katalog::sprache` is, so
 * `spracheWaehlen` has to run before it; an object already handed out keeps the texts it was built
 * with. The property names are plain string literals that the page reads, so the compiler does not
 * notice when one is renamed on one side only.
 */
#include "web/Fensterbeschreibung.h"
#include "web/Namen.h"
#include "web/Werte.h"

#include "core/basis/Farben.h"
#include "core/fenster/Aufbau.h"
#include "core/fenster/Texte.h"
#include "core/texte/Katalog.h"

#include <string>
#include <vector>

namespace kivora::web {

using emscripten::val;

/// The window's description: { anwendungsname, listenknopfName, clientflaeche,
/// zeichenflaeche, schriftgroesse, zeilenhoehe, leistenhoehe (px), formelfeldZeichen,
/// fehlerfarbe ("#rrggbb"), zeitbereich: { anfang, ende, zeilenschritt, seitenschritt },
/// steuerelemente: [...], fensterfolge: the client area's own controls in the
/// window's focus order, tasten: [{ taste, strg, fokus, ziel }], abspielsymbol: { seite,
/// spielen, anhalten }, vorhersage }, rectangles as { links, oben, breite, hoehe }
/// relative to the parent, each control as its entry in core/fenster/Aufbau.h, each of the
/// icon's polygons as its points' coordinates x0, y0, x1, y1, ….
val fensterbeschreibung()
{
    val a = val::object();
    a.set("anwendungsname", fenster::anwendungsname());
    a.set("listenknopfName", fenster::listenknopfName());
    // The page's own lines and its language switch, in the language in force.
    val texte = val::object();
    texte.set("sprache", std::string(katalog::kuerzel(katalog::sprache)));
    texte.set("beendet", katalog::text(katalog::Text::Beendet));
    texte.set("neustart", katalog::text(katalog::Text::Neustart));
    // `set` stores a reference to the JavaScript object, not a snapshot: whatever is added to
    // `texte` after this line would still show up under `a`.
    a.set("texte", texte);
    a.set("clientflaeche", rechteck(fenster::clientflaeche));
    a.set("zeichenflaeche", rechteck(fenster::zeichenflaeche));
    a.set("schriftgroesse", fenster::schriftgroesse);
    a.set("zeilenhoehe", fenster::zeilenhoehe);
    a.set("leistenhoehe", fenster::leistenhoehe);
    a.set("formelfeldZeichen", fenster::formelfeldZeichen);
    a.set("fehlerfarbe", basis::farbText(fenster::fehlerfarbe));
    val bereich = val::object();
    bereich.set("anfang", fenster::zeitbereich.anfang);
    bereich.set("ende", fenster::zeitbereich.ende);
    bereich.set("zeilenschritt", fenster::zeitbereich.zeilenschritt);
    bereich.set("seitenschritt", fenster::zeitbereich.seitenschritt);
    a.set("zeitbereich", bereich);
    val liste = val::array();
    // The page's language switch stands in the example's panel, after the example box.
    std::vector<fenster::Steuerelement> steuerelemente = fenster::Fensteraufbau();
    // The vector is local to this call, so the append leaves the core's own table alone and
    // repeated calls do not pile up switches.
    steuerelemente.push_back(fenster::sprachschalter());
    for (const fenster::Steuerelement& s : steuerelemente) {
        // A fresh object is needed in each round: a `val` is a handle, and one declared outside
        // the loop would fill the list with references to the same object.
        val e = val::object();
        e.set("name", s.name);
        e.set("art", std::string(artName(s.art)));
        e.set("eltern", s.eltern);
        e.set("lage", rechteck(s.lage));
        e.set("text", s.text);
        e.set("eintraege", zeichenketten(s.eintraege));
        // An entry without a colour becomes null, which keeps it distinct from black, "#000000".
        // The explicit `val` gives both branches of the conditional the same type.
        e.set("farbe", s.farbe ? val(basis::farbText(*s.farbe)) : val::null());
        e.set("schrift", std::string(schriftName(s.schrift)));
        e.set("tabfolge", s.tabfolge);
        e.set("kompaktfolge", s.kompaktfolge);
        e.set("sichtbar", s.sichtbar);
        e.set("umbruch", s.umbruch);
        e.set("zugangsname", s.zugangsname);
        e.set("zugangsbeschreibung", s.zugangsbeschreibung);
        e.set("bezug", s.bezug);
        // The optional rectangle is dereferenced only when present; the property exists either
        // way, with null for none.
        e.set("leiste", s.leiste ? rechteck(*s.leiste) : val::null());
        liste.call<void>("push", e);
    }
    a.set("steuerelemente", liste);
    a.set("fensterfolge", zeichenketten(fenster::fensterfolge()));
    val tasten = val::array();
    for (const fenster::Tastenbefehl& b : fenster::Tastenbelegung()) {
        val t = val::object();
        // Embind passes a bare char as a number, so 'G' would arrive as 71; the one-character
        // string arrives as "G".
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
            // Points are flattened in pairs, so point i sits at indices 2i and 2i + 1, and a
            // triangle yields six numbers. Pushing y before x would mirror the shape.
            for (const auto& [x, y] : v) {
                punkte.call<void>("push", x);
                punkte.call<void>("push", y);
            }
            vielecke.call<void>("push", punkte);
        }
        // The key names what pressing the button does, not the present state: `spielt` false gives
        // "spielen", true gives "anhalten".
        symbol.set(spielt ? "anhalten" : "spielen", vielecke);
    }
    symbol.set("seite", fenster::symbolseite);
    a.set("abspielsymbol", symbol);
    val vorhersage = val::object();
    vorhersage.set("panel", fenster::vorhersagePanel);
    // The braces copy the range, in its order, into the temporary string vector that
    // `zeichenketten` turns into a JavaScript array.
    vorhersage.set("felder", zeichenketten({fenster::vorhersageFelder.begin(), fenster::vorhersageFelder.end()}));
    vorhersage.set("fehler", zeichenketten({fenster::vorhersageFehler.begin(), fenster::vorhersageFehler.end()}));
    vorhersage.set("urteil", fenster::vorhersageUrteil);
    vorhersage.set("verdeckt", zeichenketten({fenster::vorhersageVerdeckt.begin(), fenster::vorhersageVerdeckt.end()}));
    a.set("vorhersage", vorhersage);
    // Every group needs a key of its own in `a`, since a second `set` under the same key silently
    // replaces the first.
    val grenzen = val::object();
    grenzen.set("schalter", fenster::grenzenSchalter);
    grenzen.set("panel", fenster::grenzenPanel);
    grenzen.set("text", fenster::grenzenText);
    grenzen.set("verdeckbar", zeichenketten({fenster::grenzenVerdeckbar.begin(), fenster::grenzenVerdeckbar.end()}));
    a.set("grenzen", grenzen);
    val uebung = val::object();
    uebung.set("schalter", fenster::uebungSchalter);
    uebung.set("panel", fenster::uebungPanel);
    uebung.set("titel", fenster::uebungTitel);
    uebung.set("formeln", fenster::uebungFormeln);
    uebung.set("link", fenster::uebungLink);
    uebung.set("weiter", fenster::uebungWeiter);
    uebung.set("zurueck", fenster::uebungZurueck);
    uebung.set("linktext", fenster::UebungLinkText());
    a.set("uebung", uebung);
    // Nothing here keeps a handle to the object, so changes the page makes to it do not reach the
    // core or a later description.
    return a;
}

} // namespace kivora::web
