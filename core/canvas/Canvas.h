#pragma once
// Canvas: the classic drawing surface of a window, without any toolkit.
//
// A Canvas keeps the classic drawing state explicit and long-lived: a pen (colour,
// width, solid or dotted style), a brush (colour, solid or clear), a font (name,
// pitch, colour, height in the classic sign convention) and the pen position. The
// state a drawing leaves behind is the state the next one starts from. Each
// operation is first shown to an optional recorder (tests, traces, vector export),
// then rasterised the classic way (a 1-px line leaves out its end point, a wide pen
// has round caps, a dotted pen is 3 on / 3 off, rectangle edges are exclusive, text is
// placed by the top of its cell) into rectangles of one colour and texts, which a
// pixel sink puts on a device: the core's own pixel buffer, or a front-end's painter.
// All coordinates are logical pixels of the window's client area.

#include "core/basis/Farben.h"
#include "core/basis/Geometrie.h"
#include "core/canvas/Rasterisierer.h"

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace kivora::canvas {

using basis::Punkt;
using basis::Rechteck;
using basis::TColor;

class Aufzeichnung;
class PixelSenke;

class Canvas {
public:
    Canvas();
    ~Canvas();
    Canvas(const Canvas&) = delete;
    Canvas& operator=(const Canvas&) = delete;

    TPen Pen;
    TBrush Brush;
    TFont Font;

    void MoveTo(int x, int y)
    {
        if (aufzeichnung_)
            bewegungAufzeichnen(x, y);
        pos_ = {x, y};
    }
    void LineTo(int x, int y)
    {
        if (aufzeichnung_ || !ohneWirkung({x, y}))
            linieZeichnen({x, y});
        pos_ = {x, y};
    }
    /// Right and bottom are exclusive; the outline runs through l, r-1, t, b-1.
    void Rectangle(int l, int t, int r, int b);
    /// (x, y) is the top-left corner of the text's cell; `text` is UTF-8.
    void TextOut(int x, int y, std::string_view text);
    Punkt PenPos() const { return pos_; }
    /// Width in pixels of `text` in the canvas font.
    int TextWidth(std::string_view text) const;

    /// Binds the canvas to a sink (or to none: then it only records). What the sink
    /// still holds is flushed first.
    void binden(PixelSenke* senke);
    /// Flushes everything drawn so far into the sink, so that its device can be shown.
    void beenden();

    /// Attaches a recorder (or detaches with nullptr); it sees every operation.
    void aufzeichnen(Aufzeichnung* a) { aufzeichnung_ = a; }

    /// A layer: a drawing whose pixels and the pen, brush, font and pen position it leaves
    /// depend on nothing but the pen, brush and font it starts with and on `inhalt` (a key
    /// of what else it reads, such as its colours), and that sets the pen position before
    /// it reads it. `schichtWiederholen` returns true when the sink has put that drawing's
    /// pixels back and the canvas holds the state it left: the caller then skips it. Never
    /// while a recorder is attached, which must see every operation. Otherwise the caller
    /// draws and then calls `schichtBehalten`, which keeps the result under the same key.
    bool schichtWiederholen(std::string_view inhalt);
    void schichtBehalten();

    /// A kept section: a drawing whose operations for the sink and the pen, brush, font and
    /// pen position it leaves depend on nothing but `inhalt` (a key of everything else it
    /// reads) and the tools and pen position it starts with. Where a layer keeps pixels, a
    /// section keeps the sink's operations, so it may lie over whatever was drawn before it.
    /// `abschnittWiederholen` returns true when the canvas has given the sink the section's
    /// operations again and holds the state it left; `zusatz` then holds what the caller
    /// kept with it (such as state of its own the drawing leaves). Otherwise the caller
    /// draws, the canvas noting what goes to the sink, and calls `abschnittBehalten` with
    /// that state, or `abschnittVerwerfen` when the drawing did not finish. Never while a
    /// recorder is attached, which must see every operation.
    bool abschnittWiederholen(std::string_view inhalt, std::string& zusatz);
    void abschnittBehalten(std::string zusatz);
    void abschnittVerwerfen();

    /// The direct way merges consecutive wide strokes of one pen that continue each
    /// other on a row or column and lets the sink collect dotted lines; both ways paint
    /// the same pixels. Off: every stroke's rectangles go to the sink one by one (for
    /// comparing them).
    void direktSchreiben(bool an);

private:
    struct Zustand {
        TPen pen;
        TBrush brush;
        TFont font;
        Punkt pos;
    };

    void bewegungAufzeichnen(int x, int y);
    /// A line from the pen position to `bis`: recorded and rasterised.
    void linieZeichnen(Punkt bis);
    /// True when a line from the pen position to `bis` paints no pixel that is not
    /// painted in its colour already (see `letzterStrich_`).
    bool ohneWirkung(Punkt bis) const
    {
        // A thin pen's line leaves out its end point, so a line to where the pen stands
        // paints nothing.
        if (bis == pos_ && Pen.Width <= 1)
            return true;
        const Strich& l = letzterStrich_;
        return l.gueltig && l.bis == bis && (l.von == pos_ || (bis == pos_ && Pen.Width > 1)) && l.pen == Pen
               && l.brush == Brush;
    }

    /// The key of the tools a drawing starts with, appended to `s`.
    void werkzeugeAnhaengen(std::string& s) const;

    Punkt pos_{0, 0};
    /// The last line given to the rasteriser, while nothing else has been drawn since in
    /// this drawing. The same line again paints no pixel that it has not painted in its
    /// colour already, and neither does a wide pen's line of no length to where it ended
    /// (a wide pen paints both end points): a curve's samples that stay in their pixel, or
    /// the equal strokes of a column of samples, then cost no more than a comparison.
    struct Strich {
        bool gueltig = false;
        Punkt von, bis;
        TPen pen;
        TBrush brush;
    };
    Strich letzterStrich_;
    /// The key of the layer being drawn, and the state each kept layer left, by key.
    std::string schichtSchluessel_;
    std::map<std::string, Zustand, std::less<>> schichtZustaende_;

    /// One call to the sink, as a section gave it.
    struct Senkenaufruf {
        bool text;
        Rechteck flaeche;   ///< a fill
        Punkt grundlinie;   ///< a text's
        std::u32string zeichen;
        TFont schrift;
        TColor farbe;
    };
    struct Abschnitt {
        std::vector<Senkenaufruf> aufrufe;
        Zustand ende;
        std::string zusatz;
    };
    /// The kept sections by key; while one is drawn, its key and the sink that passes its
    /// calls on to the real one (`senke_`) and notes them.
    class Mitschnitt;
    std::map<std::string, Abschnitt, std::less<>> abschnitte_;
    std::string abschnittSchluessel_;
    std::unique_ptr<Mitschnitt> mitschnitt_;
    /// The sink the canvas's operations go to: the real one, or the section's stand-in.
    PixelSenke* ziel() const;

    PixelSenke* senke_ = nullptr;
    Aufzeichnung* aufzeichnung_ = nullptr;
    Rasterisierer rasterisierer_;
};

} // namespace kivora::canvas
