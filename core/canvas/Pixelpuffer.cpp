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


/// A 64-bit mix (splitmix64's finaliser): a bijection that spreads every input bit.
constexpr std::uint64_t mischen(std::uint64_t x)
{
    x ^= x >> 30;
    x *= 0xbf58476d1ce4e5b9ULL;
    x ^= x >> 27;
    x *= 0x94d049bb133111ebULL;
    x ^= x >> 31;
    return x;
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

void PufferSenke::gehaltenesMalen()
{
    punkteZeichnen();
    offeneMalen();
}

void PufferSenke::leeren()
{
    gehaltenesMalen();
    anwenden();
}

void PufferSenke::malen(const Spanne& s, std::uint32_t wert)
{
    const Spanne r{std::max(0, s.x0), std::max(0, s.y0), std::min(puffer_.breite() - 1, s.x1),
                   std::min(puffer_.hoehe() - 1, s.y1)};
    if (r.x0 > r.x1 || r.y0 > r.y1)
        return;
    if (aufnehmen_ && r.x0 == 0 && r.y0 == 0 && r.x1 == puffer_.breite() - 1 && r.y1 == puffer_.hoehe() - 1)
        aufnahmeBeenden(); // nothing recorded before shows
    if (aufnehmen_) {
        ops_.push_back({false, wert, r, 0, {r.x0 / zelle, r.y0 / zelle, r.x1 / zelle, r.y1 / zelle}});
        flaecheAufzeichnen(r, wert);
        return;
    }
    markieren(r.x0, r.y0, r.x1, r.y1);
    const int k = puffer_.faktor();
    flaecheSchreiben(r.x0 * k, r.y0 * k, (r.x1 + 1) * k, (r.y1 + 1) * k, wert);
}

void PufferSenke::flaecheSchreiben(int x0, int y0, int x1, int y1, std::uint32_t wert)
{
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
    // and written row by row once anything else is drawn. While recording, the canvas
    // gives their runs one by one (the grid's dots are in the layer).
    if (einfach_ || aufnehmen_)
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

const Textmaske& PufferSenke::zeichenMaske(char32_t zeichen)
{
    // A glyph drawn without antialiasing sets whole pixels, and moving it by whole pixels
    // moves them; a string's pixels are its characters' glyphs' pixels together, each at
    // its pen position. So each character's pixels are looked up once, and no string's.
    const std::u32string_view text(&zeichen, 1);
    if (const Textmaske* bekannt = masken_.finden(text))
        return *bekannt;
    std::vector<glyphen::Punkt> punkte;
    glyphen::maske(text, puffer_.faktor(), punkte);
    Textmaske maske;
    maske.vorschub = glyphen::breite(text);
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

template <class Zeichen>
void PufferSenke::zeichenBesuchen(Punkt grundlinie, std::u32string_view text, Zeichen&& zeichen)
{
    const int k = puffer_.faktor();
    Punkt stift{grundlinie.x * k, grundlinie.y * k};
    for (const char32_t z : text) {
        const Textmaske& maske = zeichenMaske(z);
        if (!maske.pixel.empty())
            zeichen(z, maske, stift);
        stift.x += maske.vorschub * k;
    }
}

void PufferSenke::text(Punkt grundlinie, std::u32string_view text, const TFont& /*schrift*/, const TColor& farbe)
{
    // The core carries the picture's one face; every text is drawn in it.
    gehaltenesMalen();
    // The logical pixels that hold the text's device pixels (division rounding down).
    const int k = puffer_.faktor();
    const auto logisch = [k](int v) { return v >= 0 ? v / k : -((-v + k - 1) / k); };
    int x0 = puffer_.breite(), y0 = puffer_.hoehe(), x1 = -1, y1 = -1;
    zeichenBesuchen(grundlinie, text, [&](char32_t, const Textmaske& m, Punkt stift) {
        x0 = std::min(x0, logisch(stift.x + m.x0));
        y0 = std::min(y0, logisch(stift.y + m.y0));
        x1 = std::max(x1, logisch(stift.x + m.x1));
        y1 = std::max(y1, logisch(stift.y + m.y1));
    });
    x0 = std::max(0, x0);
    y0 = std::max(0, y0);
    x1 = std::min(puffer_.breite() - 1, x1);
    y1 = std::min(puffer_.hoehe() - 1, y1);
    if (x0 > x1 || y0 > y1)
        return;
    const std::uint32_t w = puffer_.wert(farbe);
    if (aufnehmen_) {
        if (texteAnzahl_ == texte_.size())
            texte_.emplace_back();
        texte_[texteAnzahl_].assign(text);
        ops_.push_back({true, w, {grundlinie.x, grundlinie.y, 0, 0}, texteAnzahl_++,
                        {x0 / zelle, y0 / zelle, x1 / zelle, y1 / zelle}});
        textAufzeichnen(grundlinie, text, w);
        return;
    }
    markieren(x0, y0, x1, y1);
    textSchreiben(grundlinie, text, w, false);
}

void PufferSenke::textSchreiben(Punkt grundlinie, std::u32string_view text, std::uint32_t wert, bool nurSchmutzige)
{
    const int b = puffer_.geraeteBreite(), h = puffer_.geraeteHoehe();
    const int seite = zelle * puffer_.faktor();
    zeichenBesuchen(grundlinie, text, [&](char32_t, const Textmaske& maske, Punkt stift) {
        const bool innen = stift.x + maske.x0 >= 0 && stift.y + maske.y0 >= 0 && stift.x + maske.x1 < b && stift.y + maske.y1 < h;
        for (const Punkt& d : maske.pixel) {
            const int x = stift.x + d.x, y = stift.y + d.y;
            if (!innen && (x < 0 || y < 0 || x >= b || y >= h))
                continue;
            if (nurSchmutzige && !schmutzig_[static_cast<std::size_t>(y / seite) * static_cast<std::size_t>(zellenX_)
                                             + static_cast<std::size_t>(x / seite)])
                continue;
            puffer_.zeile(y)[x] = wert;
        }
    });
}

void PufferSenke::markieren(int x0, int y0, int x1, int y1)
{
    if (allesGeaendert_)
        return;
    const int zx0 = std::max(0, x0 / zelle), zy0 = std::max(0, y0 / zelle);
    const int zx1 = std::min(zellenX_ - 1, x1 / zelle), zy1 = std::min(zellenY_ - 1, y1 / zelle);
    for (int zy = zy0; zy <= zy1; ++zy) {
        const std::size_t reihe = static_cast<std::size_t>(zy * zellenX_);
        std::fill(zellenGeaendert_.begin() + static_cast<std::ptrdiff_t>(reihe) + zx0,
                  zellenGeaendert_.begin() + static_cast<std::ptrdiff_t>(reihe) + zx1 + 1, std::uint8_t{1});
        if (zx0 <= zx1)
            reiheGeaendert_[static_cast<std::size_t>(zy)] = 1;
    }
}

void PufferSenke::zelleAufzeichnen(std::size_t z, std::uint64_t h)
{
    if (stempel_[z] != durchgang_) {
        stempel_[z] = durchgang_;
        beruehrt_.push_back(static_cast<std::uint32_t>(z));
    }
    spurJetzt_[z] = mischen(spurJetzt_[z] ^ h);
}

void PufferSenke::flaecheAufzeichnen(const Spanne& r, std::uint32_t wert)
{
    // A rectangle paints in a cell exactly its part of the cell: that part, in the cell's
    // coordinates (0..3), and the colour are the record. A stroke that moves or grows
    // along a row thus changes the cells at its ends only.
    neuAufgezeichnet_ = true;
    const std::uint64_t farbe = mischen(0x666c616563686500ULL ^ wert);
    // A rectangle's part of a cell, one axis: first and last pixel in the cell.
    const auto teil = [](int von, int bis, int z) {
        return static_cast<std::uint32_t>(std::max(von - z * zelle, 0))
               | static_cast<std::uint32_t>(std::min(bis - z * zelle, zelle - 1)) << 8;
    };
    const int zx0 = r.x0 / zelle, zx1 = r.x1 / zelle;
    // Between its first and its last cell a row's (or column's) parts are all the same:
    // the records of the first, the inner and the last cells of a row, made anew only
    // where a row's part differs from the row's above.
    const std::uint32_t spalten[3] = {teil(r.x0, r.x1, zx0), teil(r.x0, r.x1, zx0 + 1), teil(r.x0, r.x1, zx1)};
    std::uint64_t satz[3] = {};
    std::uint32_t zeilenteil = ~0u;
    for (int zy = r.y0 / zelle; zy <= r.y1 / zelle; ++zy) {
        const std::uint32_t t = teil(r.y0, r.y1, zy);
        if (t != zeilenteil) {
            zeilenteil = t;
            for (int i = 0; i < 3; ++i)
                satz[i] = mischen(farbe ^ (spalten[i] | std::uint64_t{t} << 16));
        }
        const std::size_t reihe = static_cast<std::size_t>(zy) * static_cast<std::size_t>(zellenX_);
        zelleAufzeichnen(reihe + static_cast<std::size_t>(zx0), satz[0]);
        for (int zx = zx0 + 1; zx < zx1; ++zx)
            zelleAufzeichnen(reihe + static_cast<std::size_t>(zx), satz[1]);
        if (zx1 > zx0)
            zelleAufzeichnen(reihe + static_cast<std::size_t>(zx1), satz[2]);
    }
}

void PufferSenke::textAufzeichnen(Punkt grundlinie, std::u32string_view text, std::uint32_t wert)
{
    // A text's pixels are its characters' glyphs' pixels together, each glyph setting the
    // same pixels wherever it stands: a cell's part of the text follows from the glyphs
    // that reach into the cell and where each stands relative to the cell. A result whose
    // digits change keeps the cells of the characters that stay.
    neuAufgezeichnet_ = true;
    const int seite = zelle * puffer_.faktor();
    const auto zelleVon = [seite](int v) { return v >= 0 ? v / seite : -((-v + seite - 1) / seite); };
    const std::uint64_t farbe = mischen(0x7465787400000000ULL ^ wert);
    zeichenBesuchen(grundlinie, text, [&](char32_t z, const Textmaske& m, Punkt stift) {
        const int zx0 = std::max(0, zelleVon(stift.x + m.x0)), zx1 = std::min(zellenX_ - 1, zelleVon(stift.x + m.x1));
        const int zy0 = std::max(0, zelleVon(stift.y + m.y0)), zy1 = std::min(zellenY_ - 1, zelleVon(stift.y + m.y1));
        for (int zy = zy0; zy <= zy1; ++zy) {
            const std::uint64_t dy = static_cast<std::uint16_t>(stift.y - zy * seite);
            for (int zx = zx0; zx <= zx1; ++zx) {
                const std::uint64_t dx = static_cast<std::uint16_t>(stift.x - zx * seite);
                zelleAufzeichnen(static_cast<std::size_t>(zy) * static_cast<std::size_t>(zellenX_) + static_cast<std::size_t>(zx),
                                 mischen(farbe ^ mischen(std::uint64_t{z} | dx << 32 | dy << 48)));
            }
        }
    });
}

bool PufferSenke::blockSchmutzig(const Spanne& zellen) const
{
    for (int by = zellen.y0 / block; by <= zellen.y1 / block; ++by)
        for (int bx = zellen.x0 / block; bx <= zellen.x1 / block; ++bx)
            if (schmutzBlock_[static_cast<std::size_t>(by) * static_cast<std::size_t>(bloeckeX_) + static_cast<std::size_t>(bx)])
                return true;
    return false;
}

bool PufferSenke::schmutzigIn(const Spanne& zellen) const
{
    if (!blockSchmutzig(zellen))
        return false;
    for (int zy = zellen.y0; zy <= zellen.y1; ++zy) {
        const std::uint8_t* reihe = schmutzig_.data() + static_cast<std::size_t>(zy) * static_cast<std::size_t>(zellenX_);
        if (std::find(reihe + zellen.x0, reihe + zellen.x1 + 1, std::uint8_t{1}) != reihe + zellen.x1 + 1)
            return true;
    }
    return false;
}

void PufferSenke::anwenden()
{
    // The end of a drawing is often told more than once; only what was recorded since
    // the last time can change the buffer.
    if (!aufnehmen_ || !neuAufgezeichnet_)
        return;
    neuAufgezeichnet_ = false;
    // The cells to write: those whose sequence of operations differs from the one shown.
    // A cell touched by neither has 0 in both.
    const auto pruefen = [this](std::uint32_t z) {
        if (spurJetzt_[z] != spurGezeigt_[z] && !schmutzig_[z]) {
            schmutzig_[z] = 1;
            schmutzige_.push_back(z);
        }
    };
    for (const std::uint32_t z : beruehrt_)
        pruefen(z);
    for (const std::uint32_t z : beruehrtGezeigt_)
        pruefen(z);
    for (const std::uint32_t z : beruehrtGezeigt_)
        spurGezeigt_[z] = 0;
    for (const std::uint32_t z : beruehrt_)
        spurGezeigt_[z] = spurJetzt_[z];
    beruehrtGezeigt_.assign(beruehrt_.begin(), beruehrt_.end());
    if (schmutzige_.empty())
        return;

    // The layer back into those cells, a run of cells in a row at a time; then every
    // operation, clipped to them, in its order.
    std::sort(schmutzige_.begin(), schmutzige_.end());
    for (const std::uint32_t z : schmutzige_) {
        Spalten& reihe = schmutzReihe_[z / static_cast<std::uint32_t>(zellenX_)];
        const int zx = static_cast<int>(z % static_cast<std::uint32_t>(zellenX_));
        reihe.von = std::min(reihe.von, zx);
        reihe.bis = std::max(reihe.bis, zx);
        schmutzBlock_[blockVon(z)] = 1;
    }
    const int k = puffer_.faktor();
    const int seite = zelle * k;
    const int b = puffer_.geraeteBreite(), h = puffer_.geraeteHoehe();
    // A run of consecutive cells in one row of cells that the layer shows alike: all in
    // the same single colour, which is filled (most changes of a step are texts on the
    // background), or none single-coloured, whose pixels are copied from the layer.
    for (std::size_t i = 0; i < schmutzige_.size();) {
        const std::uint32_t anfang = schmutzige_[i];
        const std::uint32_t zy = anfang / static_cast<std::uint32_t>(zellenX_);
        const std::uint32_t farbe = schichtFarbe_[anfang];
        std::size_t j = i + 1;
        while (j < schmutzige_.size() && schmutzige_[j] == schmutzige_[j - 1] + 1
               && schmutzige_[j] / static_cast<std::uint32_t>(zellenX_) == zy && schichtFarbe_[schmutzige_[j]] == farbe)
            ++j;
        const int x0 = static_cast<int>(anfang % static_cast<std::uint32_t>(zellenX_)) * seite;
        const int x1 = std::min(b, (static_cast<int>(schmutzige_[j - 1] % static_cast<std::uint32_t>(zellenX_)) + 1) * seite);
        const int y0 = static_cast<int>(zy) * seite, y1 = std::min(h, y0 + seite);
        for (int y = y0; y < y1; ++y) {
            const std::size_t stelle = static_cast<std::size_t>(y) * static_cast<std::size_t>(b) + static_cast<std::size_t>(x0);
            if (farbe != mehrfarbig)
                std::fill_n(puffer_.daten() + stelle, x1 - x0, farbe);
            else
                std::memcpy(puffer_.daten() + stelle, schicht_.data() + stelle, static_cast<std::size_t>(x1 - x0) * sizeof(std::uint32_t));
        }
        i = j;
    }
    for (const Operation& op : ops_) {
        if (op.text) {
            if (schmutzigIn(op.zellen))
                textSchreiben({op.s.x0, op.s.y0}, texte_[op.index], op.wert, true);
            continue;
        }
        if (!blockSchmutzig(op.zellen))
            continue;
        const Spanne& r = op.s;
        for (int zy = op.zellen.y0; zy <= op.zellen.y1; ++zy) {
            // Most rows an operation crosses have no cell to write where it lies.
            const Spalten& z = schmutzReihe_[static_cast<std::size_t>(zy)];
            if (op.zellen.x1 < z.von || op.zellen.x0 > z.bis)
                continue;
            const std::uint8_t* reihe = schmutzig_.data() + static_cast<std::size_t>(zy) * static_cast<std::size_t>(zellenX_);
            const int y0 = std::max(r.y0, zy * zelle), y1 = std::min(r.y1, zy * zelle + zelle - 1);
            int zx = std::max(op.zellen.x0, z.von);
            while (const auto lauf = naechsterLauf(reihe, std::min(op.zellen.x1, z.bis) + 1, zx, 0)) {
                const int x0 = std::max(r.x0, lauf->first * zelle), x1 = std::min(r.x1, lauf->second * zelle + zelle - 1);
                flaecheSchreiben(x0 * k, y0 * k, (x1 + 1) * k, (y1 + 1) * k, op.wert);
            }
        }
    }
    for (const std::uint32_t z : schmutzige_) {
        schmutzig_[z] = 0;
        schmutzReihe_[z / static_cast<std::uint32_t>(zellenX_)] = {zellenX_, -1};
        schmutzBlock_[blockVon(z)] = 0;
        if (!allesGeaendert_) {
            zellenGeaendert_[z] = 1;
            reiheGeaendert_[z / static_cast<std::uint32_t>(zellenX_)] = 1;
        }
    }
    schmutzige_.clear();
    // A drawing that never starts over (no layer shown again) would record without end:
    // past this many operations the buffer is written directly until the next layer.
    if (ops_.size() > 1u << 20)
        aufnahmeBeenden();
}

void PufferSenke::aufnahmeBeginnen()
{
    aufnahmeBeenden();
    aufnehmen_ = true;
}

void PufferSenke::aufnahmeBeenden()
{
    durchgangBeginnen();
    for (const std::uint32_t z : beruehrtGezeigt_)
        spurGezeigt_[z] = 0;
    beruehrtGezeigt_.clear();
    aufnehmen_ = false;
}

void PufferSenke::durchgangBeginnen()
{
    // A drawing that records nothing differs from one that drew something.
    neuAufgezeichnet_ = true;
    for (const std::uint32_t z : beruehrt_)
        spurJetzt_[z] = 0;
    beruehrt_.clear();
    ops_.clear();
    texteAnzahl_ = 0;
    if (++durchgang_ == 0) {
        std::fill(stempel_.begin(), stempel_.end(), 0u);
        durchgang_ = 1;
    }
}

bool PufferSenke::schichtZeigen(const std::string& schluessel)
{
    if (einfach_ || schicht_.empty() || schluessel != schichtSchluessel_)
        return false;
    leeren();
    if (aufnehmen_) {
        // The buffer is the layer under the last drawing's operations; the cells where
        // the next drawing differs are written when it ends.
        durchgangBeginnen();
        return true;
    }
    std::copy(schicht_.begin(), schicht_.end(), puffer_.daten());
    allesGeaendert_ = true;
    aufnahmeBeginnen();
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
    // Each cell's single colour, where it has one (the part of a cell at the buffer's
    // edge counts alone).
    const int seite = zelle * puffer_.faktor();
    const int b = puffer_.geraeteBreite(), h = puffer_.geraeteHoehe();
    schichtFarbe_.assign(static_cast<std::size_t>(zellenX_) * static_cast<std::size_t>(zellenY_), mehrfarbig);
    for (int zy = 0; zy < zellenY_; ++zy)
        for (int zx = 0; zx < zellenX_; ++zx) {
            const int x0 = zx * seite, x1 = std::min(b, x0 + seite);
            const int y0 = zy * seite, y1 = std::min(h, y0 + seite);
            const std::uint32_t erste = schicht_[static_cast<std::size_t>(y0) * static_cast<std::size_t>(b) + static_cast<std::size_t>(x0)];
            bool einfarbig = true;
            for (int y = y0; y < y1 && einfarbig; ++y) {
                const std::uint32_t* zeile = schicht_.data() + static_cast<std::size_t>(y) * static_cast<std::size_t>(b);
                einfarbig = std::all_of(zeile + x0, zeile + x1, [erste](std::uint32_t p) { return p == erste; });
            }
            if (einfarbig)
                schichtFarbe_[static_cast<std::size_t>(zy) * static_cast<std::size_t>(zellenX_) + static_cast<std::size_t>(zx)] = erste;
        }
    aufnahmeBeginnen();
}

std::vector<Rechteck> PufferSenke::geaenderteAbholen(long kopierkosten)
{
    leeren();
    const int k = puffer_.faktor();
    const int b = puffer_.geraeteBreite(), h = puffer_.geraeteHoehe();
    std::vector<Rechteck> rechtecke;
    if (allesGeaendert_) {
        allesGeaendert_ = false;
        std::fill(zellenGeaendert_.begin(), zellenGeaendert_.end(), std::uint8_t{0});
        std::fill(reiheGeaendert_.begin(), reiheGeaendert_.end(), std::uint8_t{0});
        if (b > 0 && h > 0)
            rechtecke.push_back({0, 0, b, h});
        return rechtecke;
    }
    const long zellpixel = static_cast<long>(zelle) * zelle * k * k;
    const auto lohnt = [](const Lauf& a, const Lauf& b, const Lauf& vereint, long aufschlag) {
        return vereint.flaeche() <= a.flaeche() + b.flaeche() + aufschlag;
    };
    // First the shapes: runs of changed cells in each row of cells, a gap of one cell
    // bridged; a run joins the rectangle that ended in the row above when their union
    // wastes little, about 512 device pixels (32 cells at ratio 1, 3 at ratio 3). A
    // redraw's changes are mostly strokes that move sideways by a pixel: their runs
    // repeat from row to row and grow one rectangle downward. (A larger allowance here
    // would let a rectangle grow row by row to the width of a text above a thin stroke.)
    const long form = std::max(1L, 512L / zellpixel);
    std::vector<Lauf>& offen = laeufe_[0];
    std::vector<Lauf>& weiter = laeufe_[1];
    std::vector<Lauf>& fertig = laeufe_[2];
    offen.clear();
    fertig.clear();
    for (int zy = 0; zy < zellenY_; ++zy) {
        if (!reiheGeaendert_[static_cast<std::size_t>(zy)]) {
            // A row with nothing changed ends every rectangle that is open.
            fertig.insert(fertig.end(), offen.begin(), offen.end());
            offen.clear();
            continue;
        }
        reiheGeaendert_[static_cast<std::size_t>(zy)] = 0;
        std::uint8_t* reihe = zellenGeaendert_.data() + static_cast<std::size_t>(zy * zellenX_);
        weiter.clear();
        int zx = 0;
        while (const auto lauf = naechsterLauf(reihe, zellenX_, zx, 1)) {
            const auto [anfang, ende] = *lauf;
            const Lauf neu{anfang, ende, zy, zy};
            auto bester = offen.end();
            for (auto it = offen.begin(); it != offen.end(); ++it) {
                const Lauf vereint{std::min(it->x0, anfang), std::max(it->x1, ende), it->y0, zy};
                if (it->x0 <= ende && anfang <= it->x1 && lohnt(*it, neu, vereint, form)) {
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
    // Then any two of those whose union costs the front-end no more than both apart, one
    // more rectangle costing as much as copying `kopierkosten` device pixels, until none
    // are left: the pieces of a text whose digits changed, strokes side by side. They
    // are few.
    const long aufschlag = std::max(1L, kopierkosten / zellpixel);
    for (bool vereinigt = true; vereinigt;) {
        vereinigt = false;
        for (std::size_t i = 0; i < fertig.size(); ++i)
            for (std::size_t j = i + 1; j < fertig.size(); ++j) {
                const Lauf& a = fertig[i];
                const Lauf& c = fertig[j];
                const Lauf vereint{std::min(a.x0, c.x0), std::max(a.x1, c.x1), std::min(a.y0, c.y0), std::max(a.y1, c.y1)};
                if (lohnt(a, c, vereint, aufschlag)) {
                    fertig[i] = vereint;
                    fertig.erase(fertig.begin() + static_cast<std::ptrdiff_t>(j));
                    vereinigt = true;
                    --j;
                }
            }
    }
    const int seite = zelle * k;
    for (const Lauf& l : fertig) {
        const int x0 = l.x0 * seite, y0 = l.y0 * seite;
        rechtecke.push_back({x0, y0, std::min(b, (l.x1 + 1) * seite) - x0, std::min(h, (l.y1 + 1) * seite) - y0});
    }
    return rechtecke;
}

} // namespace kivora::canvas
