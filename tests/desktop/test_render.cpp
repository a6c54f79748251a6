// kivora2-render as a user calls it.

#include "tests/desktop/Hilfen.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QProcess>
#include <QTemporaryDir>
#include <QXmlStreamReader>
#include <gtest/gtest.h>

namespace {

// What one run of the renderer left behind: its exit code, its standard error in `fehler` and its
// standard output in `ausgabe`.
struct Lauf {
    int code;
    QString fehler;
    QString ausgabe;
};

// Runs the renderer as a separate process and blocks until it ends or 60 s have passed. The wait
// is checked with EXPECT, so a timeout marks the test as failed but the function still returns a
// result. `sprache` is the locale the renderer sees; the default "C" gives a decimal point,
// "de_DE.UTF-8" a comma.
Lauf rendern(const QStringList& argumente, const QString& sprache = QStringLiteral("C"))
{
    QProcess p;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    // LC_ALL takes precedence over LANG and the single LC_ variables, so the locale of the machine
    // that runs the tests cannot change the expected numbers.
    env.insert(QStringLiteral("LC_ALL"), sprache);
    env.insert(QStringLiteral("LANG"), sprache);
    // The offscreen platform needs no display server, so the tests also run on a machine without a
    // screen.
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    p.setProcessEnvironment(env);
    p.start(QStringLiteral(KIVORA_RENDER), argumente);
    EXPECT_TRUE(p.waitForFinished(60000));
    return {p.exitCode(), QString::fromUtf8(p.readAllStandardError()), QString::fromUtf8(p.readAllStandardOutput())};
}

// The whole file as UTF-8. A file that cannot be opened gives an empty string, which then fails
// the caller's checks on its content.
QString lesen(const QString& pfad)
{
    QFile f(pfad);
    return f.open(QIODevice::ReadOnly) ? QString::fromUtf8(f.readAll()) : QString();
}

/// The last line that starts with `anfang`.
QString letzte(const QStringList& zeilen, const QString& anfang)
{
    // Searched from the end, so the first hit is the last such line. Without a hit the result is
    // an empty string, which equals none of the expected trace lines.
    for (auto it = zeilen.rbegin(); it != zeilen.rend(); ++it)
        if (it->startsWith(anfang))
            return *it;
    return {};
}

// The colour without its alpha byte, so that it compares with a plain RGB number: opaque red is
// 0xffff0000 in the image and 0xff0000 here.
QRgb farbe(const QImage& bild, int x, int y)
{
    return bild.pixel(x, y) & 0xffffff;
}

TEST(Render, BadCallsSayWhyInOneLineAndWriteNothing)
{
    // All cases share this directory and it must be empty after each of them, so a file left by
    // any call shows at once, whether it is the picture, the trace or a second output.
    QTemporaryDir dir;
    const QString aus = dir.filePath(QStringLiteral("bild.png"));
    const QStringList faelle[] = {
        {"--example", "5", "--output", aus},       {"--example", "x", "--output", aus},
        {"--example", "4", "--e", "3 * sinn(t)", "--output", aus},
        {"--example", "4", "--g", "exp(t)", "--output", aus},
        {"--fold", "t", "--output", aus},          {"--position", "251", "--output", aus},
        {"--position", "-251", "--output", aus},   {"--position", "1.5", "--output", aus},
        {"--scale", "4", "--output", aus},         {"--sweep", "0", "--output", aus},
        {"--frobnicate", "--output", aus},         {"--output", dir.filePath("bild.gif")},
        {"--example", "1"},                        {"--output", dir.filePath("fehlt/bild.png")},
        {"--trace", dir.filePath("fehlt/spur.txt"), "--output", aus},
        // Numbers are plain decimal integers: no blanks, no plus sign, no leading zero.
        {"--position", " 5", "--output", aus},     {"--position", "5 ", "--output", aus},
        {"--position", "+5", "--output", aus},     {"--position", "0x10", "--output", aus},
        {"--position", "--5", "--output", aus},    {"--position", "٥", "--output", aus},
        {"--example", "01", "--output", aus},      {"--example", "", "--output", aus},
        {"--sweep", "+5", "--output", aus},        {"--sweep", "05", "--output", aus},
        {"--sweep", "99999999999", "--output", aus},
        // The toolkit's own options are not taken: the picture is always rendered off-screen.
        {"-platform", "xcb", "--output", aus},
        // An option given twice, whichever value would have counted.
        {"--example", "9", "--example", "1", "--output", aus},
        {"--position", "300", "--position", "5", "--output", aus},
        {"--scale", "2", "--output", aus, "--scale", "2"},
        {"--output", dir.filePath("a.png"), "--output", aus},
        {"--dark", "--dark", "--output", aus},
        // The description goes to standard output: no picture may go there too.
        {"--describe", "--output", "/dev/stdout"},
        {"--describe", "--sweep", "5", "--output", aus},
    };
    for (const QStringList& a : faelle) {
        const Lauf l = rendern(a);
        EXPECT_EQ(l.code, 2) << a.join(' ').toStdString();
        // Exactly one newline means the message is a single line; the prefix checked next names
        // the program.
        EXPECT_EQ(l.fehler.count(QLatin1Char('\n')), 1) << l.fehler.toStdString();
        EXPECT_TRUE(l.fehler.startsWith(QStringLiteral("kivora2-render: "))) << l.fehler.toStdString();
        EXPECT_EQ(QDir(dir.path()).entryList(QDir::NoDotAndDotDot | QDir::AllEntries), QStringList())
            << a.join(' ').toStdString();
    }
    // The position in the message counts from 1: in "3 * sinn(t)" the s is the fifth character.
    // The text is German although the locale is "C", and the formula is checked although no
    // --example is given.
    EXPECT_EQ(rendern({"--e", "3 * sinn(t)", "--output", aus}).fehler,
              QStringLiteral("kivora2-render: --e: Unbekannter Name \"sinn\" an Stelle 5\n"));
    EXPECT_EQ(rendern({"--help"}).code, 0);
    EXPECT_TRUE(rendern({"--help"}).ausgabe.contains(QStringLiteral("--position")));
}

TEST(Render, DescribePrintsWhatAScreenReaderHearsOfThePicture)
{
    // One position is 20 ms, so 125 stands for t = 125 × 0.02 s = 2.50 s, the time in the expected
    // sentence.
    QTemporaryDir dir;
    const QStringList wahl{"--example", "3", "--fold", "e", "--position", "125"};
    // --describe is enough on its own: this call names no output and still has to end with code 0.
    const Lauf allein = rendern(wahl + QStringList{"--describe"}, QStringLiteral("de_DE.UTF-8"));
    ASSERT_EQ(allein.code, 0) << allein.fehler.toStdString();
    EXPECT_EQ(allein.ausgabe,
              QStringLiteral("Beispiel 3, gefaltet wird das Eingangs-Signal e(t), t = 2,50 s. Die Signale überlappen "
                             "von τ = 0,00 s bis τ = 2,50 s. Ergebnis: a(t = 2,50s ) = 13,77V\n"));
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::NoDotAndDotDot | QDir::AllEntries), QStringList());

    const QString bild = dir.filePath(QStringLiteral("b.png"));
    // With a picture as well, the words must stay the same and the picture must be readable.
    const Lauf mitBild = rendern(wahl + QStringList{"--describe", "--output", bild}, QStringLiteral("de_DE.UTF-8"));
    ASSERT_EQ(mitBild.code, 0) << mitBild.fehler.toStdString();
    EXPECT_EQ(mitBild.ausgabe, allein.ausgabe);
    EXPECT_FALSE(QImage(bild).isNull());
}

