#include "core/signale/Eigene.h"

#include "core/basis/Zahlenformat.h"
#include "core/signale/Formel.h"

#include <algorithm>
#include <cmath>
#include <variant>
#include <vector>

namespace kivora::signale {

const std::array<std::string, 2> eigene_startformeln = {"5 * eps(t) * eps(2.5 - t)", "3 * exp(-t) * eps(t)"};

std::array<std::string, 2> eigene_eingabe = eigene_startformeln;
std::array<std::string, 2> eigene_formel = eigene_startformeln;
std::array<std::string, 2> eigene_fehler;

namespace {

constexpr std::int32_t k_max = 5000;        ///< the tables span k = −5000..5000
constexpr std::int32_t k_gezeichnet = 2500; ///< the diagrams draw k = −2500..2500
constexpr std::size_t proben = 2 * k_max + 1;

/// Samples of a formula in force, index k + 5000, and the first and last sample that is
/// not 0 (erstes > letztes: none is).
struct Proben {
    std::vector<double> werte = std::vector<double>(proben, 0.0);
    std::int32_t erstes = 1, letztes = 0;
};

std::array<Proben, 2> proben_;
std::vector<double> ergebnis_(501, 0.0); ///< a(t) at column i, index i + 250
std::array<Wertebereich, 7> bereiche_{};
bool berechnet_ = false;

Wertebereich umfassen(Wertebereich b, double v)
{
    return {std::min(b.min, v), std::max(b.max, v)};
}

/// The samples of `f`, or the error of the first sample that cannot be taken.
std::variant<Proben, std::string> abtasten(const Formel& f)
{
    Proben p;
    for (std::int32_t k = -k_max; k <= k_max; ++k) {
        const double t = static_cast<double>(k) / 500.0;
        const double v = f.wert(t);
        const auto bei = [t] { return " bei t = " + basis::formatFest(static_cast<basis::Extended>(t), 3) + " s"; };
        if (!std::isfinite(v))
            return "Kein endlicher Wert" + bei();
        if (std::fabs(v) > eigene_hoechstwert)
            return "Betrag größer als 1000000" + bei();
        if (v != 0.0 && k < -k_gezeichnet)
            return "Das Signal ist" + bei() + " nicht 0; vor -5 s muss es 0 sein";
        p.werte[static_cast<std::size_t>(k + k_max)] = v;
        if (v != 0.0) {
            if (p.erstes > p.letztes)
                p.erstes = k;
            p.letztes = k;
        }
    }
    return p;
}

/// a(t) at every column and the ranges of what the diagrams show, from the samples.
void ergebnisBerechnen()
{
    const Proben& e = proben_[feld_e];
    const Proben& g = proben_[feld_g];
    const auto bereichVon = [](const Proben& p, std::int32_t von, std::int32_t bis) {
        Wertebereich b;
        for (std::int32_t k = von; k <= bis; ++k)
            b = umfassen(b, p.werte[static_cast<std::size_t>(k + k_max)]);
        return b;
    };
    bereiche_[static_cast<int>(Groesse::E)] = bereichVon(e, -k_gezeichnet, k_gezeichnet);
    bereiche_[static_cast<int>(Groesse::EGeklappt)] = bereichVon(e, -k_max, k_max);
    bereiche_[static_cast<int>(Groesse::G)] = bereichVon(g, -k_gezeichnet, k_gezeichnet);
    bereiche_[static_cast<int>(Groesse::GGeklappt)] = bereichVon(g, -k_max, k_max);

    Wertebereich produktG, produktE, a;
    const double* ew = e.werte.data() + k_max;
    const double* gw = g.werte.data() + k_max;
    for (std::int32_t i = -250; i <= 250; ++i) {
        const std::int32_t n = 10 * i; // t in samples: pairs (k, n − k)
        const std::int32_t von = std::max(e.erstes, n - g.letztes);
        const std::int32_t bis = std::min(e.letztes, n - g.erstes);
        double summe = 0.0;
        for (std::int32_t k = von; k <= bis; ++k)
            summe += ew[k] * gw[n - k];
        // Diagram 3 draws τ = −5 s … 5 s: the unfolded signal's sample lies there.
        for (std::int32_t k = std::max(von, -k_gezeichnet); k <= std::min(bis, k_gezeichnet); ++k)
            produktG = umfassen(produktG, ew[k] * gw[n - k]);
        for (std::int32_t k = std::max(von, n - k_gezeichnet); k <= std::min(bis, n + k_gezeichnet); ++k)
            produktE = umfassen(produktE, ew[k] * gw[n - k]);
        const double wert = summe / 500.0;
        ergebnis_[static_cast<std::size_t>(i + 250)] = wert;
        a = umfassen(a, wert);
    }
    bereiche_[static_cast<int>(Groesse::ProduktGGeklappt)] = produktG;
    bereiche_[static_cast<int>(Groesse::ProduktEGeklappt)] = produktE;
    bereiche_[static_cast<int>(Groesse::A)] = a;
}

void sicherstellen()
{
    if (berechnet_)
        return;
    for (int feld : {feld_e, feld_g}) {
        const auto f = formelLesen(eigene_formel[static_cast<std::size_t>(feld)]);
        auto p = abtasten(std::get<Formel>(f));
        proben_[static_cast<std::size_t>(feld)] = std::move(std::get<Proben>(p));
    }
    ergebnisBerechnen();
    berechnet_ = true;
}

} // namespace

std::string formelPruefen(std::string_view text)
{
    const auto gelesen = formelLesen(text);
    if (const auto* fehler = std::get_if<Formelfehler>(&gelesen))
        return fehler->text;
    const auto p = abtasten(std::get<Formel>(gelesen));
    if (const auto* fehler = std::get_if<std::string>(&p))
        return *fehler;
    return {};
}

bool formelEingeben(int feld, std::string_view text)
{
    const auto f = static_cast<std::size_t>(std::clamp(feld, feld_e, feld_g));
    sicherstellen();
    eigene_eingabe[f] = std::string(text);
    const auto gelesen = formelLesen(text);
    if (const auto* fehler = std::get_if<Formelfehler>(&gelesen)) {
        eigene_fehler[f] = fehler->text;
        return false;
    }
    auto p = abtasten(std::get<Formel>(gelesen));
    if (const auto* fehler = std::get_if<std::string>(&p)) {
        eigene_fehler[f] = *fehler;
        return false;
    }
    eigene_fehler[f].clear();
    if (eigene_formel[f] == text)
        return true;
    eigene_formel[f] = std::string(text);
    proben_[f] = std::move(std::get<Proben>(p));
    ergebnisBerechnen();
    return true;
}

double eigenerWert(int feld, std::int32_t k)
{
    sicherstellen();
    return proben_[static_cast<std::size_t>(std::clamp(feld, feld_e, feld_g))]
        .werte.at(static_cast<std::size_t>(std::clamp(k, -k_max, k_max) + k_max));
}

double eigenesErgebnis(std::int32_t i)
{
    sicherstellen();
    return ergebnis_.at(static_cast<std::size_t>(std::clamp(i, -250, 250) + 250));
}

Wertebereich eigenerBereich(Groesse g)
{
    sicherstellen();
    return bereiche_.at(static_cast<std::size_t>(g));
}

double eigenesProdukt(std::int32_t e_index, std::int32_t g_index)
{
    return eigenerWert(feld_e, e_index) * eigenerWert(feld_g, g_index);
}

void eigeneZuruecksetzen()
{
    eigene_eingabe = eigene_startformeln;
    eigene_fehler = {};
    if (eigene_formel != eigene_startformeln) {
        eigene_formel = eigene_startformeln;
        berechnet_ = false;
    }
}

} // namespace kivora::signale
