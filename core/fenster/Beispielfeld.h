#pragma once
// The example box's editable field and its auto-completion, decided once for both
// front-ends. A front-end reports each committed edit of the field (typing, deleting,
// pasting; never the text an input method is still composing) and then shows the text,
// the selection and the item that this returns; the item goes to the window's change
// handler as the box's `ItemIndex`.
//
// The rule: text typed at the end of the field that begins an item (letter case aside)
// completes to that item, the completed part selected, and selects it; any other edit
// selects the item whose text equals the field's (letter case aside), or none (−1).
// Positions count characters (Unicode code points) from the start of the text.

#include <string>
#include <string_view>
#include <vector>

namespace kivora::fenster {

struct Feldstand {
    std::string text;
    int anfang = 0; ///< the selection from `anfang` up to `ende`; equal: the caret
    int ende = 0;
    int itemIndex = -1;
    bool operator==(const Feldstand&) const = default;
};

/// The field after a committed edit that left `text` with the caret at `cursor`;
/// `eingefuegt`: the edit inserted characters (typing, pasting) rather than deleting.
Feldstand feldBearbeitet(const std::vector<std::string>& eintraege, std::string_view text, int cursor,
                         bool eingefuegt);

/// The field when the user picks item `i` from the list, or code sets it (−1: empty).
Feldstand feldMitEintrag(const std::vector<std::string>& eintraege, int i);

/// Number of characters of UTF-8 text.
int zeichenzahl(std::string_view text);

} // namespace kivora::fenster
