#include "core/canvas/Canvas.h"

#include "core/canvas/Aufzeichnung.h"
#include "core/canvas/Schrift.h"
#include "core/canvas/Senke.h"

namespace kivora::canvas {

/// Passes every call on to the real sink and notes the fills and texts. Dotted runs are
/// not taken here: the canvas gives them as fills, which the notes then hold.
class Canvas::Mitschnitt final : public PixelSenke {
public:
    explicit Mitschnitt(PixelSenke& ziel) : ziel_(ziel) {}

    void fuellen(const Rechteck& r, const TColor& farbe) override
    {
        aufrufe.push_back({false, r, {}, {}, {}, farbe});
        ziel_.fuellen(r, farbe);
    }
    void text(Punkt grundlinie, std::u32string_view text, const TFont& schrift, const TColor& farbe) override
    {
        aufrufe.push_back({true, {}, grundlinie, std::u32string(text), schrift, farbe});
        ziel_.text(grundlinie, text, schrift, farbe);
    }
    void leeren() override { ziel_.leeren(); }
    bool schichtZeigen(const std::string& schluessel) override { return ziel_.schichtZeigen(schluessel); }
    void schichtMerken(const std::string& schluessel) override { ziel_.schichtMerken(schluessel); }

    std::vector<Senkenaufruf> aufrufe;

private:
    PixelSenke& ziel_;
};

Canvas::Canvas() = default;

Canvas::~Canvas()
{
    abschnittVerwerfen();
    beenden();
}

void Canvas::binden(PixelSenke* senke)
{
    abschnittVerwerfen();
    beenden();
    schichtZustaende_.clear();
    abschnitte_.clear();
    senke_ = senke;
    rasterisierer_.senkeSetzen(senke);
}

void Canvas::direktSchreiben(bool an)
{
    abschnittVerwerfen();
    beenden();
    abschnitte_.clear();
    rasterisierer_.direktSetzen(an);
}

PixelSenke* Canvas::ziel() const
{
    return mitschnitt_ ? mitschnitt_.get() : senke_;
}

void Canvas::beenden()
{
    // What is drawn next may lie on pixels that something else wrote meanwhile.
    letzterStrich_.gueltig = false;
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

void Canvas::werkzeugeAnhaengen(std::string& s) const
{
    anhaengen(s, Pen.Color);
    anhaengen(s, Pen.Width);
    anhaengen(s, Pen.Style);
    anhaengen(s, Brush.Color);
    anhaengen(s, Brush.Style);
    anhaengen(s, Font.Pitch);
    anhaengen(s, Font.Color);
    anhaengen(s, Font.Height);
    s += Font.Name;
    s += '\0';
}

bool Canvas::schichtWiederholen(std::string_view inhalt)
{
    // The key: what the caller names, then every field of the tools the drawing starts with.
    schichtSchluessel_.assign(inhalt);
    werkzeugeAnhaengen(schichtSchluessel_);
    if (aufzeichnung_ || !senke_ || mitschnitt_)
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

bool Canvas::abschnittWiederholen(std::string_view inhalt, std::string& zusatz)
{
    // A section's operations stand alone: none is left out for a line drawn before it.
    letzterStrich_.gueltig = false;
    if (aufzeichnung_ || !senke_ || mitschnitt_)
        return false;
    // The key: what the caller names, the tools and the pen position the drawing starts with.
    abschnittSchluessel_.assign(inhalt);
    werkzeugeAnhaengen(abschnittSchluessel_);
    anhaengen(abschnittSchluessel_, pos_.x);
    anhaengen(abschnittSchluessel_, pos_.y);
    // A wide stroke held back is drawn before the section and none is held at its end, so
    // that its operations stand alone (a held stroke only joins the next to paint their
    // union, the same pixels as both apart).
    rasterisierer_.ausstehendZeichnen();
    if (const auto it = abschnitte_.find(abschnittSchluessel_); it != abschnitte_.end()) {
        for (const Senkenaufruf& a : it->second.aufrufe) {
            if (a.text)
                senke_->text(a.grundlinie, a.zeichen, a.schrift, a.farbe);
            else
                senke_->fuellen(a.flaeche, a.farbe);
        }
        Pen = it->second.ende.pen;
        Brush = it->second.ende.brush;
        Font = it->second.ende.font;
        pos_ = it->second.ende.pos;
        zusatz = it->second.zusatz;
        return true;
    }
    mitschnitt_ = std::make_unique<Mitschnitt>(*senke_);
    rasterisierer_.senkeSetzen(mitschnitt_.get());
    return false;
}

void Canvas::abschnittBehalten(std::string zusatz)
{
    letzterStrich_.gueltig = false;
    if (!mitschnitt_)
        return;
    rasterisierer_.ausstehendZeichnen();
    // A few sections are plenty: the drawing keeps those of the unfolded signals.
    if (abschnitte_.size() >= 8)
        abschnitte_.clear();
    abschnitte_[abschnittSchluessel_] = {std::move(mitschnitt_->aufrufe), {Pen, Brush, Font, pos_}, std::move(zusatz)};
    abschnittVerwerfen();
}

void Canvas::abschnittVerwerfen()
{
    letzterStrich_.gueltig = false;
    if (!mitschnitt_)
        return;
    rasterisierer_.ausstehendZeichnen();
    rasterisierer_.senkeSetzen(senke_);
    mitschnitt_.reset();
}

void Canvas::bewegungAufzeichnen(int x, int y)
{
    aufzeichnung_->hinzufuegen({Operation::MoveTo, x, y, 0, 0, Pen, Brush, Font, {}});
}

void Canvas::linieZeichnen(Punkt bis)
{
    if (aufzeichnung_)
        aufzeichnung_->hinzufuegen({Operation::LineTo, bis.x, bis.y, 0, 0, Pen, Brush, Font, {}});
    rasterisierer_.linie(pos_, bis, Pen, Brush);
    letzterStrich_ = {true, pos_, bis, Pen, Brush};
}

void Canvas::Rectangle(int l, int t, int r, int b)
{
    letzterStrich_.gueltig = false;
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
    letzterStrich_.gueltig = false;
    if (aufzeichnung_)
        aufzeichnung_->hinzufuegen({Operation::TextOut, x, y, 0, 0, Pen, Brush, Font, std::string(text)});
    rasterisierer_.ausstehendZeichnen();
    const std::u32string gezeigt = gezeigterText(Font, text);
    const int breite = textBreite(gezeigt);
    const Zellmass zelle = zellmass(Font);
    if (Brush.Style == bsSolid)
        rasterisierer_.fuellen({x, y, breite, zelle.oben + zelle.unten}, Brush.Color);
    if (PixelSenke* s = ziel())
        s->text({x, y + zelle.oben}, gezeigt, Font, Font.Color);
    pos_ = {x + breite, y};
}

} // namespace kivora::canvas
