#include "core/canvas/Canvas.h"

#include "core/canvas/Aufzeichnung.h"
#include "core/canvas/Schrift.h"
#include "core/canvas/Senke.h"

namespace kivora::canvas {

Canvas::~Canvas()
{
    beenden();
}

void Canvas::binden(PixelSenke* senke)
{
    beenden();
    senke_ = senke;
    rasterisierer_.senkeSetzen(senke);
}

void Canvas::direktSchreiben(bool an)
{
    beenden();
    rasterisierer_.direktSetzen(an);
}

void Canvas::beenden()
{
    rasterisierer_.ausstehendZeichnen();
    if (senke_)
        senke_->leeren();
}

void Canvas::MoveTo(int x, int y)
{
    if (aufzeichnung_)
        aufzeichnung_->hinzufuegen({Operation::MoveTo, x, y, 0, 0, Pen, Brush, Font, {}});
    pos_ = {x, y};
}

void Canvas::LineTo(int x, int y)
{
    if (aufzeichnung_)
        aufzeichnung_->hinzufuegen({Operation::LineTo, x, y, 0, 0, Pen, Brush, Font, {}});
    rasterisierer_.linie(pos_, {x, y}, Pen, Brush);
    pos_ = {x, y};
}

void Canvas::Rectangle(int l, int t, int r, int b)
{
    if (aufzeichnung_)
        aufzeichnung_->hinzufuegen({Operation::Rectangle, l, t, r, b, Pen, Brush, Font, {}});
    rasterisierer_.rechteck(l, t, r, b, Pen, Brush);
}

int Canvas::TextWidth(std::string_view text) const
{
    return textBreite(gezeigterText(Font, text));
}

void Canvas::TextOut(int x, int y, std::string_view text)
{
    if (aufzeichnung_)
        aufzeichnung_->hinzufuegen({Operation::TextOut, x, y, 0, 0, Pen, Brush, Font, std::string(text)});
    rasterisierer_.ausstehendZeichnen();
    const std::u32string gezeigt = gezeigterText(Font, text);
    const int breite = textBreite(gezeigt);
    const Zellmass zelle = zellmass(Font);
    if (Brush.Style == bsSolid)
        rasterisierer_.fuellen({x, y, breite, zelle.oben + zelle.unten}, Brush.Color);
    if (senke_)
        senke_->text({x, y + zelle.oben}, gezeigt, Font, Font.Color);
    pos_ = {x + breite, y};
}

} // namespace kivora::canvas
