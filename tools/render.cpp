// kivora2-render: the window's picture without a screen. It creates the window
// off-screen as the program starts, performs a user's choices in the order a user
// makes them (example, folded signal, time) and writes what the window then shows.

#include "core/canvas/Aufzeichnung.h"
#include "core/fenster/Bmp.h"
#include "core/plot/Zustand.h"
#include "desktop/Dialoge.h"
#include "desktop/Hauptfenster.h"
#include "desktop/Schriftpruefung.h"
#include "desktop/Umwandlung.h"
#include "tools/Ausgabe.h"
#include "tools/SvgExport.h"

#include <QApplication>
#include <QBuffer>
#include <QCommandLineParser>
#include <QFileInfo>
#include <QRegularExpression>
#include <QSlider>
#include <QTextStream>

#include <optional>

using namespace kivora;

namespace {

struct Auftrag {
    bool hilfe = false;
    int beispiel = 1;
    plot::Faltung klappen = plot::Faltung::Keine;
    int position = 0;
    bool nurBild = false;
    bool dunkel = false;
    qreal massstab = 1;
    int schrittweite = 0; ///< 0: one picture; else one per track-bar position
    QString spur;
    QString ausgabe;
    QString format; ///< png, bmp or svg
};

/// Ends the run with exit code 2; main reports it after everything is unwound.
struct Abbruch {
    QString meldung;
};

[[noreturn]] void abbrechen(const QString& meldung)
{
    throw Abbruch{meldung};
}

/// A plain decimal integer as the help text shows them: an optional leading minus and
/// digits without a superfluous leading zero; no blanks, no plus sign.
std::optional<int> ganzzahl(const QString& text, int von, int bis)
{
    static const QRegularExpression schlicht(QStringLiteral("\\A-?(0|[1-9][0-9]*)\\z"));
    if (!schlicht.match(text).hasMatch())
        return std::nullopt;
    bool ok = false;
    const int n = text.toInt(&ok);
    if (!ok || n < von || n > bis)
        return std::nullopt;
    return n;
}

Auftrag auswerten(const QStringList& argumente)
{
    QCommandLineParser p;
    p.setApplicationDescription(QStringLiteral(
        "Renders the KIVORA_2 window off-screen after a user's choices and writes it to a file.\n"
        "The actions run in this order: choose the example, choose the folded signal, move the track bar."));
    p.addHelpOption();
    p.addOption({QStringLiteral("example"),
                 QStringLiteral("Example chosen in the combo box, 1..3; 0 types a text that names no example."),
                 QStringLiteral("0|1|2|3"), QStringLiteral("1")});
    p.addOption({QStringLiteral("fold"), QStringLiteral("Signal chosen as the folded one."),
                 QStringLiteral("none|e|g"), QStringLiteral("none")});
    p.addOption({QStringLiteral("position"), QStringLiteral("Track-bar position, the time t in 1/50 s."),
                 QStringLiteral("-250..250"), QStringLiteral("0")});
    p.addOption({QStringLiteral("picture"), QStringLiteral("Write only the drawing area (x 0..629, y 0..709).")});
    p.addOption({QStringLiteral("dark"), QStringLiteral("Switch to the dark colours once after start-up, before the choices.")});
    p.addOption({QStringLiteral("scale"), QStringLiteral("Device pixel ratio of the picture: 1, 1.5, 2 or 3."),
                 QStringLiteral("S"), QStringLiteral("1")});
    p.addOption({QStringLiteral("sweep"),
                 QStringLiteral("Write one file per track-bar position from -250 to 250 in steps of STEP, "
                                "numbered FILE-0001.png, FILE-0002.png, ..."),
                 QStringLiteral("STEP")});
    p.addOption({QStringLiteral("trace"),
                 QStringLiteral("Also write the canvas operations of the last redraw, one per line."),
                 QStringLiteral("TRACE")});
    p.addOption({QStringLiteral("output"),
                 QStringLiteral("Output file; the format follows the extension: .png, .bmp, or .svg (the drawing area "
                                "as vector graphics). A device or pipe without one (/dev/stdout) gets PNG."),
                 QStringLiteral("FILE")});
    if (!p.parse(argumente))
        abbrechen(p.errorText());
    if (p.isSet(QStringLiteral("help"))) {
        QTextStream(stdout) << p.helpText();
        Auftrag hilfe;
        hilfe.hilfe = true;
        return hilfe;
    }
    if (!p.positionalArguments().isEmpty())
        abbrechen(QStringLiteral("unexpected argument: %1").arg(p.positionalArguments().first()));

    Auftrag a;
    const auto bsp = ganzzahl(p.value(QStringLiteral("example")), 0, 3);
    if (!bsp)
        abbrechen(QStringLiteral("--example must be 0, 1, 2 or 3, not '%1'").arg(p.value(QStringLiteral("example"))));
    a.beispiel = *bsp;
    const QString fold = p.value(QStringLiteral("fold"));
    if (fold == QLatin1String("none"))
        a.klappen = plot::Faltung::Keine;
    else if (fold == QLatin1String("e"))
        a.klappen = plot::Faltung::E;
    else if (fold == QLatin1String("g"))
        a.klappen = plot::Faltung::G;
    else
        abbrechen(QStringLiteral("--fold must be none, e or g, not '%1'").arg(fold));
    const auto pos = ganzzahl(p.value(QStringLiteral("position")), -250, 250);
    if (!pos)
        abbrechen(QStringLiteral("--position must be a whole number from -250 to 250, not '%1'")
                      .arg(p.value(QStringLiteral("position"))));
    a.position = *pos;
    a.nurBild = p.isSet(QStringLiteral("picture"));
    a.dunkel = p.isSet(QStringLiteral("dark"));
    const QString massstab = p.value(QStringLiteral("scale"));
    const QStringList massstaebe = {QStringLiteral("1"), QStringLiteral("1.5"), QStringLiteral("2"), QStringLiteral("3")};
    if (!massstaebe.contains(massstab))
        abbrechen(QStringLiteral("--scale must be 1, 1.5, 2 or 3, not '%1'").arg(massstab));
    a.massstab = massstab.toDouble();
    if (p.isSet(QStringLiteral("sweep"))) {
        const auto schritt = ganzzahl(p.value(QStringLiteral("sweep")), 1, 500);
        if (!schritt)
            abbrechen(QStringLiteral("--sweep must be a whole number from 1 to 500, not '%1'").arg(p.value(QStringLiteral("sweep"))));
        a.schrittweite = *schritt;
    }
    a.spur = p.value(QStringLiteral("trace"));
    a.ausgabe = p.value(QStringLiteral("output"));
    if (a.ausgabe.isEmpty())
        abbrechen(QStringLiteral("--output FILE is required"));
    a.format = QFileInfo(a.ausgabe).suffix().toLower();
    if (a.format != QLatin1String("png") && a.format != QLatin1String("bmp") && a.format != QLatin1String("svg")) {
        // A device or a pipe (/dev/stdout) has no extension to say the format: PNG.
        if (a.schrittweite == 0 && werkzeuge::anOrtZuSchreiben(a.ausgabe))
            a.format = QStringLiteral("png");
        else
            abbrechen(QStringLiteral("the output must end in .png, .bmp or .svg: %1").arg(a.ausgabe));
    }
    return a;
}

int ausfuehren(const QStringList& argumente);

/// The capture's encoding of an image: 24-bit BMP.
QByteArray alsBmp(const QImage& q)
{
    const std::vector<std::uint8_t> daten = fenster::alsBmp(desktop::bildAus(q));
    return QByteArray(reinterpret_cast<const char*>(daten.data()), static_cast<qsizetype>(daten.size()));
}

} // namespace

