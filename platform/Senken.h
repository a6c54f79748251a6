#pragma once
// Where the canvas puts its pixels on the direct way (see Canvas::direktSchreiben).
// Internal to the canvas.

#include "Canvas.h"

#include <QImage>
#include <QFont>
#include <QFontMetrics>
#include <QHash>
#include <QList>
#include <QPainter>

#include <functional>
#include <map>
#include <tuple>
#include <vector>

namespace kivora::platform {

/// A classic font resolved to the face that draws it, with the widths of the texts
/// drawn in it so far.
struct Schriftart {
    QFont font;
    int nummer; ///< distinct for each face and size
    QHash<QString, int> breiten;

    int breite(const QString& text)
    {
        auto it = breiten.find(text);
        if (it == breiten.end())
            it = breiten.insert(text, QFontMetrics(font).horizontalAdvance(text));
        return *it;
    }
};

/// Pen pattern of a dotted 1-px pen, in pixels along the major axis.
inline constexpr int punktAn = 3;
inline constexpr int punktPeriode = 6;

/// Holds up to a few rectangles of the current colour and merges a new one of that
/// colour into a held one that it continues in the same row or column: everything
/// held has one colour and nothing else was painted since, so painting their union
/// later gives the same pixels as painting each at once.
class ZusammenfassendeSenke : public PixelSenke {
public:
    void fuellen(const QRect& q, const TColor& farbe) override
    {
        const QRgb rgb = farbe.rgb();
        if (anzahl_ > 0 && rgb != farbe_)
            leeren();
        farbe_ = rgb;
        const Spanne r{q.left(), q.top(), q.right(), q.bottom()};
        // The most recent rectangles are the likeliest to continue.
        for (int i = anzahl_ - 1; i >= 0; --i) {
            Spanne& o = offen_[i];
            if (r.x0 >= o.x0 && r.x1 <= o.x1 && r.y0 >= o.y0 && r.y1 <= o.y1)
                return;
            const bool zeile = r.y0 == r.y1 && o.y0 == o.y1 && r.y0 == o.y0 && r.x0 <= o.x1 + 1 && r.x1 >= o.x0 - 1;
            const bool spalte = r.x0 == r.x1 && o.x0 == o.x1 && r.x0 == o.x0 && r.y0 <= o.y1 + 1 && r.y1 >= o.y0 - 1;
            if (zeile || spalte) {
                o = {std::min(o.x0, r.x0), std::min(o.y0, r.y0), std::max(o.x1, r.x1), std::max(o.y1, r.y1)};
                return;
            }
        }
        if (anzahl_ == maxOffen) {
            malen(offen_[0], farbe_);
            std::move(offen_ + 1, offen_ + anzahl_, offen_);
            --anzahl_;
        }
        offen_[anzahl_++] = r;
    }

    void leeren() override
    {
        for (int i = 0; i < anzahl_; ++i)
            malen(offen_[i], farbe_);
        anzahl_ = 0;
    }

protected:
    struct Spanne {
        int x0, y0, x1, y1; ///< inclusive, logical pixels
    };
    virtual void malen(const Spanne& s, QRgb farbe) = 0;

private:
    static constexpr int maxOffen = 8;
    QRgb farbe_ = 0;
    Spanne offen_[maxOffen];
    int anzahl_ = 0;
};

/// Fills the merged rectangles through a painter: any device, vector ones included.
/// Rectangles of one colour go to the painter together, so that a vector file
/// groups them.
class MalerSenke final : public ZusammenfassendeSenke {
public:
    explicit MalerSenke(std::function<QPainter&()> maler) : maler_(std::move(maler)) {}

    void leeren() override
    {
        ZusammenfassendeSenke::leeren();
        abgeben();
    }

protected:
    void malen(const Spanne& s, QRgb farbe) override
    {
        if (!rechtecke_.isEmpty() && farbe != farbe_)
            abgeben();
        farbe_ = farbe;
        rechtecke_.append(QRect(QPoint(s.x0, s.y0), QPoint(s.x1, s.y1)));
    }

private:
    void abgeben()
    {
        if (rechtecke_.isEmpty())
            return;
        QPainter& p = maler_();
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(farbe_));
        p.drawRects(rechtecke_);
        rechtecke_.clear();
    }

    std::function<QPainter&()> maler_;
    QRgb farbe_ = 0;
    QList<QRect> rechtecke_;
};

/// Writes pixels straight into an RGB32 image at a whole-number pixel ratio.
class BildSenke final : public ZusammenfassendeSenke {
public:
    BildSenke(QImage& bild, int faktor) : bild_(bild), faktor_(faktor) {}

    void fuellen(const QRect& q, const TColor& farbe) override
    {
        punkteZeichnen();
        ZusammenfassendeSenke::fuellen(q, farbe);
    }

    void leeren() override
    {
        punkteZeichnen();
        ZusammenfassendeSenke::leeren();
    }

