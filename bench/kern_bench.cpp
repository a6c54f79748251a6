// kivora2-kern-bench: one redraw as a user triggers it (both tables and the whole
// picture into the core's pixel buffer), for every example, folding and the positions
// at both ends of the track bar, −100, 0 and 125, at pixel ratio 1 and 2 — the same program natively and in
// WebAssembly, so that the two can be compared. Of five repetitions of a short run
// the fastest counts; it prints each state's time and, last, the worst of them:
//
//     worst redraw: 0.812 ms
//
// Then, for the own signals (" Nr. 4"), a formula edit to its new picture (parse, tables,
// a(t), redraw) for a short pair and for the widest one (both non-zero from −5 s on), and
// the median of edits that type the README's example formulas for e in turn.
// Last, a track-bar step as the page makes it, at ratios 1, 2 and 3: example 3, e folded,
// 500 steps from one end to the other, each a redraw and the fetch of the rectangles that
// changed; the median and the 90th percentile of the steps, of three runs the fastest.

#include "core/canvas/Pixelpuffer.h"
#include "core/fenster/Aufbau.h"
#include "core/fenster/TForm1.h"
#include "core/plot/Zustand.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <string>
#include <vector>

namespace {

using namespace kivora;

/// A window that shows nothing and answers every dialog with its default.
class StillesFenster final : public fenster::Fensterport {
public:
    fenster::Groesse bildschirmgroesse() const override { return {1280, 1024}; }
    void fenstergroesseSetzen(fenster::Groesse) override {}
    void fensterpositionSetzen(fenster::Punkt) override {}
    void fensterfarbeSetzen(const basis::TColor&) override {}
    void titelSetzen(const std::string&) override {}
    void fensterschriftSetzen(const canvas::TFont&) override {}
    void zeigen() override {}
    void schliessen() override {}
    void bildZeigen(bool) override {}
    void knopfSetzen(const std::string&, const std::string&, const fenster::Rechteck&) override {}
    void lageSetzen(const std::string&, const fenster::Rechteck&) override {}
    void beispielSetzen(int) override {}
    void memoSetzen(const std::vector<std::string>&, bool) override {}
    void zeitreglerSetzen(int, bool) override {}
    void radioFarbenSetzen(const basis::TColor&, const basis::TColor&) override {}
    void abspielknopfSetzen(const std::string&, bool, bool) override {}
    void taktSetzen(bool) override {}
    void fokusSetzen(const std::string&) override {}
    std::string fokussiert() const override { return {}; }
    void beschreibungGeaendert() override {}
    void vorhersageSetzen(const fenster::Vorhersageform&) override {}
    void grenzenSetzen(const fenster::Grenzenanzeige&) override {}
    void dialog(const fenster::DialogAnfrage& a, std::function<void(fenster::Dialogknopf)> weiter) override
    {
        if (weiter)
            weiter(a.standard);
    }
    void mauszeigerSetzen(fenster::Mauszeiger) override {}
    fenster::Ablage ablage() const override { return fenster::Ablage::Verzeichnis; }
    bool namensbelegt(const std::string&) override { return true; }
    fenster::Aufnahme aufnahme() override { return {}; }
    void dateiSchreiben(const std::string&, const std::vector<std::uint8_t>&) override {}
};

using Uhr = std::chrono::steady_clock;

} // namespace

