/*
 * Works out the field's next state from the item list, the text and the caret alone, keeping
 * nothing between calls. Matching compares bytes, whereas the positions handed back count
 * characters.
 */
#include "core/fenster/Beispielfeld.h"

#include <algorithm>
#include <cctype>

namespace kivora::fenster {

namespace {

/// Letter case aside: the items are ASCII, and so is every letter that can match them.
bool gleichOhneFall(std::string_view a, std::string_view b)
{
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
               // `std::tolower` is defined only for `unsigned char` values and EOF, so a UTF-8
               // byte above 0x7F must not arrive as a negative `char`.
               return std::tolower(static_cast<unsigned char>(x)) == std::tolower(static_cast<unsigned char>(y));
           });
}

} // namespace

int zeichenzahl(std::string_view text)
{
    // Every byte that does not continue a UTF-8 sequence starts a character.
    return static_cast<int>(std::count_if(text.begin(), text.end(), [](char c) {
        return (static_cast<unsigned char>(c) & 0xC0) != 0x80;
    }));
}

Feldstand feldBearbeitet(const std::vector<std::string>& eintraege, std::string_view text, int cursor,
                         bool eingefuegt)
{
    const int laenge = zeichenzahl(text);
    const bool amEnde = cursor == laenge;
    // Deletions never complete, or removing the selected rest would bring it straight back. The
    // first item that fits wins, in its own letter case: "si" with an item "Sinus" gives "Sinus"
    // with 2 to 5 selected.
    if (eingefuegt && amEnde && !text.empty())
        for (std::size_t i = 0; i < eintraege.size(); ++i) {
            const std::string& eintrag = eintraege[i];
            if (eintrag.size() >= text.size() && gleichOhneFall(std::string_view(eintrag).substr(0, text.size()), text))
                return {eintrag, laenge, zeichenzahl(eintrag), static_cast<int>(i)};
        }
    int index = -1;
    for (std::size_t i = 0; i < eintraege.size() && index < 0; ++i)
        if (gleichOhneFall(eintraege[i], text))
            index = static_cast<int>(i);
    // A caret outside the text moves to the nearer end, so 9 in a text of 4 characters becomes 4.
    const int caret = std::clamp(cursor, 0, laenge);
    return {std::string(text), caret, caret, index};
}

Feldstand feldMitEintrag(const std::vector<std::string>& eintraege, int i)
{
    if (i < 0 || i >= static_cast<int>(eintraege.size()))
        return {};
    const std::string& eintrag = eintraege[static_cast<std::size_t>(i)];
    const int laenge = zeichenzahl(eintrag);
    return {eintrag, laenge, laenge, i};
}

} // namespace kivora::fenster
