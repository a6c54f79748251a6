// kivora2-render: the window's picture without a screen. It creates the window
// off-screen as the program starts, performs a user's choices in the order a user
// makes them (example, folded signal, time) and writes what the window then shows.

#include "core/canvas/Aufzeichnung.h"
#include "core/fenster/Aufbau.h"
#include "core/fenster/Bmp.h"
#include "core/fenster/Startzustand.h"
#include "core/fenster/Uebung.h"
#include "desktop/Dialoge.h"
#include "desktop/Hauptfenster.h"
#include "desktop/Schriftpruefung.h"
#include "desktop/Startoptionen.h"
#include "desktop/Umwandlung.h"
#include "tools/Ausgabe.h"
#include "tools/Gif.h"
#include "tools/SvgExport.h"

#include <QApplication>
#include <QBuffer>
#include <QCommandLineParser>
#include <QFile>
#include <QFileInfo>
#include <QTextStream>

#include <algorithm>
#include <cstdio>
#include <optional>

#include <sys/stat.h>
#include <unistd.h>

using namespace kivora;

namespace {

struct Auftrag {
    bool hilfe = false;
    /// The user's choices; the example is always chosen (default 1; an exercise chooses
    /// its own), the track bar always moved (default 0).
    fenster::Startzustand wahl;
    bool nurBild = false;
    qreal massstab = 1;
    int schrittweite = 0; ///< 0: one picture; else one per track-bar position
    QString spur;
    QString ausgabe;
    QString format; ///< png, bmp, svg, or gif (a sweep as one animation); empty: no picture
    /// Print the picture's description, as a screen reader hears the drawing area, on
    /// standard output.
    bool beschreiben = false;
    /// Print the key of the series `wahl.uebung` instead of a picture.
    bool schluessel = false;
};

/// Whether `pfad` names the file that standard output writes to (/dev/stdout, /dev/fd/1,
/// or the file the shell redirected it into).
bool istStandardausgabe(const QString& pfad)
{
    struct stat aus {}, ziel {};
    return ::fstat(STDOUT_FILENO, &aus) == 0 && ::stat(QFile::encodeName(pfad).constData(), &ziel) == 0
        && aus.st_dev == ziel.st_dev && aus.st_ino == ziel.st_ino;
}

/// Ends the run with exit code 2; main reports it after everything is unwound.
struct Abbruch {
    QString meldung;
};

[[noreturn]] void abbrechen(const QString& meldung)
{
    throw Abbruch{meldung};
}

std::optional<int> ganzzahl(const QString& text, int von, int bis)
{
    return fenster::ganzzahlLesen(text.toStdString(), von, bis);
}

Auftrag auswerten(const QStringList& argumente)
{
    QCommandLineParser p;
    p.setApplicationDescription(desktop::qText(katalog::Text::RenderBeschreibung));
    p.addHelpOption();
    desktop::startoptionenAnmelden(p);
    p.addOption({QStringLiteral("picture"), desktop::qText(katalog::Text::HilfeBild)
                                                .arg(fenster::zeichenflaeche.breite - 1)
                                                .arg(fenster::zeichenflaeche.hoehe - 1)});
    p.addOption({QStringLiteral("scale"), desktop::qText(katalog::Text::HilfeMassstab),
                 QStringLiteral("S"), QStringLiteral("1")});
    p.addOption({QStringLiteral("sweep"),
                 desktop::qText(katalog::Text::HilfeSweep)
                     .arg(fenster::zeitbereich.anfang)
                     .arg(fenster::zeitbereich.ende),
                 QStringLiteral("STEP")});
    p.addOption({QStringLiteral("trace"),
                 desktop::qText(katalog::Text::HilfeSpur),
                 QStringLiteral("TRACE")});
    p.addOption({QStringLiteral("describe"),
                 desktop::qText(katalog::Text::HilfeDescribe)});
    p.addOption({QStringLiteral("key"), desktop::qText(katalog::Text::HilfeKey)});
    p.addOption({QStringLiteral("output"),
                 desktop::qText(katalog::Text::HilfeAusgabe),
                 QStringLiteral("FILE")});
    if (!p.parse(argumente))
        abbrechen(p.errorText());
    if (desktop::hilfeGefragt(p)) {
        QTextStream(stdout) << desktop::hilfetext(p);
        Auftrag hilfe;
        hilfe.hilfe = true;
        return hilfe;
    }
    if (!p.positionalArguments().isEmpty())
        abbrechen(desktop::qText(katalog::Text::UnerwartetesArgument).arg(p.positionalArguments().first()));

    Auftrag a;
    try {
        a.wahl = desktop::startoptionenLesen(p);
    } catch (const fenster::Optionsfehler& f) {
        abbrechen(desktop::qText(f.meldung));
    }
    a.schluessel = p.isSet(QStringLiteral("key"));
    if (a.schluessel) {
        if (!a.wahl.uebung)
            abbrechen(desktop::qText(katalog::Text::OptionKeyOhne));
        if (p.isSet(QStringLiteral("output")) || p.isSet(QStringLiteral("describe")) || p.isSet(QStringLiteral("sweep")))
            abbrechen(desktop::qText(katalog::Text::OptionKeyAllein));
        return a;
    }
    // An exercise chooses its example itself.
    if (!a.wahl.uebung)
        a.wahl.beispiel = a.wahl.beispiel.value_or(1);
    a.wahl.position = a.wahl.position.value_or(0);
    a.nurBild = p.isSet(QStringLiteral("picture"));
    const QString massstab = p.value(QStringLiteral("scale"));
    const QStringList massstaebe = {QStringLiteral("1"), QStringLiteral("1.5"), QStringLiteral("2"), QStringLiteral("3")};
    if (!massstaebe.contains(massstab))
        abbrechen(desktop::qText(katalog::Text::RenderMassstab).arg(massstab));
    a.massstab = massstab.toDouble();
    if (p.isSet(QStringLiteral("sweep"))) {
        const auto schritt = ganzzahl(p.value(QStringLiteral("sweep")), 1, 500);
        if (!schritt)
            abbrechen(desktop::qText(katalog::Text::RenderSweep).arg(p.value(QStringLiteral("sweep"))));
        a.schrittweite = *schritt;
    }
    a.spur = p.value(QStringLiteral("trace"));
    a.ausgabe = p.value(QStringLiteral("output"));
    a.beschreiben = p.isSet(QStringLiteral("describe"));
    if (a.beschreiben && a.schrittweite > 0)
        abbrechen(desktop::qText(katalog::Text::RenderDescribeSweep));
    if (a.beschreiben && a.ausgabe.isEmpty())
        return a;
    if (a.ausgabe.isEmpty())
        abbrechen(desktop::qText(katalog::Text::RenderAusgabeFehlt));
    if (a.beschreiben && istStandardausgabe(a.ausgabe))
        abbrechen(desktop::qText(katalog::Text::RenderDescribeAusgabe).arg(a.ausgabe));
    a.format = QFileInfo(a.ausgabe).suffix().toLower();
    if (a.format == QLatin1String("gif")) {
        if (a.schrittweite == 0)
            abbrechen(desktop::qText(katalog::Text::RenderGifOhneSweep)
                          .arg(a.ausgabe));
    } else if (a.format != QLatin1String("png") && a.format != QLatin1String("bmp")
               && a.format != QLatin1String("svg")) {
        // A device or a pipe (/dev/stdout) has no extension to say the format: PNG, or
        // for a sweep, which cannot number a device, one GIF.
        if (werkzeuge::anOrtZuSchreiben(a.ausgabe))
            a.format = a.schrittweite == 0 ? QStringLiteral("png") : QStringLiteral("gif");
        else
            abbrechen(desktop::qText(katalog::Text::RenderEndung).arg(a.ausgabe));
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
    // A name of bytes that are not UTF-8 would be decoded with U+FFFD and so name another
    // file: refused before any decoding.
    QStringList argumente;
    for (int i = 0; i < argc; ++i) {
        try {
            if (i > 0)
                fenster::argumentPruefen(argv[i]);
        } catch (const fenster::Optionsfehler& f) {
            std::fprintf(stderr, "kivora2-render: %s\n", f.meldung.c_str());
            return 2;
        }
        argumente << QString::fromUtf8(argv[i]);
    }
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
    katalog::sprache = auftrag.wahl.sprache.value_or(katalog::Sprache::De);
    if (auftrag.schluessel) {
        const fenster::Uebungsstart& u = *auftrag.wahl.uebung;
        for (const std::string& zeile : fenster::uebungsschluessel(*uebung::serie(u.same, u.version)))
            QTextStream(stdout) << desktop::qText(zeile) << '\n';
        return 0;
    }

    // Every output is resolved and checked before anything is drawn or written.
    const bool film = auftrag.format == QLatin1String("gif");
    const int bilder =
        auftrag.schrittweite > 0 ? (fenster::zeitbereich.ende - fenster::zeitbereich.anfang) / auftrag.schrittweite + 1 : 1;
    QStringList pfade;
    if (auftrag.schrittweite > 0 && !film) {
        werkzeuge::alteBilderPruefen(auftrag.ausgabe, bilder);
        for (int nummer = 1; nummer <= bilder; ++nummer)
            pfade << werkzeuge::bildname(auftrag.ausgabe, nummer);
    } else if (!auftrag.ausgabe.isEmpty()) {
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
            QTextStream(stderr) << "kivora2-render: " << desktop::qText(d.text) << '\n';
            ++fehler;
        }
        return d.standard;
    });