TEST(Render, WithTheLimitsTheWordsTellTheCaseAndTheTraceHoldsTheLabels)
{
    QTemporaryDir dir;
    const QString spur = dir.filePath(QStringLiteral("s.txt"));
    // Position 150 is t = 3.00 s. Case 3 runs from t − 2.5 s to t, which gives the two labels
    // looked for in the trace: 0.50 s for the lower limit and 3.00 s for the upper one.
    const Lauf l = rendern({"--example", "3", "--fold", "e", "--position", "150", "--limits", "--describe", "--trace",
                            spur, "--output", dir.filePath(QStringLiteral("b.png"))},
                           QStringLiteral("de_DE.UTF-8"));
    ASSERT_EQ(l.code, 0) << l.fehler.toStdString();
    EXPECT_TRUE(l.ausgabe.contains(QStringLiteral(" Fall 3: τ von t − 2,5 s bis t. Ergebnis: ")))
        << l.ausgabe.toStdString();
    const QString text = lesen(spur);
    // The tab before and the newline after make the label the complete last field of its trace
    // line, so a longer text that merely contains it does not count.
    for (const char* label : {"\tτu = 0,50 s\n", "\tτo = 3,00 s\n"})
        EXPECT_TRUE(text.contains(QString::fromUtf8(label))) << label;
}

