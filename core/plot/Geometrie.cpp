#include "core/plot/Geometrie.h"

#include "core/plot/Zustand.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <limits>
#include <optional>
#include <type_traits>
#include <unordered_map>
#include <vector>
#include <utility>

namespace kivora::plot {

using namespace basis;
using namespace canvas;

std::int32_t grundlinie = 0;
std::int32_t hoehe = 0;
Feld<Extended, 1, 5> stufen;
Feld<std::int32_t, 1, 4> stufen_zahl;
Extended y_min = 0.0L;
Extended y_max = 0.0L;
std::string beschriftung;

void geometrieZuruecksetzen()
{
    grundlinie = 0;
    hoehe = 0;
    stufen.fuellen(0.0L);
    stufen_zahl.fuellen(0);
    y_min = 0.0L;
    y_max = 0.0L;
    beschriftung.clear();
}

namespace {

/// The bytes of a value that carry it: an extended real's storage beyond the 80-bit
/// format's ten bytes is padding, which may hold anything.
template <class T>
constexpr std::size_t tragendeBytes()
{
    if constexpr (std::is_same_v<T, Extended>)
        return std::numeric_limits<Extended>::digits == 64 ? 10 : sizeof(Extended);
    else
        return sizeof(T);
}

/// The values a diagram leaves, in one order.
template <class Besuch>
void geometrieBesuchen(Besuch&& besuch)
{
    besuch(grundlinie);
    besuch(hoehe);
    for (int i = 1; i <= 5; ++i)
        besuch(stufen[i]);
    for (int i = 1; i <= 4; ++i)
        besuch(stufen_zahl[i]);
    besuch(y_min);
    besuch(y_max);
}

} // namespace

std::string geometrieStand()
{
    std::string s;
    geometrieBesuchen([&s](const auto& v) {
        s.append(reinterpret_cast<const char*>(&v), tragendeBytes<std::decay_t<decltype(v)>>());
    });
    s += beschriftung;
    return s;
}

void geometrieSetzen(std::string_view stand)
{
    std::size_t stelle = 0;
    geometrieBesuchen([&](auto& v) {
        using T = std::decay_t<decltype(v)>;
        v = T{};
        std::memcpy(&v, stand.data() + stelle, tragendeBytes<T>());
        stelle += tragendeBytes<T>();
    });
    beschriftung.assign(stand.substr(stelle));
}

std::int32_t XAusIndexBerechnen(std::int32_t k)
{
    return bereich<std::int32_t>(plus<std::int64_t>(300, gerundet(teile(static_cast<Extended>(k), 10.0L))));
}

namespace {

/// 300 + k/10 rounded with ties to even, in whole numbers: the quotient of a whole number
/// by 10 is a tie exactly where the remainder is ±5, and the extended real holds those
/// ties exactly, so that XAusIndexBerechnen rounds the same.
constexpr std::array<std::int32_t, 5001> spaltenRechnen()
{
    std::array<std::int32_t, 5001> s{};
    for (std::int32_t k = -2500; k <= 2500; ++k) {
        std::int32_t q = k / 10;
        const std::int32_t r = k % 10;
        if (r > 5 || (r == 5 && q % 2 != 0))
            ++q;
        else if (r < -5 || (r == -5 && q % 2 != 0))
            --q;
        s[static_cast<std::size_t>(k + 2500)] = 300 + q;
    }
    return s;
}

} // namespace

constexpr std::array<std::int32_t, 5001> spalten_der_proben = spaltenRechnen();

namespace {

/// Everything a row depends on, by bits.
struct Eingabe {
    std::array<std::uint64_t, 2> v, y_min, y_max;
    Reihenfolge reihenfolge;
    std::int32_t grundlinie, hoehe;
    bool operator==(const Eingabe&) const = default;
};

struct EingabeHash {
    std::size_t operator()(const Eingabe& e) const
    {
        std::uint64_t h = 1469598103934665603ULL;
        const auto mischen = [&h](std::uint64_t w) { h = (h ^ w) * 1099511628211ULL; };
        for (const auto& a : {e.v, e.y_min, e.y_max})
            for (const std::uint64_t w : a)
                mischen(w);
        mischen(static_cast<std::uint64_t>(e.reihenfolge));
        mischen(static_cast<std::uint64_t>(static_cast<std::uint32_t>(e.grundlinie)));
        mischen(static_cast<std::uint64_t>(static_cast<std::uint32_t>(e.hoehe)));
        return static_cast<std::size_t>(h ^ (h >> 32));
    }
};

} // namespace

std::int32_t YAusWert(Extended v, Reihenfolge reihenfolge)
{
    // A pure function of its inputs, called for every sample of every redraw; the
    // signals repeat their values over long stretches, so the last result is kept,
    // keyed by the inputs' bits (equal bits give the same row; equal values with other
    // bits, +0 and −0, are computed anew).
    static std::optional<std::pair<Eingabe, std::int32_t>> letzte;
    const auto bits = Zeilenspeicher::bits;
    const Eingabe eingabe{bits(v), bits(y_min), bits(y_max), reihenfolge, grundlinie, hoehe};
    if (letzte && letzte->first == eingabe)
        return letzte->second;
    std::int32_t y = 0;
    if constexpr (std::numeric_limits<Extended>::digits > 64) {
        // Where the extended real is computed in software (WebAssembly's quad), the
        // rows of all values seen are kept too: the same values come back from one
        // redraw to the next, and a look-up costs less than the arithmetic. The 80-bit
        // hardware computes faster than it looks up.
        static std::unordered_map<Eingabe, std::int32_t, EingabeHash> bekannt;
        if (const auto it = bekannt.find(eingabe); it != bekannt.end()) {
            y = it->second;
        } else {
            y = YAusWertBerechnen(v, reihenfolge);
            if (bekannt.size() >= 200000) // far more than the program's states ask for
                bekannt.clear();
            bekannt.emplace(eingabe, y);
        }
    } else {
        y = YAusWertBerechnen(v, reihenfolge);
    }
    letzte = {eingabe, y};
    return y;
}

Zeilenspeicher::Zeilenspeicher(std::int32_t von, std::int32_t bis)
    : von_(von),
      // The 80-bit hardware computes a row faster than the store compares (see YAusWert):
      // there the store holds nothing, and every row is computed.
      werte_(std::numeric_limits<Extended>::digits > 64 ? static_cast<std::size_t>(std::max(0, bis - von + 1)) : 0),
      zeilen_(werte_.size()),
      bekannt_(werte_.size())
{
}

void Zeilenspeicher::massstabPruefen(Reihenfolge reihenfolge)
{
    const auto a = bits(y_min), b = bits(y_max);
    const std::array<std::uint64_t, 4> massstab{a[0], a[1], b[0], b[1]};
    if (massstabGueltig_ && massstab == massstab_ && reihenfolge == reihenfolge_ && grundlinie == massstabGrund_
        && hoehe == massstabHoehe_)
        return;
    massstab_ = massstab;
    reihenfolge_ = reihenfolge;
    massstabGrund_ = grundlinie;
    massstabHoehe_ = hoehe;
    massstabGueltig_ = true;
    std::fill(bekannt_.begin(), bekannt_.end(), std::uint8_t{0});
    for (Produkt& p : produkte_)
        p.bekannt = false;
}

std::int32_t Zeilenspeicher::zeileBerechnen(std::size_t stelle, Extended v)
{
    const std::int32_t y = YAusWert(v, reihenfolge_);
    if (stelle < werte_.size()) {
        werte_[stelle] = bits(v);
        zeilen_[stelle] = y;
        bekannt_[stelle] = 1;
    }
    return y;
}

std::int32_t Zeilenspeicher::produktBerechnen(std::size_t stelle, Extended a, Extended b)
{
    const Extended v = a == 0.0L || b == 0.0L ? 0.0L : a * b;
    const std::int32_t y = YAusWert(v, reihenfolge_);
    if (!werte_.empty() && produkte_.empty())
        produkte_.resize(werte_.size());
    if (stelle < produkte_.size())
        produkte_[stelle] = {bits(a), bits(b), y, true};
    return y;
}

std::int32_t YAusWertBerechnen(Extended v, Reihenfolge reihenfolge)
{
    const Extended h = static_cast<Extended>(hoehe);
    const Extended spanne = y_max - y_min;
    Extended q = 0.0L;
    switch (reihenfolge) {
    case Reihenfolge::A: q = teile(gleitkommaPruefen(h * v), spanne); break;
    case Reihenfolge::B: q = gleitkommaPruefen((teile(1.0L, spanne) * h) * v); break;
    case Reihenfolge::C: q = gleitkommaPruefen(teile(h, spanne) * v); break;
    }
    return bereich<std::int32_t>(minus<std::int64_t>(grundlinie, abgeschnitten(q)));
}

void StufenAuswerten()
{
    y_min = 1000.0L;
    y_max = -1000.0L;
    const std::int32_t n = stufen_zahl[bild.bsp_nr];
    for (std::int32_t i = 1; i <= n; ++i) {
        if (stufen[i] <= y_min)
            y_min = stufen[i];
        if (stufen[i] >= y_max)
            y_max = stufen[i];
    }
}

void BeispielStufen(const Stufenbeispiel& b)
{
    grundlinie = b.grundlinie;
    hoehe = 130;
    stufen_zahl[bild.bsp_nr] = 2;
    stufen[1] = b.unten;
    stufen[2] = b.oben;
    StufenAuswerten();
}

void ZeichneWertachse(Canvas& c, int x, int y_oben, int y_unten)
{
    c.MoveTo(x, y_oben);
    c.LineTo(x, y_unten);
    c.MoveTo(x, y_oben);
    c.LineTo(minus(x, 6), plus(y_oben, 6));
    c.MoveTo(x, y_oben);
    c.LineTo(plus(x, 6), plus(y_oben, 6));
}

void ZeichneZeitachse(Canvas& c, int grundlinie)
{
    c.MoveTo(45, grundlinie);
    c.LineTo(570, grundlinie);
    c.MoveTo(570, grundlinie);
    c.LineTo(564, minus(grundlinie, 6));
    c.MoveTo(570, grundlinie);
    c.LineTo(564, plus(grundlinie, 6));
    c.Pen.Width = 1;
    ZeichneTau(c, 580, minus(grundlinie, 9));
}

void ZeichneTau(Canvas& c, int x, int y)
{
    c.Font.Name = "Symbol";
    c.TextOut(x, y, std::string(1, bild.tau_zeichen));
    c.Font.Name = "Courier New";
}

void Stufenlinie(Canvas& c, int y)
{
    c.MoveTo(45, y);
    c.LineTo(555, y);
}

void Stufentext(Canvas& c, int x, int y, const std::string& text)
{
    beschriftung = text;
    c.TextOut(x, y, beschriftung);
}

} // namespace kivora::plot
