#pragma once
// A window for the core's behaviour without any toolkit: it records what the window
// would be told, answers dialogs as a test says (at once, or later), keeps files in
// memory, passes the focus on from a control it hides as a toolkit does, and draws the
// picture into a pixel buffer of the client area.

#include "core/basis/Laufzeitfehler.h"
#include "core/canvas/Pixelpuffer.h"
#include "core/fenster/Ansage.h"
#include "core/fenster/Aufbau.h"
#include "core/fenster/TForm1.h"

#include <array>
#include <functional>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

namespace kivora::test {

class TestPort : public fenster::Fensterport {
public:
    fenster::Groesse bildschirm{1280, 1024};
    /// Every call as one line ("zeitregler 0 sichtbar", "memo 13 nurLesen", …).
    std::vector<std::string> protokoll;
    std::vector<fenster::DialogAnfrage> dialoge;
    /// The answer each dialog gets at once; none: the answer waits in `offen`.
    std::optional<fenster::Dialogknopf> antwort = fenster::Dialogknopf::OK;
    std::vector<std::function<void(fenster::Dialogknopf)>> offen;
    // What the window shows.
    std::vector<std::string> memo{std::string()};
    bool memoNurLesen = false;
    int zeitPosition = 250;
    bool zeitSichtbar = true;
    int beispiel = -1;
    bool geschlossen = false;
    std::string bildtext, zeittext, ergebnistext;
    std::string abspielName;
    bool abspielGedrueckt = false, abspielSichtbar = true;
    bool taktAn = false;
    // The capture's folder.
    fenster::Ablage ablageArt = fenster::Ablage::Verzeichnis;
    std::set<std::string> vorhanden;
    std::map<std::string, std::vector<std::uint8_t>> geschrieben;
    std::optional<std::string> pruefFehler;    ///< every name check fails with this
    std::optional<std::string> schreibFehler;  ///< every write fails with this
    std::vector<fenster::Mauszeiger> zeiger;

    /// The error reports shown so far (their texts).
    std::vector<std::string> fehler() const
    {
        std::vector<std::string> f;
        for (const auto& d : dialoge)
            if (d.art == fenster::DialogArt::Fehler)
                f.push_back(d.text);
        return f;
    }

