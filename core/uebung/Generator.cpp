#include "core/uebung/Generator.h"
#include "core/plot/Signalpaar.h"
#include "core/plot/Zustand.h"

#include "core/plot/Vorhersage.h"
#include "core/plot/Zustand.h"
#include "core/signale/Eigene.h"

#include <algorithm>
#include <cmath>
#include <random>
#include <stdexcept>

namespace kivora::uebung {

std::uint64_t Zufall::naechste()
{
    zustand_ += 0x9E3779B97F4A7C15ULL;
    std::uint64_t z = zustand_;
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ULL;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBULL;
    return z ^ (z >> 31);
}

int Zufall::wahl(int n)
{
    return static_cast<int>(naechste() % static_cast<std::uint64_t>(std::max(n, 1)));
}

namespace {

// Every number of a formula is a count of halves: 3 is 1.5, −2 is −1. A piece is written
// without blanks ("2*(eps(t+1)-eps(t-1.5))"), the two pieces of a sum with blanks around
// their sign, so that the longest pair still fits one line of the exercise's panel.

/// A whole or half number as the formula writes it: "2", "1.5", "-0.5".
std::string zahl(int halbe)
{
    const std::string vorzeichen = halbe < 0 ? "-" : "";
    const int b = std::abs(halbe);
    return vorzeichen + std::to_string(b / 2) + (b % 2 ? ".5" : "");
}

/// t shifted by a time: "t", "t - 1.5", "t + 1".
std::string verschoben(int halbe)
{
    if (halbe == 0)
        return "t";
    return halbe > 0 ? "t-" + zahl(halbe) : "t+" + zahl(-halbe);
}

/// `rest` times a factor: 1 and −1 are not written.
std::string faktor(int halbe, const std::string& rest)
{
    if (halbe == 2)
        return rest;
    if (halbe == -2)
        return "-" + rest;
    return zahl(halbe) + "*" + rest;
}

std::string fenster(int von, int bis)
{
    return "(eps(" + verschoben(von) + ")-eps(" + verschoben(bis) + "))";
}

std::string rechteck(int hoehe, int von, int bis)
{
    const std::string f = fenster(von, bis);
    return hoehe == 2 ? f.substr(1, f.size() - 2) : faktor(hoehe, f);
}

/// A triangle of half width `breite` around `mitte`.
std::string dreieck(int hoehe, int mitte, int breite)
{
    const std::string x = breite == 2 ? verschoben(mitte)
                          : mitte == 0 ? "t/" + zahl(breite)
                                       : "(" + verschoben(mitte) + ")/" + zahl(breite);
    return faktor(hoehe, "tri(" + x + ")");
}

std::string sprung(int hoehe, int ab)
{
    return faktor(hoehe, "eps(" + verschoben(ab) + ")");
}

/// A ramp of `steigung` (V/s or 1/s²) from 0 at `von` up to `bis`, zero outside.
std::string rampe(int steigung, int von, int bis)
{
    const std::string t = von == 0 ? "t" : "(" + verschoben(von) + ")";
    return faktor(steigung, t + "*" + fenster(von, bis));
}

/// A decay from `ab` on with the rate `rate` (1/s).
std::string abfall(int hoehe, int rate, int ab)
{
    const std::string x = ab == 0 ? "t" : "(" + verschoben(ab) + ")";
    const std::string argument = rate == 2 ? "-" + x : "-" + zahl(rate) + "*" + x;
    return faktor(hoehe, "exp(" + argument + ")*eps(" + verschoben(ab) + ")");
}

std::string summe(const std::string& a, const std::string& b)
{
    return b.front() == '-' ? a + " - " + b.substr(1) : a + " + " + b;
}

/// One of the listed values.
template <std::size_t N>
int eins(Zufall& z, const int (&werte)[N])
{
    return werte[z.wahl(static_cast<int>(N))];
}

// The friendly values, in halves.
constexpr int spannungen[] = {2, 3, 4, 6, 8};   // 1 … 4 V
constexpr int eia_hoehen[] = {1, 2, 3, 4};      // 0.5 … 2 1/s
constexpr int abfall_hoehen[] = {2, 4, 6};      // 1 … 3 1/s
constexpr int raten[] = {1, 2, 4};              // 0.5, 1, 2 per s
constexpr int anfaenge_e[] = {-4, -3, -2, -1, 0, 1, 2}; // −2 … 1 s
constexpr int anfaenge_g[] = {0, 1, 2};         // 0 … 1 s
constexpr int verzoegerungen[] = {1, 2, 3};     // 0.5 … 1.5 s
constexpr int laengen_e[] = {1, 2, 3, 4, 5, 6}; // 0.5 … 3 s
constexpr int laengen_g[] = {1, 2, 3, 4};       // 0.5 … 2 s
constexpr int halbbreiten[] = {1, 2, 3};        // 0.5 … 1.5 s
constexpr int steigungen[] = {1, 2, 4};         // 0.5 … 2 per s

// Every draw is a statement of its own, in the order written: the order in which a call's
// arguments (or the operands of +) are evaluated is not fixed in C++, and compilers differ.

std::string rechteckE(Zufall& z)
{
    const int von = eins(z, anfaenge_e);
    const int hoehe = eins(z, spannungen);
    const int laenge = eins(z, laengen_e);
    return rechteck(hoehe, von, von + laenge);
}

std::string dreieckE(Zufall& z)
{
    const int breite = eins(z, halbbreiten);
    const int hoehe = eins(z, spannungen);
    const int anfang = eins(z, anfaenge_e);
    return dreieck(hoehe, anfang + breite, breite);
}

/// A second piece of e at level 3: after the first or over it, of either sign.
std::string zweitesStueck(Zufall& z)
{
    const int vorzeichen = z.wahl(2) == 0 ? 1 : -1;
    const int hoehe = vorzeichen * eins(z, spannungen);
    const int anfang = eins(z, anfaenge_e);
    const int von = anfang + eins(z, verzoegerungen);
    switch (z.wahl(3)) {
    case 0: return rechteck(hoehe, von, von + eins(z, laengen_e));
    case 1: return dreieck(hoehe, von + 2, 2);
    default: return sprung(hoehe, von);
    }
}

Paar ziehen(Zufall& z, int stufe)
{
    Paar p;
    p.stufe = stufe;
    if (stufe == 1) {
        p.e = rechteckE(z);
        const int von = eins(z, anfaenge_g);
        const int hoehe = eins(z, eia_hoehen);
        const int laenge = eins(z, laengen_g);
        p.g = rechteck(hoehe, von, von + laenge);
    } else if (stufe == 2) {
        p.e = z.wahl(2) == 0 ? rechteckE(z) : dreieckE(z);
        const int hoehe = eins(z, abfall_hoehen);
        const int rate = eins(z, raten);
        p.g = abfall(hoehe, rate, 0);
    } else {
        std::string erstes;
        switch (z.wahl(3)) {
        case 0: erstes = rechteckE(z); break;
        case 1: erstes = dreieckE(z); break;
        default: {
            const int von = eins(z, anfaenge_e);
            const int steigung = eins(z, steigungen);
            const int laenge = eins(z, laengen_e);
            erstes = rampe(steigung, von, von + laenge);
        }
        }
        p.e = summe(erstes, zweitesStueck(z));
        const int ab = eins(z, verzoegerungen);
        const int g_vorzeichen = z.wahl(4) == 0 ? -1 : 1;
        switch (z.wahl(3)) {
        case 0: {
            const int hoehe = g_vorzeichen * eins(z, eia_hoehen);
            p.g = rechteck(hoehe, ab, ab + eins(z, laengen_g));
            break;
        }
        case 1: {
            const int hoehe = g_vorzeichen * eins(z, abfall_hoehen);
            p.g = abfall(hoehe, eins(z, raten), ab);
            break;
        }
        default: {
            const int steigung = g_vorzeichen * eins(z, steigungen);
            p.g = rampe(steigung, ab, ab + eins(z, laengen_g));
        }
        }
    }
    return p;
}

/// Keeps the own signals and the example as they are over a scope that puts pairs in force.
class EigeneBewahren {
public:
    EigeneBewahren()
        : eingabe_(signale::eigene_eingabe), formel_(signale::eigene_formel), fehler_(signale::eigene_fehler),
          bsp_(plot::bild.bsp_nr)
    {
    }
    ~EigeneBewahren()
    {
        for (const int feld : {signale::feld_e, signale::feld_g})
            signale::formelEingeben(feld, formel_[static_cast<std::size_t>(feld)]);
        signale::eigene_eingabe = eingabe_;
        signale::eigene_fehler = fehler_;
        plot::bild.bsp_nr = bsp_;
    }
    EigeneBewahren(const EigeneBewahren&) = delete;
    EigeneBewahren& operator=(const EigeneBewahren&) = delete;

private:
    std::array<std::string, 2> eingabe_, formel_, fehler_;
    std::uint8_t bsp_;
};

/// Whether a student can read the pair's answers in the window (see the header).
bool lesbar(const Paar& p)
{
    if (p.e.size() > formel_laenge_max || p.g.size() > formel_laenge_max)
        return false;
    if (!signale::formelPruefen(p.e).empty() || !signale::formelPruefen(p.g).empty())
        return false;
    signale::formelEingeben(signale::feld_e, p.e);
    signale::formelEingeben(signale::feld_g, p.g);
    plot::bild.bsp_nr = plot::eigene_nr;
    const plot::Merkmale m = plot::merkmale();
    if (!m.beginn || *m.beginn < -4.5L || *m.beginn > 4.0L)
        return false;
    if (m.extremwertBei < -225 || m.extremwertBei > 225)
        return false;
    long double kleinster = 0, groesster = 0;
    for (std::int32_t i = -250; i <= 250; ++i) {
        const long double a = plot::aAnSpalte(i);
        kleinster = std::min(kleinster, a);
        groesster = std::max(groesster, a);
    }
    const long double rivale = m.extremwert > 0 ? -kleinster : groesster;
    return groesster - kleinster >= 0.25L && rivale <= 0.8L * std::fabs(m.extremwert);
}

} // namespace

plot::Merkmale merkmaleVon(const Paar& paar)
{
    const EigeneBewahren bewahren;
    signale::formelEingeben(signale::feld_e, paar.e);
    signale::formelEingeben(signale::feld_g, paar.g);
    plot::bild.bsp_nr = plot::eigene_nr;
    return plot::merkmale();
}

int stufeVon(int nr)
{
    return nr <= 2 ? 1 : nr <= 4 ? 2 : 3;
}

std::optional<Serie> serie(std::uint32_t same, int version)
{
    if (version < 1 || version > generatorversion)
        return std::nullopt;
    const EigeneBewahren bewahren;
    Zufall z(same);
    Serie s;
    for (int nr = 1; nr <= aufgabenzahl; ++nr) {
        Paar& p = s[static_cast<std::size_t>(nr - 1)];
        for (int versuch = 0;; ++versuch) {
            if (versuch == 1000)
                throw std::logic_error("Keine lesbare Aufgabe gefunden");
            p = ziehen(z, stufeVon(nr));
            const auto neu = [&](const Paar& frueher) { return frueher.e != p.e || frueher.g != p.g; };
            if (std::all_of(s.begin(), s.begin() + (nr - 1), neu) && lesbar(p))
                break;
        }
    }
    return s;
}

namespace {

/// A whole number 1 … `hoechste` in decimal digits, without sign or leading zeros.
std::optional<std::uint32_t> ganzzahlLesen(std::string_view text, std::uint32_t hoechste)
{
    if (text.empty() || text.size() > 9 || text.front() == '0')
        return std::nullopt;
    std::uint32_t wert = 0;
    for (const char z : text) {
        if (z < '0' || z > '9')
            return std::nullopt;
        wert = wert * 10 + static_cast<std::uint32_t>(z - '0');
    }
    if (wert > hoechste)
        return std::nullopt;
    return wert;
}

} // namespace

std::optional<std::uint32_t> sameLesen(std::string_view text)
{
    return ganzzahlLesen(text, hoechster_same);
}

std::optional<int> nummerLesen(std::string_view text)
{
    const auto n = ganzzahlLesen(text, aufgabenzahl);
    return n ? std::optional<int>(static_cast<int>(*n)) : std::nullopt;
}

std::optional<int> versionLesen(std::string_view text)
{
    const auto n = ganzzahlLesen(text, generatorversion);
    return n ? std::optional<int>(static_cast<int>(*n)) : std::nullopt;
}

std::uint32_t frischerSame()
{
    std::random_device quelle;
    return static_cast<std::uint32_t>(quelle() % hoechster_same) + 1;
}

} // namespace kivora::uebung
