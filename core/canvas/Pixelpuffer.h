#pragma once
// The core's own drawing surface: a buffer of 32-bit pixels at a whole-number device
// pixel ratio (1, 2 or 3: each logical pixel is k × k device pixels), and the sink that
// writes the canvas's rectangles, dotted lines and texts straight into it.
//
// The pixel layout is the front-end's: XRGB32 is the 32-bit word 0xffRRGGBB (a
// toolkit's RGB32 image), RGBA8 the bytes R, G, B, A in memory (a browser's ImageData).
// The sink merges rectangles of one colour that continue each other in a row or column
// and collects dotted lines to write them row by row; both give exactly the pixels of
// filling every rectangle as it comes, which the simple mode does (for comparing).
//
// It keeps one layer (Senke.h): a copy of the buffer under its key. From then on it marks
// the cells of 4 × 4 logical pixels that it writes; showing the same layer again copies
// back only those cells, since every other pixel still is the layer's. This holds while
// the buffer is written through this sink alone. The simple mode keeps no layer.
//
// The same cells tell a front-end which parts of the buffer to copy to its screen: every
// cell written or put back since the last `geaenderteAbholen` may differ from what the
// screen shows, every other pixel is as the screen has it.

#include "core/basis/Farben.h"
#include "core/canvas/Maskenspeicher.h"
#include "core/canvas/Senke.h"

#include <cstddef>
#include <cstdint>
#include <map>
#include <string>
#include <tuple>
#include <vector>

namespace kivora::canvas {

enum class Pixelformat { XRGB32, RGBA8 };

class Pixelpuffer {
public:
    /// A buffer of `breite` × `hoehe` logical pixels at ratio `faktor`, filled with white.
    Pixelpuffer(int breite, int hoehe, int faktor, Pixelformat format);

    int breite() const { return breite_; }
    int hoehe() const { return hoehe_; }
    int faktor() const { return faktor_; }
    Pixelformat format() const { return format_; }
    /// Device pixels per row and rows.
    int geraeteBreite() const { return breite_ * faktor_; }
    int geraeteHoehe() const { return hoehe_ * faktor_; }

    std::uint32_t* daten() { return pixel_.data(); }
    const std::uint32_t* daten() const { return pixel_.data(); }
    std::uint32_t* zeile(int y) { return pixel_.data() + static_cast<std::size_t>(y) * static_cast<std::size_t>(geraeteBreite()); }
    const std::uint32_t* zeile(int y) const
    {
        return pixel_.data() + static_cast<std::size_t>(y) * static_cast<std::size_t>(geraeteBreite());
    }

    /// The word that holds `c` in this buffer's layout.
    std::uint32_t wert(const TColor& c) const;
    /// The colour of device pixel (x, y).
    TColor farbe(int x, int y) const;
    void fuellen(const TColor& c);

private:
    int breite_, hoehe_, faktor_;
    Pixelformat format_;
    std::vector<std::uint32_t> pixel_;
};

/// Writes the canvas's output into a pixel buffer.
class PufferSenke final : public PixelSenke {
public:
    /// `einfach`: every rectangle is written as it comes, dotted lines are left to the
    /// canvas; the pixels are the same. `maskengrenze`: the most text masks kept.
    explicit PufferSenke(Pixelpuffer& puffer, bool einfach = false,
                         std::size_t maskengrenze = Maskenspeicher::standardGrenze)
        : puffer_(puffer),
          einfach_(einfach),
          masken_(maskengrenze),
          zellenX_((puffer.breite() + zelle - 1) / zelle),
          zellenY_((puffer.hoehe() + zelle - 1) / zelle),
          zellenGeschrieben_(static_cast<std::size_t>(zellenX_) * static_cast<std::size_t>(zellenY_)),
          zellenGeaendert_(zellenGeschrieben_.size())
    {
    }

    void fuellen(const Rechteck& r, const TColor& farbe) override;
    void text(Punkt grundlinie, std::u32string_view text, const TFont& schrift, const TColor& farbe) override;
    void leeren() override;
    bool punktiert(Punkt von, Punkt schritt, int schritte, const TColor& farbe, const TColor* luecke) override;
    bool schichtZeigen(const std::string& schluessel) override;
    void schichtMerken(const std::string& schluessel) override;

    /// Rectangles of device pixels that together hold every pixel that may have changed
    /// since the last call (all of the buffer at the first), a few large ones rather than
    /// many small ones; from then on nothing counts as changed. Call with nothing held
    /// back (after `leeren`).
    std::vector<Rechteck> geaenderteAbholen();

    /// The text masks kept (how many, how many bytes).
    const Maskenspeicher& masken() const { return masken_; }

private:
    struct Spanne {
        int x0, y0, x1, y1; ///< inclusive, logical pixels
    };
    void offeneMalen();
    void malen(const Spanne& s, std::uint32_t wert);
    void punkteZeichnen();
    /// Marks the cells that the logical pixels x0..x1, y0..y1 (inclusive) touch.
    void markieren(int x0, int y0, int x1, int y1);
    /// The buffer is the layer again: the cells written since count as changed, and the
    /// marks start anew.
    void schichtGleich();

    const Textmaske& maskeFuer(std::u32string_view text);

    Pixelpuffer& puffer_;
    bool einfach_;

    /// Rectangles of one colour held back: everything held has that colour and nothing
    /// else was painted since, so painting their union later gives the same pixels.
    static constexpr int maxOffen = 8;
    std::uint32_t farbe_ = 0;
    Spanne offen_[maxOffen]{};
    int anzahl_ = 0;

    /// Collected dotted lines: (first row, direction, length) → their columns.
    std::map<std::tuple<int, int, int>, std::vector<int>> punkte_;
    std::uint32_t punktfarbe_ = 0;

    Maskenspeicher masken_;

    /// The kept layer; `grundGleich_`: every pixel outside the cells written since it was
    /// last shown or kept is the layer's.
    std::string schichtSchluessel_;
    std::vector<std::uint32_t> schicht_;
    bool grundGleich_ = false;

    /// The cells, row by row. `zellenGeschrieben_`: written since the layer was last shown
    /// or kept; `zellenGeaendert_`: written or put back since the changes were last fetched.
    static constexpr int zelle = 4; ///< logical pixels
    int zellenX_, zellenY_;
    std::vector<std::uint8_t> zellenGeschrieben_;
    std::vector<std::uint8_t> zellenGeaendert_;
    bool allesGeaendert_ = true; ///< the buffer's first contents came from elsewhere
    /// Runs of changed cells grown into rectangles, kept between calls for their storage.
    struct Lauf {
        int x0, x1, y0, y1; ///< cells, inclusive
        long flaeche() const { return static_cast<long>(x1 - x0 + 1) * (y1 - y0 + 1); }
    };
    std::vector<Lauf> laeufe_[3];
};

} // namespace kivora::canvas