// Checks the same drawing twice, as pixels of the picture and as lines of the trace. Horizontally,
// τ = 0 lies at x = 300 and one second is 50 pixels wide, so x = 300 + position; position −100 is
// t = −2 s at x = 200.
TEST(Render, ExampleTwoWithGFoldedShowsTheCurvesWhereTheyBelong)
{
    QTemporaryDir dir;
    const QString bild = dir.filePath(QStringLiteral("b.png"));
    const QString spur = dir.filePath(QStringLiteral("s.txt"));
    const Lauf l = rendern({"--example", "2", "--fold", "g", "--position", "-100", "--picture", "--trace", spur,
                            "--output", bild});
    ASSERT_EQ(l.code, 0) << l.fehler.toStdString();
    const QImage b(bild);
    // An ASSERT, because the pixel reads below need an image of this size; a picture that failed
    // to load would have size 0 × 0.
    ASSERT_EQ(b.size(), QSize(630, 710));
    // e unfolded on its levels: 0 at row 105, −2 at 170, 1 on row 73 (inside the line at 72).
    EXPECT_EQ(farbe(b, 100, 105), 0xff0000u);
    // x = 225 is τ = (225 − 300) / 50 = −1.5 s, and x = 325 in the next check is τ = 0.5 s.
    EXPECT_EQ(farbe(b, 225, 170), 0xff0000u);
    EXPECT_EQ(farbe(b, 325, 73), 0xff0000u);
    // g mirrored about τ = t = −2 s: 1 at τ < −4 s, 2 (row 211) until −3 s, −1 (row 340)
    // until −2 s, 0 (row 297) after.
    EXPECT_EQ(farbe(b, 75, 254), 0x0000ffu);
    // One unit of g is 43 rows, counted upwards from the zero row 297: 2 lies at 297 − 86 = 211
    // and −1 at 297 + 43 = 340. The column 125 is τ = −3.5 s, inside the step from −4 s to −3 s.
    EXPECT_EQ(farbe(b, 125, 211), 0x0000ffu);
    EXPECT_EQ(farbe(b, 175, 340), 0x0000ffu);
    EXPECT_EQ(farbe(b, 400, 297), 0x0000ffu);

    // The trace holds one drawing call per line with its fields separated by tabs. The lines
    // expected below must match completely but may stand anywhere in it.
    const QStringList zeilen = lesen(spur).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    ASSERT_FALSE(zeilen.isEmpty());
    EXPECT_TRUE(zeilen.first().startsWith(QStringLiteral("Rectangle\t0\t0\t1023\t768\t")));
    // The label of the folded signal takes two calls: Courier New leaves a gap before the bracket,
    // and the letter t in the Symbol font, which shows as τ, is drawn into it.
    for (const char* zeile : {"TextOut\t210\t190\tCourier New\t#000000\tg(t -  )",
                              "TextOut\t255\t189\tSymbol\t#000000\tt",
                              "LineTo\t200\t345\t#808080\t3\tsolid",
                              "TextOut\t310\t530\tCourier New\t#000000\ta(t = -2.00s ) = 0.00V",
                              "Rectangle\t249\t588\t252\t591\t#000000\t3\tsolid\t#ffffff\tclear",
                              "LineTo\t550\t105\t#ff0000\t3\tsolid"})
        EXPECT_TRUE(zeilen.contains(QString::fromUtf8(zeile))) << zeile;
    // The last line drawn belongs to the result curve, which ends at the current time: x = 200 for
    // t = −2 s, at row 615 for the value 0.00 V.
    EXPECT_EQ(letzte(zeilen, QStringLiteral("LineTo\t")), QStringLiteral("LineTo\t200\t615\t#800080\t3\tsolid"));
}

