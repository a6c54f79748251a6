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
    schichtZustaende_.clear();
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

namespace {

void anhaengen(std::string& s, const TColor& c)
{
    s += static_cast<char>(c.r);
    s += static_cast<char>(c.g);
    s += static_cast<char>(c.b);
}

void anhaengen(std::string& s, int v)
{
    s.append(reinterpret_cast<const char*>(&v), sizeof v);
}

} // namespace

bool Canvas::schichtWiederholen(std::string_view inhalt)
{
    // The key: what the caller names, then every field of the tools the drawing starts with.
    schichtSchluessel_.assign(inhalt);
    anhaengen(schichtSchluessel_, Pen.Color);
    anhaengen(schichtSchluessel_, Pen.Width);
    anhaengen(schichtSchluessel_, Pen.Style);
    anhaengen(schichtSchluessel_, Brush.Color);
    anhaengen(schichtSchluessel_, Brush.Style);
    anhaengen(schichtSchluessel_, Font.Pitch);
    anhaengen(schichtSchluessel_, Font.Color);
    anhaengen(schichtSchluessel_, Font.Height);
    schichtSchluessel_ += Font.Name;
    if (aufzeichnung_ || !senke_)
        return false;
    const auto it = schichtZustaende_.find(schichtSchluessel_);
    if (it == schichtZustaende_.end())
        return false;
    beenden();
    if (!senke_->schichtZeigen(schichtSchluessel_))
        return false;
    Pen = it->second.pen;
    Brush = it->second.brush;
    Font = it->second.font;
    pos_ = it->second.pos;
    return true;
}

void Canvas::schichtBehalten()
{
    if (!senke_)
        return;
    beenden();
    senke_->schichtMerken(schichtSchluessel_);
    // The sink keeps one layer; the states of a few keys are plenty.
    if (schichtZustaende_.size() >= 8)
        schichtZustaende_.clear();
    schichtZustaende_[schichtSchluessel_] = {Pen, Brush, Font, pos_};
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
    // A thin pen's line leaves out its end point, so a line to where the pen stands paints
    // nothing: a curve's samples that stay in their pixel cost no more than this.
    else if (x == pos_.x && y == pos_.y && Pen.Width <= 1)
        return;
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
