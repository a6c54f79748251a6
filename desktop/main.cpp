#include "desktop/Anzeige.h"
#include "desktop/Hauptfenster.h"
#include "desktop/Schriftpruefung.h"
#include "desktop/Startoptionen.h"

#include <QApplication>
#include <QCommandLineParser>
#include <QIcon>
#include <QTimer>

#include <cstdio>

namespace {

void fehlerZeile(const QString& meldung)
{
    std::fprintf(stderr, "kivora2: %s\n", meldung.toLocal8Bit().constData());
}

} // namespace

int main(int argc, char* argv[])
{
    // Decided before the toolkit starts: without a display it would abort.
    if (!kivora::desktop::anzeigeVorhanden(argc, argv)) {
        std::fprintf(stderr, "%s\n", kivora::desktop::keineAnzeige);
        return 2;
    }
    QApplication application(argc, argv);
    QApplication::setApplicationName(QStringLiteral("KIVORA_2"));
    QApplication::setWindowIcon(QIcon(QStringLiteral(":/kivora2.png")));
    QGuiApplication::setDesktopFileName(QStringLiteral("kivora2"));

    // The starting choices take the renderer's options and checks (the toolkit has taken
    // its own options out of the arguments); a bad one ends the program before a window opens.
    kivora::fenster::Startzustand wahl;
    {
        QCommandLineParser p;
        p.setApplicationDescription(QStringLiteral(
            "KIVORA_2: the convolution integral, interactively.\n"
            "Options start the window in a state: after start-up it switches the colours, chooses the example, "
            "the folded signal and the track-bar position, in this order, as a user would."));
        p.addHelpOption();
        kivora::desktop::startoptionenAnmelden(p);
        if (!p.parse(QApplication::arguments())) {
            fehlerZeile(p.errorText());
            return 2;
        }
        if (p.isSet(QStringLiteral("help"))) {
            std::fputs(p.helpText().toLocal8Bit().constData(), stdout);
            return 0;
        }
        if (!p.positionalArguments().isEmpty()) {
            fehlerZeile(QStringLiteral("unexpected argument: %1").arg(p.positionalArguments().first()));
            return 2;
        }
        try {
            wahl = kivora::desktop::startoptionenLesen(p);
        } catch (const kivora::fenster::Optionsfehler& f) {
            fehlerZeile(QString::fromStdString(f.meldung));
            return 2;
        }
    }

    kivora::desktop::Hauptfenster Form1;
    // Missing faces are reported once, over the window, after start-up; and on stderr,
    // since with no font at all the report's own text shows as boxes.
    if (const auto hinweis = kivora::desktop::schriftenHinweis()) {
        std::fprintf(stderr, "KIVORA_2: %s.\n", hinweis->toUtf8().constData());
        QTimer::singleShot(0, &Form1, [&Form1, text = hinweis->toStdString()] { Form1.Form.Fehlerbericht(text); });
    }
    if (wahl != kivora::fenster::Startzustand{})
        QTimer::singleShot(0, &Form1, [&Form1, wahl] { kivora::desktop::startzustandHerstellen(Form1, wahl); });
    return QApplication::exec();
}
