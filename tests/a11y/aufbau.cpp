// The window's description for the screen-reader runs: every control that takes the
// focus, in the window's tab order, as one JSON array on standard output, each with its
// name, kind (as the page names it), parent, whether it shows from the start, and what
// assistive technology reads of it (its accessible name or else its caption, its
// description, and its items: those of a radio group are its buttons). The Orca runs walk the focus order against it, so that a control that
// is added to the description is checked without touching the runs. With --seite, the
// page's order: its language switch follows the example box.

#include "core/fenster/Aufbau.h"
#include "web/Namen.h"

#include <cstdio>
#include <iostream>
#include <string>
#include <string_view>
#include <vector>

namespace {

std::string json(std::string_view text)
{
    std::string aus = "\"";
    for (const char c : text) {
        if (c == '"' || c == '\\') {
            aus += '\\';
            aus += c;
        } else if (static_cast<unsigned char>(c) < 0x20) {
            char maske[8];
            std::snprintf(maske, sizeof maske, "\\u%04x", static_cast<unsigned>(c));
            aus += maske;
        } else {
            aus += c;
        }
    }
    return aus + '"';
}

} // namespace

int main(int argc, char* argv[])
{
    using namespace kivora;
    const bool seite = argc > 1 && std::string_view(argv[1]) == "--seite";
    const fenster::Steuerelement schalter = fenster::sprachschalter();
    std::vector<const fenster::Steuerelement*> reihe;
    for (const std::string& name : fenster::tabreihenfolge()) {
        reihe.push_back(&fenster::steuerelement(name));
        if (seite && name == "CB_bsp")
            reihe.push_back(&schalter);
    }
    std::cout << "[";
    const char* trenner = "\n";
    for (const fenster::Steuerelement* z : reihe) {
        const fenster::Steuerelement& s = *z;
        std::cout << trenner << "{\"name\": " << json(s.name) << ", \"art\": " << json(web::artName(s.art))
                  << ", \"eltern\": " << json(s.eltern) << ", \"sichtbar\": " << (s.sichtbar ? "true" : "false")
                  << ", \"zugangsname\": " << json(s.zugangsname.empty() ? s.text : s.zugangsname)
                  << ", \"beschreibung\": " << json(s.zugangsbeschreibung) << ", \"eintraege\": [";
        for (std::size_t i = 0; i < s.eintraege.size(); ++i)
            std::cout << (i ? ", " : "") << json(s.eintraege[i]);
        std::cout << "]}";
        trenner = ",\n";
    }
    std::cout << "\n]\n";
}
