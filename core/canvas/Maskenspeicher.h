#pragma once
// The pixel buffer's memory of text masks: for each string, the device pixels its glyphs
// set. The sink keeps its characters' masks here, a string being its characters' glyphs
// side by side, so that a sweep over every position (each draws its own result string)
// adds none. It keeps at most `grenze` strings and forgets the one used longest ago when a
// new one comes, so that it stays within a few megabytes whatever is drawn. A forgotten
// mask is computed anew when its string comes back: the same pixels.

#include "core/basis/Geometrie.h"

#include <cstddef>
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
    int vorschub = 0; ///< the string's advance, logical pixels (the next string's pen position)
};

class Maskenspeicher {
public:
    /// Far more than the face has characters; as many strings of the picture's length
    /// take about 4 MB at ratio 3.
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
