#include "desktop/Anzeige.h"
#include "desktop/Hauptfenster.h"
#include "desktop/Schriftpruefung.h"
#include "desktop/Startoptionen.h"
#include "desktop/Umwandlung.h"

#include <QApplication>
#include <QCommandLineParser>
#include <QIcon>
#include <QTimer>

#include <cstdio>
#include <optional>

namespace {

void fehlerZeile(const QString& meldung)
{
    std::fprintf(stderr, "kivora2: %s\n", meldung.toUtf8().constData());
}

/// Reads the options from `argumente` (the program's name first) into `wahl`: nothing
/// when the program goes on, else its exit code, 0 after the help and 2 after a bad
/// option, said in one line. `mitAnzeigeoptionen`: the toolkit has not taken its own
/// options out, so the two that name the display are passed over here.
std::optional<int> optionenLesen(const QStringList& argumente, kivora::fenster::Startzustand& wahl,
                                 bool mitAnzeigeoptionen)
{
    QCommandLineParser p;
    p.setApplicationDescription(kivora::desktop::qText(kivora::katalog::Text::ProgrammBeschreibung));
    p.addHelpOption();
    kivora::desktop::startoptionenAnmelden(p);
    if (mitAnzeigeoptionen) {
        p.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
        for (const char* name : {"platform", "display"}) {
            QCommandLineOption o(QString::fromLatin1(name), QString(), QStringLiteral("NAME"));
            o.setFlags(QCommandLineOption::HiddenFromHelp);
            p.addOption(o);
        }
    }
    if (!p.parse(argumente)) {
        fehlerZeile(p.errorText());
        return 2;
    }
    if (kivora::desktop::hilfeGefragt(p)) {
        std::fputs(kivora::desktop::hilfetext(p).toUtf8().constData(), stdout);
        return 0;
    }
    if (!p.positionalArguments().isEmpty()) {
        fehlerZeile(kivora::desktop::qText(kivora::katalog::Text::UnerwartetesArgument).arg(p.positionalArguments().first()));
        return 2;
    }
    try {
        wahl = kivora::desktop::startoptionenLesen(p);
    } catch (const kivora::fenster::Optionsfehler& f) {
        fehlerZeile(kivora::desktop::qText(f.meldung));
        return 2;
    }
    return std::nullopt;
}

} // namespace

int main(int argc, char* argv[])
{
    // Bytes that are not UTF-8 would be read as other characters: refused before any
    // decoding.
    for (int i = 1; i < argc; ++i) {
        try {
            kivora::fenster::argumentPruefen(argv[i]);
        } catch (const kivora::fenster::Optionsfehler& f) {
            fehlerZeile(kivora::desktop::qText(f.meldung));
            return 2;
        }
    }

    kivora::fenster::Startzustand wahl;
    // Decided before the toolkit starts: without a display it would abort. The help and
    // a bad option are still answered as anywhere, from the arguments as given.
    kivora::desktop::Anzeigepruefung anzeige = kivora::desktop::anzeigeVorhanden(argc, argv);
    if (!anzeige) {
        const QCoreApplication kern(argc, argv);
        if (const auto code = optionenLesen(QCoreApplication::arguments(), wahl, true))
            return *code;
        kivora::katalog::sprache = wahl.sprache.value_or(kivora::katalog::Sprache::De);
        std::fprintf(stderr, "%s\n", kivora::katalog::text(kivora::katalog::Text::KeineAnzeige).c_str());
        return 2;
    }
    QApplication application(argc, argv);
    anzeige.freigeben();
    QApplication::setApplicationName(QStringLiteral("KIVORA_2"));
    QApplication::setWindowIcon(QIcon(QStringLiteral(":/kivora2.png")));
    QGuiApplication::setDesktopFileName(QStringLiteral("kivora2"));

    // The starting choices take the renderer's options and checks (the toolkit has taken
    // its own options out of the arguments); a bad one ends the program before a window opens.
    if (const auto code = optionenLesen(QApplication::arguments(), wahl, false))
        return *code;
    const auto qtTexte = kivora::desktop::spracheEinstellen(wahl);

    kivora::desktop::Hauptfenster Form1;
    // Missing faces are reported once, over the window, after start-up; and on stderr,
    // since with no font at all the report's own text shows as boxes.
    if (const auto hinweis = kivora::desktop::schriftenHinweis()) {
        std::fprintf(stderr, "kivora2: %s.\n", hinweis->toUtf8().constData());
        QTimer::singleShot(0, &Form1, [&Form1, text = hinweis->toStdString()] { Form1.Form.Fehlerbericht(text); });
    }
    if (wahl != kivora::fenster::Startzustand{})
        QTimer::singleShot(0, &Form1, [&Form1, wahl] { kivora::desktop::startzustandHerstellen(Form1, wahl); });
    return QApplication::exec();
}
