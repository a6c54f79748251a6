#pragma once
// The retained surface of the window's client area: what the core's canvas draws the
// picture into, and what the window paints from. At a whole-number device pixel ratio
// (1 to 3) it is the core's own pixel buffer, whose pixels the core writes; at any
// other ratio an image painted through the toolkit (desktop/MalerSenke.h). It keeps
// what was drawn until it is drawn anew, so a repaint shows the picture unchanged;
// given another ratio it keeps the picture, scaled, until the next redraw. Sizes are
// logical pixels of the client area.

#include <QImage>
#include <QPainter>
#include <QSize>

#include <memory>

namespace kivora::canvas {
class Canvas;
class Pixelpuffer;
class PufferSenke;
}

namespace kivora::desktop {

class MalerSenke;

class Flaeche {
public:
    /// A surface of `groesse` at device pixel ratio `dpr`, bound to `canvas` (which
    /// outlives it), filled with the picture's background colour.
    Flaeche(canvas::Canvas& canvas, QSize groesse, qreal dpr);
    /// Unbinds the canvas (what it still holds is flushed first) and ends painting.
    ~Flaeche();
    Flaeche(const Flaeche&) = delete;
    Flaeche& operator=(const Flaeche&) = delete;

    /// The surface anew at `dpr`, bound to the canvas, showing what was shown scaled.
    void anlegen(qreal dpr);

    /// Device pixels per logical pixel.
    qreal pixelverhaeltnis() const;

    /// The surface as an image for painting (shares the pixels; valid until the next
    /// redraw or surface change).
    QImage ansicht() const;

    /// Paints the surface at the client area's origin.
    void zeichnen(QPainter& p) const { p.drawImage(QPoint(0, 0), ansicht()); }

    /// Ends the toolkit's painting into the image, so that it can be shown or read.
    void malerBeenden();

private:
    canvas::Canvas& canvas_;
    const QSize groesse_;
    /// At a whole-number ratio the core's buffer holds the surface and the core writes
    /// its pixels; at any other ratio an image does, painted through the toolkit.
    std::unique_ptr<canvas::Pixelpuffer> puffer_;
    std::unique_ptr<canvas::PufferSenke> pufferSenke_;
    QImage bild_;
    std::unique_ptr<MalerSenke> malerSenke_;
    std::unique_ptr<QPainter> maler_;
};

} // namespace kivora::desktop
