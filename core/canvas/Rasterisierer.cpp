#include "core/canvas/Rasterisierer.h"

#include "core/canvas/Senke.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <vector>

namespace kivora::canvas {

namespace {

/// Half widths of the round tip of a pen of width w, for the offsets −h..h from its
/// centre line: the pixels within (w − 1)/2 of the centre.
const std::vector<int>& spitze(int w)
{
    static std::vector<std::vector<int>> tabellen;
    const int h = std::max(0, (w - 1) / 2);
    if (tabellen.size() <= static_cast<std::size_t>(h))
        tabellen.resize(static_cast<std::size_t>(h) + 1);
    std::vector<int>& t = tabellen[static_cast<std::size_t>(h)];
    if (t.empty())
        for (int d = -h; d <= h; ++d)
            t.push_back(static_cast<int>(std::sqrt(static_cast<double>(h * h - d * d))));
    return t;
}

/// The pixels from a to b, both included, in whichever order they are given.
Rechteck zwischen(Punkt a, Punkt b)
{
    return {std::min(a.x, b.x), std::min(a.y, b.y), std::abs(b.x - a.x) + 1, std::abs(b.y - a.y) + 1};
}

int vorzeichen(int v)
{
    return v > 0 ? 1 : (v < 0 ? -1 : 0);
}

} // namespace

void Rasterisierer::fuellen(const Rechteck& r, const TColor& farbe)
{
    if (senke_ && r.breite > 0 && r.hoehe > 0)
        senke_->fuellen(r, farbe);
}

void Rasterisierer::linie(Punkt von, Punkt bis, const TPen& pen, const TBrush& brush)
{
    if (anhaengen(von, bis, pen))
        return;
    ausstehendZeichnen();
    strich(von, bis, pen, brush);
}

void Rasterisierer::rechteck(int l, int t, int r, int b, const TPen& pen, const TBrush& brush)
{
    ausstehendZeichnen();
    if (r <= l || b <= t)
        return;
    if (brush.Style == bsSolid)
        fuellen({l, t, r - l, b - t}, brush.Color);
    // The outline runs through the outermost pixels that the exclusive edges leave.
    const Punkt ecken[] = {{l, t}, {r - 1, t}, {r - 1, b - 1}, {l, b - 1}};
    for (int i = 0; i < 4; ++i)
        strich(ecken[i], ecken[(i + 1) % 4], pen, brush);
}

bool Rasterisierer::anhaengen(Punkt von, Punkt bis, const TPen& pen)
{
    // Only on the direct way, and only for wide pens, whose strokes paint both end
    // points: two such strokes that meet or overlap on one row (or one column) paint
    // exactly the stroke over their union.
    if (!direkt_ || !senke_ || pen.Width <= 1 || (von.x != bis.x && von.y != bis.y))
        return false;
    const Punkt a{std::min(von.x, bis.x), std::min(von.y, bis.y)};
    const Punkt b{std::max(von.x, bis.x), std::max(von.y, bis.y)};
    if (ausstehend_) {
        Strecke& s = *ausstehend_;
        const bool zeile = s.von.y == s.bis.y && a.y == b.y && a.y == s.von.y && a.x <= s.bis.x + 1 && b.x >= s.von.x - 1;
        const bool spalte = s.von.x == s.bis.x && a.x == b.x && a.x == s.von.x && a.y <= s.bis.y + 1 && b.y >= s.von.y - 1;
        if ((zeile || spalte) && s.pen == pen) {
            s.von = {std::min(s.von.x, a.x), std::min(s.von.y, a.y)};
            s.bis = {std::max(s.bis.x, b.x), std::max(s.bis.y, b.y)};
            return true;
        }
    }
    ausstehendZeichnen();
    ausstehend_ = Strecke{a, b, pen};
    return true;
}

void Rasterisierer::ausstehendZeichnen()
{
    if (!ausstehend_)
        return;
    const Strecke s = *ausstehend_;
    ausstehend_.reset();
    strich(s.von, s.bis, s.pen, TBrush{});
}

void Rasterisierer::stempeln(Punkt p, const TPen& pen)
{
    // A wide pen's tip is round: the pixels within (width-1)/2 of the centre, which for
    // the 3-px pen is a 5-pixel plus sign.
    const std::vector<int>& halb = spitze(pen.Width);
    const int h = static_cast<int>(halb.size() / 2);
    for (int dy = -h; dy <= h; ++dy) {
        const int hw = halb[static_cast<std::size_t>(dy + h)];
        fuellen({p.x - hw, p.y + dy, 2 * hw + 1, 1}, pen.Color);
    }
}

void Rasterisierer::strich(Punkt von, Punkt bis, const TPen& pen, const TBrush& brush)
{
    const int dx = bis.x - von.x;
    const int dy = bis.y - von.y;

    if (pen.Width > 1 && (dx == 0 || dy == 0)) {
        // Band of the round tip swept along the line, both end points painted: each
        // offset d across the line (−h..h) reaches its half width hw(d) beyond the ends.
        // The same pixels as one rectangle per offset, given as the band between the end
        // points and, for each step L beyond an end, the offsets that reach it (the tip
        // narrows away from the centre): a vertical stroke of the 3-px pen is a 3-px wide
        // rectangle and a pixel at each end, not three columns.
        const std::vector<int>& halb = spitze(pen.Width);
        const int h = static_cast<int>(halb.size() / 2);
        const bool senkrecht = dx == 0;
        const int a0 = senkrecht ? std::min(von.y, bis.y) : std::min(von.x, bis.x);
        const int a1 = senkrecht ? std::max(von.y, bis.y) : std::max(von.x, bis.x);
        const int mitte = senkrecht ? von.x : von.y;
        // Along the line a..b, across it c..d.
        const auto flaeche = [&](int a, int b, int c, int d) {
            fuellen(senkrecht ? zwischen({c, a}, {d, b}) : zwischen({a, c}, {b, d}), pen.Color);
        };
        flaeche(a0, a1, mitte - h, mitte + h);
        for (int stufe = 1; stufe <= halb[static_cast<std::size_t>(h)]; ++stufe) {
            int weit = 0; // the offsets −weit..weit reach this step
            while (weit < h && halb[static_cast<std::size_t>(h + weit + 1)] >= stufe)
                ++weit;
            flaeche(a0 - stufe, a0 - stufe, mitte - weit, mitte + weit);
            flaeche(a1 + stufe, a1 + stufe, mitte - weit, mitte + weit);
        }
        return;
    }

    // Bresenham along the major axis; step i = 0 is the start point.
    const int n = std::max(std::abs(dx), std::abs(dy));
    const int schritte = pen.Width > 1 ? n + 1 : n;
    const bool gepunktet = pen.Style == psDot && pen.Width <= 1;

    if (pen.Width <= 1 && !gepunktet && (dx == 0 || dy == 0) && schritte > 0) {
        const Punkt letzter{von.x + vorzeichen(dx) * (schritte - 1), von.y + vorzeichen(dy) * (schritte - 1)};
        fuellen(zwischen(von, letzter), pen.Color);
        return;
    }
    if (gepunktet && (dx == 0 || dy == 0)) {
        // Runs of 3 pixels on, 3 off; the gaps take the brush colour when it is solid.
        const int sx = vorzeichen(dx), sy = vorzeichen(dy);
        const TColor* luecke = brush.Style == bsSolid ? &brush.Color : nullptr;
        if (direkt_ && senke_ && senke_->punktiert(von, {sx, sy}, schritte, pen.Color, luecke))
            return;
        for (int i = 0; i < schritte; i += punktAn) {
            const int ende = std::min(i + punktAn, schritte) - 1;
            const Rechteck lauf = zwischen({von.x + sx * i, von.y + sy * i}, {von.x + sx * ende, von.y + sy * ende});
            if ((i % punktPeriode) < punktAn)
                fuellen(lauf, pen.Color);
            else if (luecke)
                fuellen(lauf, *luecke);
        }
        return;
    }

    const int ax = std::abs(dx), ay = std::abs(dy);
    const int sx = dx > 0 ? 1 : -1, sy = dy > 0 ? 1 : -1;
    int x = von.x, y = von.y;
    int fehler = (ax >= ay ? ax : ay) / 2;
    for (int i = 0; i < schritte; ++i) {
        if (pen.Width > 1)
            stempeln({x, y}, pen);
        else if (!gepunktet || (i % punktPeriode) < punktAn)
            fuellen({x, y, 1, 1}, pen.Color);
        else if (brush.Style == bsSolid)
            fuellen({x, y, 1, 1}, brush.Color);
        if (ax >= ay) {
            x += sx;
            fehler -= ay;
            if (fehler < 0) {
                y += sy;
                fehler += ax;
            }
        } else {
            y += sy;
            fehler -= ax;
            if (fehler < 0) {
                x += sx;
                fehler += ay;
            }
        }
    }
}

} // namespace kivora::canvas