    desktop::Hauptfenster form(nullptr, auftrag.massstab);
    form.ersteDarstellung();
    canvas::Aufzeichnung spur;
    form.spurAufzeichnen(&spur);

    // The choices as a user makes them on the widgets; a sweep moves the track bar itself.
    desktop::Widgetbedienung bedienung(form);
    fenster::Startzustand wahl = auftrag.wahl;
    if (auftrag.schrittweite > 0)
        wahl.position.reset();
    fenster::anwenden(wahl, bedienung);

    const qreal s = auftrag.massstab;
    // What the window shows; a GIF shows the drawing area, whose few colours one palette
    // holds without loss (the controls' smoothed text has more than a GIF can hold).
    const auto aufnehmen = [&] {
        return auftrag.nurBild || film
            ? form.flaeche().copy(QRect(desktop::Hauptfenster::zeichenflaeche.topLeft() * s,
                                        desktop::Hauptfenster::zeichenflaeche.size() * s))
            : form.clientBild(s);
    };
    const auto ausgeben = [&](const QString& pfad) {
        if (auftrag.format == QLatin1String("svg")) {
            QByteArray svg;
            QBuffer puffer(&svg);
            puffer.open(QIODevice::WriteOnly);
            if (!export_::alsSvg(spur, puffer))
                abbrechen(desktop::qText(katalog::Text::RenderSvgFehler).arg(pfad));
            ausgaben.schreiben(pfad, svg);
            return;
        }
        const QImage bild = aufnehmen();
        // BMP as the window's capture encodes it.
        ausgaben.schreiben(pfad, auftrag.format == QLatin1String("bmp") ? alsBmp(bild) : werkzeuge::alsPng(bild));
    };

