/*
 * Parses the typed predictions, judges them and builds the form. vorhersagePruefen stores the
 * parsed answers, and vorhersageBewertungen judges those, not the fields; vorhersageform parses
 * the fields anew only for the line under each.
 */
#include "core/fenster/Vorhersage.h"

#include "core/fenster/Texte.h"

namespace kivora::fenster {

std::array<plot::Bewertung, plot::fragenzahl> vorhersageBewertungen()
{
    // Taken at each call, so the same kept answers are judged against the features of the moment.
    const plot::Merkmale m = plot::merkmale();
    std::array<plot::Bewertung, plot::fragenzahl> b;
    for (const plot::Frage f : plot::fragen) {
        const auto k = static_cast<std::size_t>(f);
        b[k] = plot::bewerten(f, plot::vorhersage_antworten[k], m);
    }
    return b;
}

std::array<plot::Bewertung, plot::fragenzahl> vorhersagePruefen()
{
    for (const plot::Frage f : plot::fragen) {
        const auto k = static_cast<std::size_t>(f);
        plot::vorhersage_antworten[k] = plot::antwortLesen(f, plot::vorhersage_eingaben[k]);
    }
    // Set once the answers are stored, because vorhersageform bases its verdict on them.
    plot::vorhersage_geprueft = true;
    return vorhersageBewertungen();
}

Vorhersageform vorhersageform()
{
    Vorhersageform form;
    form.an = plot::vorhersage_an;
    for (const plot::Frage f : plot::fragen) {
        const auto k = static_cast<std::size_t>(f);
        form.felder[k] = plot::vorhersage_eingaben[k];
        form.fehler[k] = Feldfehler(plot::antwortLesen(f, plot::vorhersage_eingaben[k]).art);
    }
    if (plot::vorhersage_an && plot::vorhersage_geprueft)
        form.urteil = Vorhersageurteil(vorhersageBewertungen());
    return form;
}

} // namespace kivora::fenster
