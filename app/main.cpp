#include "Anzeige.h"
#include "Dialoge.h"
#include "Schriftpruefung.h"
#include "TForm1.h"

#include <QApplication>
#include <QIcon>
#include <QTimer>

#include <cstdio>

int main(int argc, char* argv[])
{
    // Decided before the toolkit starts: without a display it would abort.
    if (!kivora::app::anzeigeVorhanden(argc, argv)) {
        std::fprintf(stderr, "%s\n", kivora::app::keineAnzeige);
        return 2;
    }
    QApplication application(argc, argv);
    QApplication::setApplicationName(QStringLiteral("KIVORA_2"));
    QApplication::setWindowIcon(QIcon(QStringLiteral(":/kivora2.png")));
    QGuiApplication::setDesktopFileName(QStringLiteral("kivora2"));
    kivora::app::TForm1 Form1;
    // Missing faces are reported once, over the window, after start-up; and on stderr,
    // since with no font at all the report's own text shows as boxes.
    if (const auto hinweis = kivora::app::schriftenHinweis()) {
        std::fprintf(stderr, "KIVORA_2: %s.\n", hinweis->toUtf8().constData());
        QTimer::singleShot(0, &Form1, [text = *hinweis] { kivora::platform::Fehlerbericht(text); });
    }
    return QApplication::exec();
}
