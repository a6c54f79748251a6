#pragma once
// Canvas: the classic drawing surface of a window, on Qt.
//
// A Canvas keeps the classic drawing state explicit and long-lived: a pen (colour,
// width, solid or dotted style), a brush (colour, solid or clear), a font (name,
// pitch, colour, height in the classic sign convention) and the pen position.
// Unlike QPainter, which is opened on one device for one paint pass and whose pen
// draws antialiased, cosmetic lines, the Canvas outlives any single pass: the state a
// drawing leaves behind is the state the next one starts from. It rasterises every
// stroke itself, pixel by pixel as the classic toolkit does (a 1-px line leaves out its
// end point, a wide pen has round caps, a dotted pen is 3 on / 3 off, rectangle edges
// are exclusive, text is placed by the top of its cell), and hands the resulting
// pixel rectangles to a QPainter that it holds on whatever device it is bound to:
// the window's retained surface, an image, an SVG generator. All coordinates are
// logical pixels; a device with a higher pixel ratio shows the same pixels sharper.
// An optional recorder lists every operation with the state in force, for tests and
// traces, before anything is rasterised.

#include "Farben.h"

#include <QPoint>
#include <QRect>
#include <QString>

#include <cstring>
#include <memory>
#include <optional>
#include <vector>

class QPaintDevice;
class QPainter;
class QImage;

namespace kivora::platform {

enum TPenStyle { psSolid, psDot };
enum TBrushStyle { bsSolid, bsClear };
enum TFontPitch { fpDefault, fpVariable, fpFixed };

/// Equal colours; the bitwise comparison answers the common case without a call
/// into the toolkit (every stroke of a redraw compares its pen).
inline bool gleicheFarbe(const TColor& a, const TColor& b)
{
    return std::memcmp(&a, &b, sizeof(TColor)) == 0 || a == b;
}

struct TPen {
    TColor Color = clBlack;
    int Width = 1;
    TPenStyle Style = psSolid;
    bool operator==(const TPen& o) const { return Width == o.Width && Style == o.Style && gleicheFarbe(Color, o.Color); }
};

struct TBrush {
    TColor Color = clWhite;
    TBrushStyle Style = bsSolid;
    bool operator==(const TBrush&) const = default;
};

struct TFont {
    QString Name = QStringLiteral("MS Sans Serif");
    TFontPitch Pitch = fpDefault;
    TColor Color = clBlack;
    int Height = -15; ///< negative: character height in pixels
    bool operator==(const TFont&) const = default;
};

/// One canvas operation as the drawing code issued it, with the state in force.
struct Operation {
    enum Art { MoveTo, LineTo, Rectangle, TextOut };
    Art art;
    int x = 0, y = 0;   ///< point, or left/top of a rectangle
    int r = 0, b = 0;   ///< right/bottom of a rectangle (exclusive)
    TPen pen;
    TBrush brush;
    TFont font;
    QString text;
};

/// Records operations; the list can be written as a trace or replayed on another canvas.
class Aufzeichnung {
public:
    void hinzufuegen(Operation op) { ops_.push_back(std::move(op)); }
    void leeren() { ops_.clear(); }
    const std::vector<Operation>& operationen() const { return ops_; }
    /// One line per operation, fields separated by tabs, colours as #rrggbb.
    QString alsText() const;
    /// Issues the same operations with the same state on `ziel`.
    void abspielen(class Canvas& ziel) const;

private:
    std::vector<Operation> ops_;
};

/// Where rasterised pixels go. The canvas produces axis-aligned rectangles of one
/// colour (logical pixels); a sink paints them, possibly later: `leeren` paints what
/// it still holds.
class PixelSenke {
public:
    virtual ~PixelSenke() = default;
    virtual void fuellen(const QRect& r, const TColor& farbe) = 0;
    virtual void leeren() {}
    /// A dotted run of `schritte` pixels from `von` in steps of `schritt`, 3 on and 3
    /// off, the gaps in `luecke` unless it is null. False: not supported here, the
    /// canvas fills the runs one by one.
    virtual bool punktiert(QPoint /*von*/, QPoint /*schritt*/, int /*schritte*/, const TColor& /*farbe*/,
                           const TColor* /*luecke*/)
    {
        return false;
    }
};

class Canvas {
public:
    Canvas();
    ~Canvas();
    Canvas(const Canvas&) = delete;
    Canvas& operator=(const Canvas&) = delete;

    TPen Pen;
    TBrush Brush;
    TFont Font;

    void MoveTo(int x, int y);
    void LineTo(int x, int y);
    /// Right and bottom are exclusive; the outline runs through l, r-1, t, b-1.
    void Rectangle(int l, int t, int r, int b);
    /// (x, y) is the top-left corner of the text's cell.
    void TextOut(int x, int y, const QString& text);
    QPoint PenPos() const { return pos_; }

    /// Binds the canvas to a paint device (or to none). Painting opens lazily at the
    /// first operation and lasts until `beenden` or the next binding.
    void binden(QPaintDevice* geraet);
    /// Ends the open paint pass, so that the device can be shown or saved.
    void beenden();

    /// Attaches a recorder (or detaches with nullptr); it sees every operation.
    void aufzeichnen(Aufzeichnung* a) { aufzeichnung_ = a; }

    /// On an RGB32 image at a whole-number pixel ratio the canvas writes pixels itself,
    /// merges consecutive wide strokes of one pen that continue each other on a row or
    /// column, and merges the rectangles of one colour that meet in a row or column,
    /// instead of filling each stroke's rectangles through the painter. Both ways paint
    /// the same pixels; this switches the direct way off (for comparing them) or on.
    void direktSchreiben(bool an);

    /// Width in pixels of `text` in the canvas font.
    int TextWidth(const QString& text) const;

private:
    QPainter& maler();
    void fuellen(const QRect& r, const TColor& farbe);
    void senkeWaehlen();
    bool anhaengen(QPoint von, QPoint bis);
    void ausstehendZeichnen();
    void strich(QPoint von, QPoint bis);
    void stempeln(QPoint p);

    QPoint pos_{0, 0};
    QPaintDevice* geraet_ = nullptr;
    std::unique_ptr<QPainter> maler_;
    Aufzeichnung* aufzeichnung_ = nullptr;
    PixelSenke* senke_ = nullptr;
    std::unique_ptr<class BildSenke> bildSenke_;     ///< direct writing into an image
    std::unique_ptr<PixelSenke> eigeneSenke_;        ///< merged rectangles through the painter
    bool direkt_ = true;
    /// A wide axis-aligned stroke not yet rasterised: the next stroke in the same pen
    /// that continues it on its row or column is merged into it (direct writing only).
    struct Strecke {
        QPoint von, bis;
        TPen pen;
    };
    std::optional<Strecke> ausstehend_;
};

/// The face a classic font name is drawn with, and the letter mapping of "Symbol".
QString symbolZeichen(const QString& text);

} // namespace kivora::platform
