#include "core/fenster/Ansage.h"

#include "core/fenster/Aufbau.h"
#include "core/fenster/TForm1.h"
#include "core/plot/Beschreibung.h"
#include "core/plot/Neuzeichnen.h"
#include "core/plot/Zustand.h"

namespace kivora::fenster {

Ansagestand aktuellerAnsagestand(const TForm1& form)
{
    Ansagestand s;
    s.beispiel = form.CB_bsp.ItemIndex + 1;
    s.gefaltet = plot::klapp_e ? 'e' : plot::klapp_g ? 'g' : 0;
    s.dunkel = plot::dunkel;
    s.position = plot::zeit_pos;
    if (plot::ergebnis_wert)
        s.a = static_cast<long double>(*plot::ergebnis_wert);
    s.spielt = form.spielt();
    return s;
}

std::string Ansage(const Ansagestand& vorher, const Ansagestand& jetzt, std::string_view dezimaltrenner)
{
    std::string text;
    const auto satz = [&text](const std::string& s) {
        if (!text.empty())
            text += ' ';
        text += s;
    };
    const auto signal = [](char gefaltet) {
        return std::string(gefaltet == 'e' ? "das Eingangs-Signal e(t)" : "die Einheits-Impuls-Antwort g(t)");
    };

    if (jetzt.beispiel != vorher.beispiel && jetzt.beispiel >= 1)
        satz("Beispiel Nr. " + std::to_string(jetzt.beispiel) + " gewählt. Seine Erklärung steht im Textfeld "
             + steuerelement("M_bsp").zugangsname + ".");
    if (jetzt.gefaltet != vorher.gefaltet && jetzt.gefaltet != 0) {
        if (vorher.gefaltet == 0)
            satz("Gefaltet wird " + signal(jetzt.gefaltet) + ". Der Zeitregler " + steuerelement("TB_zeit").zugangsname
                 + " ist jetzt da.");
        else
            satz("Gefaltet wird jetzt " + signal(jetzt.gefaltet) + ".");
    }
    if (jetzt.dunkel != vorher.dunkel)
        satz(jetzt.dunkel ? "Dunkle Farben: schwarzer Hintergrund, e gelb, g türkis, Produkt silbern, a(t) magenta."
                          : "Helle Farben: weißer Hintergrund, e rot, g türkis, Produkt grün, a(t) violett.");
    if (jetzt.spielt != vorher.spielt)
        satz(jetzt.spielt ? "t läuft, der Knopf heißt jetzt " + anhaltenName + "."
                          : "Angehalten, der Knopf heißt jetzt " + abspielenName + ".");

    // a(t) depends on the example, the folding and t; the start of playing has not
    // moved t yet, its stop tells where t stands.
    const bool zeit = jetzt.position != vorher.position || jetzt.beispiel != vorher.beispiel
        || jetzt.gefaltet != vorher.gefaltet || (vorher.spielt && !jetzt.spielt);
    if (zeit && jetzt.gefaltet != 0)
        satz(plot::Zeitansage(jetzt.position, jetzt.a, dezimaltrenner) + ".");
    return text;
}

} // namespace kivora::fenster
