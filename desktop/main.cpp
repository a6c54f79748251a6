#include "desktop/Fenster.h"

#include <QApplication>
#include <QIcon>

int main(int argc, char* argv[])
{
    QApplication application(argc, argv);
    QApplication::setApplicationName(QStringLiteral("KIVORA_2"));
    QApplication::setWindowIcon(QIcon(QStringLiteral(":/kivora2.png")));
    QGuiApplication::setDesktopFileName(QStringLiteral("kivora2"));
    kivora::desktop::Fenster Form1;
    return QApplication::exec();
}
