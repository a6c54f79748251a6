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
// It keeps one layer (Senke.h): a copy of the buffer under its key. From then on it
// records what is drawn instead of writing it: each operation (a rectangle of one colour,
// a text) with the cells of 4 × 4 logical pixels it touches, and for each cell a hash of
// the sequence of what those operations paint in that cell: a rectangle's part of the
// cell in the cell's own coordinates, a text's glyph images that reach into it with
// their place relative to the cell, each with its colour. When the drawing ends
// (`leeren`), a cell whose sequence is the one the buffer already shows keeps its pixels:
// the same layer under the same paint in the same order gives the same pixels, however
// far the operations reach beyond the cell. Every other cell is put back from the layer
// and the recorded operations are written into it, clipped to such cells. A step of t
// thus writes only where a stroke moved; the axes, labels and the unfolded signal stay
// in the buffer untouched. This holds while the buffer is written through this sink
// alone. A rectangle that covers the whole buffer ends the recording
// (nothing before it shows) until a layer is kept or shown again. The simple mode keeps
// no layer and records nothing.
//
// The same cells tell a front-end which parts of the buffer to copy to its screen: every
// cell written since the last `geaenderteAbholen` may differ from what the screen shows,
// every other pixel is as the screen has it.

#include "core/basis/Farben.h"
#include "core/canvas/Maskenspeicher.h"
#include "core/canvas/Senke.h"

#include <cstddef>
#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <tuple>
#include <vector>

namespace kivora::canvas {

enum class Pixelformat { XRGB32, RGBA8 };

/// What one more rectangle costs a browser's copy of the buffer into its canvas
/// (`putImageData` with a dirty rectangle), in device pixels copied: Chromium takes about
/// 7 µs a call and 1.6 ns a pixel.
inline constexpr long kopierkostenSeite = 4096;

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
          zellenGeaendert_(static_cast<std::size_t>(zellenX_) * static_cast<std::size_t>(zellenY_)),
          reiheGeaendert_(static_cast<std::size_t>(zellenY_)),
          spurJetzt_(zellenGeaendert_.size()),
          spurGezeigt_(zellenGeaendert_.size()),
          stempel_(zellenGeaendert_.size()),
          schmutzig_(zellenGeaendert_.size()),
          schmutzReihe_(static_cast<std::size_t>(zellenY_), Spalten{zellenX_, -1}),
          bloeckeX_((zellenX_ + block - 1) / block),
          schmutzBlock_(static_cast<std::size_t>(bloeckeX_) * static_cast<std::size_t>((zellenY_ + block - 1) / block))
    {
    }

    void fuellen(const Rechteck& r, const TColor& farbe) override;
    void text(Punkt grundlinie, std::u32string_view text, const TFont& schrift, const TColor& farbe) override;
    void leeren() override;
    bool punktiert(Punkt von, Punkt schritt, int schritte, const TColor& farbe, const TColor* luecke) override;
    bool schichtZeigen(const std::string& schluessel) override;
    void schichtMerken(const std::string& schluessel) override;

    /// Rectangles of device pixels that together hold every pixel that may have changed
    /// since the last call (all of the buffer at the first); from then on nothing counts
    /// as changed. `kopierkosten` is what one more rectangle costs the front-end's copy
    /// to its screen, in device pixels copied: rectangles join where their union costs
    /// less in all. Call with nothing held back (after `leeren`).
    std::vector<Rechteck> geaenderteAbholen(long kopierkosten = 512);

    /// The characters' masks kept (how many, how many bytes).
    const Maskenspeicher& masken() const { return masken_; }

private:
    struct Spanne {
        int x0, y0, x1, y1; ///< inclusive, logical pixels
    };
    void offeneMalen();
    /// Writes held rectangles and dotted lines (not yet the recording).
    void gehaltenesMalen();
    void malen(const Spanne& s, std::uint32_t wert);
    /// Fills device pixels x0 ≤ x < x1, y0 ≤ y < y1 (inside the buffer) with `wert`.
    void flaecheSchreiben(int x0, int y0, int x1, int y1, std::uint32_t wert);
    /// Writes the text's pixels at `grundlinie` (logical); with `nurSchmutzige`, only
    /// those in cells marked in `schmutzig_`.
    void textSchreiben(Punkt grundlinie, std::u32string_view text, std::uint32_t wert, bool nurSchmutzige);
    void punkteZeichnen();
    /// Marks the cells that the logical pixels x0..x1, y0..y1 (inclusive) touch as changed.
    void markieren(int x0, int y0, int x1, int y1);

    /// The pixels of a character's glyph relative to its pen position on the baseline.
    const Textmaske& zeichenMaske(char32_t zeichen);
    /// Calls zeichen(character, its glyph's mask, its pen position in device pixels) for
    /// each character of `text` at `grundlinie` (logical) whose glyph sets pixels.
    template <class Zeichen>
    void zeichenBesuchen(Punkt grundlinie, std::u32string_view text, Zeichen&& zeichen);

