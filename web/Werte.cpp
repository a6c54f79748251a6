/*
 * Builds JavaScript values by copying field by field, so they stay valid after the C++ originals
 * are gone.
 */
#include "web/Werte.h"

namespace kivora::web {

using emscripten::val;

val zeichenketten(const std::vector<std::string>& liste)
{
    // An empty list gives an empty array, not null, so the page can loop without a check.
    val a = val::array();
    for (const std::string& s : liste)
        a.call<void>("push", s);
    return a;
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

val feldstand(const fenster::Feldstand& f)
{
    val v = val::object();
    v.set("text", f.text);
    v.set("anfang", f.anfang);
    v.set("ende", f.ende);
    v.set("itemIndex", f.itemIndex);
    return v;
}

} // namespace kivora::web
