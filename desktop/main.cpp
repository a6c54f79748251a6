#include "desktop/Anzeige.h"
#include "desktop/Hauptfenster.h"
#include "desktop/Schriftpruefung.h"

#include <QApplication>
#include <QIcon>
#include <QTimer>

#include <cstdio>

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
    kivora::desktop::Hauptfenster Form1;
    // Missing faces are reported once, over the window, after start-up; and on stderr,
    // since with no font at all the report's own text shows as boxes.
    if (const auto hinweis = kivora::desktop::schriftenHinweis()) {
        std::fprintf(stderr, "KIVORA_2: %s.\n", hinweis->toUtf8().constData());
        QTimer::singleShot(0, &Form1, [&Form1, text = hinweis->toStdString()] { Form1.Form.Fehlerbericht(text); });
    }
    return QApplication::exec();
}