    fenster::Groesse bildschirmgroesse() const override { return bildschirm; }
    void fenstergroesseSetzen(fenster::Groesse g) override { notiere("groesse " + zahlen({g.breite, g.hoehe})); }
    void fensterpositionSetzen(fenster::Punkt p) override { notiere("position " + zahlen({p.x, p.y})); }
    void fensterfarbeSetzen(const basis::TColor& f) override { notiere("fensterfarbe " + basis::farbText(f)); }
    void titelSetzen(const std::string& t) override { notiere("titel " + t); }
    void fensterschriftSetzen(const canvas::TFont& s) override { notiere("schrift " + s.Name); }
    void zeigen() override { notiere("zeigen"); }
    void schliessen() override
    {
        geschlossen = true;
        notiere("schliessen");
    }
    void bildZeigen(bool sofort) override { notiere(sofort ? "bild sofort" : "bild"); }
    void knopfSetzen(const std::string&, const std::string& text, const fenster::Rechteck& r) override
    {
        notiere("knopf " + text + " " + zahlen({r.links, r.oben, r.breite, r.hoehe}));
    }
    void lageSetzen(const std::string&, const fenster::Rechteck& r) override
    {
        notiere("lage " + zahlen({r.links, r.oben, r.breite, r.hoehe}));
    }
    void beispielSetzen(int i) override
    {
        beispiel = i;
        notiere("beispiel " + std::to_string(i));
    }
    void memoSetzen(const std::vector<std::string>& zeilen, bool nurLesen) override
    {
        memo = zeilen;
        memoNurLesen = nurLesen;
        notiere("memo " + std::to_string(zeilen.size()));
    }
    void zeitreglerSetzen(int position, bool sichtbar) override
    {
        if (!sichtbar)
            verbergen("TB_zeit");
        zeitPosition = position;
        zeitSichtbar = sichtbar;
        notiere("zeitregler " + std::to_string(position) + (sichtbar ? " sichtbar" : " verborgen"));
    }
    void abspielknopfSetzen(const std::string& name, bool spielt, bool sichtbar) override
    {
        if (!sichtbar)
            verbergen("B_abspielen");
        abspielName = name;
        abspielGedrueckt = spielt;
        abspielSichtbar = sichtbar;
        notiere("abspielknopf " + name + (spielt ? " gedrueckt" : "") + (sichtbar ? " sichtbar" : " verborgen"));
    }
    void taktSetzen(bool an) override
    {
        taktAn = an;
        notiere(an ? "takt an" : "takt aus");
    }
    void radioFarbenSetzen(const basis::TColor& h, const basis::TColor& t) override
    {
        notiere("radiofarben " + basis::farbText(h) + " " + basis::farbText(t));
    }
    /// The control with the focus, as a user's click or Tab would leave it; the behaviour's
    /// `fokusSetzen` moves it.
    std::string fokus;
    void fokusSetzen(const std::string& name) override
    {
        fokus = name;
        notiere("fokus " + name);
    }
    std::string fokussiert() const override { return fokus; }
    bool eigeneSichtbar = false, memoSichtbar = true;
    std::array<std::string, 2> formeln, formelfehler;
    void eigeneZeigen(bool sichtbar, bool memo) override
    {
        if (!sichtbar)
            verbergen("P_eigene");
        if (!memo)
            verbergen("M_bsp");
        memoSichtbar = memo;
        if (sichtbar == eigeneSichtbar)
            return;
        eigeneSichtbar = sichtbar;
        notiere(sichtbar ? "eigene sichtbar" : "eigene verborgen");
    }
    void formelSetzen(int feld, const std::string& text) override
    {
        formeln.at(static_cast<std::size_t>(feld)) = text;
        notiere("formel " + std::to_string(feld) + " " + text);
    }
    void formelfehlerSetzen(int feld, const std::string& text) override
    {
        formelfehler.at(static_cast<std::size_t>(feld)) = text;
        notiere("formelfehler " + std::to_string(feld) + " " + text);
    }
    /// Reads the words as a window that shows them at once does.
    void beschreibungGeaendert() override
    {
        ++beschreibungen;
        if (!form)
            return;
        const fenster::Beschreibung& b = form->beschreibung();
        bildtext = b.bild;
        zeittext = b.zeit;
        ergebnistext = b.ergebnis;
    }
    const fenster::TForm1* form = nullptr;
    int beschreibungen = 0; ///< times the window was told that the picture changed
    /// The prediction's form as last told, and the verdicts told to be said.
    fenster::Vorhersageform vorhersage;
    std::vector<std::string> ansagen;
    void vorhersageSetzen(const fenster::Vorhersageform& f) override
    {
        if (!f.an)
            verbergen(fenster::vorhersagePanel);
        else
            for (const std::string& name : fenster::vorhersageVerdeckt)
                verbergen(name);
        vorhersage = f;
        if (f.ansagen)
            ansagen.push_back(f.urteil);
    }
    /// The view of the limits as last told, and how often it was told.
    fenster::Grenzenanzeige grenzen;
    int grenzenGesetzt = 0;
    void grenzenSetzen(const fenster::Grenzenanzeige& g) override
    {
        grenzen = g;
        ++grenzenGesetzt;
    }
    /// The exercise's panel and button as last told.
    fenster::Uebungsanzeige uebung;
    void uebungSetzen(const fenster::Uebungsanzeige& u) override
    {
        if (!u.an) {
            verbergen(fenster::uebungPanel);
            verbergen(fenster::uebungWeiter);
        }
        uebung = u;
    }
    void dialog(const fenster::DialogAnfrage& a, std::function<void(fenster::Dialogknopf)> weiter) override
    {
        dialoge.push_back(a);
        notiere("dialog " + a.titel);
        if (antwort) {
            weiter(*antwort);
            return;
        }
        offen.push_back(std::move(weiter));
    }
    void mauszeigerSetzen(fenster::Mauszeiger z) override { zeiger.push_back(z); }
    fenster::Ablage ablage() const override { return ablageArt; }
    bool namensbelegt(const std::string& name) override
    {
        if (pruefFehler)
            throw basis::Laufzeitfehler(*pruefFehler);
        return vorhanden.count(name) > 0;
    }
    fenster::Aufnahme aufnahme() override
    {
        fenster::Aufnahme b;
        b.breite = 2;
        b.hoehe = 1;
        b.rgb = {255, 0, 0, 0, 0, 255};
        return b;
    }
    void dateiSchreiben(const std::string& name, const std::vector<std::uint8_t>& daten) override
    {
        if (schreibFehler)
            throw basis::Laufzeitfehler(*schreibFehler);
        vorhanden.insert(name);
        geschrieben[name] = daten;
    }

private:
    void notiere(std::string zeile) { protokoll.push_back(std::move(zeile)); }
    /// As a toolkit does when it hides a control that has the focus (or holds the control
    /// that has it): the focus passes on, here to the first control of the tab order.
    void verbergen(const std::string& name)
    {
        if (fenster::liegtIn(fokus, name))
            fokus = fenster::tabreihenfolge().front();
    }
    static std::string zahlen(std::initializer_list<int> z)
    {
        std::string s;
        for (int n : z)
            s += (s.empty() ? "" : " ") + std::to_string(n);
        return s;
    }
};

/// The behaviour with its test window and a surface at ratio `faktor`, started and
/// shown as the program starts.
struct Programm {
    explicit Programm(int faktor = 1, fenster::Groesse bildschirm = {1280, 1024}, bool zeigen = true);
    ~Programm();
    Programm(const Programm&) = delete;
    Programm& operator=(const Programm&) = delete;

    TestPort port;
    canvas::Pixelpuffer puffer;
    canvas::PufferSenke senke;
    fenster::TForm1 form;
};

/// A screen reader that hears the window's announcements: what is said after a user's
/// action once the announcements' pause has passed (a second of a clock of its own).
class Zuhoerer {
public:
    explicit Zuhoerer(const fenster::TForm1& form) : form_(form) {}
    std::string nach(const std::function<void()>& aktion)
    {
        aktion();
        sprecher_.geaendert(form_, uhr_);
        uhr_ += 1000;
        return sprecher_.faellig(form_, uhr_, ",");
    }

private:
    const fenster::TForm1& form_;
    fenster::Sprecher sprecher_;
    std::int64_t uhr_ = 0;
};

} // namespace kivora::test
