// kivora2-glyphen OUTPUT_FILE: writes the glyph data of the picture's face
// (core/glyphen/GlyphDaten.inc) from what Qt's painter draws today. Every glyph is
// drawn alone at device pixel ratios 1, 2 and 3 exactly as the canvas draws a text
// into its mask; the core composes strings from these images at whole-pixel pen
// positions. Same Qt, FreeType and fonts give the same bytes on every run.

#include <QByteArray>
#include <QChar>
#include <QFont>
#include <QFontInfo>
#include <QFontMetrics>
#include <QFontMetricsF>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QRawFont>
#include <QSaveFile>
#include <QString>

#include <array>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

namespace {

constexpr int pixelGroesse = 13;
constexpr int faktoren[] = {1, 2, 3};

/// An unassigned code point: the painter draws the face's missing-glyph box for it, as
/// for every character the face lacks (no other face lends one).
constexpr char32_t ohneGlyphe = 0x0378;

/// The picture's face, set up as the canvas sets up "Courier New" at 13 px.
QFont bildSchrift()
{
    QFont q(QStringLiteral("Courier New"));
    q.setPixelSize(pixelGroesse);
    q.setStyleStrategy(QFont::StyleStrategy(QFont::NoAntialias | QFont::NoFontMerging));
    q.setHintingPreference(QFont::PreferFullHinting);
    q.setFamily(QFontInfo(q).family());
    return q;
}

/// One glyph's pixels at one ratio: their bounding box relative to the pen position on
/// the baseline, in device pixels, and the box's bits row by row.
struct Bild {
    int x = 0, y = 0, breite = 0, hoehe = 0;
    std::vector<bool> bits;
};

struct Glyphe {
    char32_t zeichen;
    int vorschub; ///< logical pixels
    std::array<Bild, 3> bilder;
};

/// What the painter sets for `s` alone, drawn as the canvas draws a text into its mask.
Bild zeichnen(const QFont& schrift, const QString& s, int k)
{
    const int rand = 2 * pixelGroesse; // logical; wider than any glyph reaches past its cell
    const QPoint ursprung(rand, 2 * rand);
    QImage bild(QSize(QFontMetrics(schrift).horizontalAdvance(s) + 2 * rand, 4 * rand) * k,
                QImage::Format_ARGB32_Premultiplied);
    bild.setDevicePixelRatio(k);
    bild.fill(Qt::transparent);
    {
        QPainter p(&bild);
        p.setRenderHint(QPainter::TextAntialiasing, false);
        p.setFont(schrift);
        p.setPen(Qt::black);
        p.drawText(ursprung, s);
    }
    int x0 = bild.width(), y0 = bild.height(), x1 = -1, y1 = -1;
    for (int y = 0; y < bild.height(); ++y)
        for (int x = 0; x < bild.width(); ++x)
            if (qAlpha(bild.pixel(x, y)) != 0) {
                x0 = std::min(x0, x), x1 = std::max(x1, x);
                y0 = std::min(y0, y), y1 = std::max(y1, y);
            }
    Bild b;
    if (x1 < 0)
        return b;
    if (x0 == 0 || y0 == 0 || x1 == bild.width() - 1 || y1 == bild.height() - 1)
        throw std::runtime_error("a glyph reaches the edge of its drawing area");
    b.x = x0 - ursprung.x() * k;
    b.y = y0 - ursprung.y() * k;
    b.breite = x1 - x0 + 1;
    b.hoehe = y1 - y0 + 1;
    for (int y = y0; y <= y1; ++y)
        for (int x = x0; x <= x1; ++x)
            b.bits.push_back(qAlpha(bild.pixel(x, y)) != 0);
    return b;
}

Glyphe glyphe(const QFont& schrift, char32_t c)
{
    const QString s = QString::fromUcs4(&c, 1);
    const double vorschub = QFontMetricsF(schrift).horizontalAdvance(s);
    if (vorschub != std::floor(vorschub))
        throw std::runtime_error("a glyph advances by a fraction of a pixel");
    Glyphe g{c, QFontMetrics(schrift).horizontalAdvance(s), {}};
    for (int i = 0; i < 3; ++i)
        g.bilder[i] = zeichnen(schrift, s, faktoren[i]);
    return g;
}

/// The characters the data holds: of the blocks that German text, numbers and the
/// Greek letters of "Symbol" draw from, those the face itself holds that stand on their
/// own and take one cell. Marks, format and control characters and line separators are
/// left out: the painter places them by their neighbours (or not at all), which one
/// image per character cannot reproduce.
std::vector<char32_t> auswahl(const QFont& schrift)
{
    const QRawFont roh = QRawFont::fromFont(schrift);
    const QFontMetrics fm(schrift);
    const int zelle = fm.horizontalAdvance(QLatin1Char('0'));
    const std::pair<char32_t, char32_t> bereiche[] = {
        {0x0020, 0x007E}, // Basic Latin
        {0x00A0, 0x00FF}, // Latin-1 Supplement: umlauts, ß, middle dot, degree, micro …
        {0x0370, 0x03FF}, // Greek and Coptic
        {0x2000, 0x206F}, // General Punctuation: dashes, quotation marks, ellipsis
        {0x20A0, 0x20CF}, // Currency Symbols
        {0x2200, 0x22FF}, // Mathematical Operators: minus sign, ≤, ≈ …
    };
    std::vector<char32_t> zeichen;
    for (const auto& [von, bis] : bereiche)
        for (char32_t c = von; c <= bis; ++c) {
            switch (QChar::category(c)) {
            case QChar::Mark_NonSpacing:
            case QChar::Mark_SpacingCombining:
            case QChar::Mark_Enclosing:
            case QChar::Other_Control:
            case QChar::Other_Format:
            case QChar::Separator_Line:
            case QChar::Separator_Paragraph:
                continue;
            default:
                break;
            }
            if (roh.supportsCharacter(c) && fm.horizontalAdvance(QString::fromUcs4(&c, 1)) == zelle)
                zeichen.push_back(c);
        }
    return zeichen;
}

class Schreiber {
public:
    std::string text;