int main()
{
    const int positionen[] = {fenster::zeitbereich.anfang, -100, 0, 125, fenster::zeitbereich.ende};
    double schlimmste = 0;
    for (const int faktor : {1, 2}) {
        plot::zustandZuruecksetzen();
        StillesFenster port;
        canvas::Pixelpuffer puffer(fenster::clientflaeche.breite, fenster::clientflaeche.hoehe, faktor, canvas::Pixelformat::XRGB32);
        canvas::PufferSenke senke(puffer);
        fenster::TForm1 form(port);
        form.Canvas.binden(&senke);
        form.starten();
        form.ersteDarstellung();
        for (int bsp = 1; bsp <= 4; ++bsp)
            for (int klapp = 0; klapp <= 1; ++klapp)
                for (const int pos : positionen) {
                    form.beispielGewaehlt(bsp - 1);
                    form.klappenGewaehlt(klapp);
                    form.zeitGewaehlt(pos);
                    double beste = 1e9;
                    for (int wiederholung = 0; wiederholung < 5; ++wiederholung) {
                        constexpr int n = 10;
                        const auto a = Uhr::now();
                        for (int i = 0; i < n; ++i)
                            form.ausfuehren(&fenster::TForm1::TB_zeit_change);
                        beste = std::min(beste, std::chrono::duration<double, std::milli>(Uhr::now() - a).count() / n);
                    }
                    std::printf("ratio%d/example%d/%s/%d: %.3f ms\n", faktor, bsp, klapp ? "g" : "e", pos, beste);
                    schlimmste = std::max(schlimmste, beste);
                }
        if (faktor == 1) {
            const struct {
                const char* name;
                const char* e[2];
                const char* g;
            } paare[] = {{"short", {"rect(t)", "rect(t - 0.5)"}, "3 * exp(-t) * eps(t)"},
                         {"widest", {"eps(t + 5)", "2 * eps(t + 5)"}, "eps(t + 5)"}};
            form.beispielGewaehlt(3);
            for (const auto& paar : paare) {
                form.formelEingegeben(1, paar.g);
                double beste = 1e9;
                for (int wiederholung = 0; wiederholung < 10; ++wiederholung) {
                    const auto a = Uhr::now();
                    form.formelEingegeben(0, paar.e[wiederholung % 2]);
                    beste = std::min(beste, std::chrono::duration<double, std::milli>(Uhr::now() - a).count());
                }
                std::printf("ratio1/example4/formula edit, %s pair: %.3f ms\n", paar.name, beste);
            }
            const char* const readme[] = {"5 * eps(t) * eps(2.5 - t)", "50*rect((t+1)/0,04)", "e^(-t)*eps(t)",
                                          "delta(t) + 0,5*delta(t-2)", "2t*eps(t)*eps(2-t)", "exp(-t)*delta(t-1)",
                                          "-2*rect(t-1)", "1e-3*eps(t)"};
            form.formelEingegeben(1, "3 * exp(-t) * eps(t)");
            std::vector<double> zeiten;
            for (int wiederholung = 0; wiederholung < 5; ++wiederholung)
                for (const char* formel : readme) {
                    const auto a = Uhr::now();
                    form.formelEingegeben(0, formel);
                    zeiten.push_back(std::chrono::duration<double, std::milli>(Uhr::now() - a).count());
                }
            std::sort(zeiten.begin(), zeiten.end());
            std::printf("ratio1/example4/formula edit, the README's formulas: median %.3f ms\n", zeiten[zeiten.size() / 2]);
        }
        form.Canvas.binden(nullptr);
    }
    std::printf("worst redraw: %.3f ms\n", schlimmste);

    for (const int faktor : {1, 2, 3}) {
        plot::zustandZuruecksetzen();
        StillesFenster port;
        canvas::Pixelpuffer puffer(fenster::zeichenflaeche.breite, fenster::zeichenflaeche.hoehe, faktor,
                                   canvas::Pixelformat::RGBA8);
        canvas::PufferSenke senke(puffer);
        fenster::TForm1 form(port);
        form.Canvas.binden(&senke);
        form.starten();
        form.ersteDarstellung();
        form.beispielGewaehlt(2);
        form.klappenGewaehlt(0);
        double median = 1e9, p90 = 1e9;
        for (int lauf = 0; lauf < 3; ++lauf) {
            form.zeitGewaehlt(fenster::zeitbereich.anfang);
            senke.geaenderteAbholen(canvas::kopierkostenSeite);
            std::vector<double> zeiten;
            for (int pos = fenster::zeitbereich.anfang + 1; pos <= fenster::zeitbereich.ende; ++pos) {
                const auto a = Uhr::now();
                form.zeitGewaehlt(pos);
                senke.geaenderteAbholen(canvas::kopierkostenSeite);
                zeiten.push_back(std::chrono::duration<double, std::milli>(Uhr::now() - a).count());
            }
            std::sort(zeiten.begin(), zeiten.end());
            median = std::min(median, zeiten[zeiten.size() / 2]);
            p90 = std::min(p90, zeiten[zeiten.size() * 9 / 10]);
        }
        std::printf("ratio%d/example3/e/step: median %.3f ms, 90th percentile %.3f ms\n", faktor, median, p90);
        form.Canvas.binden(nullptr);
    }
    return 0;
}
