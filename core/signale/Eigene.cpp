#include "core/signale/Eigene.h"
#include "core/texte/Katalog.h"

#include "core/basis/Laufzeitfehler.h"
#include "core/basis/Zahlenformat.h"
#include "core/signale/Formel.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <optional>
#include <string>
#include <utility>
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

/// Samples of a formula in force, index k + 5000: the mean of the two sides at each
/// sample (`werte`, what the diagrams draw) and half the jump from the left side to the
/// right (`halbsprung`, 0 where the signal is continuous), the samples with a jump, the
/// impulses, and the first and last sample that is not 0 (erstes > letztes: none is).
struct Proben {
    std::vector<double> werte = std::vector<double>(proben, 0.0);
    std::vector<double> halbsprung = std::vector<double>(proben, 0.0);
    std::vector<std::int32_t> spruenge;
    std::vector<Impuls> impulse;
    std::optional<Formel> formel;
    std::int32_t erstes = 1, letztes = 0;
};

/// The own pair, made from `eigene_formel` at its first use.
std::optional<Formelsignale> eigene_;

Wertebereich umfassen(Wertebereich b, double v)
{
    return {std::min(b.min, v), std::max(b.max, v)};
}

std::string bei(double t)
{
    return katalog::fuellen(katalog::Text::SignalBei, {basis::formatFest(static_cast<basis::Extended>(t), 3)});
}

/// The error of a value beyond `eigene_hoechstwert` at `t`.
std::string zuGross(double t)
{
    return katalog::fuellen(katalog::Text::SignalZuGross,
                            {std::to_string(static_cast<long long>(eigene_hoechstwert)), bei(t)});
}

/// The samples of `f`, or the error of the first sample that cannot be taken. Each sample
/// reads the formula at t and just left and right of it: a jump between the sides is kept
/// as its half, so that the sum can count a jump on a sample as the middle of its sides.
std::variant<Proben, std::string> abtasten(const Formel& f)
{
    Proben p;
    std::vector<double> links(proben), rechts(proben);
    double skala = 0.0;
    for (std::int32_t k = -k_max; k <= k_max; ++k) {
        const double t = static_cast<double>(k) / 500.0;
        const auto n = static_cast<std::size_t>(k + k_max);
        const double v = f.wert(t);
        links[n] = f.wert(t - formel_seitenabstand);
        rechts[n] = f.wert(t + formel_seitenabstand);
        for (const double w : {v, links[n], rechts[n]}) {
            if (!std::isfinite(w))
                return katalog::fuellen(katalog::Text::SignalUnendlich, {bei(t)});
            if (std::fabs(w) > eigene_hoechstwert)
                return zuGross(t);
        }
        if (v != 0.0 && k < -k_gezeichnet)
            return katalog::fuellen(katalog::Text::SignalVorher, {bei(t)});
        p.werte[n] = v;
        skala = std::max({skala, std::fabs(v), std::fabs(links[n]), std::fabs(rechts[n])});
    }
    for (const Impuls& i : f.impulse()) {
        if (i.zeit < -static_cast<double>(k_gezeichnet) / 500.0 - formel_seitenabstand)
            return katalog::fuellen(katalog::Text::SignalVorher, {bei(i.zeit)});
        if (!std::isfinite(i.gewicht))
            return katalog::fuellen(katalog::Text::SignalUnendlich, {bei(i.zeit)});
        if (std::fabs(i.gewicht) > eigene_hoechstwert)
            return zuGross(i.zeit);
    }
    // A continuous signal's sides differ by about its slope times 2 ns; only a step of
    // more than 1e-4 of the signal's largest value counts as a jump.
    for (std::int32_t k = -k_max; k <= k_max; ++k) {
        const auto n = static_cast<std::size_t>(k + k_max);
        if (std::fabs(rechts[n] - links[n]) > 1e-4 * skala) {
            p.werte[n] = 0.5 * (links[n] + rechts[n]);
            p.halbsprung[n] = 0.5 * (rechts[n] - links[n]);
            p.spruenge.push_back(k);
        }
        if (p.werte[n] != 0.0 || p.halbsprung[n] != 0.0) {
            if (p.erstes > p.letztes)
                p.erstes = k;
            p.letztes = k;
        }
    }
    p.impulse = f.impulse();
    p.formel = f;
    return p;
}

