#pragma once
// Between the core's plain types and Qt's: colours, texts (UTF-8 ↔ QString),
// rectangles and fonts of the classic names.

#include "core/basis/Farben.h"
#include "core/texte/Katalog.h"
#include "core/basis/Geometrie.h"
#include "core/fenster/Port.h"

#include <QColor>
#include <QImage>
#include <QRect>
#include <QString>

#include <string>

namespace kivora::desktop {

inline QColor qFarbe(const basis::TColor& c)
{
    return QColor(c.r, c.g, c.b);
}

inline QString qText(const std::string& s)
{
    return QString::fromStdString(s);
}

/// A text of the catalogue in the language in force.
inline QString qText(katalog::Text t)
{
    return qText(katalog::text(t));
}

inline std::string stdText(const QString& s)
{
    return s.toStdString();
}

inline QRect qRechteck(const basis::Rechteck& r)
{
    return QRect(r.links, r.oben, r.breite, r.hoehe);
}

/// An image as the capture's picture: RGB bytes, rows from the top, its resolution.
inline fenster::Aufnahme bildAus(const QImage& q)
{
    const QImage bild = q.convertToFormat(QImage::Format_RGB32);
    fenster::Aufnahme b;
    b.breite = bild.width();
    b.hoehe = bild.height();
    b.punkteProMeterX = bild.dotsPerMeterX();
    b.punkteProMeterY = bild.dotsPerMeterY();
    b.rgb.reserve(static_cast<std::size_t>(b.breite) * static_cast<std::size_t>(b.hoehe) * 3);
    for (int y = 0; y < bild.height(); ++y) {
        const auto* zeile = reinterpret_cast<const QRgb*>(bild.constScanLine(y));
        for (int x = 0; x < bild.width(); ++x) {
            b.rgb.push_back(static_cast<std::uint8_t>(qRed(zeile[x])));
            b.rgb.push_back(static_cast<std::uint8_t>(qGreen(zeile[x])));
            b.rgb.push_back(static_cast<std::uint8_t>(qBlue(zeile[x])));
        }
    }
    return b;
}

} // namespace kivora::desktop
