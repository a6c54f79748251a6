#include "core/fenster/Ansage.h"

#include "core/fenster/Aufbau.h"
#include "core/fenster/TForm1.h"
#include "core/fenster/Texte.h"
#include "core/plot/Beschreibung.h"
#include "core/plot/Grenzen.h"
#include "core/plot/Neuzeichnen.h"
#include "core/plot/Signalpaar.h"
#include "core/plot/Zustand.h"
#include "core/signale/Eigene.h"

#include <algorithm>

namespace kivora::fenster {

Ansagestand aktuellerAnsagestand(const TForm1& form)
{
    Ansagestand s;
    s.beispiel = form.CB_bsp.ItemIndex + 1;
    s.gefaltet = plot::bild.klapp_e ? 'e' : plot::bild.klapp_g ? 'g' : 0;
    s.dunkel = plot::bild.dunkel;
    s.position = plot::bild.zeit_pos;
    if (plot::ergebnis_wert)
        s.a = static_cast<long double>(*plot::ergebnis_wert);
    s.spielt = form.spielt();
    const plot::Signalpaar* paar = plot::aktuellesPaar();
    s.eigene = form.CB_bsp.ItemIndex >= 0 && paar && paar->bearbeitbar();
    if (s.eigene) {
        s.formeln = signale::eigene_formel;
        s.fehler = signale::eigene_fehler;
    }
    s.vorhersage = plot::vorhersage_an;
    if (s.vorhersage)
        for (const plot::Frage f : plot::fragen) {
            const auto k = static_cast<std::size_t>(f);
            s.vorhersagefehler[k] = Feldfehler(plot::antwortLesen(f, plot::vorhersage_eingaben[k]).art);
        }
    s.pruefung = form.pruefungen();
    s.urteil = form.urteil();
    s.grenzen = plot::grenzen_an;
    if (s.grenzen)
        s.fall = plot::aktuellerFallText();
    if (const Uebungsanzeige u = uebungsanzeige(form.uebung()); u.an) {
        std::string text = u.text;
        for (std::size_t n; (n = text.find('\n')) != std::string::npos;)
            text.replace(n, 1, ", ");
        s.uebung = u.titel + (u.titel.ends_with('.') ? " " : ". ") + text + (text.ends_with('.') ? "" : ".");
    }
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
        return katalog::text(gefaltet == 'e' ? katalog::Text::SignalE : katalog::Text::SignalG);
    };

    if (jetzt.uebung != vorher.uebung)
        satz(jetzt.uebung.empty() ? UebungAusAnsage() : jetzt.uebung);
    // In an exercise the fields stand behind the form: its sentence says the formulas.
    if (jetzt.beispiel != vorher.beispiel && jetzt.eigene) {
        if (jetzt.uebung.empty())
            satz(katalog::fuellen(katalog::Text::AnsageEigene,
                                {steuerelement("E_e").zugangsname, steuerelement("E_g").zugangsname}));
    } else if (jetzt.beispiel != vorher.beispiel && jetzt.beispiel >= 1)
        satz(katalog::fuellen(katalog::Text::AnsageBeispiel,
                            {std::to_string(jetzt.beispiel), steuerelement("M_bsp").zugangsname}));
    if (jetzt.gefaltet != vorher.gefaltet && jetzt.gefaltet != 0) {
        if (vorher.gefaltet == 0)
            satz(katalog::fuellen(katalog::Text::AnsageGefaltetErstmals,
                                {signal(jetzt.gefaltet), steuerelement("TB_zeit").zugangsname}));
        else
            satz(katalog::fuellen(katalog::Text::AnsageGefaltet, {signal(jetzt.gefaltet)}));
    }
    if (jetzt.dunkel != vorher.dunkel)
        satz(katalog::text(jetzt.dunkel ? katalog::Text::AnsageDunkel : katalog::Text::AnsageHell));
    if (jetzt.spielt != vorher.spielt)
        satz(jetzt.spielt ? katalog::fuellen(katalog::Text::AnsageSpielt, {anhaltenName()})
                          : katalog::fuellen(katalog::Text::AnsageAngehalten, {abspielenName()}));

