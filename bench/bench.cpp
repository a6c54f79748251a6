// kivora2-bench: the cost of one redraw as a user triggers it (both tables and the
// whole picture into the window's surface) for every example, folding and some
// positions, at device pixel ratio 1 and 2, beside the cost of clearing a surface of
// the same size. It ends with the worst redraw as a multiple of a clear, per ratio.
//
// The machine's speed drifts (other load, frequency, a virtual machine's neighbours),
// so each redraw benchmark also clears a surface of the same size between its
// redraws, timed apart: the ratio of a state compares a redraw with clears measured in
// the same moments. Of several repetitions, the fastest of each is taken.

#include "core/fenster/Aufbau.h"
#include "desktop/Dialoge.h"
#include "desktop/Hauptfenster.h"

#include <QApplication>
#include <QSlider>
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <map>
#include <memory>

using namespace kivora;

namespace {

// The track bar at both ends, at 0 and between.
const int positionen[] = {fenster::zeitbereich.anfang, -100, 0, 125, fenster::zeitbereich.ende};

std::map<qreal, std::unique_ptr<desktop::Hauptfenster>>& fensterListe()
{
    static std::map<qreal, std::unique_ptr<desktop::Hauptfenster>> f;
    return f;
}

desktop::Hauptfenster& fensterMit(qreal dpr)
{
    auto& f = fensterListe()[dpr];
    if (!f) {
        f = std::make_unique<desktop::Hauptfenster>(nullptr, dpr);
        f->ersteDarstellung();
    }
    return *f;
}

using Uhr = std::chrono::steady_clock;

double sekunden(Uhr::duration d)
{
    return std::chrono::duration<double>(d).count();
}

void Neuzeichnen(benchmark::State& state, qreal dpr, int bsp, int klapp, int position)
{
    desktop::Hauptfenster& f = fensterMit(dpr);
    f.CB_bsp->waehlen(bsp - 1);
    f.RG_klapp->waehlen(klapp);
    f.TB_zeit->setValue(position);
    QImage leer(desktop::Hauptfenster::clientGroesse * dpr, QImage::Format_RGB32);
    leer.setDevicePixelRatio(dpr);
    double loeschen = 0;
    for (auto _ : state) {
        const auto a = Uhr::now();
        f.ausfuehren(&fenster::TForm1::TB_zeit_change);
        const auto b = Uhr::now();
        leer.fill(Qt::white);
        benchmark::DoNotOptimize(leer.constBits());
        const auto c = Uhr::now();
        state.SetIterationTime(sekunden(b - a));
        loeschen += sekunden(c - b);
    }
    state.counters["clear_ms"] = benchmark::Counter(loeschen * 1000.0, benchmark::Counter::kAvgIterations);
}

void Loeschen(benchmark::State& state, qreal dpr)
{
    QImage bild(desktop::Hauptfenster::clientGroesse * dpr, QImage::Format_RGB32);
    bild.setDevicePixelRatio(dpr);
    for (auto _ : state) {
        bild.fill(Qt::white);
        benchmark::DoNotOptimize(bild.constBits());
    }
}

/// Passes everything on to the console and keeps, per benchmark, the fastest
/// repetition's redraw and clear times (seconds).
class Sammler : public benchmark::ConsoleReporter {
public:
    struct Zeiten {
        double neuzeichnen = 1e9, loeschen = 1e9;
    };
    std::map<std::string, Zeiten> zeiten;

    void ReportRuns(const std::vector<Run>& runs) override
    {
        for (const Run& r : runs) {
            if (r.run_type != Run::RT_Iteration || r.iterations <= 0)
                continue;
            Zeiten& z = zeiten[r.run_name.str()];
            z.neuzeichnen = std::min(z.neuzeichnen, r.real_accumulated_time / static_cast<double>(r.iterations));
            const auto c = r.counters.find("clear_ms");
            if (c != r.counters.end())
                z.loeschen = std::min(z.loeschen, c->second.value / 1000.0);
        }
        ConsoleReporter::ReportRuns(runs);
    }
};

} // namespace

int main(int argc, char* argv[])
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    desktop::antworterSetzen([](const desktop::DialogAnfrage& d) { return d.standard; });

    for (qreal dpr : {1.0, 2.0}) {
        const std::string r = "ratio" + std::to_string(static_cast<int>(dpr));
        benchmark::RegisterBenchmark((r + "/clear").c_str(), Loeschen, dpr);
        for (int bsp = 1; bsp <= 3; ++bsp)
            for (int klapp = 0; klapp <= 1; ++klapp)
                for (int pos : positionen)
                    benchmark::RegisterBenchmark((r + "/redraw/example" + std::to_string(bsp) + (klapp ? "/g" : "/e")
                                                  + "/" + std::to_string(pos))
                                                     .c_str(),
                                                 Neuzeichnen, dpr, bsp, klapp, pos)
                        ->Unit(benchmark::kMillisecond)
                        ->UseManualTime();
    }
    // Five short repetitions by default; the ratios use the fastest of each, the one
    // least disturbed by whatever else the machine does.
    std::vector<char*> argumente(argv, argv + argc);
    std::string wiederholungen = "--benchmark_repetitions=5";
    std::string mindestzeit = "--benchmark_min_time=0.1";
    const auto gesetzt = [&](const char* option) {
        return std::any_of(argv + 1, argv + argc, [option](const char* a) { return std::string(a).rfind(option, 0) == 0; });
    };
    if (!gesetzt("--benchmark_repetitions"))
        argumente.push_back(wiederholungen.data());
    if (!gesetzt("--benchmark_min_time"))
        argumente.push_back(mindestzeit.data());
    int anzahl = static_cast<int>(argumente.size());
    benchmark::Initialize(&anzahl, argumente.data());
    Sammler sammler;
    benchmark::RunSpecifiedBenchmarks(&sammler);
    fensterListe().clear();

    for (int dpr : {1, 2}) {
        const std::string r = "ratio" + std::to_string(dpr);
        double schlimmste = 0;
        for (const auto& [name, z] : sammler.zeiten)
            if (name.rfind(r + "/redraw/", 0) == 0 && z.loeschen < 1e9)
                schlimmste = std::max(schlimmste, z.neuzeichnen / z.loeschen);
        if (schlimmste > 0)
            std::printf("worst redraw / clear at ratio %d: %.1f\n", dpr, schlimmste);
    }
    benchmark::Shutdown();
    return 0;
}
