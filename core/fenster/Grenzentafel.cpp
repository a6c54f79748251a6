#include "core/fenster/Grenzentafel.h"

#include "core/fenster/Aufbau.h"
#include "core/fenster/Texte.h"
#include "core/plot/Grenzen.h"
#include "core/plot/Vorhersage.h"
#include "core/plot/Zustand.h"

namespace kivora::fenster {

namespace {

/// A prediction waits for its check: the cases' ranges and a(t)'s formulas stay hidden.
bool nurJetzt()
{
    return plot::vorhersage_an && !plot::vorhersage_geprueft;
}

} // namespace

std::string grenzenIntegral()
{
    const std::vector<plot::Fall> liste = plot::aktuelleFaelle();
    const basis::Extended t = plot::aktuelleZeit();
    const plot::Fall& fall = liste[plot::fallBei(liste, t)];
    if (!fall.ueberlappen())
        return GrenzenKeineUeberlappung();
    return GrenzenIntegral(plot::bild.klapp_e, plot::grenzeText(*fall.unten), plot::grenzeText(*fall.oben));
}

std::string grenzentafelText()
{
    const std::vector<plot::Fall> liste = plot::aktuelleFaelle();
    const basis::Extended t = plot::aktuelleZeit();
    const std::size_t jetzt = plot::fallBei(liste, t);
    std::string text = GrenzenTitel(jetzt + 1);
    const bool alles = !nurJetzt();
    const bool unterForm = plot::vorhersage_an;
    if (alles)
        for (std::size_t i = 0; i < liste.size(); ++i)
            // Under the form there is room for the case that holds only.
            if (!unterForm || i == jetzt)
                text += "\n" + std::string(i == jetzt ? "\u25BA " : "") + plot::fallText(liste[i], i + 1);
    text += "\n" + grenzenIntegral();
    // Where the signals do not overlap, the integral's line says a(t) = 0 already.
    if (alles && liste[jetzt].ueberlappen()) {
        // Only the own pair has no closed form: a(t) is its sum of samples.
        const auto form = plot::geschlosseneForm(t);
        text += "\n" + (form ? form->text : GrenzenNumerisch());
    }
    return text;
}

Grenzenanzeige grenzenanzeige()
{
    Grenzenanzeige a;
    a.an = plot::grenzen_an;
    a.lage = plot::vorhersage_an ? grenzenLageUnterForm : grenzenLage;
    if (a.an)
        a.text = grenzentafelText();
    if (plot::vorhersage_an || plot::grenzen_an)
        a.verdeckt.push_back(grenzenVerdeckbar[0]);
    if (plot::vorhersage_an && plot::grenzen_an)
        a.verdeckt.push_back(grenzenVerdeckbar[1]);
    return a;
}

} // namespace kivora::fenster