    void zeile(const std::string& s) { text += s + '\n'; }

    std::string eintrag(const Glyphe& g)
    {
        char puffer[64];
        std::snprintf(puffer, sizeof puffer, "{0x%04X, %d, {", static_cast<unsigned>(g.zeichen), g.vorschub);
        std::string s = puffer;
        for (std::size_t i = 0; i < g.bilder.size(); ++i) {
            const Bild& b = g.bilder[i];
            if (b.x < -128 || b.x > 127 || b.y < -128 || b.y > 127 || b.breite > 255 || b.hoehe > 255)
                throw std::runtime_error("a glyph box does not fit the data's fields");
            std::snprintf(puffer, sizeof puffer, "%s{%d, %d, %d, %d, %zu}", i ? ", " : "", b.x, b.y, b.breite, b.hoehe,
                          b.bits.empty() ? std::size_t{0} : bits_.size());
            s += puffer;
            bits_.insert(bits_.end(), b.bits.begin(), b.bits.end());
        }
        return s + "}}";
    }

    void bitsSchreiben()
    {
        zeile("constexpr std::uint64_t glyphBits[] = {");
        constexpr std::size_t proZeile = 6;
        std::string z;
        for (std::size_t i = 0; i < bits_.size(); i += 64) {
            std::uint64_t wort = 0;
            for (std::size_t m = 0; m < 64 && i + m < bits_.size(); ++m)
                wort |= std::uint64_t{bits_[i + m]} << m;
            char puffer[32];
            std::snprintf(puffer, sizeof puffer, "0x%016llx,", static_cast<unsigned long long>(wort));
            z += z.empty() ? "    " : " ";
            z += puffer;
            if ((i / 64 + 1) % proZeile == 0) {
                zeile(z);
                z.clear();
            }
        }
        if (!z.empty())
            zeile(z);
        zeile("};");
    }

private:
    std::vector<bool> bits_; ///< all boxes' bits one after the other
};

std::string datenText(const QFont& schrift)
{
    Schreiber w;
    w.zeile("// Glyph images of the picture's face, written by kivora2-glyphen (tools/glyphen): do not");
    w.zeile("// edit, run the generator. " + schrift.family().toStdString() + " for \"Courier New\", "
            + std::to_string(pixelGroesse) + " px, no antialiasing, full hinting,");
    w.zeile(std::string("// as Qt ") + qVersion() + "'s painter draws each glyph alone at device pixel ratios 1, 2 and 3.");
    w.zeile("//");
    w.zeile("// A glyph: code point, advance in logical pixels, and for each ratio the bounding box of");
    w.zeile("// its pixels relative to the pen position on the baseline (device pixels: left, top,");
    w.zeile("// width, height) with the bit of glyphBits where the box's bits begin: width × height");
    w.zeile("// bits, row by row; bit i of the data is bit i % 64 of word i / 64.");
    w.zeile("");
    w.zeile("// The face's missing-glyph box, drawn for every character the data does not hold.");
    const Glyphe fehlt = glyphe(schrift, ohneGlyphe);
    if (fehlt.bilder[0].bits.empty())
        throw std::runtime_error("the missing-glyph box draws nothing");
    w.zeile("constexpr Glyph fehlGlyph = " + w.eintrag({0, fehlt.vorschub, fehlt.bilder}) + ";");
    w.zeile("");
    w.zeile("// Ordered by code point.");
    w.zeile("constexpr Glyph glyphen[] = {");
    for (const char32_t c : auswahl(schrift))
        w.zeile("    " + w.eintrag(glyphe(schrift, c)) + ",");
    w.zeile("};");
    w.zeile("");
    w.bitsSchreiben();
    return w.text;
}

} // namespace

int main(int argc, char* argv[])
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen"); // draws into images only
    QGuiApplication app(argc, argv);
    const QStringList argumente = QGuiApplication::arguments();
    if (argumente.size() != 2) {
        std::fprintf(stderr, "Aufruf: kivora2-glyphen AUSGABEDATEI\n");
        return 2;
    }
    QFont::insertSubstitution(QStringLiteral("Courier New"), QStringLiteral("Liberation Mono"));
    const QFont schrift = bildSchrift();
    if (schrift.family() != QLatin1String("Liberation Mono")) {
        std::fprintf(stderr, "kivora2-glyphen: Schrift \"Liberation Mono\" fehlt (Paket fonts-liberation2)\n");
        return 1;
    }
    std::string daten;
    try {
        daten = datenText(schrift);
    } catch (const std::exception& e) {
        std::fprintf(stderr, "kivora2-glyphen: %s\n", e.what());
        return 1;
    }
    QSaveFile datei(argumente[1]);
    if (!datei.open(QIODevice::WriteOnly) || datei.write(daten.data(), qint64(daten.size())) != qint64(daten.size())
        || !datei.commit()) {
        std::fprintf(stderr, "kivora2-glyphen: %s: %s\n", qPrintable(argumente[1]), qPrintable(datei.errorString()));
        return 1;
    }
    return 0;
}