    /// The recording (see the top): adds what a rectangle of colour `wert` (logical
    /// pixels, inside the buffer) paints to the sequences of the cells it touches.
    void flaecheAufzeichnen(const Spanne& r, std::uint32_t wert);
    /// The same for a text at `grundlinie` (logical), by its characters' glyphs.
    void textAufzeichnen(Punkt grundlinie, std::u32string_view text, std::uint32_t wert);
    /// True when one of the cells (inclusive) is to be written by `anwenden`.
    bool schmutzigIn(const Spanne& zellen) const;
    /// True when a block of `block` × `block` cells that the cells (inclusive) reach into
    /// holds one to be written: most operations of a step lie where nothing changed.
    bool blockSchmutzig(const Spanne& zellen) const;
    std::size_t blockVon(std::uint32_t z) const
    {
        const std::uint32_t zx = z % static_cast<std::uint32_t>(zellenX_), zy = z / static_cast<std::uint32_t>(zellenX_);
        return static_cast<std::size_t>(zy / block) * static_cast<std::size_t>(bloeckeX_) + zx / block;
    }
    /// Adds record `h` to the sequence of cell `z`.
    void zelleAufzeichnen(std::size_t z, std::uint64_t h);
    /// Brings the buffer to the layer under the recorded operations, in the cells where
    /// that differs from what it shows.
    void anwenden();
    /// From here on the buffer is the layer alone: recording starts with no operation.
    void aufnahmeBeginnen();
    /// No more recording: the buffer is written directly.
    void aufnahmeBeenden();
    /// A new drawing over the layer: the operations recorded so far are forgotten (the
    /// buffer keeps showing them until `anwenden`).
    void durchgangBeginnen();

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

    /// The kept layer.
    std::string schichtSchluessel_;
    std::vector<std::uint32_t> schicht_;
    /// Per cell the one colour the layer shows in it, or `mehrfarbig`. The buffer's words
    /// have a top byte of 0xff (alpha, or unused); a cell all of the word 0 would be
    /// copied like one of many colours, which gives the same pixels.
    static constexpr std::uint32_t mehrfarbig = 0;
    std::vector<std::uint32_t> schichtFarbe_;

    /// The cells, row by row.
    static constexpr int zelle = 4; ///< logical pixels
    int zellenX_, zellenY_;
    /// Written since the changes were last fetched.
    std::vector<std::uint8_t> zellenGeaendert_;
    /// Per row of cells: one of them is marked in zellenGeaendert_.
    std::vector<std::uint8_t> reiheGeaendert_;
    bool allesGeaendert_ = true; ///< the buffer's first contents came from elsewhere

    /// The recording. While `aufnehmen_`, the buffer is the layer under the operations
    /// whose per-cell hashes are `spurGezeigt_` (0: none); `spurJetzt_` are those of the
    /// operations recorded since the drawing began. `beruehrt_` and `beruehrtGezeigt_`
    /// list the cells whose hash is not 0 in each; `stempel_` marks those of `beruehrt_`
    /// with the drawing's number. A hash of 64 bits tells two different sequences apart
    /// except with a chance of about 2⁻⁶⁴ per cell.
    struct Operation {
        bool text;
        std::uint32_t wert;
        Spanne s;          ///< a rectangle, clipped to the buffer; for a text: its baseline's start
        std::size_t index; ///< a text's place in texte_
        Spanne zellen;     ///< the cells it touches, inclusive
    };
    bool aufnehmen_ = false;
    bool neuAufgezeichnet_ = false; ///< the operations changed since `anwenden` last ran
    std::vector<Operation> ops_;
    std::vector<std::u32string> texte_;
    std::size_t texteAnzahl_ = 0; ///< texte_ beyond this are storage kept for reuse
    std::vector<std::uint64_t> spurJetzt_, spurGezeigt_;
    std::vector<std::uint32_t> beruehrt_, beruehrtGezeigt_;
    std::vector<std::uint32_t> stempel_;
    std::uint32_t durchgang_ = 1;
    /// The cells `anwenden` writes: flags per cell and their list.
    std::vector<std::uint8_t> schmutzig_;
    std::vector<std::uint32_t> schmutzige_;
    /// Per row of cells the first and last column of a cell to write (von > bis: none).
    struct Spalten {
        int von, bis;
    };
    std::vector<Spalten> schmutzReihe_;
    static constexpr int block = 8; ///< cells
    int bloeckeX_;
    std::vector<std::uint8_t> schmutzBlock_;

    /// Runs of changed cells grown into rectangles, kept between calls for their storage.
    struct Lauf {
        int x0, x1, y0, y1; ///< cells, inclusive
        long flaeche() const { return static_cast<long>(x1 - x0 + 1) * (y1 - y0 + 1); }
    };
    std::vector<Lauf> laeufe_[3];
};

} // namespace kivora::canvas