    if (film) {
        // The palette comes before the first frame: a first pass collects the colours of
        // every frame, a second encodes them (each picture is drawn again exactly).
        werkzeuge::Farbsammlung farben;
        for (int pos = fenster::zeitbereich.anfang; pos <= fenster::zeitbereich.ende; pos += auftrag.schrittweite) {
            bedienung.zeitWaehlen(pos);
            if (!farben.sammeln(aufnehmen()))
                abbrechen(desktop::qText(katalog::Text::RenderZuVieleFarben)
                              .arg(pos));
        }
        // GIF delays count hundredths of a second; a step of one position is 20 ms.
        werkzeuge::GifFilm gif(aufnehmen().size(), farben.farben(), std::max(2, 2 * auftrag.schrittweite));
        for (int pos = fenster::zeitbereich.anfang; pos <= fenster::zeitbereich.ende; pos += auftrag.schrittweite) {
            bedienung.zeitWaehlen(pos);
            gif.bild(aufnehmen());
        }
        ausgaben.schreiben(auftrag.ausgabe, gif.fertig());
    } else if (auftrag.schrittweite > 0) {
        int nummer = 1;
        for (int pos = fenster::zeitbereich.anfang; pos <= fenster::zeitbereich.ende; pos += auftrag.schrittweite, ++nummer) {
            bedienung.zeitWaehlen(pos);
            ausgeben(pfade[nummer - 1]);
        }
    } else {
        bedienung.zeitWaehlen(*wahl.position);
        if (!auftrag.ausgabe.isEmpty())
            ausgeben(auftrag.ausgabe);
    }
    form.spurAufzeichnen(nullptr);
    if (!auftrag.spur.isEmpty()) {
        const std::string text = spur.alsText();
        ausgaben.schreiben(auftrag.spur, QByteArray(text.data(), static_cast<qsizetype>(text.size())));
    }
    ausgaben.festschreiben();
    if (auftrag.beschreiben)
        QTextStream(stdout) << desktop::qText(form.Form.beschreibung().bild) << '\n';
    return fehler == 0 ? 0 : 1;
}

} // namespace