/// The signal `p` between its impulses at t seconds, read from its formula as the mean of
/// its sides; 0 before −5 s, where every signal is 0.
double seitenmittel(const Proben& p, double t)
{
    if (t < -static_cast<double>(k_gezeichnet) / 500.0 - formel_seitenabstand || !p.formel)
        return 0.0;
    return p.formel->mittelwert(t);
}

/// a(t) at every column and the ranges of what the diagrams show, from the samples.
///
/// Between two samples the product under the integral is taken as a straight line from
/// the right side of the one to the left side of the next (the trapezoid rule), which is
/// exact for pieces that are straight and for jumps that lie on samples. Summed over all
/// intervals, each sample weighs the mean of its product's two sides: with e = m_e ± d_e
/// and g = m_g ± d_g on the right and left side, and g read at t − τ (whose sides swap),
/// ½·((m_e + d_e)(m_g − d_g) + (m_e − d_e)(m_g + d_g)) = m_e·m_g − d_e·d_g. The second term
/// is not 0 only where both signals jump, and is added pair by pair.
struct Ergebnis {
    std::array<Proben, 2> proben;
    std::vector<double> ergebnis = std::vector<double>(501, 0.0); ///< a(t) at column i, index i + 250
    std::vector<Impuls> ergebnis_impulse; ///< a(t)'s impulses: an impulse into an impulse
    std::array<Wertebereich, 7> bereiche{};
};

void ergebnisBerechnen(Ergebnis& d)
{
    const Proben& e = d.proben[feld_e];
    const Proben& g = d.proben[feld_g];
    auto& bereiche_ = d.bereiche;
    auto& ergebnis_ = d.ergebnis;
    auto& ergebnis_impulse_ = d.ergebnis_impulse;
    const auto bereichVon = [](const Proben& p, std::int32_t von, std::int32_t bis) {
        Wertebereich b;
        for (std::int32_t k = von; k <= bis; ++k)
            b = umfassen(b, p.werte[static_cast<std::size_t>(k + k_max)]);
        for (const Impuls& i : p.impulse)
            if (i.zeit * 500.0 >= von - 0.5 && i.zeit * 500.0 <= bis + 0.5)
                b = umfassen(b, i.gewicht);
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
        ergebnis_[static_cast<std::size_t>(i + 250)] = summe / 500.0;
    }
    for (const std::int32_t ke : e.spruenge)
        for (const std::int32_t kg : g.spruenge) {
            const std::int32_t n = ke + kg;
            if (n % 10 != 0 || n < -2500 || n > 2500)
                continue;
            const double paar = e.halbsprung[static_cast<std::size_t>(ke + k_max)]
                * g.halbsprung[static_cast<std::size_t>(kg + k_max)];
            ergebnis_[static_cast<std::size_t>(n / 10 + 250)] -= paar / 500.0;
            const double produkt = ew[ke] * gw[kg] - paar;
            if (ke >= -k_gezeichnet && ke <= k_gezeichnet)
                produktG = umfassen(produktG, produkt);
            if (kg >= -k_gezeichnet && kg <= k_gezeichnet)
                produktE = umfassen(produktE, produkt);
        }
    // An impulse of one signal adds the other signal, shifted and weighted; an impulse
    // into an impulse is an impulse of a(t) and no value.
    ergebnis_impulse_.clear();
    for (std::int32_t i = -250; i <= 250; ++i) {
        const double t = static_cast<double>(i) / 50.0;
        double& wert = ergebnis_[static_cast<std::size_t>(i + 250)];
        for (const auto& [von, mit] : {std::pair{&e, &g}, std::pair{&g, &e}})
            for (const Impuls& imp : von->impulse) {
                const double beitrag = imp.gewicht * seitenmittel(*mit, t - imp.zeit);
                wert += beitrag;
                const double tau = von == &e ? imp.zeit : t - imp.zeit; // g folded: τ of the e side
                if (tau >= -5.0 && tau <= 5.0)
                    produktG = umfassen(produktG, beitrag);
                if (t - tau >= -5.0 && t - tau <= 5.0)
                    produktE = umfassen(produktE, beitrag);
            }
    }
    for (const Impuls& ie : e.impulse)
        for (const Impuls& ig : g.impulse)
            ergebnis_impulse_.push_back({ie.zeit + ig.zeit, ie.gewicht * ig.gewicht});
    for (std::int32_t i = -250; i <= 250; ++i)
        a = umfassen(a, ergebnis_[static_cast<std::size_t>(i + 250)]);
    for (const Impuls& imp : ergebnis_impulse_)
        if (imp.zeit >= -5.0 && imp.zeit <= 5.0)
            a = umfassen(a, imp.gewicht);
    bereiche_[static_cast<int>(Groesse::ProduktGGeklappt)] = produktG;
    bereiche_[static_cast<int>(Groesse::ProduktEGeklappt)] = produktE;
    bereiche_[static_cast<int>(Groesse::A)] = a;
}

} // namespace

