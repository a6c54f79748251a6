// kivora2-render: the window's picture without a screen. It creates the window
// off-screen as the program starts, performs a user's choices in the order a user
// makes them (example, folded signal, time) and writes what the window then shows.

#include "Behandler.h"
#include "Canvas.h"
#include "Dialoge.h"
#include "TForm1.h"

#include <QApplication>
#include <QCommandLineParser>
#include <QFileInfo>
#include <QImageWriter>
#include <QSaveFile>
#include <QSlider>
#include <QTextStream>

#include <cstdio>
#include <optional>

using namespace kivora;

namespace {

struct Auftrag {
    int beispiel = 1;
    enum { Keins, E, G } klappen = Keins;
    int position = 0;
    bool nurBild = false;
    QString spur;
    QString ausgabe;
};

[[noreturn]] void abbrechen(const QString& meldung)
{
    QTextStream(stderr) << "kivora2-render: " << meldung << '\n';
    std::exit(2);
}

std::optional<int> ganzzahl(const QString& text, int von, int bis)
{
    bool ok = false;
    const int n = text.toInt(&ok);
    if (!ok || n < von || n > bis)
        return std::nullopt;
    return n;
}

Auftrag auswerten(const QCoreApplication& app)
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
    p.addOption({QStringLiteral("trace"),
                 QStringLiteral("Also write the canvas operations of the last redraw, one per line."),
                 QStringLiteral("TRACE")});
    p.addOption({QStringLiteral("output"), QStringLiteral("Output file; the format follows the extension (.png, .bmp)."),
                 QStringLiteral("FILE")});
    if (!p.parse(app.arguments()))
        abbrechen(p.errorText());
    if (p.isSet(QStringLiteral("help"))) {
        QTextStream(stdout) << p.helpText();
        std::exit(0);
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
        a.klappen = Auftrag::Keins;
    else if (fold == QLatin1String("e"))
        a.klappen = Auftrag::E;
    else if (fold == QLatin1String("g"))
        a.klappen = Auftrag::G;
    else
        abbrechen(QStringLiteral("--fold must be none, e or g, not '%1'").arg(fold));
    const auto pos = ganzzahl(p.value(QStringLiteral("position")), -250, 250);
    if (!pos)
        abbrechen(QStringLiteral("--position must be a whole number from -250 to 250, not '%1'")
                      .arg(p.value(QStringLiteral("position"))));
    a.position = *pos;
    a.nurBild = p.isSet(QStringLiteral("picture"));
    a.spur = p.value(QStringLiteral("trace"));
    a.ausgabe = p.value(QStringLiteral("output"));
    if (a.ausgabe.isEmpty())
        abbrechen(QStringLiteral("--output FILE is required"));
    const QString endung = QFileInfo(a.ausgabe).suffix().toLower();
    if (endung != QLatin1String("png") && endung != QLatin1String("bmp"))
        abbrechen(QStringLiteral("the output must end in .png or .bmp: %1").arg(a.ausgabe));
    return a;
}

/// Writes through a temporary file, so that a failed write leaves no file behind.
void schreiben(const QString& pfad, const std::function<bool(QIODevice&)>& inhalt)
{
    QSaveFile datei(pfad);
    if (!datei.open(QIODevice::WriteOnly))
        abbrechen(QStringLiteral("cannot write %1: %2").arg(pfad, datei.errorString()));
    if (!inhalt(datei) || !datei.commit())
        abbrechen(QStringLiteral("cannot write %1: %2").arg(pfad, datei.errorString()));
}

} // namespace

int main(int argc, char* argv[])
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    const Auftrag auftrag = auswerten(app);

    // No person is there to answer a dialog: each is answered with its default button,
    // and an error report is passed on.
    int fehler = 0;
    platform::antworterSetzen([&fehler](const platform::DialogAnfrage& d) {
        if (d.art == platform::DialogArt::Fehler) {
            QTextStream(stderr) << "kivora2-render: " << d.text << '\n';
            ++fehler;
        }
        return d.standard;
    });

    app::TForm1 form;
    form.ersteDarstellung();
    platform::Aufzeichnung spur;
    form.spurAufzeichnen(&spur);

    if (auftrag.beispiel == 0)
        form.CB_bsp->tippen(QStringLiteral("?"));
    else
        form.CB_bsp->waehlen(auftrag.beispiel - 1);
    if (auftrag.klappen == Auftrag::E)
        form.RG_klapp->waehlen(0);
    else if (auftrag.klappen == Auftrag::G)
        form.RG_klapp->waehlen(1);
    form.TB_zeit->setValue(auftrag.position);
    form.spurAufzeichnen(nullptr);

    QImage bild = auftrag.nurBild ? form.flaeche().copy(QRect(app::TForm1::zeichenflaeche.topLeft() * form.flaeche().devicePixelRatio(),
                                                             app::TForm1::zeichenflaeche.size() * form.flaeche().devicePixelRatio()))
                                  : form.clientBild();
    const QByteArray format = QFileInfo(auftrag.ausgabe).suffix().toLower().toLatin1();
    if (!auftrag.spur.isEmpty())
        schreiben(auftrag.spur, [&spur](QIODevice& d) { return d.write(spur.alsText().toUtf8()) >= 0; });
    schreiben(auftrag.ausgabe, [&bild, &format](QIODevice& d) { return bild.save(&d, format.constData()); });
    return fehler == 0 ? 0 : 1;
}