TEST(Render, ExampleThreeAtTwoAndAHalfSecondsPrintsTheMaximum)
{
    QTemporaryDir dir;
    const QString spur = dir.filePath(QStringLiteral("s.txt"));
    // The locale changes the decimal separator in the printed result, while the end of the curve
    // must be the same in both runs. Each run overwrites the trace and the picture, so the pixel
    // checks after the loop see the second one.
    for (const auto& [sprache, text] : {std::pair{QStringLiteral("C"), QStringLiteral("a(t = 2.50s ) = 13.77V")},
                                        std::pair{QStringLiteral("de_DE.UTF-8"), QStringLiteral("a(t = 2,50s ) = 13,77V")}}) {
        const Lauf l = rendern({"--example", "3", "--fold", "e", "--position", "125", "--trace", spur, "--output",
                                dir.filePath(QStringLiteral("b.png"))},
                               sprache);
        ASSERT_EQ(l.code, 0) << l.fehler.toStdString();
        const QStringList zeilen = lesen(spur).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
        EXPECT_TRUE(zeilen.contains(QStringLiteral("TextOut\t310\t530\tCourier New\t#000000\t") + text))
            << sprache.toStdString();
        // x = 300 + 125 = 425, the same point that is checked as a pixel below.
        EXPECT_EQ(letzte(zeilen, QStringLiteral("LineTo\t")), QStringLiteral("LineTo\t425\t561\t#800080\t3\tsolid"));
    }
    const QImage b(dir.filePath(QStringLiteral("b.png")));
    // Without --picture the image is the whole window, yet the picture's coordinates still apply
    // to it unshifted.
    EXPECT_EQ(b.size(), QSize(1018, 740));
    // x = 330 is τ = 0.6 s, inside the overlap from 0 to 2.5 s.
    EXPECT_EQ(farbe(b, 330, 480), 0x008000u); // the filled product
    EXPECT_EQ(farbe(b, 425, 561), 0x800080u); // the result curve's end
}

TEST(Render, BitmapVectorScaledAndSweptOutputs)
{
    QTemporaryDir dir;
    ASSERT_EQ(rendern({"--dark", "--example", "1", "--fold", "g", "--output", dir.filePath("d.bmp")}).code, 0);
    const QImage dunkel(dir.filePath("d.bmp"));
    EXPECT_EQ(dunkel.size(), QSize(1018, 740));
    EXPECT_EQ(farbe(dunkel, 20, 20), 0x000000u);
    EXPECT_EQ(farbe(dunkel, 400, 40), 0xffff00u);

    ASSERT_EQ(rendern({"--example", "2", "--fold", "e", "--scale", "2", "--picture", "--output", dir.filePath("s.png")}).code, 0);
    const QImage doppelt(dir.filePath("s.png"));
    // Twice the 630 × 710 of the picture alone. The pixel checks multiply the unscaled coordinates
    // by the same factor.
    EXPECT_EQ(doppelt.size(), QSize(1260, 1420));
    EXPECT_EQ(farbe(doppelt, 2 * 305, 2 * 163), 0xc0c0c0u); // a grid dot, 2 × 2 pixels
    EXPECT_EQ(farbe(doppelt, 2 * 305 + 1, 2 * 163 + 1), 0xc0c0c0u);
    EXPECT_EQ(farbe(doppelt, 2 * 305, 2 * 166), 0xffffffu); // and the gap above it
    EXPECT_EQ(rendern({"--scale", "1.5", "--output", dir.filePath("h.png")}).code, 0);
    // 1018 × 1.5 = 1527 and 740 × 1.5 = 1110, so the factor 1.5 comes out in whole pixels.
    EXPECT_EQ(QImage(dir.filePath("h.png")).size(), QSize(1527, 1110));

    ASSERT_EQ(rendern({"--example", "3", "--fold", "g", "--position", "100", "--output", dir.filePath("v.svg")}).code, 0);
    QFile svg(dir.filePath("v.svg"));
    ASSERT_TRUE(svg.open(QIODevice::ReadOnly));
    QXmlStreamReader xml(&svg);
    int texte = 0;
    QString sicht;
    // The reader also reports its end after a parse error, so broken XML stops the loop and is
    // caught by the hasError check behind it.
    while (!xml.atEnd()) {
        if (xml.readNext() == QXmlStreamReader::StartElement) {
            if (xml.name() == QLatin1String("svg"))
                sicht = xml.attributes().value(QLatin1String("viewBox")).toString();
            if (xml.name() == QLatin1String("text"))
                ++texte;
        }
    }
    EXPECT_FALSE(xml.hasError()) << xml.errorString().toStdString();
    // The vector output covers the picture alone, even though --picture is not given.
    EXPECT_EQ(sicht, QStringLiteral("0 0 630 710"));
    EXPECT_GT(texte, 30); // labels, names and the result stay text

    // A sweep runs from −250 to 250, so a step of 125 gives 500 / 125 + 1 = 5 files. They are
    // numbered from 1 with four digits, f-0001.png to f-0005.png, and a sixth must not exist.
    ASSERT_EQ(rendern({"--example", "1", "--fold", "e", "--sweep", "125", "--output", dir.filePath("f.png")}).code, 0);
    for (int n = 1; n <= 5; ++n)
        EXPECT_TRUE(QFile::exists(dir.filePath(QStringLiteral("f-%1.png").arg(n, 4, 10, QLatin1Char('0'))))) << n;
    EXPECT_FALSE(QFile::exists(dir.filePath("f-0006.png")));
}

} // namespace
