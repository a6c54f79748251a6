#include "core/fenster/TForm1.h"

#include "core/basis/Laufzeitfehler.h"
#include "core/basis/Zahlenformat.h"
#include "core/fenster/Aufbau.h"
#include "core/fenster/Behandler.h"
#include "core/fenster/Bmp.h"
#include "core/fenster/Grenzentafel.h"
#include "core/fenster/Texte.h"
#include "core/fenster/Vorhersage.h"
#include "core/plot/Beschreibung.h"
#include "core/plot/Grenzen.h"
#include "core/plot/Vorhersage.h"
#include "core/plot/Zustand.h"
#include "core/signale/Eigene.h"

#include <algorithm>
#include <cstdio>

namespace kivora::fenster {

using namespace canvas;
using basis::bereich;

Punkt zentriert(Groesse bildschirm, Groesse fenster)
{
    return {(bildschirm.breite - fenster.breite) / 2, (bildschirm.hoehe - 28 - fenster.hoehe) / 2};
}

std::string TMemo::Text() const
{
    std::string t;
    for (const std::string& z : Lines)
        t += z + "\r\n";
    return t;
}

void TForm1::Regler::sichtbarSetzen(bool sichtbar)
{
    if (f_.TB_zeit.Visible == sichtbar)
        return;
    f_.TB_zeit.Visible = sichtbar;
    // Nothing plays on a track bar that is gone.
    if (!sichtbar)
        f_.anhalten();
    f_.zeitreglerZeigen();
    f_.abspielknopfZeigen();
}

TForm1::TForm1(Fensterport& port) : port_(port) {}

void TForm1::starten()
{
    ausfuehren(&TForm1::formcreate);
}

void TForm1::ausfuehren(void (TForm1::*handler)())
{
    ausfuehren([this, handler] { (this->*handler)(); });
}

void TForm1::ausfuehren(const std::function<void()>& handler)
{
    behandeln(
        handler,
        [this] {
            Canvas.beenden();
            port_.bildZeigen(false);
            if (beschreibungNeu_) {
                beschreibungNeu_ = false;
                port_.beschreibungGeaendert();
            }
        },
        [this](const std::string& text) { Fehlerbericht(text); });
}

void TForm1::Fehlerbericht(const std::string& fehlertext)
{
    // A tick must not raise the same report again while this one is shown.
    anhalten();
    MessageDlg(fehlertext + ".", DialogArt::Fehler, {Dialogknopf::OK}, Dialogknopf::OK);
}

void TForm1::MessageDlg(const std::string& text, DialogArt art, std::vector<Dialogknopf> knoepfe, Dialogknopf standard,
                        std::function<void(Dialogknopf)> weiter)
{
    const Dialogknopf escape = escapeKnopf(knoepfe, standard);
    const DialogAnfrage anfrage{art, titelFuer(art), text, std::move(knoepfe), standard, escape};
    ereignisAusloesen([&] {
        port_.dialog(anfrage, [this, weiter = std::move(weiter)](Dialogknopf k) {
            if (weiter)
                ausfuehren([&] { weiter(k); });
        });
    });
}

void TForm1::zeitreglerZeigen()
{
    port_.zeitreglerSetzen(TB_zeit.Position, TB_zeit.Visible);
}

void TForm1::abspielknopfZeigen()
{
    const bool spielt = abspieler_.spielt();
    port_.abspielknopfSetzen(spielt ? anhaltenName() : abspielenName(), spielt, TB_zeit.Visible);
}

void TForm1::SchriftSetzen(TFont& font, const std::string& name, TFontPitch pitch, const TColor& farbe, int hoehe)
{
    font.Name = name;
    font.Pitch = pitch;
    font.Color = farbe;
    font.Height = hoehe;
}

void TForm1::schriftenSetzenUndZeigen()
{
    SchriftSetzen(Canvas.Font, "Courier New", fpFixed, plot::farbe_text, -13);
    SchriftSetzen(fensterschrift_, "Courier New", fpFixed, plot::farbe_text, -13);
    port_.fensterschriftSetzen(fensterschrift_);
    port_.zeigen();
}

void TForm1::formcreate()
{
    port_.fenstergroesseSetzen({fensterbreite, fensterhoehe});
    port_.fensterpositionSetzen(zentriert(port_.bildschirmgroesse(), {fensterbreite, fensterhoehe}));
    plot::tau_zeichen = 't';
    plot::farbenStartwerte();
    plot::dunkel = false;
    port_.fensterfarbeSetzen(plot::farbe_hintergrund);
    Canvas.Pen.Color = plot::farbe_text;
    Canvas.Font.Color = plot::farbe_text;
    port_.titelSetzen(Fenstertitel());

    // The places and captions that start-up sets are those of the window's description.
    const Steuerelement& bmp = steuerelement("B_bmp");
    const Steuerelement& beenden = steuerelement("B_beenden");
    port_.knopfSetzen(bmp.name, bmp.text, bmp.lage);
    port_.knopfSetzen(beenden.name, beenden.text, beenden.lage);
    port_.lageSetzen("RG_klapp", steuerelement("RG_klapp").lage);
    CB_bsp.ItemIndex = -1;
    port_.beispielSetzen(-1);
    plot::klapp_e = false;
    plot::klapp_g = false;
    plot::vorhersageZuruecksetzen();

    // The notice waits for its answer; start-up goes on once it is closed, however
    // late that is.
    const Groesse bildschirm = port_.bildschirmgroesse();
    if (bildschirm.breite < fensterbreite || bildschirm.hoehe < fensterhoehe) {
        MessageDlg(Bildschirmhinweis(), DialogArt::Information, {Dialogknopf::OK}, Dialogknopf::OK,
                   [this](Dialogknopf) { formcreateFortsetzen(); });
        return;
    }
    formcreateFortsetzen();
}

void TForm1::formcreateFortsetzen()
{
    schriftenSetzenUndZeigen();
    Canvas.Pen.Style = psSolid;
    Canvas.Pen.Width = 1;
    Canvas.Pen.Color = basis::clBlack;
    // The stored position differs, so this raises the track bar's change event: a
    // nested redraw. It runs before the track bar is made visible.
    plot::zeit_pos = 0;
    port_.lageSetzen("TB_zeit", steuerelement("TB_zeit").lage);
    TB_zeit_PositionSetzen(plot::zeit_pos);
    if (!TB_zeit.Visible) {
        TB_zeit.Visible = true;
        zeitreglerZeigen();
        abspielknopfZeigen();
    }
    schriftenSetzenUndZeigen();
    port_.fokusSetzen("B_beenden");
    bildNeuzeichnen();
}

void TForm1::FormPaint()
{
    Canvas.Brush.Style = bsSolid;
    Canvas.Brush.Color = plot::farbe_hintergrund;
    Canvas.Rectangle(0, 0, 1023, 768);
    Canvas.Brush.Style = bsClear;
    Canvas.Pen.Style = psSolid;
    Canvas.Pen.Width = 1;
    Canvas.Pen.Color = basis::clBlack;
}

void TForm1::ersteDarstellung()
{
    if (erstmalsGezeigt_)
        return;
    erstmalsGezeigt_ = true;
    beschreibungNeu_ = true;
    beschreibung_.reset();
    ausfuehren(&TForm1::FormPaint);
}

void TForm1::flaecheErsetzt()
{
    // The start-up picture is only background; a drawn picture is drawn again.
    if (nachStartGezeichnet_)
        ausfuehren(&TForm1::bildNeuzeichnen);
}

void TForm1::B_beendenClick()
{
    anhalten();
    port_.schliessen();
}

void TForm1::beispielGewaehlt(int itemIndex)
{
    anhalten();
    CB_bsp.ItemIndex = std::clamp(itemIndex, -1, static_cast<int>(Beispieleintraege().size()) - 1);
    ausfuehren(&TForm1::CB_bspChange);
}

void TForm1::klappenGewaehlt(int itemIndex)
{
    anhalten();
    if (itemIndex == RG_klapp.ItemIndex || itemIndex < 0 || itemIndex > 1)
        return;
    RG_klapp.ItemIndex = itemIndex;
    ausfuehren(&TForm1::RG_klappClick);
}

void TForm1::formelEingegeben(int feld, const std::string& text)
{
    anhalten();
    formel_feld_ = std::clamp(feld, signale::feld_e, signale::feld_g);
    formel_eingabe_ = text;
    ausfuehren(&TForm1::E_formelChange);
}

void TForm1::E_formelChange()
{
    const auto f = static_cast<std::size_t>(formel_feld_);
    const std::string vorher = signale::eigene_formel[f];
    const std::string fehlerVorher = signale::eigene_fehler[f];
    signale::formelEingeben(formel_feld_, formel_eingabe_);
    if (signale::eigene_fehler[f] != fehlerVorher)
        port_.formelfehlerSetzen(formel_feld_, signale::eigene_fehler[f]);
    // A bad text leaves the formula in force, and so the picture, as they were.
    if (plot::bsp_nr == 4 && signale::eigene_formel[f] != vorher)
        bildNeuzeichnen();
}

void TForm1::fokusRetten(const std::vector<std::string>& verschwinden, const std::string& ziel)
{
    if (verschwinden.empty())
        return;
    const std::string fokus = port_.fokussiert();
    if (std::any_of(verschwinden.begin(), verschwinden.end(), [&fokus](const std::string& v) { return liegtIn(fokus, v); }))
        port_.fokusSetzen(ziel);
}

void TForm1::eigeneZeigen(const std::string& fokusZiel)
{
    const bool gewaehlt = plot::bsp_nr == 4;
    if (gewaehlt && !eigeneGewaehlt_)
        for (const int feld : {signale::feld_e, signale::feld_g}) {
            port_.formelSetzen(feld, signale::eigene_eingabe[static_cast<std::size_t>(feld)]);
            port_.formelfehlerSetzen(feld, signale::eigene_fehler[static_cast<std::size_t>(feld)]);
        }
    eigeneGewaehlt_ = gewaehlt;
    // The prediction's form covers the memo's place, and the editor with it: neither may
    // take the focus behind the form.
    const bool verdeckt = plot::vorhersage_an;
    const std::pair<bool, bool> sichtbar{gewaehlt && !verdeckt, !gewaehlt && !verdeckt};
    if (sichtbar == eigeneSichtbar_)
        return;
    std::vector<std::string> verschwinden;
    if (eigeneSichtbar_.first && !sichtbar.first)
        verschwinden.emplace_back("P_eigene");
    if (eigeneSichtbar_.second && !sichtbar.second)
        verschwinden.emplace_back("M_bsp");
    fokusRetten(verschwinden, fokusZiel);
    eigeneSichtbar_ = sichtbar;
    port_.eigeneZeigen(sichtbar.first, sichtbar.second);
}

void TForm1::zeitGewaehlt(int position)
{
    anhalten();
    zeitSchritt(position, false);
}

void TForm1::zeitSchritt(int position, bool daumenZeigen)
{
    position = std::clamp(position, Abspieler::anfang, Abspieler::ende);
    if (position == TB_zeit.Position)
        return;
    TB_zeit.Position = position;
    if (daumenZeigen)
        zeitreglerZeigen();
    ausfuehren(&TForm1::TB_zeit_change);
}

void TForm1::abspielenGewaehlt()
{
    if (abspieler_.spielt()) {
        anhalten();
        return;
    }
    if (!TB_zeit.Visible)
        return;
    abspieler_.starten();
    abspielknopfZeigen();
    port_.taktSetzen(true);
    // Played to the end, it starts again from the beginning, shown at once; an error of
    // that redraw stops it again.
    if (TB_zeit.Position >= Abspieler::ende)
        zeitSchritt(Abspieler::anfang, true);
}

void TForm1::takt(double jetzt_ms)
{
    if (!abspieler_.spielt())
        return;
    zeitSchritt(abspieler_.ziel(jetzt_ms, TB_zeit.Position), true);
    if (TB_zeit.Position >= Abspieler::ende)
        anhalten();
}

void TForm1::anhalten()
{
    if (!abspieler_.spielt())
        return;
    abspieler_.anhalten();
    port_.taktSetzen(false);
    abspielknopfZeigen();
}

void TForm1::TB_zeit_PositionSetzen(int position)
{
    if (position == TB_zeit.Position)
        return;
    TB_zeit.Position = position;
    zeitreglerZeigen();
    ereignisAusloesen([this] { ausfuehren(&TForm1::TB_zeit_change); });
}

void TForm1::CB_bspChange()
{
    vorhersageNeu();
    plot::bsp_nr = bereich<std::uint8_t>(basis::plus(CB_bsp.ItemIndex, 1));
    M_bsp.Lines.clear();
    M_bsp.ReadOnly = true;
    port_.memoSetzen(M_bsp.Lines, M_bsp.ReadOnly);
    const auto anfuegen = [this](const std::vector<std::string>& zeilen) {
        M_bsp.Lines.insert(M_bsp.Lines.end(), zeilen.begin(), zeilen.end());
        port_.memoSetzen(M_bsp.Lines, M_bsp.ReadOnly);
    };
    if (plot::bsp_nr == 1)
        anfuegen(Beispieltext1());
    if (plot::bsp_nr == 2) {
        // Example 2 starts at t = −2 s. Moving the track bar redraws once by itself,
        // before the memo is filled.
        plot::zeit_pos = -100;
        TB_zeit_PositionSetzen(-100);
        anfuegen(Beispieltext2());
    }
    if (plot::bsp_nr == 3)
        anfuegen(Beispieltext3());
    eigeneZeigen("CB_bsp");
    bildNeuzeichnen();
}

void TForm1::RG_klappClick()
{
    vorhersageNeu();
    if (RG_klapp.ItemIndex == 0) {
        plot::klapp_e = true;
        plot::klapp_g = false;
    }
    if (RG_klapp.ItemIndex == 1) {
        plot::klapp_e = false;
        plot::klapp_g = true;
    }
    bildNeuzeichnen();
}

void TForm1::TB_zeit_change()
{
    plot::zeit_pos = TB_zeit.Position;
    bildNeuzeichnen();
}

void TForm1::B_invertClick()
{
    anhalten();
    plot::farbenSetzen(plot::dunkel ? plot::helleFarben : plot::dunkleFarben);
    port_.radioFarbenSetzen(plot::farbe_hintergrund, plot::farbe_text);
    plot::dunkel = !plot::dunkel;

    port_.fensterfarbeSetzen(plot::farbe_hintergrund);
    Canvas.Pen.Color = plot::farbe_text;
    Canvas.Font.Color = plot::farbe_text;
    // The immediate repaint paints the drawing area in the new background colour.
    FormPaint();
    Canvas.beenden();
    port_.bildZeigen(true);
    bildNeuzeichnen();
}

// ---------------------------------------------------------------------------------------
// Predict, then check.

void TForm1::vorhersageGewaehlt()
{
    ausfuehren(&TForm1::B_vorhersageClick);
}

void TForm1::vorhersageBearbeitet(int frage, const std::string& text)
{
    if (!plot::vorhersage_an || frage < 0 || frage >= static_cast<int>(plot::fragenzahl))
        return;
    plot::vorhersage_eingaben[static_cast<std::size_t>(frage)] = text;
    vorhersageZeigen(false);
}

void TForm1::pruefenGewaehlt()
{
    ausfuehren(&TForm1::B_pruefenClick);
}

void TForm1::B_vorhersageClick()
{
    plot::vorhersage_an = !plot::vorhersage_an;
    plot::vorhersageLeeren();
    vorhersageZeigen(false);
    bildNeuzeichnen();
}

void TForm1::grenzenGewaehlt()
{
    ausfuehren(&TForm1::B_grenzenClick);
}

void TForm1::B_grenzenClick()
{
    plot::grenzen_an = !plot::grenzen_an;
    bildNeuzeichnen();
}

void TForm1::grenzenZeigen()
{
    Grenzenanzeige anzeige = grenzenanzeige();
    if (anzeige == grenzenGezeigt_)
        return;
    grenzenGezeigt_ = std::move(anzeige);
    port_.grenzenSetzen(grenzenGezeigt_);
}

void TForm1::B_pruefenClick()
{
    if (!plot::vorhersage_an)
        return;
    if (!plot::aGezeichnet()) {
        vorhersageZeigen(true, ErstWaehlenText());
        return;
    }
    vorhersagePruefen();
    bildNeuzeichnen();
    vorhersageZeigen(true);
}

void TForm1::vorhersageNeu()
{
    if (!plot::vorhersage_an)
        return;
    plot::vorhersageLeeren();
    vorhersageZeigen(false);
}

void TForm1::vorhersageZeigen(bool ansagen, const std::string& hinweis)
{
    Vorhersageform form = vorhersageform();
    if (!hinweis.empty())
        form.urteil = hinweis;
    form.ansagen = ansagen;
    // Only the toggle turns the form on or off; the focus in what goes waits on it. What
    // stands in the memo's place goes in `eigeneZeigen`.
    if (form.an != vorhersageGezeigt_) {
        vorhersageGezeigt_ = form.an;
        fokusRetten(form.an ? std::vector<std::string>(vorhersageVerdeckt.begin(), vorhersageVerdeckt.end())
                            : std::vector<std::string>{vorhersagePanel},
                    vorhersageSchalter);
    }
    if (ansagen) {
        ++pruefungen_;
        urteil_ = form.urteil;
    }
    port_.vorhersageSetzen(form);
    // What the form covers and where the panel of the limits stands follow it.
    grenzenZeigen();
    eigeneZeigen(vorhersageSchalter);
}

void TForm1::B_bmpClick()
{
    BildSpeichern();
}

void TForm1::BildSpeichern()
{
    anhalten();
    MessageDlg(Speicherfrage(), DialogArt::Bestaetigung, {Dialogknopf::Ja, Dialogknopf::Nein}, Dialogknopf::Ja, [this](Dialogknopf k) {
        if (k != Dialogknopf::Nein)
            speichernNachFrage();
    });
}

void TForm1::speichernNachFrage()
{
    // A name counts as taken when anything of that name exists, so that nothing is
    // ever replaced; a name that cannot be checked ends the capture with the report.
    std::string dateiname;
    for (int n = 1; n <= 99 && dateiname.empty(); ++n) {
        char name[16];
        std::snprintf(name, sizeof name, "KIVORA_2%02d.BMP", n);
        if (!port_.namensbelegt(name))
            dateiname = name;
    }
    if (dateiname.empty()) {
        MessageDlg(KeineNummerFrei(), DialogArt::Warnung, {Dialogknopf::OK}, Dialogknopf::OK);
        return;
    }

    {
        struct Sanduhr {
            Fensterport& port;
            explicit Sanduhr(Fensterport& p) : port(p) { port.mauszeigerSetzen(Mauszeiger::Sanduhr); }
            ~Sanduhr() { port.mauszeigerSetzen(Mauszeiger::Standard); }
            Sanduhr(const Sanduhr&) = delete;
            Sanduhr& operator=(const Sanduhr&) = delete;
        } sanduhr(port_);
        Canvas.beenden();
        port_.dateiSchreiben(dateiname, alsBmp(port_.aufnahme()));
    }
    MessageDlg(port_.ablage() == Ablage::Download ? Downloadbericht(dateiname) : Speicherbericht(dateiname),
               DialogArt::Bestaetigung, {Dialogknopf::OK}, Dialogknopf::OK);
}

const Beschreibung& TForm1::beschreibung() const
{
    // Reads the drawing state and the tables as the last redraw left them: between
    // handlers nothing changes them without a redraw.
    if (!beschreibung_) {
        const std::string& trenner = basis::dezimaltrenner;
        beschreibung_ = Beschreibung{plot::Bildbeschreibung(trenner, nachStartGezeichnet_),
                                     plot::Zeittext(TB_zeit.Position, trenner),
                                     nachStartGezeichnet_ ? plot::ergebnis_text : std::string()};
    }
    return *beschreibung_;
}

std::string TForm1::zeittext() const
{
    return beschreibung_ ? beschreibung_->zeit : plot::Zeittext(TB_zeit.Position, basis::dezimaltrenner);
}

void TForm1::bildNeuzeichnen()
{
    ++neuzeichnungen_;
    nachStartGezeichnet_ = erstmalsGezeigt_;
    beschreibungNeu_ = true;
    beschreibung_.reset();
    if (spur_) {
        spur_->leeren();
        Canvas.aufzeichnen(spur_);
    }
    struct Abkoppeln {
        canvas::Canvas& c;
        ~Abkoppeln() { c.aufzeichnen(nullptr); }
    } abkoppeln{Canvas};
    plot::Neuzeichnen(Canvas, regler_);
    grenzenZeigen();
}

} // namespace kivora::fenster
