#include "core/canvas/Pixelpuffer.h"

#include "core/glyphen/Glyphen.h"

#include <algorithm>
#include <cstring>
#include <optional>
#include <utility>

namespace kivora::canvas {

Pixelpuffer::Pixelpuffer(int breite, int hoehe, int faktor, Pixelformat format)
    : breite_(std::max(0, breite)),
      hoehe_(std::max(0, hoehe)),
      faktor_(std::clamp(faktor, 1, 3)),
      format_(format),
      pixel_(static_cast<std::size_t>(breite_) * static_cast<std::size_t>(faktor_) * static_cast<std::size_t>(hoehe_)
             * static_cast<std::size_t>(faktor_))
{
    fuellen(basis::clWhite);
}

std::uint32_t Pixelpuffer::wert(const TColor& c) const
{
    if (format_ == Pixelformat::XRGB32)
        return 0xff000000u | (std::uint32_t{c.r} << 16) | (std::uint32_t{c.g} << 8) | c.b;
    // R, G, B, A in memory: on a little-endian machine (x86-64 and WebAssembly alike)
    // the first byte is the word's lowest.
    return std::uint32_t{c.r} | (std::uint32_t{c.g} << 8) | (std::uint32_t{c.b} << 16) | 0xff000000u;
}

TColor Pixelpuffer::farbe(int x, int y) const
{
    const std::uint32_t w = zeile(y)[x];
    if (format_ == Pixelformat::XRGB32)
        return {static_cast<std::uint8_t>(w >> 16), static_cast<std::uint8_t>(w >> 8), static_cast<std::uint8_t>(w)};
    return {static_cast<std::uint8_t>(w), static_cast<std::uint8_t>(w >> 8), static_cast<std::uint8_t>(w >> 16)};
}

void Pixelpuffer::fuellen(const TColor& c)
{
    std::fill(pixel_.begin(), pixel_.end(), wert(c));
}

// ---------------------------------------------------------------------------

namespace {

/// The next run of set cells in `reihe` (n cells) from `zx` on, gaps of up to `luecke`
/// unset cells bridged: its first and last set cell, with `zx` left after it; nothing
/// when no cell is set from `zx` on.
std::optional<std::pair<int, int>> naechsterLauf(const std::uint8_t* reihe, int n, int& zx, int luecke)
{
    while (zx < n && !reihe[zx])
        ++zx;
    if (zx >= n)
        return std::nullopt;
    const int anfang = zx;
    int ende = zx;
    for (int frei = 0; zx < n && frei <= luecke; ++zx) {
        if (reihe[zx]) {
            ende = zx;
            frei = 0;
        } else {
            ++frei;
        }
    }
    zx = ende + 1;
    return std::pair{anfang, ende};
}

} // namespace

void PufferSenke::fuellen(const Rechteck& q, const TColor& farbe)
{
    punkteZeichnen();
    const std::uint32_t w = puffer_.wert(farbe);
    const Spanne r{q.links, q.oben, q.links + q.breite - 1, q.oben + q.hoehe - 1};
    if (einfach_) {
        malen(r, w);
        return;
    }
    if (anzahl_ > 0 && w != farbe_)
        offeneMalen();
    farbe_ = w;
    // The most recent rectangles are the likeliest to continue.
    for (int i = anzahl_ - 1; i >= 0; --i) {
        Spanne& o = offen_[i];
        if (r.x0 >= o.x0 && r.x1 <= o.x1 && r.y0 >= o.y0 && r.y1 <= o.y1)
            return;
        const bool zeile = r.y0 == r.y1 && o.y0 == o.y1 && r.y0 == o.y0 && r.x0 <= o.x1 + 1 && r.x1 >= o.x0 - 1;
        const bool spalte = r.x0 == r.x1 && o.x0 == o.x1 && r.x0 == o.x0 && r.y0 <= o.y1 + 1 && r.y1 >= o.y0 - 1;
        if (zeile || spalte) {
            o = {std::min(o.x0, r.x0), std::min(o.y0, r.y0), std::max(o.x1, r.x1), std::max(o.y1, r.y1)};
            return;
        }
    }
    if (anzahl_ == maxOffen) {
        malen(offen_[0], farbe_);
        std::move(offen_ + 1, offen_ + anzahl_, offen_);
        --anzahl_;
    }
    offen_[anzahl_++] = r;
}

void PufferSenke::offeneMalen()
{
    for (int i = 0; i < anzahl_; ++i)
        malen(offen_[i], farbe_);
    anzahl_ = 0;
}

void PufferSenke::leeren()
{
    punkteZeichnen();
    offeneMalen();
}

void PufferSenke::malen(const Spanne& s, std::uint32_t wert)
{
    const int k = puffer_.faktor();
    const int x0 = std::max(0, s.x0 * k), y0 = std::max(0, s.y0 * k);
    const int x1 = std::min(puffer_.geraeteBreite(), (s.x1 + 1) * k);
    const int y1 = std::min(puffer_.geraeteHoehe(), (s.y1 + 1) * k);
    if (x0 >= x1 || y0 >= y1)
        return;
    markieren(s.x0, s.y0, s.x1, s.y1);
    // The first row is filled, the others copied from it: a block copy is as fast as a
    // fill natively, and much faster in WebAssembly, whose fill is a plain loop. A narrow
    // rectangle (a stroke's few pixels per row) is filled row by row: there a copy's call
    // costs more than the stores.
    if (x1 - x0 <= 16) {
        for (int y = y0; y < y1; ++y)
            std::fill(puffer_.zeile(y) + x0, puffer_.zeile(y) + x1, wert);
        return;
    }
    std::uint32_t* erste = puffer_.zeile(y0) + x0;
    std::fill(erste, erste + (x1 - x0), wert);
    const std::size_t bytes = static_cast<std::size_t>(x1 - x0) * sizeof(std::uint32_t);
    if (x0 == 0 && x1 == puffer_.geraeteBreite()) {
        // Whole rows lie one after the other: the filled part is doubled until it
        // covers them all, a handful of large copies.
        const std::size_t ganz = bytes * static_cast<std::size_t>(y1 - y0);
        auto* anfang = reinterpret_cast<unsigned char*>(erste);
        for (std::size_t fertig = bytes; fertig < ganz; fertig *= 2)
            std::memcpy(anfang + fertig, anfang, std::min(fertig, ganz - fertig));
        return;
    }
    for (int y = y0 + 1; y < y1; ++y)
        std::memcpy(puffer_.zeile(y) + x0, erste, bytes);
}

bool PufferSenke::punktiert(Punkt von, Punkt schritt, int schritte, const TColor& farbe, const TColor* luecke)
{
    // Dotted lines with transparent gaps do not depend on their order among each
    // other: vertical ones are collected, those of equal rows and pattern together,
    // and written row by row once anything else is drawn.
    if (einfach_)
        return false;
    offeneMalen();
    if (schritte <= 0)
        return true;
    const Punkt ende{von.x + schritt.x * (schritte - 1), von.y + schritt.y * (schritte - 1)};
    const auto innen = [this](Punkt p) { return p.x >= 0 && p.y >= 0 && p.x < puffer_.breite() && p.y < puffer_.hoehe(); };
    if (luecke || schritt.x != 0 || !innen(von) || !innen(ende))
        return false;
    const std::uint32_t w = puffer_.wert(farbe);
    if (!punkte_.empty() && w != punktfarbe_)
        punkteZeichnen();
    punktfarbe_ = w;
    punkte_[{von.y, schritt.y, schritte}].push_back(von.x);
    return true;
}

void PufferSenke::punkteZeichnen()
{
    if (punkte_.empty())
        return;
    const int k = puffer_.faktor();
    for (const auto& [linie, spalten] : punkte_) {
        const auto [y0, richtung, schritte] = linie;
        const int yEnde = y0 + richtung * (schritte - 1);
        for (const int x : spalten)
            markieren(x, std::min(y0, yEnde), x, std::max(y0, yEnde));
        for (int i = 0; i < schritte; ++i) {
            if (i % punktPeriode >= punktAn)
                continue;
            for (int dy = 0; dy < k; ++dy) {
                std::uint32_t* zeile = puffer_.zeile((y0 + richtung * i) * k + dy);
                for (const int x : spalten)
                    std::fill_n(zeile + x * k, k, punktfarbe_);
            }
        }
    }
    punkte_.clear();
}

const Textmaske& PufferSenke::maskeFuer(std::u32string_view text)
{
    // A glyph drawn without antialiasing sets whole pixels, and moving it by whole
    // pixels moves them: each string's pixels are looked up once.
    if (const Textmaske* bekannt = masken_.finden(text))
        return *bekannt;
    std::vector<glyphen::Punkt> punkte;
    glyphen::maske(text, puffer_.faktor(), punkte);
    Textmaske maske;
    maske.pixel.reserve(punkte.size());
    for (const glyphen::Punkt& p : punkte) {
        maske.pixel.push_back({p.x, p.y});
        if (maske.x1 < maske.x0) {
            maske.x0 = maske.x1 = p.x;
            maske.y0 = maske.y1 = p.y;
        } else {
            maske.x0 = std::min(maske.x0, p.x);
            maske.x1 = std::max(maske.x1, p.x);
            maske.y0 = std::min(maske.y0, p.y);
            maske.y1 = std::max(maske.y1, p.y);
        }
    }
    return masken_.ablegen(text, std::move(maske));
}

void PufferSenke::text(Punkt grundlinie, std::u32string_view text, const TFont& /*schrift*/, const TColor& farbe)
{
    // The core carries the picture's one face; every text is drawn in it.
    leeren();
    const Textmaske& maske = maskeFuer(text);
    const int k = puffer_.faktor();
    const int ox = grundlinie.x * k, oy = grundlinie.y * k;
    const int b = puffer_.geraeteBreite(), h = puffer_.geraeteHoehe();
    const bool innen = ox + maske.x0 >= 0 && oy + maske.y0 >= 0 && ox + maske.x1 < b && oy + maske.y1 < h;
    const std::uint32_t w = puffer_.wert(farbe);
    if (!maske.pixel.empty()) {
        // Device pixels to the logical ones that hold them (division rounding down).
        const auto logisch = [k](int v) { return v >= 0 ? v / k : -((-v + k - 1) / k); };
        markieren(logisch(ox + maske.x0), logisch(oy + maske.y0), logisch(ox + maske.x1), logisch(oy + maske.y1));
    }
    for (const Punkt& d : maske.pixel) {
        const int x = ox + d.x, y = oy + d.y;
        if (innen || (x >= 0 && y >= 0 && x < b && y < h))
            puffer_.zeile(y)[x] = w;
    }
}

void PufferSenke::markieren(int x0, int y0, int x1, int y1)
{
    const int zx0 = std::max(0, x0 / zelle), zy0 = std::max(0, y0 / zelle);
    const int zx1 = std::min(zellenX_ - 1, x1 / zelle), zy1 = std::min(zellenY_ - 1, y1 / zelle);
    for (int zy = zy0; zy <= zy1; ++zy) {
        const std::size_t reihe = static_cast<std::size_t>(zy * zellenX_);
        std::fill(zellenGeschrieben_.begin() + static_cast<std::ptrdiff_t>(reihe) + zx0,
                  zellenGeschrieben_.begin() + static_cast<std::ptrdiff_t>(reihe) + zx1 + 1, std::uint8_t{1});
        if (!allesGeaendert_)
            std::fill(zellenGeaendert_.begin() + static_cast<std::ptrdiff_t>(reihe) + zx0,
                      zellenGeaendert_.begin() + static_cast<std::ptrdiff_t>(reihe) + zx1 + 1, std::uint8_t{1});
    }
}

bool PufferSenke::schichtZeigen(const std::string& schluessel)
{
    if (einfach_ || schicht_.empty() || schluessel != schichtSchluessel_)
        return false;
    leeren();
    if (!grundGleich_) {
        std::copy(schicht_.begin(), schicht_.end(), puffer_.daten());
        allesGeaendert_ = true;
    } else {
        // Runs of written cells in each row of cells (a gap of up to two cells bridged),
        // copied back row by row of device pixels; a row of cells that is mostly written
        // is copied whole, as one block (few large copies cost less than many short ones,
        // in WebAssembly above all).
        const int k = puffer_.faktor();
        const int b = puffer_.geraeteBreite(), h = puffer_.geraeteHoehe();
        const int seite = zelle * k;
        for (int zy = 0; zy < zellenY_; ++zy) {
            const std::uint8_t* reihe = zellenGeschrieben_.data() + static_cast<std::size_t>(zy * zellenX_);
            const int geschrieben = static_cast<int>(std::count(reihe, reihe + zellenX_, std::uint8_t{1}));
            if (geschrieben == 0)
                continue;
            const int y0 = zy * seite, y1 = std::min(h, (zy + 1) * seite);
            if (2 * geschrieben >= zellenX_) {
                const std::size_t von = static_cast<std::size_t>(y0) * static_cast<std::size_t>(b);
                const std::size_t bis = static_cast<std::size_t>(y1) * static_cast<std::size_t>(b);
                std::memcpy(puffer_.daten() + von, schicht_.data() + von, (bis - von) * sizeof(std::uint32_t));
                continue;
            }
            int zx = 0;
            while (const auto lauf = naechsterLauf(reihe, zellenX_, zx, 2)) {
                const auto [anfang, ende] = *lauf;
                const int x0 = anfang * seite, x1 = std::min(b, (ende + 1) * seite);
                for (int y = y0; y < y1; ++y) {
                    const std::size_t stelle = static_cast<std::size_t>(y) * static_cast<std::size_t>(b)
                                               + static_cast<std::size_t>(x0);
                    std::memcpy(puffer_.daten() + stelle, schicht_.data() + stelle,
                                static_cast<std::size_t>(x1 - x0) * sizeof(std::uint32_t));
                }
            }
        }
    }
    schichtGleich();
    grundGleich_ = true;
    return true;
}

void PufferSenke::schichtMerken(const std::string& schluessel)
{
    if (einfach_)
        return;
    leeren();
    const std::size_t n = static_cast<std::size_t>(puffer_.geraeteBreite()) * static_cast<std::size_t>(puffer_.geraeteHoehe());
    schicht_.assign(puffer_.daten(), puffer_.daten() + n);
    schichtSchluessel_ = schluessel;
    schichtGleich();
    grundGleich_ = true;
}

void PufferSenke::schichtGleich()
{
    // Putting the layer back changed the cells written since it was last the buffer's
    // (and no other pixel); keeping it changed none, and its cells were counted as written.
    // While everything counts as changed (until a front-end first fetches the changes; a
    // front-end that copies the whole buffer never does), no cell is counted.
    if (!allesGeaendert_)
        for (std::size_t i = 0; i < zellenGeschrieben_.size(); ++i)
            zellenGeaendert_[i] |= zellenGeschrieben_[i];
    std::fill(zellenGeschrieben_.begin(), zellenGeschrieben_.end(), std::uint8_t{0});
}

std::vector<Rechteck> PufferSenke::geaenderteAbholen()
{
    leeren();
    const int k = puffer_.faktor();
    const int b = puffer_.geraeteBreite(), h = puffer_.geraeteHoehe();
    std::vector<Rechteck> rechtecke;
    if (allesGeaendert_) {
        allesGeaendert_ = false;
        std::fill(zellenGeaendert_.begin(), zellenGeaendert_.end(), std::uint8_t{0});
        if (b > 0 && h > 0)
            rechtecke.push_back({0, 0, b, h});
        return rechtecke;
    }
    // Runs of changed cells in each row of cells, a gap of one cell bridged; a run joins
    // the rectangle that ended in the row above when the union costs no more than both
    // apart plus what one more copy costs the front-end (about as much as copying 32 cells).
    // A redraw's changes are mostly strokes that move sideways by a pixel: their runs
    // repeat from row to row and grow one rectangle downward.
    constexpr long aufschlag = 32;
    std::vector<Lauf>& offen = laeufe_[0];
    std::vector<Lauf>& weiter = laeufe_[1];
    std::vector<Lauf>& fertig = laeufe_[2];
    offen.clear();
    fertig.clear();
    for (int zy = 0; zy < zellenY_; ++zy) {
        std::uint8_t* reihe = zellenGeaendert_.data() + static_cast<std::size_t>(zy * zellenX_);
        weiter.clear();
        int zx = 0;
        while (const auto lauf = naechsterLauf(reihe, zellenX_, zx, 1)) {
            const auto [anfang, ende] = *lauf;
            const Lauf neu{anfang, ende, zy, zy};
            auto bester = offen.end();
            for (auto it = offen.begin(); it != offen.end(); ++it) {
                const Lauf vereint{std::min(it->x0, anfang), std::max(it->x1, ende), it->y0, zy};
                if (it->x0 <= ende && anfang <= it->x1 && vereint.flaeche() <= it->flaeche() + neu.flaeche() + aufschlag) {
                    bester = it;
                    break;
                }
            }
            if (bester != offen.end()) {
                weiter.push_back({std::min(bester->x0, anfang), std::max(bester->x1, ende), bester->y0, zy});
                offen.erase(bester);
            } else {
                weiter.push_back(neu);
            }
        }
        fertig.insert(fertig.end(), offen.begin(), offen.end());
        std::swap(offen, weiter);
        std::fill(reihe, reihe + zellenX_, std::uint8_t{0});
    }
    fertig.insert(fertig.end(), offen.begin(), offen.end());
    const int seite = zelle * k;
    for (const Lauf& l : fertig) {
        const int x0 = l.x0 * seite, y0 = l.y0 * seite;
        rechtecke.push_back({x0, y0, std::min(b, (l.x1 + 1) * seite) - x0, std::min(h, (l.y1 + 1) * seite) - y0});
    }
    return rechtecke;
}

} // namespace kivora::canvas
