// The core's glyph data against Qt's painter: the pixels and widths of the picture's
// texts, of random strings over every character the data holds, and of characters it
// does not hold, at device pixel ratios 1, 2 and 3.

#include "core/glyphen/Glyphen.h"

#include "core/canvas/Schrift.h"

#include <QFont>
#include <QFontInfo>
#include <QFontMetrics>
#include <QImage>
#include <QPainter>
#include <QString>

#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <set>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

namespace glyphen = kivora::glyphen;

namespace {

using Pixelmenge = std::set<std::pair<int, int>>; // (x, y), device pixels

/// The picture's face as the canvas resolves "Courier New" at 13 px.
const QFont& bildSchrift()
{
    static const QFont schrift = [] {
        QFont::insertSubstitution(QStringLiteral("Courier New"), QStringLiteral("Liberation Mono"));
        QFont q(QStringLiteral("Courier New"));
        q.setPixelSize(13);
        q.setStyleStrategy(QFont::StyleStrategy(QFont::NoAntialias | QFont::NoFontMerging));
        q.setHintingPreference(QFont::PreferFullHinting);
        q.setFamily(QFontInfo(q).family());
        return q;
    }();
    return schrift;
}

/// What the painter sets for `text` drawn at a baseline origin in an image of ratio k,
/// relative to that origin: the way the canvas takes a text's mask today.
Pixelmenge qtMaske(const std::u32string& text, int k)
{
    const QString s = QString::fromUcs4(text.data(), qsizetype(text.size()));
    const QFont& schrift = bildSchrift();
    const int rand = 26;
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
    Pixelmenge m;
    for (int y = 0; y < bild.height(); ++y)
        for (int x = 0; x < bild.width(); ++x)
            if (qAlpha(bild.pixel(x, y)) != 0)
                m.insert({x - ursprung.x() * k, y - ursprung.y() * k});
    return m;
}

int qtBreite(const std::u32string& text)
{
    return QFontMetrics(bildSchrift()).horizontalAdvance(QString::fromUcs4(text.data(), qsizetype(text.size())));
}

Pixelmenge kernMaske(const std::u32string& text, int k)
{
    std::vector<glyphen::Punkt> pixel;
    glyphen::maske(text, k, pixel);
    Pixelmenge m;
    for (const glyphen::Punkt& p : pixel)
        m.insert({p.x, p.y});
    return m;
}

std::u32string u32(const QString& s)
{
    const QList<uint> ucs4 = s.toUcs4();
    return std::u32string(ucs4.begin(), ucs4.end());
}

/// Readable pixels that one mask has and the other lacks, for a failure message.
std::string unterschied(const Pixelmenge& kern, const Pixelmenge& qt)
{
    std::string s;
    int n = 0;
    for (const auto& [x, y] : kern)
        if (!qt.count({x, y}) && n++ < 8)
            s += " +(" + std::to_string(x) + "," + std::to_string(y) + ")";
    for (const auto& [x, y] : qt)
        if (!kern.count({x, y}) && n++ < 16)
            s += " -(" + std::to_string(x) + "," + std::to_string(y) + ")";
    return s.empty() ? " none" : s;
}

/// The texts the picture draws: axis labels in seconds, volts and per second, the
/// diagram names with their Greek τ, and the result line in both decimal separators.
std::vector<QString> bildTexte()
{
    std::vector<QString> t;
    for (int i = -5; i <= 5; ++i) {
        t.push_back(QString::number(i) + QLatin1Char('s'));
        t.push_back(QString::number(i) + QLatin1Char('V'));
    }
    for (const char* s : {"1.0V", "1,0V", "5.0V", "-2.5V", "12V", "0.0/s", "0,0/s", "1.0/s", "2/s", "-1/s", "3/s",
                          "0V/s", "15V/s", "4V/s", "-4V/s", "-2V/s", "e(  )", "g(  )", "e(t -  )", "g(t -  )",
                          "e(  )·g(t -  )", "g(  )·e(t -  )", "t", "τ", "a(t = -2.00s ) = 0.00V",
                          "a(t = 2,50s ) = 13,77V", "a(t = -0.50s ) = -0.50V", "a(t = 1,50s ) = 11,65V"})
        t.push_back(QString::fromUtf8(s));
    return t;
}

struct Fall {
    std::u32string text;
    int faktor;
};

void PrintTo(const Fall& f, std::ostream* os)
{
    *os << '"' << QString::fromUcs4(f.text.data(), qsizetype(f.text.size())).toStdString() << "\" x" << f.faktor;
}

std::vector<Fall> bildFaelle()
{
    std::vector<Fall> faelle;
    for (const QString& t : bildTexte())
        for (int k = 1; k <= 3; ++k)
            faelle.push_back({u32(t), k});
    return faelle;
}

class BildText : public ::testing::TestWithParam<Fall> {};

TEST_P(BildText, GleichtQt)
{
    const Fall& f = GetParam();
    const Pixelmenge kern = kernMaske(f.text, f.faktor), qt = qtMaske(f.text, f.faktor);
    EXPECT_FALSE(qt.empty());
    EXPECT_TRUE(kern == qt) << "differing pixels:" << unterschied(kern, qt);
    EXPECT_EQ(glyphen::breite(f.text), qtBreite(f.text));
}

INSTANTIATE_TEST_SUITE_P(Bild, BildText, ::testing::ValuesIn(bildFaelle()),
                         [](const ::testing::TestParamInfo<Fall>& i) {
                             return "Text" + std::to_string(i.index / 3) + "_x" + std::to_string(i.param.faktor);
                         });

/// Every character the data holds, found by asking the data.
std::vector<char32_t> datenZeichen()
{
    std::vector<char32_t> z;
    for (char32_t c = 0; c < 0x3000; ++c)
        if (glyphen::vorhanden(c))
            z.push_back(c);
    return z;
}

TEST(Glyphen, HaeltDieZeichenDerTexteUndDesSymbolgesichts)
{
    std::u32string noetig;
    for (char32_t c = 0x20; c <= 0x7E; ++c)
        noetig += c;
    noetig += u32(QString::fromUtf8("·äöüÄÖÜß"));
    noetig += kivora::canvas::symbolZeichen(U"abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ");
    for (const char32_t c : noetig)
        EXPECT_TRUE(glyphen::vorhanden(c)) << "U+" << std::hex << unsigned(c);
}

/// Random strings over all characters of the data, with runs of one character and of
/// spaces so that glyphs reaching into their neighbours' cells meet each other too.
class Zufall : public ::testing::TestWithParam<int> {};

TEST_P(Zufall, GleichtQt)
{
    const int k = GetParam();
    const std::vector<char32_t> zeichen = datenZeichen();
    ASSERT_FALSE(zeichen.empty());
    std::mt19937 zufall(20240611u + unsigned(k));
    std::uniform_int_distribution<std::size_t> wahl(0, zeichen.size() - 1);
    std::uniform_int_distribution<int> laenge(1, 24);
    int fehler = 0;
    for (int n = 0; n < 300 && fehler < 5; ++n) {
        std::u32string text;
        const int l = laenge(zufall);
        while (int(text.size()) < l) {
            const char32_t c = wahl(zufall) % 4 == 0 ? U' ' : zeichen[wahl(zufall)];
            text.append(wahl(zufall) % 5 == 0 ? 3 : 1, c);
        }
        const Pixelmenge kern = kernMaske(text, k), qt = qtMaske(text, k);
        const Fall f{text, k};
        if (kern != qt) {
            ++fehler;
            ADD_FAILURE() << ::testing::PrintToString(f) << " differing pixels:" << unterschied(kern, qt);
        }
        if (glyphen::breite(text) != qtBreite(text)) {
            ++fehler;
            ADD_FAILURE() << ::testing::PrintToString(f) << " width " << glyphen::breite(text) << " vs " << qtBreite(text);
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Glyphen, Zufall, ::testing::Values(1, 2, 3),
                         [](const ::testing::TestParamInfo<int>& i) { return "x" + std::to_string(i.param); });

/// Characters without data are drawn as the face's missing-glyph box, one cell wide: as
/// the painter draws a character that no installed face holds, be it unassigned, a
/// control character or one of a script no installed face covers.
class OhneDaten : public ::testing::TestWithParam<int> {};

TEST_P(OhneDaten, WieQtsFehlendeGlyphe)
{
    const int k = GetParam();
    for (const std::u32string& text : {std::u32string(U"\u0378"), std::u32string(U"a\u0001b"),
                                       std::u32string(U"x\U0010FFFD\u0378y")}) {
        for (const char32_t c : text)
            EXPECT_EQ(glyphen::vorhanden(c), c >= U'a' && c <= U'z') << "U+" << std::hex << unsigned(c);
        const Pixelmenge kern = kernMaske(text, k), qt = qtMaske(text, k);
        const Fall f{text, k};
        EXPECT_TRUE(kern == qt) << ::testing::PrintToString(f) << " differing pixels:" << unterschied(kern, qt);
        EXPECT_EQ(glyphen::breite(text), qtBreite(text)) << ::testing::PrintToString(f);
    }
}

INSTANTIATE_TEST_SUITE_P(Glyphen, OhneDaten, ::testing::Values(1, 2, 3),
                         [](const ::testing::TestParamInfo<int>& i) { return "x" + std::to_string(i.param); });

TEST(Glyphen, HaengtAnUndSetztJedenPixelEinmal)
{
    // The hook of ϓ reaches back into the cell of "#" and meets it in seven pixels at
    // ratio 3: they are listed once, and what the vector held before stays.
    std::vector<glyphen::Punkt> pixel{{-100, -100}};
    glyphen::maske(U"#\u03D3", 3, pixel);
    ASSERT_GT(pixel.size(), 1u);
    EXPECT_EQ(pixel.front().x, -100);
    const auto vor = [](const glyphen::Punkt& a, const glyphen::Punkt& b) {
        return a.y != b.y ? a.y < b.y : a.x < b.x;
    };
    EXPECT_TRUE(std::adjacent_find(pixel.begin() + 1, pixel.end(), [&](const auto& a, const auto& b) {
                    return !vor(a, b);
                }) == pixel.end());
    EXPECT_EQ(pixel.size() - 1, qtMaske(U"#\u03D3", 3).size());
}

TEST(Glyphen, AndereFaktorenWerdenAbgewiesen)
{
    std::vector<glyphen::Punkt> pixel;
    for (const int k : {0, 4, -1})
        EXPECT_THROW(glyphen::maske(U"a", k, pixel), std::invalid_argument) << k;
    EXPECT_TRUE(pixel.empty());
}

} // namespace
