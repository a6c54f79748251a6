#pragma once
// Helpers shared by the suites: the strokes and texts of a recording, a redraw of a
// given state into a recorder, and a fake track bar.

#include "Canvas.h"
#include "Neuzeichnen.h"

#include <QImage>
#include <QLocale>

#include <ostream>
#include <vector>

namespace kivora::test {

using platform::Aufzeichnung;
using platform::TColor;

/// One LineTo with the point it started from.
struct Strich {
    QPoint von, bis;
    platform::TPen pen;
};

struct Text {
    QPoint pos;
    QString text;
    QString schrift;
    TColor farbe;
};

std::vector<Strich> striche(const Aufzeichnung& a);
/// The strokes drawn with pen colour `farbe` and width `breite`, in order.
std::vector<Strich> striche(const Aufzeichnung& a, const TColor& farbe, int breite);
std::vector<Text> texte(const Aufzeichnung& a);
/// The texts drawn in the rows `oben`..`unten` (cell top), in order.
std::vector<Text> texteZwischen(const Aufzeichnung& a, int oben, int unten);

class FalscherRegler : public plot::Zeitregler {
public:
    int position = 0;
    bool sichtbar = true;
    int Position() const override { return position; }
    void sichtbarSetzen(bool s) override { sichtbar = s; }
};

struct Lage {
    int bsp;
    char klapp; ///< 'n' none, 'e', 'g'
    int zeit;
};

/// The drawing state of `lage`, everything else as at start.
void lageSetzen(const Lage& lage);

/// Sets the drawing state to `lage` and records one redraw (no pixels are painted).
Aufzeichnung zeichne(const Lage& lage, FalscherRegler* regler = nullptr);

/// Sets and restores the default locale for a test's scope.
class LocaleScope {
public:
    explicit LocaleScope(const QLocale& l) : vorher_(QLocale()) { QLocale::setDefault(l); }
    ~LocaleScope() { QLocale::setDefault(vorher_); }

private:
    QLocale vorher_;
};

} // namespace kivora::test

QT_BEGIN_NAMESPACE
inline void PrintTo(const QString& s, std::ostream* os)
{
    *os << '"' << s.toStdString() << '"';
}
inline void PrintTo(const QPoint& p, std::ostream* os)
{
    *os << '(' << p.x() << ", " << p.y() << ')';
}
inline void PrintTo(const QColor& c, std::ostream* os)
{
    *os << c.name().toStdString();
}
QT_END_NAMESPACE
