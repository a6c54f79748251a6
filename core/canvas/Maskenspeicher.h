#pragma once
// The pixel buffer's memory of text masks: for each string drawn, the device pixels its
// glyphs set. It keeps at most `grenze` strings and forgets the one used longest ago
// when a new one comes, so that a sweep over every position (each draws its own result
// string) holds a few megabytes however long it runs, while the strings every redraw
// draws (axis labels, titles) stay. A forgotten mask is computed anew when its string
// comes back: the same pixels.

#include "core/basis/Geometrie.h"

#include <cstddef>
#include <cstdint>
#include <list>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace kivora::canvas {

/// The device pixels a string's glyphs set at one pixel ratio.
struct Textmaske {
    std::vector<basis::Punkt> pixel; ///< relative to the baseline's start
    int x0 = 0, y0 = 0, x1 = -1, y1 = -1; ///< their bounding box, inclusive
    /// The glyph images whose pixels together are `pixel`: each one's box (inclusive,
    /// relative to the baseline's start) and which image it is.
    struct Bild {
        int x0, y0, x1, y1;
        std::uint32_t bild;
    };
    std::vector<Bild> bilder;
};

class Maskenspeicher {
public:
    /// Enough for every string of all examples and foldings at one time, and the
    /// result strings of some positions; at ratio 3 about 4 MB.
    static constexpr std::size_t standardGrenze = 256;

    /// `grenze` ≥ 1 strings.
    explicit Maskenspeicher(std::size_t grenze = standardGrenze);
    Maskenspeicher(const Maskenspeicher&) = delete;
    Maskenspeicher& operator=(const Maskenspeicher&) = delete;

    /// The mask of `text`, now the most recently used; nullptr when it is not kept.
    const Textmaske* finden(std::u32string_view text);
    /// Keeps the mask of `text` (not kept yet) as the most recently used, forgetting the
    /// least recently used beyond the bound; the reference stays valid until the next
    /// `ablegen`.
    const Textmaske& ablegen(std::u32string_view text, Textmaske maske);

    std::size_t anzahl() const { return eintraege_.size(); }
    std::size_t grenze() const { return grenze_; }
    /// The bytes the strings and their masks take (their contents, not the containers'
    /// own bookkeeping).
    std::size_t bytes() const { return bytes_; }

private:
    struct Eintrag {
        std::u32string text;
        Textmaske maske;
    };
    static std::size_t bytesVon(const Eintrag& e);

    std::size_t grenze_;
    std::size_t bytes_ = 0;
    /// Most recently used first. The index's keys view the strings in these nodes,
    /// which never move.
    std::list<Eintrag> eintraege_;
    std::unordered_map<std::u32string_view, std::list<Eintrag>::iterator> index_;
};

} // namespace kivora::canvas