int main(int argc, char* argv[])
{
    // stderr carries this tool's own messages only; the toolkit's notes about the
    // platform without a screen are not for the user.
    qInstallMessageHandler([](QtMsgType typ, const QMessageLogContext&, const QString& text) {
        if (typ == QtCriticalMsg || typ == QtFatalMsg)
            QTextStream(stderr) << text << '\n';
    });
    // The picture is always rendered off-screen: no display is needed, whatever the
    // environment names. The toolkit sees only the program's name, so that none of its
    // own options (-platform, -style, ...) changes the picture; the options are ours.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QStringList argumente;
    for (int i = 0; i < argc; ++i)
        argumente << QString::fromLocal8Bit(argv[i]);
    int qtArgc = 1;
    QApplication app(qtArgc, argv);
    try {
        return ausfuehren(argumente);
    } catch (const Abbruch& a) {
        QTextStream(stderr) << "kivora2-render: " << a.meldung << '\n';
    } catch (const werkzeuge::Ausgabefehler& f) {
        QTextStream(stderr) << "kivora2-render: " << f.meldung << '\n';
    }
    return 2;
}

namespace {

int ausfuehren(const QStringList& argumente)
{
    const Auftrag auftrag = auswerten(argumente);
    if (auftrag.hilfe)
        return 0;

    // Every output is resolved and checked before anything is drawn or written.
    const int bilder = auftrag.schrittweite > 0 ? 500 / auftrag.schrittweite + 1 : 1;
    QStringList pfade;
    if (auftrag.schrittweite > 0) {
        werkzeuge::alteBilderPruefen(auftrag.ausgabe, bilder);
        for (int nummer = 1; nummer <= bilder; ++nummer)
            pfade << werkzeuge::bildname(auftrag.ausgabe, nummer);
    } else {
        pfade << auftrag.ausgabe;
    }
    if (!auftrag.spur.isEmpty())
        pfade << auftrag.spur;
    werkzeuge::Ausgaben ausgaben;
    ausgaben.anmelden(pfade);

    // Without the faces the texts come out as boxes or in another face: the picture
    // is still written, and the user learns why it looks wrong.
    if (const auto hinweis = desktop::schriftenHinweis())
        QTextStream(stderr) << "kivora2-render: " << *hinweis << '\n';

    // No person is there to answer a dialog: each is answered with its default button,
    // and an error report is passed on.
    static int fehler = 0;
    desktop::antworterSetzen([](const desktop::DialogAnfrage& d) {
        if (d.art == desktop::DialogArt::Fehler) {
            QTextStream(stderr) << "kivora2-render: " << QString::fromStdString(d.text) << '\n';
            ++fehler;
        }
        return d.standard;
    });

    desktop::Hauptfenster form(nullptr, auftrag.massstab);
    form.ersteDarstellung();
    canvas::Aufzeichnung spur;
    form.spurAufzeichnen(&spur);

    if (auftrag.dunkel)
        form.ausfuehren(&fenster::TForm1::B_invertClick);
    if (auftrag.beispiel == 0)
        form.CB_bsp->tippen(QStringLiteral("?"));
    else
        form.CB_bsp->waehlen(auftrag.beispiel - 1);
    if (auftrag.klappen == plot::Faltung::E)
        form.RG_klapp->waehlen(0);
    else if (auftrag.klappen == plot::Faltung::G)
        form.RG_klapp->waehlen(1);

    const auto ausgeben = [&](const QString& pfad) {
        if (auftrag.format == QLatin1String("svg")) {
            QByteArray svg;
            QBuffer puffer(&svg);
            puffer.open(QIODevice::WriteOnly);
            if (!export_::alsSvg(spur, puffer))
                abbrechen(QStringLiteral("cannot write %1: the SVG export failed").arg(pfad));
            ausgaben.schreiben(pfad, svg);
            return;
        }
        const qreal s = auftrag.massstab;
        const QImage bild = auftrag.nurBild
            ? form.flaeche().copy(QRect(desktop::Hauptfenster::zeichenflaeche.topLeft() * s, desktop::Hauptfenster::zeichenflaeche.size() * s))
            : form.clientBild(s);
        // BMP as the window's capture encodes it.
        ausgaben.schreiben(pfad, auftrag.format == QLatin1String("bmp") ? alsBmp(bild) : werkzeuge::alsPng(bild));
    };

    if (auftrag.schrittweite > 0) {
        int nummer = 1;
        for (int pos = -250; pos <= 250; pos += auftrag.schrittweite, ++nummer) {
            form.TB_zeit->setValue(pos);
            ausgeben(pfade[nummer - 1]);
        }
    } else {
        form.TB_zeit->setValue(auftrag.position);
        ausgeben(auftrag.ausgabe);
    }
    form.spurAufzeichnen(nullptr);
    if (!auftrag.spur.isEmpty()) {
        const std::string text = spur.alsText();
        ausgaben.schreiben(auftrag.spur, QByteArray(text.data(), static_cast<qsizetype>(text.size())));
    }
    ausgaben.festschreiben();
    return fehler == 0 ? 0 : 1;
}

} // namespace
