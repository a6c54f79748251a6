/*
 * Turns redraws into data a test can compare: strokes and texts filtered from a recording, or a
 * pixel buffer reduced to one hash. The redraws read the global plot::bild, so zeichne and
 * zeichneBild fill it through lageSetzen first, while zeichneJetzt changes only its time and keeps
 * whatever earlier calls left there.
 */
#include "tests/kern/Hilfen.h"

#include "core/plot/Zustand.h"

namespace kivora::test {

std::vector<Strich> striche(const Aufzeichnung& a)
{
    std::vector<Strich> s;
    Punkt pos;
    for (const auto& op : a.operationen()) {
        if (op.art == canvas::Operation::MoveTo)
            pos = {op.x, op.y};
        else if (op.art == canvas::Operation::LineTo) {
            // The end becomes the next start: a move to (0, 0) and lines to (5, 0) and (5, 5) give
            // two strokes, the second from (5, 0).
            s.push_back({pos, {op.x, op.y}, op.pen});
            pos = {op.x, op.y};
        } else if (op.art == canvas::Operation::TextOut)
            pos = {op.x, op.y}; // advanced by the text's width; no stroke follows a text directly
    }
    return s;
}

std::vector<Strich> striche(const Aufzeichnung& a, const TColor& farbe, int breite)
{
    std::vector<Strich> alle = striche(a), s;
    for (const Strich& x : alle)
        if (x.pen.Color == farbe && x.pen.Width == breite)
            s.push_back(x);
    return s;
}

std::vector<Text> texte(const Aufzeichnung& a)
{
    std::vector<Text> t;
    for (const auto& op : a.operationen())
        if (op.art == canvas::Operation::TextOut)
            t.push_back({{op.x, op.y}, op.text, op.font.Name, op.font.Color});
    return t;
}

std::vector<Text> texteZwischen(const Aufzeichnung& a, int oben, int unten)
{
    std::vector<Text> t;
    // Both bounds count: with 10 and 20, a text at y = 20 stays and one at 21 drops out.
    for (const Text& x : texte(a))
        if (x.pos.y >= oben && x.pos.y <= unten)
            t.push_back(x);
    return t;
}

void PrintTo(const Lage& l, std::ostream* os)
{
    *os << "example " << l.bsp << ", fold " << l.klapp << ", zeit_pos " << l.zeit;
}

void lageSetzen(const Lage& lage)
{
    // Must come first, as a later reset would undo the fields set below.
    plot::zustandZuruecksetzen();
    plot::bild.bsp_nr = static_cast<std::uint8_t>(lage.bsp);
    // Any letter but 'e' and 'g' clears both flags, so the two are never set together.
    plot::bild.klapp_e = lage.klapp == 'e';
    plot::bild.klapp_g = lage.klapp == 'g';
    plot::bild.zeit_pos = lage.zeit;
}

Aufzeichnung zeichne(const Lage& lage, FalscherRegler* regler)
{
    lageSetzen(lage);
    return zeichneJetzt(lage.zeit, regler);
}

Aufzeichnung zeichneJetzt(int zeit, FalscherRegler* regler)
{
    FalscherRegler eigener;
    FalscherRegler& r = regler ? *regler : eigener;
    plot::bild.zeit_pos = zeit;
    canvas::Canvas c;
    c.Font.Name = "Courier New";
    c.Font.Height = -13;
    Aufzeichnung a;
    c.aufzeichnen(&a);
    plot::Neuzeichnen(c, r);
    return a;
}

canvas::Pixelpuffer zeichneBild(const Lage& lage, int faktor, bool direkt)
{
    lageSetzen(lage);
    FalscherRegler regler;
    canvas::Pixelpuffer puffer(1018, 740, faktor, canvas::Pixelformat::XRGB32);
    canvas::PufferSenke senke(puffer, !direkt);
    canvas::Canvas c;
    c.direktSchreiben(direkt);
    c.binden(&senke);
    c.Font.Name = "Courier New";
    c.Font.Height = -13;
    plot::Neuzeichnen(c, regler);
    plot::Neuzeichnen(c, regler);
    c.binden(nullptr);
    return puffer;
}

std::uint64_t fnv1a(const void* daten, std::size_t laenge, std::uint64_t h)
{
    const auto* p = static_cast<const unsigned char*>(daten);
    for (std::size_t i = 0; i < laenge; ++i) {
        h ^= p[i];
        // Unsigned overflow wraps modulo 2^64, which the hash relies on; zero bytes return h
        // unchanged.
        h *= 1099511628211ULL;
    }
    return h;
}

std::uint64_t bildDigest(const canvas::Pixelpuffer& p)
{
    std::uint64_t h = 1469598103934665603ULL;
    const int k = p.faktor();
    // Counts device pixels: ratio 2 reads 1420 rows of 1260, and the rest of the buffer stays out
    // of the hash.
    for (int y = 0; y < 710 * k; ++y)
        for (int x = 0; x < 630 * k; ++x) {
            const TColor c = p.farbe(x, y);
            const unsigned char rgb[3] = {c.r, c.g, c.b};
            // Passing h on makes this equal to one run over all bytes in sequence.
            h = fnv1a(rgb, 3, h);
        }
    return h;
}

} // namespace kivora::test
