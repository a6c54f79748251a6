#pragma once
// Helpers shared by the core's suites: the strokes and texts of a recording, a redraw of
// a given state into a recorder or a pixel buffer, a fake track bar, the decimal
// separator for a test's scope, and short printed names of the core's values.

#include "core/basis/Zahlenformat.h"
#include "core/canvas/Aufzeichnung.h"
#include "core/canvas/Pixelpuffer.h"
#include "core/plot/Neuzeichnen.h"

#include <cstdint>
#include <ostream>
#include <string>
#include <vector>

namespace kivora::test {

using basis::Punkt;
using basis::TColor;
using canvas::Aufzeichnung;

/// One LineTo with the point it started from.
struct Strich {
    Punkt von, bis;
    canvas::TPen pen;
};

struct Text {
    Punkt pos;
    std::string text;
    std::string schrift;
    TColor farbe;
};

std::vector<Strich> striche(const Aufzeichnung& a);
/// The strokes drawn with pen colour `farbe` and width `breite`, in order.
std::vector<Strich> striche(const Aufzeichnung& a, const TColor& farbe, int breite);
std::vector<Text> texte(const Aufzeichnung& a);
/// The texts drawn in the rows `oben`..`unten` (cell top), in order.
std::vector<Text> texteZwischen(const Aufzeichnung& a, int oben, int unten);

class FalscherRegler : public plot::Reglersicht {
public:
    bool sichtbar = true;
    void sichtbarSetzen(bool s) override { sichtbar = s; }
};

struct Lage {
    int bsp;
    char klapp; ///< 'n' none, 'e', 'g'
    int zeit;
};
void PrintTo(const Lage& l, std::ostream* os);

/// The drawing state of `lage`, everything else as at start.
void lageSetzen(const Lage& lage);

/// Sets the drawing state to `lage` and records one redraw (no pixels are painted).
Aufzeichnung zeichne(const Lage& lage, FalscherRegler* regler = nullptr);
/// Records one redraw of the drawing state as it stands, t at `zeit`.
Aufzeichnung zeichneJetzt(int zeit, FalscherRegler* regler = nullptr);

/// Sets the drawing state to `lage` and draws it twice (as a user's second step: the
/// background's outline takes the pen the first redraw left) into a buffer of the
/// client area at ratio `faktor`, the direct way or the simple one.
canvas::Pixelpuffer zeichneBild(const Lage& lage, int faktor, bool direkt = true);

/// FNV-1a 64 of bytes, and of a buffer's picture: the drawing area's pixels (630 × 710
/// logical) as R, G, B bytes row by row.
std::uint64_t fnv1a(const void* daten, std::size_t laenge, std::uint64_t h = 1469598103934665603ULL);
std::uint64_t bildDigest(const canvas::Pixelpuffer& p);

/// Sets the decimal separator for a test's scope.
class LocaleScope {
public:
    explicit LocaleScope(std::string trenner) : vorher_(basis::dezimaltrenner) { basis::dezimaltrenner = std::move(trenner); }
    ~LocaleScope() { basis::dezimaltrenner = vorher_; }
    LocaleScope(const LocaleScope&) = delete;
    LocaleScope& operator=(const LocaleScope&) = delete;

private:
    std::string vorher_;
};

} // namespace kivora::test

namespace kivora::basis {
inline void PrintTo(const Punkt& p, std::ostream* os)
{
    *os << '(' << p.x << ", " << p.y << ')';
}
inline void PrintTo(const TColor& c, std::ostream* os)
{
    *os << farbText(c);
}
} // namespace kivora::basis
