#include "desktop/MalerSenke.h"

#include "core/canvas/Schrift.h"
#include "desktop/Umwandlung.h"

#include <QFontInfo>
#include <QPainter>

#include <algorithm>
#include <map>

namespace kivora::desktop {

QFont qSchrift(const canvas::TFont& f)
{
    // Faces are resolved once per name and size: a redraw writes some seventy texts.
    static std::map<std::pair<std::string, int>, QFont> schriften;
    const std::string name = canvas::istSymbol(f) ? std::string("Courier New") : f.Name;
    const int hoehe = f.Height < 0 ? -f.Height : std::max(1, f.Height * 2048 / (1705 + 615));
    auto it = schriften.find({name, hoehe});
    if (it == schriften.end()) {
        QFont q(qText(name));
        q.setPixelSize(hoehe);
        // No other face lends a glyph that this one lacks: the face's own missing-glyph
        // box is drawn, as in the core's picture, whatever else is installed.
        q.setStyleStrategy(QFont::StyleStrategy(QFont::NoAntialias | QFont::NoFontMerging));
        q.setHintingPreference(QFont::PreferFullHinting);
        q.setFamily(QFontInfo(q).family()); // the face actually used, as vector output names it
        it = schriften.emplace(std::pair{name, hoehe}, q).first;
    }
    return it->second;
}

void MalerSenke::fuellen(const canvas::Rechteck& r, const basis::TColor& farbe)
{
    const QRgb rgb = qFarbe(farbe).rgb();
    if (anzahl_ > 0 && rgb != farbe_)
        leeren();
    farbe_ = rgb;
    const QRect q = qRechteck(r);
    for (int i = anzahl_ - 1; i >= 0; --i) {
        QRect& o = offen_[i];
        if (o.contains(q))
            return;
        const bool zeile = q.height() == 1 && o.height() == 1 && q.top() == o.top() && q.left() <= o.right() + 1
            && q.right() >= o.left() - 1;
        const bool spalte = q.width() == 1 && o.width() == 1 && q.left() == o.left() && q.top() <= o.bottom() + 1
            && q.bottom() >= o.top() - 1;
        if (zeile || spalte) {
            o = o.united(q);
            return;
        }
    }
    if (anzahl_ == maxOffen) {
        if (!rechtecke_.isEmpty() && farbe_ != abgabeFarbe_)
            abgeben();
        abgabeFarbe_ = farbe_;
        rechtecke_.append(offen_[0]);
        std::move(offen_ + 1, offen_ + anzahl_, offen_);
        --anzahl_;
    }
    offen_[anzahl_++] = q;
}

void MalerSenke::leeren()
{
    if (anzahl_ > 0 && !rechtecke_.isEmpty() && farbe_ != abgabeFarbe_)
        abgeben();
    for (int i = 0; i < anzahl_; ++i)
        rechtecke_.append(offen_[i]);
    if (anzahl_ > 0)
        abgabeFarbe_ = farbe_;
    anzahl_ = 0;
    abgeben();
}

void MalerSenke::abgeben()
{
    if (rechtecke_.isEmpty())
        return;
    QPainter& p = maler_();
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(abgabeFarbe_));
    p.drawRects(rechtecke_);
    rechtecke_.clear();
}

void MalerSenke::text(canvas::Punkt grundlinie, std::u32string_view text, const canvas::TFont& schrift,
                      const basis::TColor& farbe)
{
    leeren(); // the text goes over what is still held
    QPainter& p = maler_();
    p.setFont(qSchrift(schrift));
    p.setPen(qFarbe(farbe));
    p.drawText(QPoint(grundlinie.x, grundlinie.y), QString::fromUcs4(text.data(), static_cast<qsizetype>(text.size())));
}

} // namespace kivora::desktop