    // A refused formula: its field and what is wrong; the picture stays as it was.
    for (std::size_t f = 0; f < jetzt.fehler.size(); ++f)
        if (jetzt.eigene && !jetzt.fehler[f].empty() && jetzt.fehler[f] != vorher.fehler[f])
            satz(steuerelement(f == 0 ? "E_e" : "E_g").zugangsname + ": " + jetzt.fehler[f]
                 + (jetzt.fehler[f].ends_with('.') ? "" : "."));

    // The prediction: the mode, then what is new under its fields, then the answer of
    // "Prüfen" (the fields' errors are in it already).
    if (jetzt.vorhersage != vorher.vorhersage)
        satz(jetzt.vorhersage ? VorhersageAnAnsage() : VorhersageAusAnsage());
    for (std::size_t k = 0; k < jetzt.vorhersagefehler.size(); ++k)
        if (jetzt.vorhersage && !jetzt.vorhersagefehler[k].empty()
            && jetzt.vorhersagefehler[k] != vorher.vorhersagefehler[k] && jetzt.pruefung == vorher.pruefung)
            satz(steuerelement(vorhersageFelder[k]).zugangsname + ": " + jetzt.vorhersagefehler[k]);
    if (jetzt.pruefung != vorher.pruefung && !jetzt.urteil.empty()) {
        std::string urteil = jetzt.urteil;
        std::replace(urteil.begin(), urteil.end(), '\n', ' ');
        satz(urteil);
    }

    // The view of the limits: a case entered is told once; while t plays it takes the
    // place of the time, so that the next step's announcement comes at its pace.
    bool fallGesagt = false;
    if (jetzt.grenzen != vorher.grenzen)
        satz(jetzt.grenzen ? GrenzenAnAnsage(jetzt.fall) : GrenzenAusAnsage());
    else if (jetzt.grenzen && jetzt.fall != vorher.fall && !jetzt.fall.empty()) {
        satz(jetzt.fall + ".");
        fallGesagt = true;
    }

    // a(t) depends on the example, the folding, the formulas of " Nr. 4" and t; the start
    // of playing has not moved t yet, its stop tells where t stands.
    const bool zeit = jetzt.position != vorher.position || jetzt.beispiel != vorher.beispiel
        || jetzt.gefaltet != vorher.gefaltet || jetzt.formeln != vorher.formeln || (vorher.spielt && !jetzt.spielt);
    if (zeit && jetzt.gefaltet != 0 && !(fallGesagt && vorher.spielt && jetzt.spielt))
        satz(plot::Zeitansage(jetzt.position, jetzt.a, dezimaltrenner) + ".");
    return text;
}

std::optional<int> Sprecher::geaendert(const TForm1& form, std::int64_t jetzt)
{
    // The long pause only between steps of playing: its start and stop are told at the
    // short pace, as a key's change is, and cut a long wait short.
    const bool schritt = form.spielt() && gesagt_.spielt
        && (!plot::grenzen_an || !gesagt_.grenzen || plot::aktuellerFallText() == gesagt_.fall);
    const int abstand = schritt ? Ansagetakt::spielabstand_ms : Ansagetakt::abstand_ms;
    if (const std::optional<int> warten = takt_.geaendert(jetzt, abstand)) {
        faelligUm_ = jetzt + *warten;
        return warten;
    }
    if (!schritt && faelligUm_) {
        const std::int64_t rest = std::max<std::int64_t>(abstand - (jetzt - gesagtUm_), 0);
        if (jetzt + rest < *faelligUm_) {
            faelligUm_ = jetzt + rest;
            return static_cast<int>(rest);
        }
    }
    return std::nullopt;
}

std::string Sprecher::faellig(const TForm1& form, std::int64_t jetzt, std::string_view dezimaltrenner)
{
    faelligUm_.reset();
    if (!takt_.faellig(jetzt))
        return {};
    gesagtUm_ = jetzt;
    const Ansagestand stand = aktuellerAnsagestand(form);
    std::string text = Ansage(gesagt_, stand, dezimaltrenner);
    gesagt_ = stand;
    return text;
}

} // namespace kivora::fenster
