/*
 * Draws a chosen plot state into a recording and turns the recorded canvas operations into strokes
 * and texts to compare. The plot state is global: zeichne resets and sets it before drawing, and
 * it stays set afterwards.
 */
#include "Hilfen.h"

#include "Zustand.h"

namespace kivora::test {

std::vector<Strich> striche(const Aufzeichnung& a)
{
    std::vector<Strich> s;
    QPoint pos;
    for (const auto& op : a.operationen()) {
        if (op.art == platform::Operation::MoveTo)
            pos = {op.x, op.y};
        else if (op.art == platform::Operation::LineTo) {
            // Each stroke starts where the last one ended: MoveTo (1,2), LineTo (5,2), LineTo
            // (5,9) gives (1,2)–(5,2) and (5,2)–(5,9). Without a MoveTo the first starts at (0,0).
            s.push_back({pos, {op.x, op.y}, op.pen});
            pos = {op.x, op.y};
        } else if (op.art == platform::Operation::TextOut)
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
        if (op.art == platform::Operation::TextOut)
            t.push_back({{op.x, op.y}, op.text, op.font.Name, op.font.Color});
    return t;
}

// Both bounds are inclusive and apply to the y passed to TextOut, not to the text's height.
std::vector<Text> texteZwischen(const Aufzeichnung& a, int oben, int unten)
{
    std::vector<Text> t;
    for (const Text& x : texte(a))
        if (x.pos.y() >= oben && x.pos.y() <= unten)
            t.push_back(x);
    return t;
}

void lageSetzen(const Lage& lage)
{
    plot::zustandZuruecksetzen();
    plot::bsp_nr = static_cast<std::uint8_t>(lage.bsp);
    // Any letter other than e or g leaves both flags false.
    plot::klapp_e = lage.klapp == 'e';
    plot::klapp_g = lage.klapp == 'g';
    plot::zeit_pos = lage.zeit;
}

Aufzeichnung zeichne(const Lage& lage, FalscherRegler* regler)
{
    lageSetzen(lage);
    FalscherRegler eigener;
    // Passing a regler lets the caller inspect it after drawing; its position is overwritten to
    // match the plot's time.
    FalscherRegler& r = regler ? *regler : eigener;
    r.position = lage.zeit;
    platform::Canvas c;
    c.Font.Name = QStringLiteral("Courier New");
    c.Font.Height = -13;
    Aufzeichnung a;
    c.aufzeichnen(&a);
    plot::Neuzeichnen(c, r);
    return a;
}

} // namespace kivora::test
