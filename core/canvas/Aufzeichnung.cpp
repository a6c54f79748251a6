/*
 * Puts a recorded list of drawing operations to two uses: as lines of text, and as calls on
 * another canvas. Both walk the list in recorded order, which matters because a LineTo holds only
 * its end point; its start is the pen position left by what came before.
 */
#include "core/canvas/Aufzeichnung.h"

#include "core/canvas/Canvas.h"

namespace kivora::canvas {

namespace {

std::string stilText(TPenStyle s)
{
    return s == psDot ? "dot" : "solid";
}

} // namespace

std::string Aufzeichnung::alsText() const
{
    std::string s;
    // The tab goes before each field, so the operation's name opens the line without one.
    const auto feld = [&s](const std::string& t) {
        s += '\t';
        s += t;
    };
    const auto zahl = [&feld](int n) { feld(std::to_string(n)); };
    for (const Operation& op : ops_) {
        switch (op.art) {
        case Operation::MoveTo:
            s += "MoveTo";
            zahl(op.x);
            zahl(op.y);
            break;
        case Operation::LineTo:
            s += "LineTo";
            zahl(op.x);
            zahl(op.y);
            feld(basis::farbText(op.pen.Color));
            zahl(op.pen.Width);
            feld(stilText(op.pen.Style));
            break;
        case Operation::Rectangle:
            s += "Rectangle";
            zahl(op.x);
            zahl(op.y);
            // Right and bottom edges, not width and height.
            zahl(op.r);
            zahl(op.b);
            feld(basis::farbText(op.pen.Color));
            zahl(op.pen.Width);
            feld(stilText(op.pen.Style));
            feld(basis::farbText(op.brush.Color));
            feld(op.brush.Style == bsSolid ? "solid" : "clear");
            break;
        case Operation::TextOut:
            s += "TextOut";
            zahl(op.x);
            zahl(op.y);
            feld(op.font.Name);
            feld(basis::farbText(op.font.Color));
            feld(op.text);
            break;
        }
        s += '\n';
    }
    return s;
}

// ziel must not record into this same object, since hinzufuegen would grow ops_ during the loop.
void Aufzeichnung::abspielen(Canvas& ziel) const
{
    for (const Operation& op : ops_) {
        // The canvas draws with the tools it holds at the call, so they are set first; ziel is
        // left with those of the last operation.
        ziel.Pen = op.pen;
        ziel.Brush = op.brush;
        ziel.Font = op.font;
        switch (op.art) {
        case Operation::MoveTo: ziel.MoveTo(op.x, op.y); break;
        case Operation::LineTo: ziel.LineTo(op.x, op.y); break;
        case Operation::Rectangle: ziel.Rectangle(op.x, op.y, op.r, op.b); break;
        case Operation::TextOut: ziel.TextOut(op.x, op.y, op.text); break;
        }
    }
}

} // namespace kivora::canvas
