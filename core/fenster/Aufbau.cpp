#include "core/fenster/Aufbau.h"

#include "core/fenster/Texte.h"

#include <algorithm>
#include <array>
#include <iterator>
#include <stdexcept>

namespace kivora::fenster {

using basis::Rechteck;

namespace {

const Steuerelement& steuerelement_in(const std::vector<Steuerelement>& t, std::string_view name)
{
    for (const Steuerelement& s : t)
        if (s.name == name)
            return s;
    throw std::out_of_range("kein Steuerelement " + std::string(name));
}

/// The radio group is named by the instruction that the window shows for it: the last
/// sentence of the label above it.
std::string gruppenname()
{
    return Label2Anweisung();
}

std::vector<Steuerelement> aufbauen()
{
    using enum Art;
    using basis::clFuchsia;
    using basis::clLime;
    using basis::clSkyBlue;
    using basis::clYellow;
    std::vector<Steuerelement> t;
    const auto neu = [&t](std::string name, Art art, std::string eltern, Rechteck lage) -> Steuerelement& {
        Steuerelement& s = t.emplace_back();
        s.name = std::move(name);
        s.art = art;
        s.eltern = std::move(eltern);
        s.lage = lage;
        return s;
    };

    // The drawing area lies under every control; it is first in reading order.
    {
        Steuerelement& s = neu("bild", Zeichenflaeche, "", zeichenflaeche);
        s.schrift = Schriftrolle::Keine;
        s.zugangsbeschreibung = Bildlegende();
    }
    {
        Steuerelement& s = neu("B_beenden", Knopf, "", {647, 689, 360, 41});
        s.gespeichert = Rechteck{643, 689, 373, 41};
        s.text = katalog::text(katalog::Text::Beenden);
        s.gespeicherterText = katalog::text(katalog::Text::BeendenGespeichert);
        s.tabfolge = 0;
    }
    {
        Steuerelement& s = neu("B_invert", Knopf, "", {847, 672, 160, 25});
        s.text = katalog::text(katalog::Text::Invertieren);
        s.tabfolge = 2;
        s.sichtbar = false;
        // Beside the save button, under the track bar's right part.
        s.leiste = Rechteck{406, clientflaeche.hoehe + 6, 220, leistenhoehe - 8};
    }
    {
        Steuerelement& s = neu("B_bmp", Knopf, "", {647, 641, 360, 25});
        s.text = katalog::text(katalog::Text::Bitmap);
        s.tabfolge = 1;
        s.sichtbar = false;
        // Under the column of controls, as wide as the quit button.
        s.leiste = Rechteck{647, clientflaeche.hoehe + 6, 360, leistenhoehe - 8};
    }
    {
        // The bar between the drawing area and the column shows the window's colour.
        Steuerelement& s = neu("Panel1", Panel, "", {632, 4, 9, 726});
        s.schrift = Schriftrolle::Keine;
    }
    {
        Steuerelement& s = neu("P_wahl", Panel, "", {643, 4, 373, 40});
        s.farbe = clFuchsia;
        s.schrift = Schriftrolle::Keine;
    }
    neu("Label1", Label, "P_wahl", {48, 12, 180, 16}).text = Label1Text();
    {
        Steuerelement& s = neu("CB_bsp", Kombifeld, "P_wahl", {234, 8, 79, 24});
        s.eintraege = Beispieleintraege();
        s.schrift = Schriftrolle::Fenster;
        s.tabfolge = 3;
        s.zugangsname = katalog::text(katalog::Text::BeispielName);
        s.zugangsbeschreibung = Label1Text();
    }
    {
        Steuerelement& s = neu("RG_klapp", Radiogruppe, "", {643, 541, 373, 70});
        s.eintraege = Klappeintraege();
        s.farbe = clSkyBlue;
        s.tabfolge = 4;
        s.zugangsname = gruppenname();
    }
    {
        Steuerelement& s = neu("M_bsp", Memo, "", {643, 217, 373, 232});
        s.farbe = clYellow;
        s.tabfolge = 5;
        s.zugangsname = katalog::text(katalog::Text::MemoName);
    }
    // The editor of the own pair lies over the memo, in its rectangle and colour, shown
    // while " Nr. 4" is chosen. Each field has its caption on the left and its error line
    // under it; the help closes the panel.
    {
        Steuerelement& s = neu("P_eigene", Panel, "", steuerelement_in(t, "M_bsp").lage);
        s.farbe = clYellow;
        s.schrift = Schriftrolle::Keine;
        s.sichtbar = false;
    }
    const auto formelfeld = [&neu](const std::string& feld, const std::string& beschriftung, int oben, int tab) {
        Steuerelement& l = neu("L_" + feld, Label, "P_eigene", {8, oben + 4, 70, 16});
        l.text = beschriftung;
        l.bezug = "E_" + feld;
        Steuerelement& s = neu("E_" + feld, Formelfeld, "P_eigene", {80, oben, 285, 24});
        s.schrift = Schriftrolle::Fenster;
        s.tabfolge = tab;
        s.zugangsname = feld + "(t)";
        s.zugangsbeschreibung = EigeneHilfe();
        Steuerelement& f = neu("L_fehler_" + feld, Fehlerzeile, "P_eigene", {80, oben + 26, 285, 34});
        f.zugangsname = katalog::fuellen(katalog::Text::FehlerIn, {feld + "(t)"});
        f.bezug = "E_" + feld;
    };
    formelfeld("e", EigeneBeschriftungE(), 8, 6);
    formelfeld("g", EigeneBeschriftungG(), 76, 7);
    {
        Steuerelement& s = neu("L_hilfe", Label, "P_eigene", {8, 144, 357, 80});
        s.text = EigeneHilfe();
        s.umbruch = true;
    }
    {
        Steuerelement& s = neu("P_text1", Panel, "", {643, 447, 373, 98});
        s.farbe = clSkyBlue;
        s.schrift = Schriftrolle::Keine;
    }
    {
        Steuerelement& s = neu("Label2", Label, "P_text1", {16, 8, 344, 80});
        s.text = Label2Text();
        s.farbe = clSkyBlue;
        s.umbruch = true;
    }
    {
        Steuerelement& s = neu("Panel2", Panel, "", {643, 50, 373, 161});
        s.farbe = clYellow;
        s.schrift = Schriftrolle::Keine;
    }
    {
        Steuerelement& s = neu("Label3", Label, "Panel2", {10, 8, 329, 112});
        s.text = Label3Text();
        s.umbruch = true;
    }
    {
        Steuerelement& s = neu("Label4", Label, "Panel2", {16, 120, 323, 32});
        s.text = Label4Text();
        s.umbruch = true;
    }
    {
        Steuerelement& s = neu("PTB", Panel, "", {0, 710, 626, 30});
        s.farbe = clLime;
        s.schrift = Schriftrolle::Keine;
    }
    {
        // x 35 to 560 of the window: its centre stands under the diagrams' t = 0.
        Steuerelement& s = neu("TB_zeit", Zeitregler, "PTB", {35, 5, 525, 20});
        s.gespeichert = Rechteck{16, 3, 540, 20};
        s.schrift = Schriftrolle::Keine;
        s.tabfolge = 8;
        s.zugangsname = katalog::text(katalog::Text::ZeitName);
    }
    {
        // In the free right end of the track bar's panel, shown and hidden with it.
        Steuerelement& s = neu("B_abspielen", Abspielknopf, "PTB", {572, 3, 44, 24});
        s.schrift = Schriftrolle::Keine;
        s.tabfolge = 9;
        s.zugangsname = abspielenName();
    }
    {
        Steuerelement& s = neu("Panel3", Panel, "", {643, 610, 373, 65});
        s.farbe = clLime;
        s.schrift = Schriftrolle::Keine;
    }
    {
        Steuerelement& s = neu("Label6", Label, "Panel3", {24, 16, 274, 48});
        s.text = Label6Text();
        s.umbruch = true;
    }
    // Predict, then check: the form covers the integral's explanation and the example's
    // text (which would tell the answer) while the mode is on: the instruction, the four
    // fields two by two (the label above each, the lines under a row for its two fields),
    // "Prüfen" beside the last field, the verdict; an exercise's panel stands in front of
    // its free lower part.
    {
        Steuerelement& s = neu(vorhersagePanel, Panel, "", {643, 50, 373, 397});
        s.farbe = clYellow;
        s.schrift = Schriftrolle::Keine;
        s.sichtbar = false;
    }
    {
        Steuerelement& s = neu("L_vorhersage", Label, vorhersagePanel, {10, 4, 353, 32});
        s.text = VorhersageAnleitung();
        s.umbruch = true;
    }
    for (std::size_t k = 0; k < vorhersageFelder.size(); ++k) {
        const int zeile = static_cast<int>(k) / 2, spalte = static_cast<int>(k) % 2;
        const int oben = 38 + 70 * zeile, links = spalte == 0 ? 10 : 200;
        const std::string endung = vorhersageFelder[k].substr(2);
        Steuerelement& l = neu("L_" + endung, Label, vorhersagePanel, {links, oben, spalte == 0 ? 185 : 163, 16});
        l.text = Vorhersagebeschriftungen()[k];
        l.bezug = vorhersageFelder[k];
        Steuerelement& feld = neu(vorhersageFelder[k], Eingabefeld, vorhersagePanel, {links, oben + 16, 100, 22});
        feld.tabfolge = 13 + static_cast<int>(k);
        feld.zugangsname = Vorhersagefragen()[k];
        feld.zugangsbeschreibung = Vorhersagehilfen()[k];
        neu(vorhersageFehler[k], Fehlerzeile, vorhersagePanel, {10, oben + 38 + 15 * spalte, 353, 15}).bezug = vorhersageFelder[k];
    }
    {
        Steuerelement& s = neu("B_pruefen", Knopf, vorhersagePanel, {303, 123, 60, 24});
        s.text = PruefenText();
        s.tabfolge = 17;
    }
    neu(vorhersageUrteil, Meldung, vorhersagePanel, {10, 178, 353, 110});
    // An exercise: its panel in the form's free lower part, with the buttons that go back
    // and on under its lines; shown only while an exercise runs.
    {
        Steuerelement& s = neu(uebungPanel, Panel, "", {643, 342, 373, 103});
        s.farbe = clYellow;
        s.schrift = Schriftrolle::Keine;
        s.sichtbar = false;
    }
    neu(uebungTitel, Meldung, uebungPanel, {10, 3, 353, 15});
    neu(uebungFormeln, Meldung, uebungPanel, {10, 19, 353, 36});
    neu(uebungLink, Meldung, uebungPanel, {10, 57, 353, 15});
    // Back to the previous exercise, and on: a row of their own under the link (whose line
    // a six-digit seed fills), read in that order.
    {
        Steuerelement& s = neu(uebungZurueck, Knopf, uebungPanel, {10, 77, 125, 22});
        s.text = VorigeText();
        s.tabfolge = 18;
        s.sichtbar = false;
    }
    {
        Steuerelement& s = neu(uebungWeiter, Knopf, "", {783, 419, 125, 22});
        s.text = NaechsteText();
        s.tabfolge = 19;
        s.sichtbar = false;
    }
    {
        Steuerelement& s = neu(vorhersageSchalter, Umschalter, "", {936, 516, 76, 24});
        s.text = VorhersageText();
        s.zugangsname = VorhersageText();
        s.tabfolge = 10;
    }
    // The toggles' row stands in the one strip that every mode leaves free: under the
    // instruction "2. Wählen Sie …" (its four lines end at y 515), above the radio group;
    // the memos of examples 1–3 and the own signals' help reach down to y 435.
    // The view of the limits: its toggle stands left of the prediction's; its panel, read
    // after it, takes the integral's explanation's place (the behaviour moves it under the
    // prediction's form while both are on, in place of the instruction, above the row).
    {
        Steuerelement& s = neu(grenzenSchalter, Umschalter, "", {858, 516, 76, 24});
        s.text = GrenzenText();
        s.zugangsname = GrenzenText();
        s.tabfolge = 11;
    }
    {
        Steuerelement& s = neu(uebungSchalter, Umschalter, "", {780, 516, 76, 24});
        s.text = UebungText();
        s.zugangsname = UebungText();
        s.tabfolge = 12;
    }
    {
        Steuerelement& s = neu(grenzenPanel, Panel, "", grenzenLage);
        s.farbe = clYellow;
        s.schrift = Schriftrolle::Keine;
        s.sichtbar = false;
    }
    neu(grenzenText, Meldung, grenzenPanel, {10, 8, 353, 145});
    // The compact arrangement: the picture, the track bar right under it, then the
    // controls in the order a user works through them, the buttons last.
    const char* const kompakt[] = {"bild",   "PTB",    "P_wahl",   "P_text1", "RG_klapp", "M_bsp",
                                   "P_eigene", "Panel2", "Panel3", "B_vorhersage", "B_grenzen", "B_uebung", "P_vorhersage", "P_uebung", "B_naechste", "P_grenzen", "B_invert", "B_bmp", "B_beenden"};
    for (int i = 0; i < static_cast<int>(std::size(kompakt)); ++i)
        for (Steuerelement& s : t)
            if (s.name == kompakt[i])
                s.kompaktfolge = i;
    return t;
}

} // namespace

Steuerelement sprachschalter()
{
    Steuerelement s;
    s.name = "B_sprache";
    s.art = Art::Knopf;
    s.eltern = "P_wahl";
    s.lage = {318, 8, 50, 24};
    s.text = katalog::text(katalog::Text::Sprachschalter);
    s.zugangsname = katalog::text(katalog::Text::SprachschalterName);
    return s;
}

const std::vector<Tastenbefehl>& Tastenbelegung()
{
    // Saving and inverting have no visible button on the window: their keys reach them.
    // Space on the track bar plays and stops, as the button beside it does.
    static const std::vector<Tastenbefehl> tasten{
        {'S', true, "", "B_bmp"},
        {'I', true, "", "B_invert"},
        {'P', true, "", vorhersageSchalter},
        {'G', true, "", grenzenSchalter},
        {' ', false, "TB_zeit", "B_abspielen"},
    };
    return tasten;
}

const std::vector<Vieleck>& abspielsymbol(bool spielt)
{
    static const std::vector<Vieleck> spielen{{{{4, 1.5}, {14, 8}, {4, 14.5}}}};
    static const std::vector<Vieleck> anhalten{{{{3, 2}, {7, 2}, {7, 14}, {3, 14}}}, {{{9, 2}, {13, 2}, {13, 14}, {9, 14}}}};
    return spielt ? anhalten : spielen;
}

const std::vector<Steuerelement>& Fensteraufbau()
{
    // One description per language, built at its first use: the page switches the
    // language while it runs.
    static std::array<std::vector<Steuerelement>, 2> aufbau;
    std::vector<Steuerelement>& t = aufbau[static_cast<std::size_t>(katalog::sprache)];
    if (t.empty())
        t = aufbauen();
    return t;
}

const Steuerelement& steuerelement(std::string_view name)
{
    for (const Steuerelement& s : Fensteraufbau())
        if (s.name == name)
            return s;
    throw std::out_of_range("kein Steuerelement " + std::string(name));
}

std::vector<std::string> tabreihenfolge()
{
    std::vector<const Steuerelement*> mitFokus;
    for (const Steuerelement& s : Fensteraufbau())
        if (s.tabfolge >= 0)
            mitFokus.push_back(&s);
    std::vector<std::string> namen(mitFokus.size());
    for (const Steuerelement* s : mitFokus)
        namen.at(static_cast<std::size_t>(s->tabfolge)) = s->name;
    return namen;
}

std::vector<std::string> fensterfolge()
{
    struct Eintrag {
        int platz;
        std::string name;
    };
    std::vector<Eintrag> oben;
    int platz = -1;
    for (const Steuerelement& s : Fensteraufbau()) {
        if (!s.eltern.empty())
            continue;
        int erster = -1;
        for (const Steuerelement& k : Fensteraufbau())
            if (k.tabfolge >= 0 && (&k == &s || k.eltern == s.name) && (erster < 0 || k.tabfolge < erster))
                erster = k.tabfolge;
        if (erster >= 0)
            platz = erster;
        oben.push_back({platz, s.name});
    }
    std::stable_sort(oben.begin(), oben.end(), [](const Eintrag& a, const Eintrag& b) { return a.platz < b.platz; });
    std::vector<std::string> namen;
    for (Eintrag& e : oben)
        namen.push_back(std::move(e.name));
    return namen;
}

std::vector<std::string> kompaktreihenfolge()
{
    std::vector<const Steuerelement*> oben;
    for (const Steuerelement& s : Fensteraufbau())
        if (s.kompaktfolge >= 0)
            oben.push_back(&s);
    std::sort(oben.begin(), oben.end(),
              [](const Steuerelement* a, const Steuerelement* b) { return a->kompaktfolge < b->kompaktfolge; });
    std::vector<std::string> namen;
    for (const Steuerelement* o : oben)
        for (const Steuerelement& s : Fensteraufbau())
            if (s.tabfolge >= 0 && (&s == o || s.eltern == o->name))
                namen.push_back(s.name);
    return namen;
}

Rechteck imFenster(const Steuerelement& s)
{
    Rechteck r = s.lage;
    for (const Steuerelement* e = &s; !e->eltern.empty();) {
        e = &steuerelement(e->eltern);
        r.links += e->lage.links;
        r.oben += e->lage.oben;
    }
    return r;
}

bool beschrieben(std::string_view name)
{
    return std::any_of(Fensteraufbau().begin(), Fensteraufbau().end(),
                       [name](const Steuerelement& s) { return s.name == name; });
}

bool liegtIn(std::string_view name, std::string_view aussen)
{
    if (!beschrieben(name))
        return false;
    for (const Steuerelement* s = &steuerelement(name);; s = &steuerelement(s->eltern)) {
        if (s->name == aussen)
            return true;
        if (s->eltern.empty())
            return false;
    }
}

} // namespace kivora::fenster
