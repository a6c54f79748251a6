/*
 * Pairs a list ordered by use with a hash index into its nodes, so lookup, reordering and eviction
 * need no search through the list.
 */
#include "core/canvas/Maskenspeicher.h"

#include <algorithm>
#include <utility>

namespace kivora::canvas {

Maskenspeicher::Maskenspeicher(std::size_t grenze) : grenze_(std::max<std::size_t>(grenze, 1))
{
    // One extra, because ablegen inserts before it evicts.
    index_.reserve(grenze_ + 1);
}

std::size_t Maskenspeicher::bytesVon(const Eintrag& e)
{
    return e.text.size() * sizeof(char32_t) + e.maske.pixel.size() * sizeof(basis::Punkt);
}

const Textmaske* Maskenspeicher::finden(std::u32string_view text)
{
    const auto it = index_.find(text);
    if (it == index_.end())
        return nullptr;
    // Relinks the node without moving it, so the index's iterators and keys stay valid.
    eintraege_.splice(eintraege_.begin(), eintraege_, it->second);
    return &it->second->maske;
}

const Textmaske& Maskenspeicher::ablegen(std::u32string_view text, Textmaske maske)
{
    eintraege_.push_front({std::u32string(text), std::move(maske)});
    index_.emplace(eintraege_.front().text, eintraege_.begin());
    bytes_ += bytesVon(eintraege_.front());
    while (eintraege_.size() > grenze_) {
        const Eintrag& alt = eintraege_.back();
        bytes_ -= bytesVon(alt);
        // Must precede pop_back, since the index key views this node's text.
        index_.erase(alt.text);
        eintraege_.pop_back();
    }
    return eintraege_.front().maske;
}

} // namespace kivora::canvas