    /// Dotted lines with transparent gaps do not depend on their order among each
    /// other: they are collected, those of equal rows and pattern together, and
    /// written row by row once anything else is drawn.
    bool punktiert(QPoint von, QPoint schritt, int schritte, const TColor& farbe, const TColor* luecke) override
    {
        ZusammenfassendeSenke::leeren();
        if (schritte <= 0)
            return true;
        const QPoint ende = von + schritt * (schritte - 1);
        const QRect innen(0, 0, bild_.width() / faktor_, bild_.height() / faktor_);
        if (luecke || schritt.x() != 0 || !innen.contains(von) || !innen.contains(ende))
            return false; // the canvas fills the runs one by one
        const QRgb rgb = farbe.rgb();
        if (!punkte_.empty() && rgb != punktfarbe_)
            punkteZeichnen();
        punktfarbe_ = rgb;
        punkte_[{von.y(), schritt.y(), schritte}].push_back(von.x());
        return true;
    }

    /// Text through a cache of the pixels each string sets in its font: a glyph drawn
    /// without antialiasing sets whole pixels, and moving it by whole pixels moves
    /// them, so the text is painted exactly as the painter would paint it.
    void text(QPoint grundlinie, const QString& text, const Schriftart& schrift, QRgb farbe)
    {
        leeren();
        const Textmaske& maske = maskeFuer(text, schrift);
        uchar* bits = bild_.bits();
        const qsizetype zeilenlaenge = bild_.bytesPerLine();
        const QPoint o = grundlinie * faktor_;
        const bool innen = QRect(QPoint(0, 0), bild_.size()).contains(maske.umriss.translated(o));
        for (const QPoint& d : maske.pixel) {
            const QPoint p = o + d;
            if (innen || (p.x() >= 0 && p.y() >= 0 && p.x() < bild_.width() && p.y() < bild_.height()))
                reinterpret_cast<QRgb*>(bits + p.y() * zeilenlaenge)[p.x()] = farbe;
        }
    }

protected:
    void malen(const Spanne& s, QRgb farbe) override
    {
        const int x0 = std::max(0, s.x0 * faktor_), y0 = std::max(0, s.y0 * faktor_);
        const int x1 = std::min(bild_.width(), (s.x1 + 1) * faktor_);
        const int y1 = std::min(bild_.height(), (s.y1 + 1) * faktor_);
        if (x0 >= x1 || y0 >= y1)
            return;
        if (x0 == 0 && y0 == 0 && x1 == bild_.width() && y1 == bild_.height()) {
            bild_.fill(farbe); // the background: the image's own fill is the fastest
            return;
        }
        uchar* bits = bild_.bits(); // detaches a shared copy before writing
        const qsizetype zeilenlaenge = bild_.bytesPerLine();
        for (int y = y0; y < y1; ++y) {
            auto* zeile = reinterpret_cast<QRgb*>(bits + y * zeilenlaenge);
            std::fill(zeile + x0, zeile + x1, farbe);
        }
    }

private:

    void punkteZeichnen()
    {
        if (punkte_.empty())
            return;
        uchar* bits = bild_.bits();
        const qsizetype zeilenlaenge = bild_.bytesPerLine();
        for (const auto& [linie, spalten] : punkte_) {
            const auto [y0, richtung, schritte] = linie;
            for (int i = 0; i < schritte; ++i) {
                if (i % punktPeriode >= punktAn)
                    continue;
                for (int dy = 0; dy < faktor_; ++dy) {
                    auto* zeile = reinterpret_cast<QRgb*>(bits + ((y0 + richtung * i) * faktor_ + dy) * zeilenlaenge);
                    for (const int x : spalten)
                        std::fill_n(zeile + x * faktor_, faktor_, punktfarbe_);
                }
            }
        }
        punkte_.clear();
    }

    struct Textmaske {
        std::vector<QPoint> pixel; ///< device pixels set, relative to the baseline's start
        QRect umriss;              ///< their bounding rectangle
    };

    const Textmaske& maskeFuer(const QString& text, const Schriftart& schriftart)
    {
        const std::pair<int, QString> schluessel{schriftart.nummer, text};
        auto it = masken_.find(schluessel);
        if (it != masken_.end())
            return it->second;
        const QFont& schrift = schriftart.font;
        const QFontMetrics fm(schrift);
        const int rand = schrift.pixelSize() > 0 ? 2 * schrift.pixelSize() : 32;
        const QPoint ursprung(rand, 2 * rand); // logical
        QImage bild(QSize(fm.horizontalAdvance(text) + 2 * rand, 4 * rand) * faktor_,
                    QImage::Format_ARGB32_Premultiplied);
        bild.setDevicePixelRatio(faktor_);
        bild.fill(Qt::transparent);
        {
            QPainter p(&bild);
            p.setRenderHint(QPainter::TextAntialiasing, false);
            p.setFont(schrift);
            p.setPen(Qt::black);
            p.drawText(ursprung, text);
        }
        Textmaske maske;
        for (int y = 0; y < bild.height(); ++y)
            for (int x = 0; x < bild.width(); ++x)
                if (qAlpha(bild.pixel(x, y)) != 0) {
                    maske.pixel.push_back(QPoint(x, y) - ursprung * faktor_);
                    maske.umriss |= QRect(maske.pixel.back(), QSize(1, 1));
                }
        return masken_.emplace(schluessel, std::move(maske)).first->second;
    }

    QImage& bild_;
    int faktor_;
    std::map<std::pair<int, QString>, Textmaske> masken_;
    /// Collected dotted lines: (first row, direction, length) → their columns.
    std::map<std::tuple<int, int, int>, std::vector<int>> punkte_;
    QRgb punktfarbe_ = 0;
};

} // namespace kivora::platform