struct Formelsignale::Daten : Ergebnis {};

Formelsignale::Formelsignale(const std::array<std::string, 2>& formeln) : d_(std::make_unique<Daten>())
{
    for (int feld : {feld_e, feld_g}) {
        const auto f = static_cast<std::size_t>(feld);
        const auto gelesen = formelLesen(formeln[f]);
        if (const auto* fehler = std::get_if<Formelfehler>(&gelesen))
            throw basis::Laufzeitfehler(fehler->text);
        auto p = abtasten(std::get<Formel>(gelesen));
        if (const auto* fehler = std::get_if<std::string>(&p))
            throw basis::Laufzeitfehler(*fehler);
        d_->proben[f] = std::move(std::get<Proben>(p));
    }
    formeln_ = formeln;
    ergebnisBerechnen(*d_);
}

Formelsignale::~Formelsignale() = default;

std::string Formelsignale::setzen(int feld, std::string_view text)
{
    const auto f = static_cast<std::size_t>(std::clamp(feld, feld_e, feld_g));
    const auto gelesen = formelLesen(text);
    if (const auto* fehler = std::get_if<Formelfehler>(&gelesen))
        return fehler->text;
    auto p = abtasten(std::get<Formel>(gelesen));
    if (const auto* fehler = std::get_if<std::string>(&p))
        return *fehler;
    if (formeln_[f] == text)
        return {};
    formeln_[f] = std::string(text);
    d_->proben[f] = std::move(std::get<Proben>(p));
    ergebnisBerechnen(*d_);
    return {};
}

double Formelsignale::wert(int feld, std::int32_t k) const
{
    return d_->proben[static_cast<std::size_t>(std::clamp(feld, feld_e, feld_g))]
        .werte.at(static_cast<std::size_t>(std::clamp(k, -k_max, k_max) + k_max));
}

double Formelsignale::ergebnis(std::int32_t i) const
{
    return d_->ergebnis.at(static_cast<std::size_t>(std::clamp(i, -250, 250) + 250));
}

Wertebereich Formelsignale::bereich(Groesse g) const
{
    return d_->bereiche.at(static_cast<std::size_t>(g));
}

double Formelsignale::produkt(std::int32_t e_index, std::int32_t g_index) const
{
    const auto n = [](std::int32_t k) { return static_cast<std::size_t>(std::clamp(k, -k_max, k_max) + k_max); };
    const Proben& e = d_->proben[feld_e];
    const Proben& g = d_->proben[feld_g];
    return e.werte[n(e_index)] * g.werte[n(g_index)] - e.halbsprung[n(e_index)] * g.halbsprung[n(g_index)];
}

const std::vector<Impuls>& Formelsignale::impulse(int feld) const
{
    return d_->proben[static_cast<std::size_t>(std::clamp(feld, feld_e, feld_g))].impulse;
}

