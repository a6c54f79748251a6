#include "Canvas.h"

#include "Senken.h"

#include <QFont>
#include <QFontInfo>
#include <QFontMetrics>
#include <QHash>
#include <QImage>
#include <QPair>
#include <QPaintDevice>
#include <QPainter>

#include <algorithm>
#include <functional>
#include <map>
#include <cmath>
#include <cstdlib>

namespace kivora::platform {

namespace {

// Vertical metrics of the classic faces at a character height of h pixels. The
// cell of "Courier New" (and its metric twin) is ascent 1705 + descent 615 units of
// 2048; the classic "Symbol" face stands its glyphs about one em above the baseline.
struct Zellmass {
    int oben;  // ascent: from the top of the cell to the baseline
    int unten; // descent
};

int pixelHoehe(const TFont& f)
{
    return f.Height < 0 ? -f.Height : std::max(1, f.Height * 2048 / (1705 + 615));
}

bool istSymbol(const TFont& f)
{
    return f.Name.compare(QLatin1String("Symbol"), Qt::CaseInsensitive) == 0;
}

Zellmass zellmass(const TFont& f)
{
    const int h = pixelHoehe(f);
    const int unten = static_cast<int>(std::lround(615.0 * h / 2048.0));
    if (istSymbol(f))
        return {h, unten};
    return {static_cast<int>(std::lround(1705.0 * h / 2048.0)), unten};
}

Schriftart& schriftart(const TFont& f)
{
    // "Symbol" shows Latin letters as Greek ones; we draw the Greek letter itself in
    // the monospaced face, which carries the Greek block. Faces are resolved once per
    // name and size, and each text's width once: a redraw writes some seventy texts.
    static std::map<std::pair<QString, int>, Schriftart> schriften;
    const QString name = istSymbol(f) ? QStringLiteral("Courier New") : f.Name;
    const int hoehe = pixelHoehe(f);
    auto it = schriften.find({name, hoehe});
    if (it == schriften.end()) {
        QFont q(name);
        q.setPixelSize(hoehe);
        q.setStyleStrategy(QFont::NoAntialias);
        q.setHintingPreference(QFont::PreferFullHinting);
        q.setFamily(QFontInfo(q).family()); // the face actually used, as vector output names it
        it = schriften.emplace(std::pair{name, hoehe}, Schriftart{q, static_cast<int>(schriften.size()), {}}).first;
    }
    return it->second;
}

/// Half widths of the round tip of a pen of width w, for the offsets −h..h from its
/// centre line: the pixels within (w − 1)/2 of the centre.
const std::vector<int>& spitze(int w)
{
    static std::vector<std::vector<int>> tabellen;
    const int h = std::max(0, (w - 1) / 2);
    if (tabellen.size() <= static_cast<std::size_t>(h))
        tabellen.resize(h + 1);
    std::vector<int>& t = tabellen[h];
    if (t.empty())
        for (int d = -h; d <= h; ++d)
            t.push_back(static_cast<int>(std::sqrt(static_cast<double>(h * h - d * d))));
    return t;
}

/// The pixels from a to b, both included, in whichever order they are given.
QRect zwischen(QPoint a, QPoint b)
{
    return QRect(QPoint(std::min(a.x(), b.x()), std::min(a.y(), b.y())),
                 QPoint(std::max(a.x(), b.x()), std::max(a.y(), b.y())));
}

QString farbText(const TColor& c)
{
    return c.name(QColor::HexRgb).toLower();
}

QString stilText(TPenStyle s)
{
    return s == psDot ? QStringLiteral("dot") : QStringLiteral("solid");
}

} // namespace

QString symbolZeichen(const QString& text)
{
    static const QHash<QChar, QChar> tabelle = [] {
        const char16_t* latein = u"abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ";
        const char16_t* griechisch = u"αβχδεφγηιϕκλμνοπθρστυϖωξψζΑΒΧΔΕΦΓΗΙϑΚΛΜΝΟΠΘΡΣΤΥςΩΞΨΖ";
        QHash<QChar, QChar> t;
        for (int i = 0; latein[i] != 0; ++i)
            t.insert(QChar(latein[i]), QChar(griechisch[i]));
        return t;
    }();
    QString ergebnis = text;
    for (QChar& c : ergebnis)
        c = tabelle.value(c, c);
    return ergebnis;
}

// ---------------------------------------------------------------------------
// Recording

QString Aufzeichnung::alsText() const
{
    QString s;
    const QChar tab = QLatin1Char('\t');
    for (const Operation& op : ops_) {
        switch (op.art) {
        case Operation::MoveTo:
            s += QStringLiteral("MoveTo") + tab + QString::number(op.x) + tab + QString::number(op.y);
            break;
        case Operation::LineTo:
            s += QStringLiteral("LineTo") + tab + QString::number(op.x) + tab + QString::number(op.y) + tab
                + farbText(op.pen.Color) + tab + QString::number(op.pen.Width) + tab + stilText(op.pen.Style);
            break;
        case Operation::Rectangle:
            s += QStringLiteral("Rectangle") + tab + QString::number(op.x) + tab + QString::number(op.y) + tab
                + QString::number(op.r) + tab + QString::number(op.b) + tab + farbText(op.pen.Color) + tab
                + QString::number(op.pen.Width) + tab + stilText(op.pen.Style) + tab + farbText(op.brush.Color)
                + tab + (op.brush.Style == bsSolid ? QStringLiteral("solid") : QStringLiteral("clear"));
            break;
        case Operation::TextOut:
            s += QStringLiteral("TextOut") + tab + QString::number(op.x) + tab + QString::number(op.y) + tab
                + op.font.Name + tab + farbText(op.font.Color) + tab + op.text;
            break;
        }
        s += QLatin1Char('\n');
    }
    return s;
}

void Aufzeichnung::abspielen(Canvas& ziel) const
{
    for (const Operation& op : ops_) {
        ziel.Pen = op.pen;
        ziel.Brush = op.brush;
        ziel.Font = op.font;
        switch (op.art) {
        case Operation::MoveTo: ziel.MoveTo(op.x, op.y); break;
        case Operation::LineTo: ziel.LineTo(op.x, op.y); break;
        case Operation::Rectangle: ziel.Rectangle(op.x, op.y, op.r, op.b); break;
        case Operation::TextOut: ziel.TextOut(op.x, op.y, op.text); break;
        }
    }
}

// ---------------------------------------------------------------------------
// Canvas

Canvas::Canvas() = default;

Canvas::~Canvas()
{
    beenden();
}

void Canvas::binden(QPaintDevice* geraet)
{
    beenden();
    geraet_ = geraet;
    senkeWaehlen();
}

void Canvas::direktSchreiben(bool an)
{
    beenden();
    direkt_ = an;
    senkeWaehlen();
}

void Canvas::senkeWaehlen()
{
    bildSenke_.reset();
    eigeneSenke_.reset();
    senke_ = nullptr;
    if (!direkt_ || !geraet_)
        return;
    if (geraet_->devType() == QInternal::Image) {
        auto* bild = static_cast<QImage*>(geraet_);
        const qreal dpr = bild->devicePixelRatio();
        const int faktor = static_cast<int>(std::lround(dpr));
        if (bild->format() == QImage::Format_RGB32 && faktor >= 1 && dpr == faktor) {
            bildSenke_ = std::make_unique<BildSenke>(*bild, faktor);
            senke_ = bildSenke_.get();
            return;
        }
    }
    eigeneSenke_ = std::make_unique<MalerSenke>([this]() -> QPainter& { return maler(); });
    senke_ = eigeneSenke_.get();
}

void Canvas::beenden()
{
    ausstehendZeichnen();
    if (senke_)
        senke_->leeren();
    if (maler_) {
        maler_->end();
        maler_.reset();
    }
}

QPainter& Canvas::maler()
{
    if (!maler_) {
        maler_ = std::make_unique<QPainter>(geraet_);
        maler_->setRenderHint(QPainter::Antialiasing, false);
        maler_->setRenderHint(QPainter::TextAntialiasing, false);
    }
    return *maler_;
}

void Canvas::fuellen(const QRect& r, const TColor& farbe)
{
    if (r.isEmpty())
        return;
    if (senke_) {
        senke_->fuellen(r, farbe);
        return;
    }
    if (geraet_)
        maler().fillRect(r, farbe);
}

void Canvas::MoveTo(int x, int y)
{
    if (aufzeichnung_)
        aufzeichnung_->hinzufuegen({Operation::MoveTo, x, y, 0, 0, Pen, Brush, Font, {}});
    pos_ = {x, y};
}

void Canvas::LineTo(int x, int y)
{
    if (aufzeichnung_)
        aufzeichnung_->hinzufuegen({Operation::LineTo, x, y, 0, 0, Pen, Brush, Font, {}});
    if (!anhaengen(pos_, {x, y})) {
        ausstehendZeichnen();
        strich(pos_, {x, y});
    }
    pos_ = {x, y};
}

bool Canvas::anhaengen(QPoint von, QPoint bis)
{
    // Only on the direct way (where a sink is chosen), and only for wide pens, whose
    // strokes paint both end points: two such strokes that meet or overlap on one row
    // (or one column) paint exactly the stroke over their union.
    if (!senke_ || Pen.Width <= 1 || (von.x() != bis.x() && von.y() != bis.y()))
        return false;
    const QPoint a = {std::min(von.x(), bis.x()), std::min(von.y(), bis.y())};
    const QPoint b = {std::max(von.x(), bis.x()), std::max(von.y(), bis.y())};
    if (ausstehend_) {
        Strecke& s = *ausstehend_;
        const bool zeile = s.von.y() == s.bis.y() && a.y() == b.y() && a.y() == s.von.y()
            && a.x() <= s.bis.x() + 1 && b.x() >= s.von.x() - 1;
        const bool spalte = s.von.x() == s.bis.x() && a.x() == b.x() && a.x() == s.von.x()
            && a.y() <= s.bis.y() + 1 && b.y() >= s.von.y() - 1;
        if ((zeile || spalte) && s.pen == Pen) {
            s.von = {std::min(s.von.x(), a.x()), std::min(s.von.y(), a.y())};
            s.bis = {std::max(s.bis.x(), b.x()), std::max(s.bis.y(), b.y())};
            return true;
        }
    }
    ausstehendZeichnen();
    ausstehend_ = Strecke{a, b, Pen};
    return true;
}

void Canvas::ausstehendZeichnen()
{
    if (!ausstehend_)
        return;
    const Strecke s = *ausstehend_;
    ausstehend_.reset();
    const TPen stift = Pen;
    Pen = s.pen;
    strich(s.von, s.bis);
    Pen = stift;
}

void Canvas::Rectangle(int l, int t, int r, int b)
{
    if (aufzeichnung_)
        aufzeichnung_->hinzufuegen({Operation::Rectangle, l, t, r, b, Pen, Brush, Font, {}});
    ausstehendZeichnen();
    if (r <= l || b <= t)
        return;
    if (Brush.Style == bsSolid)
        fuellen(QRect(QPoint(l, t), QPoint(r - 1, b - 1)), Brush.Color);
    // The outline runs through the outermost pixels that the exclusive edges leave.
    const QPoint ecken[] = {{l, t}, {r - 1, t}, {r - 1, b - 1}, {l, b - 1}};
    for (int i = 0; i < 4; ++i)
        strich(ecken[i], ecken[(i + 1) % 4]);
}

int Canvas::TextWidth(const QString& text) const
{
    const QString gezeigt = istSymbol(Font) ? symbolZeichen(text) : text;
    return schriftart(Font).breite(gezeigt);
}

void Canvas::TextOut(int x, int y, const QString& text)
{
    if (aufzeichnung_)
        aufzeichnung_->hinzufuegen({Operation::TextOut, x, y, 0, 0, Pen, Brush, Font, text});
    ausstehendZeichnen();
    const QString gezeigt = istSymbol(Font) ? symbolZeichen(text) : text;
    Schriftart& schrift = schriftart(Font);
    const int breite = schrift.breite(gezeigt);
    const Zellmass zelle = zellmass(Font);
    if (Brush.Style == bsSolid)
        fuellen(QRect(x, y, breite, zelle.oben + zelle.unten), Brush.Color);
    if (bildSenke_) {
        bildSenke_->text({x, y + zelle.oben}, gezeigt, schrift, Font.Color.rgb());
    } else if (geraet_) {
        if (senke_)
            senke_->leeren(); // the text goes over what the sink still holds
        QPainter& p = maler();
        p.setFont(schrift.font);
        p.setPen(Font.Color);
        p.drawText(QPoint(x, y + zelle.oben), gezeigt);
    }
    pos_ = {x + breite, y};
}

void Canvas::stempeln(QPoint p)
{
    // A wide pen's tip is round: the pixels within (width-1)/2 of the centre, which for
    // the 3-px pen is a 5-pixel plus sign.
    const std::vector<int>& halb = spitze(Pen.Width);
    const int h = static_cast<int>(halb.size() / 2);
    for (int dy = -h; dy <= h; ++dy) {
        const int hw = halb[dy + h];
        fuellen(QRect(p.x() - hw, p.y() + dy, 2 * hw + 1, 1), Pen.Color);
    }
}

void Canvas::strich(QPoint von, QPoint bis)
{
    const int dx = bis.x() - von.x();
    const int dy = bis.y() - von.y();

    if (Pen.Width > 1) {
        // Band of the round tip swept along the line, both end points painted.
        const std::vector<int>& halb = spitze(Pen.Width);
        const int h = static_cast<int>(halb.size() / 2);
        if (dy == 0) {
            const int x0 = std::min(von.x(), bis.x()), x1 = std::max(von.x(), bis.x());
            for (int sy = -h; sy <= h; ++sy) {
                const int hw = halb[sy + h];
                fuellen(QRect(QPoint(x0 - hw, von.y() + sy), QPoint(x1 + hw, von.y() + sy)), Pen.Color);
            }
            return;
        }
        if (dx == 0) {
            const int y0 = std::min(von.y(), bis.y()), y1 = std::max(von.y(), bis.y());
            for (int sx = -h; sx <= h; ++sx) {
                const int hw = halb[sx + h];
                fuellen(QRect(QPoint(von.x() + sx, y0 - hw), QPoint(von.x() + sx, y1 + hw)), Pen.Color);
            }
            return;
        }
    }

    // Bresenham along the major axis; step i = 0 is the start point.
    const int n = std::max(std::abs(dx), std::abs(dy));
    const int schritte = Pen.Width > 1 ? n + 1 : n;
    const bool gepunktet = Pen.Style == psDot && Pen.Width <= 1;

    if (Pen.Width <= 1 && !gepunktet && (dx == 0 || dy == 0) && schritte > 0) {
        const QPoint letzter = von + QPoint(dx == 0 ? 0 : (dx > 0 ? schritte - 1 : 1 - schritte),
                                            dy == 0 ? 0 : (dy > 0 ? schritte - 1 : 1 - schritte));
        fuellen(zwischen(von, letzter), Pen.Color);
        return;
    }
    if (gepunktet && (dx == 0 || dy == 0)) {
        // Runs of 3 pixels on, 3 off; the gaps take the brush colour when it is solid.
        const int sx = dx > 0 ? 1 : (dx < 0 ? -1 : 0);
        const int sy = dy > 0 ? 1 : (dy < 0 ? -1 : 0);
        if (senke_ && senke_->punktiert(von, {sx, sy}, schritte, Pen.Color,
                                        Brush.Style == bsSolid ? &Brush.Color : nullptr))
            return;
        for (int i = 0; i < schritte; i += punktAn) {
            const int ende = std::min(i + punktAn, schritte) - 1;
            const QRect lauf = zwischen(von + QPoint(sx * i, sy * i), von + QPoint(sx * ende, sy * ende));
            if ((i % punktPeriode) < punktAn)
                fuellen(lauf, Pen.Color);
            else if (Brush.Style == bsSolid)
                fuellen(lauf, Brush.Color);
        }
        return;
    }

    const int ax = std::abs(dx), ay = std::abs(dy);
    const int sx = dx > 0 ? 1 : -1, sy = dy > 0 ? 1 : -1;
    int x = von.x(), y = von.y();
    int fehler = (ax >= ay ? ax : ay) / 2;
    for (int i = 0; i < schritte; ++i) {
        if (Pen.Width > 1)
            stempeln({x, y});
        else if (!gepunktet || (i % punktPeriode) < punktAn)
            fuellen(QRect(x, y, 1, 1), Pen.Color);
        else if (Brush.Style == bsSolid)
            fuellen(QRect(x, y, 1, 1), Brush.Color);
        if (ax >= ay) {
            x += sx;
            fehler -= ay;
            if (fehler < 0) {
                y += sy;
                fehler += ax;
            }
        } else {
            y += sy;
            fehler -= ax;
            if (fehler < 0) {
                x += sx;
                fehler += ay;
            }
        }
    }
}

} // namespace kivora::platform