std::vector<Impuls> Formelsignale::produktimpulse(std::int32_t i, bool g_geklappt) const
{
    const double t = static_cast<double>(std::clamp(i, -250, 250)) / 50.0;
    const Proben& e = d_->proben[feld_e];
    const Proben& g = d_->proben[feld_g];
    std::vector<Impuls> impulse;
    for (const auto& [von, mit] : {std::pair{&e, &g}, std::pair{&g, &e}})
        for (const Impuls& imp : von->impulse) {
            // The unfolded signal's impulse stays at its time; the folded one's is mirrored.
            const bool geklappt = (von == &g) == g_geklappt;
            const double gewicht = imp.gewicht * seitenmittel(*mit, t - imp.zeit);
            if (gewicht != 0.0)
                impulse.push_back({geklappt ? t - imp.zeit : imp.zeit, gewicht});
        }
    return impulse;
}

const std::vector<Impuls>& Formelsignale::ergebnisimpulse() const
{
    return d_->ergebnis_impulse;
}

std::optional<Eigentraeger> Formelsignale::traeger(int feld) const
{
    const Proben& p = d_->proben[static_cast<std::size_t>(std::clamp(feld, feld_e, feld_g))];
    std::optional<Eigentraeger> t;
    if (p.erstes <= p.letztes) {
        // A jump starts or ends at its sample; a continuous rise starts a sample before
        // the first sample that is not zero, a continuous fall ends a sample after the
        // last one (tri(t) is zero at ±1 s exactly). Not zero at the tables' end: it does
        // not end inside them.
        const auto sprung = [&p](std::int32_t k) { return p.halbsprung[static_cast<std::size_t>(k + k_max)] != 0.0; };
        const std::int32_t von = sprung(p.erstes) ? p.erstes : p.erstes - 1;
        const std::int32_t bis = sprung(p.letztes) ? p.letztes : p.letztes + 1;
        t = Eigentraeger{static_cast<double>(von) / 500.0,
                         p.letztes == k_max ? std::numeric_limits<double>::infinity() : static_cast<double>(bis) / 500.0};
    }
    // An impulse is a support of one point.
    for (const Impuls& i : p.impulse)
        t = t ? Eigentraeger{std::min(t->von, i.zeit), std::max(t->bis, i.zeit)} : Eigentraeger{i.zeit, i.zeit};
    return t;
}

std::optional<double> Formelsignale::beginn() const
{
    const auto e = traeger(feld_e), g = traeger(feld_g);
    if (!e || !g)
        return std::nullopt;
    return e->von + g->von;
}

const Formelsignale& eigenePaarsignale()
{
    if (!eigene_)
        eigene_.emplace(eigene_formel);
    return *eigene_;
}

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
    eigenePaarsignale();
    eigene_eingabe[f] = std::string(text);
    eigene_fehler[f] = eigene_->setzen(feld, text);
    if (!eigene_fehler[f].empty())
        return false;
    eigene_formel[f] = eigene_->formeln()[f];
    return true;
}

double eigenerWert(int feld, std::int32_t k)
{
    return eigenePaarsignale().wert(feld, k);
}

double eigenesErgebnis(std::int32_t i)
{
    return eigenePaarsignale().ergebnis(i);
}

Wertebereich eigenerBereich(Groesse g)
{
    return eigenePaarsignale().bereich(g);
}

double eigenesProdukt(std::int32_t e_index, std::int32_t g_index)
{
    return eigenePaarsignale().produkt(e_index, g_index);
}

const std::vector<Impuls>& eigeneImpulse(int feld)
{
    return eigenePaarsignale().impulse(feld);
}

std::vector<Impuls> eigeneProduktimpulse(std::int32_t i, bool g_geklappt)
{
    return eigenePaarsignale().produktimpulse(i, g_geklappt);
}

const std::vector<Impuls>& eigeneErgebnisimpulse()
{
    return eigenePaarsignale().ergebnisimpulse();
}

std::optional<Eigentraeger> eigenerTraeger(int feld)
{
    return eigenePaarsignale().traeger(feld);
}

std::optional<double> eigenerBeginn()
{
    return eigenePaarsignale().beginn();
}

void eigeneZuruecksetzen()
{
    eigene_eingabe = eigene_startformeln;
    eigene_fehler = {};
    if (eigene_formel != eigene_startformeln) {
        eigene_formel = eigene_startformeln;
        eigene_.reset();
    }
}

} // namespace kivora::signale
